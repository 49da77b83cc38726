#include "lang/id/readers.hpp"

#include <cstddef>

#include "lang/id/num2id.hpp"
#include "lang/id/resources.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {

std::string read_number(std::string_view text) {
  if (const std::size_t comma = text.find(','); comma != std::string_view::npos)
    return num2id::n2w_decimal(num2id::digits_of(text.substr(0, comma)), text.substr(comma + 1));

  const std::string digits = num2id::digits_of(text);
  if (digits.size() <= 1) return num2id::n2w(digits);
  // A leading zero marks a code or a telephone number, not an amount.
  if (digits.front() == '0') return num2id::n2w_single(digits);
  if (digits.size() <= 6) return num2id::n2w(digits);
  // Seven digits or more are an amount only when written with dots.
  return text.find('.') != std::string_view::npos ? num2id::n2w(digits) : num2id::n2w_single(digits);
}

std::string spell_latin(std::string_view text) {
  const resources::CharMap& names = resources::ID_LETTER_NAMES();
  const std::string lower = util::unicode::to_lower(text);
  std::string out;
  for (std::size_t pos = 0; pos < lower.size();) {
    const auto it = names.find(util::unicode::decode_next(lower, pos));
    if (it == names.end()) continue;
    if (!out.empty()) out += ' ';
    out += it->second;
  }
  return out;
}

}  // namespace lang::id::normalizer
