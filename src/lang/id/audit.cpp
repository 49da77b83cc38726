#include "lang/id/audit.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "core/audit.hpp"
#include "core/units.hpp"
#include "lang/id/normalizer.hpp"
#include "util/unicode.hpp"

namespace lang::id {
namespace {

// Punctuation and invisible characters whose removal loses nothing spoken:
// quotes and primes (one left after a digit is reported on its own),
// brackets, guillemets, the zero-width space and the byte-order mark. The
// hyphen-minus is never removed as unreadable; the en and em dashes,
// which the normalizer keeps nowhere, are reported when they are not read.
constexpr std::u32string_view kSilentMarks =
    U"'\"\u201C\u201D\u2018\u2019\u2032\u2033()[]{}\u00AB\u00BB\u200B\uFEFF";

}  // namespace

std::vector<char32_t> audit(std::string_view text) {
  std::vector<char32_t> found;
  // The formula reader sees the text as the normalizer hands it over: an
  // ordinal's "ke-3" or a telephone number's dashes are read before it.
  std::string formulas = normalizer::formula_numbers(normalizer::before_formula_numbers(text));
  if (core::audit::dash_next_to_digit(formulas, util::unicode::is_decimal_digit)) found.push_back(U'-');
  if (const auto prime = core::units::unhandled_prime(text, normalizer::UNITS, normalizer::UNITS.inch, normalizer::SCREEN_WORDS)) found.push_back(*prime);
  const std::unordered_set<char32_t> dropped = core::audit::dropped_characters(
      normalizer::after_formula_numbers(std::move(formulas)), normalizer::RE_DROP(), kSilentMarks);
  // A letter that accent folding turns into one that is read is read.
  core::audit::append_unread(text, dropped, &normalizer::stage_fold, found);
  return found;
}

}  // namespace lang::id
