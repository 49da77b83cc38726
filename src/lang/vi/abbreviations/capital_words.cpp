#include "lang/vi/abbreviations/capital_words.hpp"

#include <algorithm>
#include <cstddef>

#include "core/neighbours.hpp"
#include "lang/en/top_words.hpp"
#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/technical/norm_dict.hpp"
#include "lang/vi/text/spelling.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::abbreviations {
namespace {

namespace u = util::unicode;
namespace nb = core::neighbours;

// Words that name what a capital label is printed on or shown by; the last
// word or two before a three-letter token.
constexpr std::string_view kLabelWords[] = {
    "nút",    "phím",     "vạch",      "chế độ", "chữ",     "đèn",  "biểu tượng", "mục",    "chọn",
    "bấm",    "nhấn",     "ấn",        "gạt",    "công tắc", "núm", "nấc",        "mức",    "báo",
    "hiện",   "hiển thị", "màn hình",  "chỉ báo", "nút bấm", "menu", "tab",       "dòng chữ", "sang",
};

// Shorter capital words that spell an English word are still mostly names
// spelled out ("COD", "NAV", "HOSE"): they are words only after a label word.
constexpr std::size_t kFreeWordLetters = 5;

bool is_vowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'Y'; }

// A word of capitals with at least one letter outside ASCII ("ĐỒNG", "LỰC").
bool is_capital_vietnamese_word(std::string_view word) {
  bool other = false;
  for (std::size_t pos = 0; pos < word.size();) {
    const char32_t c = u::decode_next(word, pos);
    if (u::is_mark(c)) continue;
    if (!u::is_uppercase(c)) return false;
    if (c >= 0x80) other = true;
  }
  return other;
}

// Verbs that end in a label word ("phát hiện" is to find, not to show): the
// token after them is no label.
constexpr std::string_view kVerbsEndingInALabel[] = {"phát hiện", "thể hiện", "thực hiện", "xuất hiện"};

// Acronyms that everyone says as one word, though no dictionary holds them.
constexpr std::string_view kAcronymsSaidAsWords[] = {
    "IMEI", "TIRADS", "BIRADS", "PIRADS", "LIRADS", "TESOL", "TEFL", "CELTA", "APTIS",
};

}  // namespace

bool said_as_word(std::string_view token) {
  if (std::ranges::find(kAcronymsSaidAsWords, token) != std::end(kAcronymsSaidAsWords)) return true;
  const auto reading = resources::VI_ABBREV().get(token);
  return reading && reading->kind == core::abbrev::Reading::Kind::Word;
}

namespace {

// The label word right before the token: one word or the last two.
bool label_before(std::string_view before) {
  return !nb::before_is(before, before.size(), kVerbsEndingInALabel) &&
         nb::before_is(before, before.size(), kLabelWords);
}

bool looks_like_a_word(std::string_view token) {
  bool vowel = false, consonant = false;
  for (std::size_t i = 0; i < token.size(); ++i) {
    (is_vowel(token[i]) ? vowel : consonant) = true;
    if (i >= 2 && token[i] == token[i - 1] && token[i] == token[i - 2]) return false;
  }
  return vowel && consonant;
}

bool known_english(const std::string& lower) {
  if (technical::NORM_DICT() != nullptr) return technical::dict_has_en(lower);
  return en::top_words::contains(lower);
}

}  // namespace

std::optional<std::string> read_capital_word(std::string_view token, std::string_view before,
                                             std::string_view after) {
  if (token.empty()) return std::nullopt;
  for (const char c : token) {
    if (!util::is_ascii_upper(c)) return std::nullopt;
  }
  if (resources::VI_ABBREV().get(token)) return std::nullopt;
  std::string lower = u::to_lower(token);
  if (std::ranges::find(kAcronymsSaidAsWords, token) != std::end(kAcronymsSaidAsWords)) return lower;
  if (spelling::is_vietnamese_syllable(token) &&
      (is_capital_vietnamese_word(nb::word_before(before, before.size())) ||
       is_capital_vietnamese_word(nb::word_after(after, 0)))) {
    return lower;
  }
  if (token.size() < 3 || !looks_like_a_word(token) || !known_english(lower)) return std::nullopt;
  if (token.size() < kFreeWordLetters && !label_before(before)) return std::nullopt;
  return lower;
}

}  // namespace lang::vi::abbreviations
