#include "lang/vi/numbers/num2vi.hpp"
#include "util/chars.hpp"

#include <cstddef>

namespace lang::vi::num2vi {
namespace {

// Index = digit value.
constexpr std::string_view VI_DIGIT_WORDS[10] = {
    "không", "một", "hai", "ba", "bốn", "năm", "sáu", "bảy", "tám", "chín",
};

// Twelve groups of three: the longest scale a reading spells is "tỷ tỷ tỷ".
constexpr std::size_t kMaxGroupedDigits = 36;

std::string_view digit_word(char digit) { return VI_DIGIT_WORDS[digit - '0']; }

void append_word(std::string& out, std::string_view word) {
  if (!out.empty()) out += ' ';
  out += word;
}

std::string digits_of(std::string_view text) {
  std::string digits;
  for (char c : text) {
    if (util::is_ascii_digit(c)) digits += c;
  }
  return digits;
}

std::string read_each_digit(std::string_view digits) {
  std::string out;
  for (char d : digits) append_word(out, digit_word(d));
  return out;
}

// Appends the reading of one group of one to three digits. Only the leftmost
// group of a number can be short; a short group has no hundreds place to
// speak, so it never says "không trăm" nor "lẻ".
void append_group(std::string& out, std::string_view group) {
  const bool full = group.size() == 3;
  const char h = full ? group[0] : '0';
  const char t = group.size() >= 2 ? group[group.size() - 2] : '0';
  const char u = group.back();

  if (full) {
    if (h == '0') {
      append_word(out, "không trăm");
    } else {
      append_word(out, digit_word(h));
      out += " trăm";
    }
  }

  if (t == '0') {
    if (u != '0' && full) append_word(out, "lẻ");
  } else if (t == '1') {
    append_word(out, "mười");
  } else {
    append_word(out, digit_word(t));
    out += " mươi";
  }

  if (u == '1') {
    append_word(out, t >= '2' ? "mốt" : "một");
  } else if (u == '5') {
    append_word(out, t == '0' ? "năm" : "lăm");
  } else if (u != '0') {
    append_word(out, digit_word(u));
  }
}

}  // namespace

std::string n2w(std::string_view text) {
  const std::string digits = digits_of(text);
  if (digits.empty()) return std::string(text);
  if (digits.size() == 2 && digits[0] == '0') {
    return "không " + std::string(digit_word(digits[1]));
  }
  const std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return "không";
  const std::string_view number = std::string_view(digits).substr(first);
  if (number.size() > kMaxGroupedDigits) return read_each_digit(digits);

  std::string out;
  const std::size_t groups = (number.size() + 2) / 3;
  std::size_t start = 0;
  std::size_t length = number.size() - 3 * (groups - 1);
  for (std::size_t k = groups; k-- > 0; start += length, length = 3) {
    const std::string_view group = number.substr(start, length);
    if (group == "000") continue;
    append_group(out, group);
    if (k % 3 == 1) out += " nghìn";
    if (k % 3 == 2) out += " triệu";
    for (std::size_t i = 0; i < k / 3; ++i) out += " tỷ";
  }
  return out;
}

std::string n2w_single(std::string_view text) {
  std::string out;
  std::string_view rest = text;
  if (rest.starts_with("+84")) {
    out = digit_word('0');
    rest.remove_prefix(3);
  }
  for (char c : rest) {
    if (util::is_ascii_digit(c)) append_word(out, digit_word(c));
  }
  return out.empty() ? std::string(text) : out;
}

std::string n2w_decimal(std::string_view text) {
  const std::string digits = digits_of(text);
  if (digits.empty()) return std::string(text);
  const std::size_t n = digits.size();
  // A final 5 read "lăm" makes the last two digits a pair; the pair 15 has
  // no such reading without its tens word («một lăm» is no number), so two
  // digits 15 read as the number they are.
  if (digits == "15") return "mười lăm";
  if (n >= 2 && digits[n - 1] == '5' && digits[n - 2] != '0') {
    std::string out = read_each_digit(std::string_view(digits).substr(0, n - 1));
    append_word(out, "lăm");
    return out;
  }
  return read_each_digit(digits);
}

bool is_padded_count(std::string_view text) {
  return text.size() == 2 && text[0] == '0' && util::is_ascii_digit(text[1]);
}

}  // namespace lang::vi::num2vi
