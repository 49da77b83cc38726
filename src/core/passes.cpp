#include "core/passes.hpp"

#include "util/cancel.hpp"

namespace core::passes {
namespace {

std::string run(std::span<const Step> steps, std::string text) {
  for (const Step& step : steps) text = step.run(std::move(text));
  return text;
}

}  // namespace

std::string before_formula_numbers(const Normalizer& normalizer, std::string_view input) {
  std::string text(input);
  for (const Step& step : normalizer.before_formula_numbers) {
    // Ctrl-C is asked for between the passes of a long text.
    util::cancellation_point();
    text = step.run(std::move(text));
  }
  return text;
}

std::string after_formula_numbers(const Normalizer& normalizer, std::string text) {
  return run(normalizer.after_formula_numbers, std::move(text));
}

std::string drop_unreadable(const Normalizer& normalizer, std::string text) {
  return run(normalizer.drop_unreadable, std::move(text));
}

std::string normalize(const Normalizer& normalizer, std::string_view input) {
  // One statement a part, so that each one's input is gone before the next
  // one builds its output.
  std::string text = normalizer.formula_numbers(before_formula_numbers(normalizer, input));
  return drop_unreadable(normalizer, after_formula_numbers(normalizer, std::move(text)));
}

}  // namespace core::passes
