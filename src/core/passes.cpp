/*
 * Runs one language's normalizer in its fixed order: the passes before the formula reader, the
 * formula pass, the passes after it, then the drop table, each rewriting the same string in place.
 */
#include "core/passes.hpp"

#include "util/cancel.hpp"

namespace core::passes {

void before_formula_numbers(const Normalizer& normalizer, std::string& text) {
  for (const Step& step : normalizer.before_formula_numbers) {
    // Ctrl-C is asked for between the passes of a long text.
    util::cancellation_point();
    step.run(text);
  }
}

void after_formula_numbers(const Normalizer& normalizer, std::string& text) {
  // Unlike the first table, this table and the drop table run with no cancellation point between
  // passes.
  for (const Step& step : normalizer.after_formula_numbers) step.run(text);
}

void drop_unreadable(const Normalizer& normalizer, std::string& text) {
  for (const Step& step : normalizer.drop_unreadable) step.run(text);
}

std::string normalize(const Normalizer& normalizer, std::string_view input) {
  std::string text(input);
  before_formula_numbers(normalizer, text);
  normalizer.formula_numbers(text);
  after_formula_numbers(normalizer, text);
  drop_unreadable(normalizer, text);
  return text;
}

}  // namespace core::passes
