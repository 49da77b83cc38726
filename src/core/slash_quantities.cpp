#include "core/slash_quantities.hpp"

#include <algorithm>
#include <optional>

#include "core/slash_scan.hpp"
#include "util/cancel.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::slashes {
namespace {

namespace uc = util::unicode;

// What a number counts has at most this many words ("phòng ngủ", "nhân
// khẩu") and bytes; a longer run before a slash is a phrase, or words an
// earlier reader has said, no noun.
constexpr int kNounWords = 2;
constexpr size_t kNounReach = 48;

// A character of the word a number counts: letters and marks, the hyphen
// of "laki-laki", the full stop of "กม.", the power of "m²".
bool noun_char(char32_t c) noexcept {
  return uc::is_letter_or_mark(c) || c == U'-' || c == U'.' || c == U'\u00B2' || c == U'\u00B3';
}

// The byte after the word of noun characters that starts at `pos`.
size_t noun_word_end(std::string_view text, size_t pos) {
  while (pos < text.size()) {
    size_t next = pos;
    if (!noun_char(uc::decode_next(text, next))) break;
    pos = next;
  }
  return pos;
}

// A number, its noun, and where each starts.
struct Quantity {
  size_t number;
  size_t noun;
  size_t noun_end;
};

using namespace scan;  // the byte scans every slash reader shares

// The start of the number with its group and decimal marks that ends at
// `end` (a digit before it).
size_t number_start(std::string_view text, size_t end) noexcept {
  end = digits_back(text, end);
  while (!util::is_ascii_digit(text[end])) ++end;
  return end;
}

// Whether the number at `start` stands apart from a code or another number
// before it ("x3", "1.5"); a slash of the same list may stand there, and in
// a script written without spaces a word of it.
bool number_stands(std::string_view text, size_t start, bool spaced) {
  if (start == 0) return true;
  size_t before = start;
  const char32_t c = uc::decode_prev(text, before);
  if (c < 0x80) return !util::is_ascii_alnum(static_cast<char>(c)) && c != U'.' && c != U',';
  return !spaced || !uc::is_letter_or_mark(c);
}

// The quantity whose noun ends at `end`: a number, blanks or nothing, and
// up to kNounWords words.
std::optional<Quantity> quantity_ending_at(std::string_view text, size_t end, bool spaced) {
  size_t pos = end;
  for (int word = 0; word < kNounWords; ++word) {
    size_t start = pos;
    while (start > 0 && end - start <= kNounReach) {
      size_t before = start;
      if (!noun_char(uc::decode_prev(text, before))) break;
      start = before;
    }
    if (start == pos || end - start > kNounReach) return std::nullopt;
    const size_t gap = util::skip_blanks_back(text, start);
    if (gap > 0 && util::is_ascii_digit(text[gap - 1])) {
      // The noun starts with a letter: "-" and "." belong inside it.
      size_t noun = start;
      while (noun < end && (text[noun] == '-' || text[noun] == '.')) ++noun;
      const size_t number = number_start(text, gap);
      if (noun == end || !number_stands(text, number, spaced)) return std::nullopt;
      return Quantity{number, noun, end};
    }
    if (gap == start) return std::nullopt;  // the word touches a sign
    // Only blanks stand before the noun: there is no number.
    if (gap == 0) return std::nullopt;
    // A full stop ends a sentence before the noun's last word.
    if (text[gap - 1] == '.') return std::nullopt;
    pos = gap;
  }
  return std::nullopt;
}

// The quantity that starts at `start`: a number, blanks or nothing, and the
// first word of its noun.
std::optional<Quantity> quantity_starting_at(std::string_view text, size_t start) {
  if (start >= text.size() || !util::is_ascii_digit(text[start])) return std::nullopt;
  const size_t end = number_end(text, start);
  // A number of a longer chain ("5/10/2024") is a date's or a list's.
  if (end < text.size() && (text[end] == '/' || text[end] == ':')) return std::nullopt;
  const size_t noun = util::skip_blanks(text, end);
  size_t letter = noun;
  if (letter >= text.size() || !uc::is_letter_or_mark(uc::decode_next(text, letter))) return std::nullopt;
  return Quantity{start, noun, noun_word_end(text, noun)};
}

bool same_letters(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (util::ascii_lower(a[i]) != util::ascii_lower(b[i])) return false;
  return true;
}

// Whether the right side counts what the left one does: its noun starts
// with the whole of the left noun, as a word of its own where words stand
// apart ("km" and "km", "phòng ngủ" and "phòng ngủ", never "phòng tắm").
bool same_measure(std::string_view text, const Quantity& left, const Quantity& right, bool spaced) {
  const size_t size = left.noun_end - left.noun;
  if (text.size() - right.noun < size || !same_letters(text.substr(left.noun, size), text.substr(right.noun, size)))
    return false;
  size_t after = right.noun + size;
  return !spaced || after >= text.size() || !uc::is_letter_or_mark(uc::decode_next(text, after));
}

// Whether a third quantity of the same measure follows the right one
// after a slash ("3km/5km/10km").
bool options_follow(std::string_view text, const Quantity& left, const Quantity& right, bool spaced) {
  const size_t slash = util::skip_blanks(text, right.noun + (left.noun_end - left.noun));
  if (slash >= text.size() || text[slash] != '/') return false;
  const std::optional<Quantity> third = quantity_starting_at(text, util::skip_blanks(text, slash + 1));
  return third && same_measure(text, left, *third, spaced);
}

// The last word of a noun ("ngủ" of "phòng ngủ"); a script without spaces
// keeps its whole run.
std::string_view last_word(std::string_view noun, bool spaced) {
  if (!spaced) return noun;
  const size_t blank = noun.find_last_of(" \t");
  return blank == std::string_view::npos ? noun : noun.substr(blank + 1);
}

// Whether the left noun is a unit, a currency, a scale word or another
// word an amount is measured in ("lít", "mg", "บาท", "kapsul"): such an
// amount over another quantity is a rate ("3 lít/100 km").
bool measured(std::string_view noun, const SlashWords& words) {
  const std::string_view word = last_word(noun, words.spaced);
  const std::string lower = uc::to_lower(word);
  for (const std::string_view unit : words.amount_units) {
    if (words.spaced ? lower == unit : std::string_view(lower).ends_with(unit)) return true;
  }
  if (words.is_unit == nullptr) return false;
  std::string_view bare = word;
  while (!bare.empty() && (bare.back() == '.' || bare.back() == '2' || bare.back() == '3')) bare.remove_suffix(1);
  if (bare.ends_with("\u00B2") || bare.ends_with("\u00B3")) bare.remove_suffix(2);
  return !bare.empty() && words.is_unit(bare);
}

void append_joint(std::string& out, std::string_view joint) {
  // A word stands between blanks; a pause (", ") against the number before.
  size_t first = 0;
  if (uc::is_letter_or_mark(uc::decode_next(joint, first)) && !out.empty() && !util::is_blank(out.back())) out += ' ';
  out += joint;
  if (!util::is_blank(joint.back())) out += ' ';
}

}  // namespace

std::string read_quantity_lists(std::string_view text, const SlashWords& words) {
  if (words.quantity_options.empty() || text.find('/') == std::string_view::npos) return std::string(text);
  std::string out;
  size_t copied = 0;
  size_t step = 0;
  size_t options_end = std::string_view::npos;  // where the last choice's right side starts
  for (size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', slash + 1)) {
    util::cancellation_point(++step);
    const size_t left_end = util::skip_blanks_back(text, slash);
    const size_t right_start = util::skip_blanks(text, slash + 1);
    if (left_end < copied) continue;
    const std::optional<Quantity> left = quantity_ending_at(text, left_end, words.spaced);
    if (!left) continue;
    const std::optional<Quantity> right = quantity_starting_at(text, right_start);
    if (!right) continue;
    // A lone letter after a number is a code's ("10A/10B", "80D"), not a
    // noun.
    size_t second = left->noun;
    uc::decode_next(text, second);
    const bool lone_letter = second == left->noun_end;
    size_t right_second = right->noun;
    uc::decode_next(text, right_second);
    const bool right_letter = right_second == right->noun_end;
    const std::string_view noun = text.substr(left->noun, left->noun_end - left->noun);
    // Capitals of Roman numerals count nothing ("34 III/2025"); a noun of
    // two words is one of small letters ("phòng ngủ"), not a code and a
    // letter ("50 MP f/1.8").
    if (noun.find_first_not_of("IVXLCDM") == std::string_view::npos) continue;
    if (noun.find_first_of(" \t") != std::string_view::npos &&
        std::ranges::any_of(noun, [](char c) { return util::is_ascii_upper(c); }))
      continue;
    std::string_view joint;
    if (same_measure(text, *left, *right, words.spaced)) {
      // Two of one measure are rather a part of a whole or a rate per a
      // reference ("1250ml/2000ml", "12 g/100 g", "8GB/256GB"): only a
      // chain of three or more is a choice.
      if (lone_letter && util::is_ascii_upper(noun.front())) continue;
      if (left->number != options_end && !options_follow(text, *left, *right, words.spaced)) continue;
      options_end = right->number;
      joint = words.quantity_options;
    } else {
      // A capital and small letters start a name or a sentence ("2025
      // Thu"), no noun of a count.
      const bool name = right->noun + 1 < text.size() && util::is_ascii_upper(text[right->noun]) &&
                        util::is_ascii_lower(text[right->noun + 1]);
      if (lone_letter || right_letter || name || measured(noun, words)) continue;
      joint = words.quantity_break;
    }
    out.append(text, copied, left_end - copied);
    append_joint(out, joint);
    copied = right_start;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace core::slashes
