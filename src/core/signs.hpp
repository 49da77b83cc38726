#pragma once
// Signs written before or after a number that say a word of their own: a
// minus typed as an en dash ("–5°C"), an arrow of a rise or a fall ("↑
// 12 điểm", "▼ 3%") and the stars of a rating ("4.5★", "★★★★☆"). Each
// language says them with its own words; the shape that makes each a sign
// is the same in all of them.
#include <span>
#include <string>
#include <string_view>

namespace core {

struct SignWords {
  std::string_view rise;  // before a number after ↑ ▲ ⬆ 🔺
  std::string_view fall;  // before a number after ↓ ▼ ⬇ 🔻
  std::string_view star;  // after the number of a rating
  // The decimal mark the language's number reader reads a rating's point
  // with ("4.5★" is "4,5" in a language that writes decimals with a comma).
  char rating_point = '.';
  // Words (lower case) after a number that make a dash at the start of a
  // line its sign rather than a list's bullet ("–5 độ").
  std::span<const std::string_view> degree_words = {};
  // Written for the dash of prose between a word and a number ("Bandung –
  // 5 orang"); empty: such dashes are left to the formulas.
  std::string_view prose_pause = {};
  // The language's number words (lower case): a number said in words before
  // a dash is an operand ("tiga per empat – 1"), the dash its minus.
  std::span<const std::string_view> number_words = {};
};

namespace signs {

// Writes each en dash that signs a number as the hyphen-minus, which every
// language reads as its minus word: one glued to the digits, at the start
// of the text, after white space, an opening bracket, ":" or "=", where no
// number stands right before it ("2020 –2025" is a range). At the start of
// a line a dash glued to a number is a bullet ("–5 người tham gia") unless
// a degree, a percent sign or the end of the clause follows the number.
// Digits after a leading zero ("–0912…") are a telephone number, unsigned.
// Linear.
std::string minus_dashes(std::string_view text, const SignWords& words);

// Reads each arrow of a rise or a fall that stands before a number, blanks
// allowed between them, as the rise or fall word; a sign that says the same
// ("▲ +1,2%", "▼ -3%") goes with it. An arrow anywhere else stays. Linear.
std::string change_arrows(std::string_view text, const SignWords& words);

// Reads a run of stars after a number of one or two digits (a decimal
// allowed) as the number and the star word ("4.5 ★" -> "4,5 sao" where the
// rating point is ","); a run of two or more stars with no number before
// it as the count of its full stars ("★★★★☆" -> "4 sao"). After the last
// number of a chain ("4/5★") only the star word is written; a lone star
// with no number is an ornament and stays. Linear.
std::string stars(std::string_view text, const SignWords& words);

// Writes `prose_pause` for each dash (hyphen-minus, en or em dash) with
// blanks on both sides that stands between a word and a number, in a text
// that holds no "=": the dash after a dateline or a heading ("Bandung – 5
// orang luka", "กรุงเทพฯ - 5 คน"), which a minus never is. A word of one
// Latin letter is a variable ("x - 5"), a number word an operand, a word
// after a number a quantity's unit ("15 hari - 70 tahun", a range) and a
// percentage after the dash a margin off a rate ("MRR - 1.5%"):
// their dashes stay for the formulas. The blanks before the dash go with it.
// Linear.
std::string prose_dashes(std::string_view text, const SignWords& words);

}  // namespace signs
}  // namespace core
