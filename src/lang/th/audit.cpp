#include "lang/th/audit.hpp"

#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/audit.hpp"
#include "core/compat_forms.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/stages.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {
namespace {

// Punctuation and invisible characters whose removal loses nothing spoken:
// dashes and primes (one left touching a digit is reported on its own),
// quotes, brackets, guillemets, the zero-width space and the byte-order
// mark.
constexpr std::u32string_view kSilentMarks =
    U"-\u2013\u2014\u2032\u2033'\"\u201C\u201D\u2018\u2019()[]{}\u00AB\u00BB\u200B\uFEFF";

}  // namespace

std::vector<char32_t> audit_unmapped(std::string_view text) {
  std::vector<char32_t> found;
  // The formula reader sees the text as the normalizer hands it over, after
  // the clock, phone, money and other readers have taken their digits.
  std::string formulas = formula_numbers(before_formula_numbers(text));
  if (core::audit::dash_next_to_digit(formulas, normalizer::is_ascii_digit)) found.push_back(U'-');
  if (const std::optional<char32_t> prime = unhandled_prime(text)) found.push_back(*prime);
  const std::unordered_set<char32_t> dropped =
      core::audit::dropped_characters(after_formula_numbers(std::move(formulas)), RE_DROP(), kSilentMarks);
  // A compatibility form is judged as the plain characters it is read as.
  core::audit::append_unread(text, dropped, &core::compat::fold_forms, found);
  return found;
}

}  // namespace lang::th::normalizer
