#include <cstddef>
#include <string>
#include <string_view>

#include "lang/id/normalizer.hpp"
#include "lang/id/num2id.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

// A group of two or more digits that begins with 0, or a number written
// with +62, and the digit groups joined to it by "-", "." or one space.
// The possessive items give back nothing: a joiner is never a digit.
const util::Regex& phone_rule() {
  static const util::Forever<util::Regex> re(R"((?:\+62|\b0[0-9])[0-9]*+(?:[-. ][0-9]++)*+)");
  return re;
}

bool is_digit_at(std::string_view text, std::size_t pos) { return text[pos] >= '0' && text[pos] <= '9'; }

// ASCII punctuation and symbols: the marks that join the parts of one number
// ("1.050", "0,05", "32/01", "24:00", "2024-05").
bool is_ascii_mark_at(std::string_view text, std::size_t pos) {
  const char c = text[pos];
  return (c > ' ' && c < '0') || (c > '9' && c < 'A') || (c > 'Z' && c < 'a') || (c > 'z' && c < 0x7F);
}

// A group joined by such a mark to a digit before or after it belongs to
// another number: a fraction, a ratio, a decimal, thousands or a date that
// its own reader reads.
bool inside_another_number(std::string_view text, std::size_t start, std::size_t end) {
  if (start >= 2 && is_ascii_mark_at(text, start - 1) && is_digit_at(text, start - 2))
    return true;
  return end + 1 < text.size() && is_ascii_mark_at(text, end) && is_digit_at(text, end + 1);
}

}  // namespace

std::string stage_phone_numbers(std::string_view text) {
  return phone_rule().replace_all(text, [&](const util::Match& m, std::string& out) {
    std::string_view number = m.group();
    if (inside_another_number(text, m.start(), m.end())) {
      out += number;
      return;
    }
    out += ' ';
    if (number.starts_with('+')) {
      // The plus sign stays for the symbol stage to say.
      out += "+ ";
      number.remove_prefix(1);
    }
    bool first = true;
    for (std::size_t pos = 0; pos < number.size();) {
      std::size_t end = number.find_first_of("-. ", pos);
      if (end == std::string_view::npos) end = number.size();
      if (!first) out += ", ";
      out += num2id::n2w_single(number.substr(pos, end - pos));
      first = false;
      pos = end + 1;
    }
    out += ' ';
  });
}

}  // namespace lang::id::normalizer
