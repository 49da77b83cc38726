/*
 * Turns written numbers into English words. n2w_en folds digits of other scripts to ASCII and
 * drops commas, then splits off a fraction that is read digit by digit. A plain integer of at most
 * fifteen characters goes to n2w_en_int, and every other shape falls back to n2w_en_digits.
 * n2w_en_int takes off trillions, billions, millions and thousands in turn, and says each group
 * with three_digits, which builds on two_digits and the EN_ONES and EN_TENS tables.
 */
#include "lang/vi/english/num2en.hpp"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::num2en {
namespace {

constexpr std::array<std::string_view, 20> EN_ONES = {
    "zero",    "one",     "two",       "three",    "four",     "five",    "six",
    "seven",   "eight",   "nine",      "ten",      "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen",  "seventeen", "eighteen", "nineteen",
};

// Entries 0 and 1 are never read: those tens are said by EN_ONES.
constexpr std::array<std::string_view, 10> EN_TENS = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety",
};

// Indexed by digit value; n2w_en_digits reads every digit with it, fraction digits included.
constexpr std::array<std::string_view, 10> EN_DIGIT_NAMES = {
    "zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine",
};

struct Scale {
  uint64_t value;
  std::string_view word;
};

// From the largest; there is no scale above a trillion.
constexpr std::array<Scale, 4> kScales = {{
    {1'000'000'000'000ULL, "trillion"},
    {1'000'000'000ULL, "billion"},
    {1'000'000ULL, "million"},
    {1'000ULL, "thousand"},
}};

// Longest text read as one number: fifteen characters stay below 10^15,
// the first value without a scale word of its own.
constexpr size_t kMaxNumberLength = 15;
// Also the cutoff in n2w_en_int: from here on n is spelled digit by digit, so each kScales
// quotient stays below 1000 and fits three_digits.
constexpr uint64_t kNoScaleAbove = 1'000'000'000'000'000ULL;

// Joins words with one space and puts none before the first word, so a result with no words stays
// empty.
void append_word(std::string& out, std::string_view word) {
  if (!out.empty()) out += ' ';
  out += word;
}

// The text with every decimal digit of another script replaced by its
// ASCII digit and every ',' removed; all other bytes are kept as they are.
std::string fold_without_commas(std::string_view text) {
  // A multibyte character is decoded only to test whether it is a digit; any other character is
  // copied back as its own bytes.
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      if (byte != ',') out += static_cast<char>(byte);
      ++pos;
      continue;
    }
    const size_t start = pos;
    const char32_t c = util::unicode::decode_next(text, pos);
    if (const int d = util::unicode::digit_value(c); d >= 0) {
      out += static_cast<char>('0' + d);
    } else {
      out.append(text, start, pos - start);
    }
  }
  return out;
}

// An empty string gives true; n2w_en never passes one, because a lone '+' has already returned.
bool all_ascii_digits(std::string_view s) {
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

// 45: EN_TENS[4] "forty" plus EN_ONES[5] gives "forty five"; 40 stops at "forty".
std::string two_digits(uint32_t n) {
  if (n >= 100) return n2w_en_int(n);
  if (n < 20) return std::string(EN_ONES[n]);
  std::string out(EN_TENS[n / 10]);
  if (n % 10 != 0) append_word(out, EN_ONES[n % 10]);
  return out;
}

std::string three_digits(uint32_t n) {
  if (n >= 1000) return n2w_en_int(n);
  if (n < 100) return two_digits(n);
  std::string out(EN_ONES[n / 100]);
  out += " hundred";
  if (n % 100 != 0) append_word(out, two_digits(n % 100));
  return out;
}

// 1'234'567: the millions give "one million" and leave 234'567; the thousands give "two hundred
// thirty four thousand" and leave 567, which is read "five hundred sixty seven".
std::string n2w_en_int(uint64_t n) {
  if (n == 0) return std::string(EN_ONES[0]);
  if (n >= kNoScaleAbove) return n2w_en_digits(std::to_string(n));
  std::string out;
  uint64_t rest = n;
  for (const Scale& scale : kScales) {
    if (rest < scale.value) continue;
    append_word(out, three_digits(static_cast<uint32_t>(rest / scale.value)));
    append_word(out, scale.word);
    rest %= scale.value;
  }
  if (rest > 0) append_word(out, three_digits(static_cast<uint32_t>(rest)));
  return out;
}

std::string n2w_en_digits(std::string_view text) {
  std::string out;
  for (size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      if (util::is_ascii_digit(byte)) append_word(out, EN_DIGIT_NAMES[byte - '0']);
      ++pos;
      continue;
    }
    const int d = util::unicode::digit_value(util::unicode::decode_next(text, pos));
    if (d >= 0) append_word(out, EN_DIGIT_NAMES[static_cast<size_t>(d)]);
  }
  return out;
}

std::string n2w_en(std::string_view text) {
  const std::string s = fold_without_commas(text);
  // Only the first '.' splits the text; a later one lands in the fraction, where n2w_en_digits
  // skips it. ".5" reads "zero point five" and "7." reads "seven".
  if (const size_t point = s.find('.'); point != std::string::npos) {
    const std::string_view integer = std::string_view(s).substr(0, point);
    const std::string_view fraction = std::string_view(s).substr(point + 1);
    std::string out = integer.empty() ? std::string(EN_ONES[0]) : n2w_en(integer);
    if (fraction.empty()) return out;
    out += " point ";
    out += n2w_en_digits(fraction);
    return out;
  }
  // "007" keeps its zeros and reads "zero zero seven"; a lone "0" goes on to read "zero".
  if (s.size() >= 2 && s.front() == '0') return n2w_en_digits(s);
  if (s.empty() || s == "+" || s == "-") return {};
  const std::string_view digits = s.front() == '+' ? std::string_view(s).substr(1) : std::string_view(s);
  uint64_t value = 0;
  // A '-' or any other non-digit sends the whole text to digit reading, so the sign is dropped.
  if (!all_ascii_digits(digits)) return n2w_en_digits(s);
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A run too large for uint64_t fails here with a range error and is read digit by digit.
  if (ec != std::errc{} || end != digits.data() + digits.size()) return n2w_en_digits(s);
  // The count includes a leading '+'; sixteen digits would already reach kNoScaleAbove.
  if (s.size() > kMaxNumberLength) return n2w_en_digits(s);
  return n2w_en_int(value);
}

}  // namespace lang::vi::num2en
