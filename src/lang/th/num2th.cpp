#include "lang/th/num2th.hpp"
#include "util/chars.hpp"

#include <cstddef>

namespace lang::th::num2th {
namespace {

// Index = digit value.
constexpr std::string_view TH_DIGIT_WORDS[10] = {
    "ศูนย์", "หนึ่ง", "สอง", "สาม", "สี่", "ห้า", "หก", "เจ็ด", "แปด", "เก้า",
};

// Index = place inside a group of six, counted from the right; places 0 and
// 1 are read by rules of their own.
constexpr std::string_view TH_PLACE_WORDS[6] = {"", "", "ร้อย", "พัน", "หมื่น", "แสน"};

constexpr std::string_view kZero = "ศูนย์";
constexpr std::string_view kTen = "สิบ";
constexpr std::string_view kTwenty = "ยี่สิบ";
constexpr std::string_view kUnitOne = "เอ็ด";
constexpr std::string_view kMillion = "ล้าน";
constexpr std::string_view kPoint = "จุด";
constexpr std::size_t kGroup = 6;


std::string_view word_of(char digit) { return TH_DIGIT_WORDS[digit - '0']; }

// Appends the reading of one group (1 to 6 ASCII digits); an all-zero group
// appends nothing.
void append_group(std::string& out, std::string_view group) {
  bool nonzero_before = false;
  for (std::size_t i = 0; i < group.size(); ++i) {
    const char d = group[i];
    const std::size_t place = group.size() - 1 - i;
    if (d != '0') {
      if (place == 0) {
        out += d == '1' && nonzero_before ? kUnitOne : word_of(d);
      } else if (place == 1) {
        if (d == '1') {
          out += kTen;
        } else if (d == '2') {
          out += kTwenty;
        } else {
          out += word_of(d);
          out += kTen;
        }
      } else {
        out += word_of(d);
        out += TH_PLACE_WORDS[place];
      }
      nonzero_before = true;
    }
  }
}

constexpr std::size_t kMaxGroupedDigits = 36;

}  // namespace

std::string n2w(std::string_view text) {
  std::string digits;
  for (const char c : text) {
    // Leading zeros are never kept.
    if (util::is_ascii_digit(c) && (c != '0' || !digits.empty())) digits += c;
  }
  if (digits.empty()) return std::string(kZero);
  // Each group of six repeats "ล้าน" once per later group, so the reading of
  // an unbounded run grows with the square of its length (a 100,000-digit
  // run would take gigabytes). Past 36 significant digits it is read digit
  // by digit, as the Vietnamese reader does; up to 36 the rules hold.
  if (digits.size() > kMaxGroupedDigits) return n2w_single(digits);

  const std::size_t groups = (digits.size() + kGroup - 1) / kGroup;
  const std::string_view number = digits;
  std::string out;
  std::size_t start = 0;
  std::size_t length = digits.size() - kGroup * (groups - 1);
  for (std::size_t k = 0; k < groups; ++k, start += length, length = kGroup) {
    const std::size_t before = out.size();
    append_group(out, number.substr(start, length));
    if (out.size() == before) continue;  // six zeros add no "ล้าน" either
    for (std::size_t m = k + 1; m < groups; ++m) out += kMillion;
  }
  return out;
}

std::string n2w_single(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (!util::is_ascii_digit(c)) continue;
    if (!out.empty()) out += ' ';
    out += word_of(c);
  }
  return out;
}

std::string n2w_decimal(std::string_view integer, std::string_view fraction) {
  std::string out = n2w(integer);
  out += kPoint;
  for (const char c : fraction) {
    if (util::is_ascii_digit(c)) out += word_of(c);
  }
  return out;
}

std::string_view digit_word(char32_t c) {
  return c >= U'0' && c <= U'9' ? TH_DIGIT_WORDS[c - U'0'] : std::string_view{};
}

}  // namespace lang::th::num2th
