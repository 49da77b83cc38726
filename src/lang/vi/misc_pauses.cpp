#include "lang/vi/misc_pauses.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "lang/vi/misc_abbrev.hpp"
#include "lang/vi/resources.hpp"
#include "lang/vi/text.hpp"
#include "util/unicode.hpp"

namespace lang::vi::misc {
namespace {

namespace uni = util::unicode;

// How many words before the left word are looked at for a number.
constexpr int kQuantityWords = 2;

bool is_letter(char32_t c) { return uni::is_alphabetic(c) || uni::is_mark(c); }

// The clothing sizes of two letters or more: "size XL / XXL" is one list
// of sizes, which the size reader reads later.
constexpr std::string_view kSizes[] = {"xs", "xl", "xxl", "xxxl"};

// Whether `word` is a unit, a currency or a size, which a slash joins
// without a pause.
bool is_unit(std::string_view word) {
  const std::string lower = uni::to_lower(word);
  for (const std::string_view size : kSizes) {
    if (lower == size) return true;
  }
  return resources::MEASUREMENT_KEY_VI().contains(lower) || resources::CURRENCY_KEY().contains(lower);
}

// Whether [start, end) is a word of two or more letters that no word
// character touches and that is no unit or size.
bool is_word(std::string_view text, std::size_t start, std::size_t end) {
  if (start == end) return false;
  if (start > 0) {
    std::size_t before = start;
    if (uni::is_word_char(uni::decode_prev(text, before))) return false;
  }
  if (end < text.size()) {
    std::size_t next = end;
    if (uni::is_word_char(uni::decode_next(text, next))) return false;
  }
  std::size_t letters = 0;
  for (std::size_t pos = start; pos < end && letters < 2; ++letters) uni::decode_next(text, pos);
  return letters >= 2 && !is_unit(text.substr(start, end - start));
}

// Whether one of the kQuantityWords white-space-separated words before
// `pos` holds an ASCII digit.
bool number_before(std::string_view text, std::size_t pos) {
  for (int word = 0; word < kQuantityWords; ++word) {
    pos = run_start(text, pos, is_horizontal_space);
    if (pos == 0) return false;
    while (pos > 0) {
      std::size_t before = pos;
      const char32_t c = uni::decode_prev(text, before);
      if (uni::is_white_space(c)) break;
      if (c >= U'0' && c <= U'9') return true;
      pos = before;
    }
  }
  return false;
}

}  // namespace

std::string read_word_slashes(std::string_view text) {
  return rewrite_spaced_slashes(
      text, [&](std::size_t slash, std::size_t left_end, std::size_t right_start) -> std::optional<std::string_view> {
        if (left_end == slash || right_start == slash + 1) return std::nullopt;
        const std::size_t left_start = run_start(text, left_end, is_letter);
        const std::size_t right_end = run_end(text, right_start, is_letter);
        if (!is_word(text, left_start, left_end) || !is_word(text, right_start, right_end) ||
            number_before(text, left_start)) {
          return std::nullopt;
        }
        return ", ";
      });
}

// The lead is one character and the spaces are possessive: each "./." is
// tried from one start only.
const util::Regex& kClosingMark() {
  static const util::Forever<util::Regex> re(R"((?<=[\w!?)\]»”"'])[ \t]*+\./\.(?=[ \t]*+(?:\r?\n|$)))");
  return re;
}

std::string read_closing_marks(std::string_view text) {
  if (text.find("./.") == std::string_view::npos) return std::string(text);
  return kClosingMark().replace_all(text, ".");
}

std::string expand_shorthand(std::string_view text) {
  return read_word_slashes(expand_abbreviations(read_closing_marks(text)));
}

}  // namespace lang::vi::misc
