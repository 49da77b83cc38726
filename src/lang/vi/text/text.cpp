#include "lang/vi/text/text.hpp"

#include <unicode/uchar.h>

#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

bool has_dash_or_minus(std::string_view text) {
  if (text.find('-') != std::string_view::npos) return true;
  // The other three are E2 80 93, E2 80 94 and E2 88 92 in UTF-8.
  for (size_t at = text.find('\xE2'); at != std::string_view::npos; at = text.find('\xE2', at + 1)) {
    const std::string_view c = text.substr(at, 3);
    if (c == "\u2013" || c == "\u2014" || c == "\u2212") return true;
  }
  return false;
}

bool has_non_ascii_digit(std::string_view text) {
  // No decimal digit lies below U+0660 outside ASCII: every byte below D9
  // is ASCII, a continuation byte or the lead byte of such a character.
  // Nor does one lie from U+1E00 (the Vietnamese letters, E1 then B8 and
  // up) to U+3FFF (the punctuation and signs of lead bytes E2 and E3).
  // Every other lead byte starts a character that decoding from the start
  // would also meet, as no continuation byte is above BF.
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0xD9 || b == 0xE2 || b == 0xE3) continue;
    if (b == 0xE1 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0xB8) continue;
    size_t pos = i;
    if (util::unicode::is_decimal_digit(util::unicode::decode_next(text, pos))) return true;
  }
  return false;
}

bool has_ascii_letter_next_to_digit(std::string_view text) {
  for (size_t i = 1; i < text.size(); ++i) {
    const char a = text[i - 1], b = text[i];
    if ((util::is_ascii_letter(a) && util::is_ascii_digit(b)) || (util::is_ascii_digit(a) && util::is_ascii_letter(b))) {
      return true;
    }
  }
  return false;
}

bool has_ascii_digit_then(std::string_view text, std::string_view literal) {
  for (size_t at = text.find(literal, 1); at != std::string_view::npos; at = text.find(literal, at + 1)) {
    if (util::is_ascii_digit(text[at - 1])) return true;
  }
  return false;
}

bool has_ascii_digits_around(std::string_view text, std::string_view marks) {
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (util::is_ascii_digit(text[i - 1]) && util::is_ascii_digit(text[i + 1]) &&
        marks.find(text[i]) != std::string_view::npos) {
      return true;
    }
  }
  return false;
}

bool has_lone_ascii_letter(std::string_view text, std::string_view letters) {
  namespace u = util::unicode;
  const auto ascii_word = [](char c) { return util::is_ascii_alnum(c) || c == '_'; };
  for (size_t i = 0; i < text.size(); ++i) {
    // Most letters stand inside an ASCII word: two byte tests set them aside.
    if (!util::is_ascii_letter(text[i]) || (i > 0 && ascii_word(text[i - 1])) ||
        (i + 1 < text.size() && ascii_word(text[i + 1])) || letters.find(text[i]) == std::string_view::npos) {
      continue;
    }
    size_t before = i;
    if (i > 0 && u::is_word_char(u::decode_prev(text, before))) continue;
    size_t after = i + 1;
    if (after < text.size() && u::is_word_char(u::decode_next(text, after))) continue;
    return true;
  }
  return false;
}

bool may_hold_digits_around(std::string_view text, std::string_view marks) {
  return has_ascii_digits_around(text, marks) || has_non_ascii_digit(text);
}

bool may_hold_any_case(std::string_view text, std::span<const std::string_view> words) {
  if (text.find("\u212A") != std::string_view::npos || text.find("\u017F") != std::string_view::npos) return true;
  for (const std::string_view word : words) {
    for (size_t at = 0; at + word.size() <= text.size(); ++at) {
      size_t i = 0;
      while (i < word.size() && util::ascii_lower(text[at + i]) == word[i]) ++i;
      if (i == word.size()) return true;
    }
  }
  return false;
}

size_t count_any_case(std::string_view text, std::string_view word, size_t most) {
  if (word.empty()) return 0;
  const auto fold = [](char32_t c) { return static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT)); };
  // A word that starts with an ASCII letter other than "k" and "s" (which
  // the Kelvin sign and the long s fold to) can start only at that letter
  // in either case: the other positions are passed over without decoding.
  const char first = word[0];
  const bool ascii_start = util::is_ascii_lower(first) && first != 'k' && first != 's';
  size_t count = 0;
  for (size_t at = 0; at < text.size() && count < most;) {
    if (ascii_start && (text[at] | 0x20) != first) {
      ++at;
      continue;
    }
    size_t t = at, w = 0;
    bool same = true;
    while (same && w < word.size()) {
      same = t < text.size() && fold(util::unicode::decode_next(text, t)) == util::unicode::decode_next(word, w);
    }
    if (same) {
      ++count;
      at = t;
    } else {
      util::unicode::decode_next(text, at);
    }
  }
  return count;
}

bool holds_any(std::string_view text, std::initializer_list<std::string_view> pieces) {
  for (const std::string_view piece : pieces) {
    if (text.find(piece) != std::string_view::npos) return true;
  }
  return false;
}

bool may_hold_digit_before_capital(std::string_view text) {
  for (size_t i = 1; i < text.size(); ++i) {
    if (util::is_ascii_upper(text[i]) && util::is_ascii_digit(text[i - 1])) return true;
  }
  return has_non_ascii_digit(text);
}

bool may_hold_capital_mark_digit(std::string_view text, char mark) {
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == mark && util::is_ascii_upper(text[i - 1]) && util::is_ascii_digit(text[i + 1])) return true;
  }
  return has_non_ascii_digit(text);
}

bool has_ascii_digit_run(std::string_view text, size_t run) {
  size_t in_run = 0;
  for (const char c : text) {
    in_run = util::is_ascii_digit(c) ? in_run + 1 : 0;
    if (in_run >= run) return true;
  }
  return false;
}

std::string tidy_reading(std::string reading) {
  // In place: the reading only ever shrinks, and it may be the reading of a
  // token megabytes long.
  size_t kept = 0;
  for (size_t i = 0; i < reading.size(); ++i) {
    reading[kept++] = reading[i];
    if (reading[i] == ' ' && i + 1 < reading.size() && reading[i + 1] == ' ') ++i;
  }
  reading.resize(kept);
  trim_in_place(reading);
  return reading;
}

void trim_in_place(std::string& text) {
  const std::string_view kept = util::unicode::trim_white_space(text);
  const size_t begin = static_cast<size_t>(kept.data() - text.data());
  text.resize(begin + kept.size());
  text.erase(0, begin);
}

bool is_lone_dash(std::string_view between) {
  size_t pos = 0;
  int dashes = 0;
  while (pos < between.size()) {
    const char32_t c = util::unicode::decode_next(between, pos);
    if (c == U'-' || c == U'\u2013' || c == U'\u2014') {
      ++dashes;
    } else if (c != U' ' && c != U'\t') {
      return false;
    }
  }
  return dashes == 1;
}

}  // namespace lang::vi
