#include "lang/vi/abbreviations/acronyms.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "lang/vi/abbreviations/capital_words.hpp"
#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/technical/norm_dict.hpp"
#include "lang/vi/text/spelling.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi::abbreviations {
namespace {

namespace u = util::unicode;
using core::abbrev::Reading;

bool is_numeric(char32_t c) { return u::is_decimal_digit(c) || u::is_letter_number(c) || u::is_other_number(c); }

// Letter names only; a character without one (a digit too) is left out.
std::string spell_names(std::string_view word) {
  return spelling::join_char_readings(word, [](char32_t c, std::string& out) {
    const auto name = spelling::letter_name(c);
    if (name) out += *name;
    return name.has_value();
  });
}

// How a character without a digit word or a letter name is read.
enum class Unnamed {
  lower_letter,  // a letter by its lower-case form, anything else dropped
  as_written,    // kept exactly as written
};

// Digit words and letter names, joined by single spaces.
std::string spell_letters(std::string_view word, Unnamed unnamed) {
  return spelling::join_char_readings(word, [unnamed](char32_t c, std::string& out) {
    if (const auto digit = spelling::digit_word(c)) {
      out += *digit;
    } else if (const auto name = spelling::letter_name(c)) {
      out += *name;
    } else if (unnamed == Unnamed::as_written) {
      u::append_utf8(out, c);
    } else if (u::is_alphabetic(c)) {
      out += u::to_lower(c);
    } else {
      return false;
    }
    return true;
  });
}

// A piece written wholly in capitals: at least one word with a letter, and
// every such word without a number and with only capital letters. Words
// without a letter ("2024", "-") do not count either way.
bool is_headline(std::string_view segment) {
  bool any_letter_word = false;
  bool in_word = false, has_letter = false, has_number = false, all_upper = true;
  const auto end_word = [&] {
    if (in_word && has_letter) {
      if (has_number || !all_upper) return false;
      any_letter_word = true;
    }
    in_word = has_letter = has_number = false;
    all_upper = true;
    return true;
  };
  for (std::size_t pos = 0; pos < segment.size();) {
    const char32_t c = u::decode_next(segment, pos);
    if (u::is_white_space(c)) {
      if (!end_word()) return false;
      continue;
    }
    in_word = true;
    if (u::is_alphabetic(c)) {
      has_letter = true;
      if (!u::is_uppercase(c)) all_upper = false;
    }
    if (is_numeric(c)) has_number = true;
  }
  return end_word() && any_letter_word;
}

}  // namespace

namespace {

bool is_acronym_capital(char32_t c) {
  return util::is_ascii_upper(c) || c == U'Đ' || c == U'Ă' || c == U'Â' || c == U'Ê' || c == U'Ô' || c == U'Ơ' ||
         c == U'Ư';
}

bool is_acronym_lower(char32_t c) {
  return util::is_ascii_lower(c) || c == U'đ' || c == U'ă' || c == U'â' || c == U'ê' || c == U'ô' || c == U'ơ' ||
         c == U'ư';
}

}  // namespace

// RE_ACRONYM needs a capital, at most one lower-case letter and any digits,
// then a second capital: a text without that run has no acronym, and this
// scan is far cheaper than the pattern's failed search. A digit of another
// script counts as one (\d).
bool may_hold_acronym(std::string_view text) {
  int state = 0;  // 0: no capital before; 1: a capital (then digits); 2: a capital and one lower-case letter
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = util::unicode::decode_next(text, pos);
    if (is_acronym_capital(c)) {
      if (state != 0) return true;
      state = 1;
    } else if (state == 1 && is_acronym_lower(c)) {
      state = 2;
    } else if (state == 0 || !util::unicode::is_decimal_digit(c)) {
      state = 0;
    }
  }
  return false;
}

const util::Regex& RE_ACRONYMS_SPLIT() {
  static const util::Forever<util::Regex> re(R"(([.!?]+(?:\s+|$)|\n+))");
  return re;
}

// The letter groups repeat possessively: giving one back never finds a
// word boundary (every letter and digit is a word character), and a long
// run of capitals costs the engine no stack per group.
const util::Regex& RE_ACRONYM() {
  static const util::Forever<util::Regex> re(
      R"(\b(?=[A-ZĐĂÂÊÔƠƯa-zĐĂÂÊÔƠƯ0-9]*[A-ZĐĂÂÊÔƠƯ])(?:[A-ZĐĂÂÊÔƠƯ][a-zđăâêôơư]?\d*){2,}+(?:(?<=\d)[a-zđăâêôơư]+)?\b)");
  return re;
}

const util::Regex& RE_ACRONYMS_EXCEPTIONS() {
  static const util::Forever<util::Regex> re([] {
    std::vector<std::string_view> keys;
    for (const auto& entry : resources::COMBINED_EXCEPTIONS()) keys.emplace_back(entry.first);
    std::stable_sort(keys.begin(), keys.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    // One boundary test around the whole alternation matches what a
    // boundary test around every key matches (the alternatives are still
    // tried in order, and a failed closing test moves on to the next one),
    // but lets the engine pick the candidate keys by their first letter
    // instead of running two boundary tests per key at every position.
    std::string pattern = R"(\b(?:)";
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (i != 0) pattern += '|';
      pattern += util::Regex::escape(keys[i]);
    }
    pattern += R"()\b)";
    return pattern;
  }());
  return re;
}

bool may_hold_exception(std::string_view text) {
  // The keys by their first byte; an empty key (none in the table) would
  // match anywhere.
  struct Keys {
    std::array<std::vector<std::string_view>, 256> by_first;
    bool empty = false;
  };
  static const util::Forever<Keys> keys = [] {
    Keys k;
    for (const auto& entry : resources::COMBINED_EXCEPTIONS()) {
      const std::string_view key = entry.first;
      if (key.empty()) {
        k.empty = true;
      } else {
        k.by_first[static_cast<unsigned char>(key.front())].push_back(key);
      }
    }
    return k;
  }();
  if (keys->empty) return true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    for (const std::string_view key : keys->by_first[static_cast<unsigned char>(text[i])]) {
      if (text.compare(i, key.size(), key) == 0) return true;
    }
  }
  return false;
}

std::string read_acronym_match(std::string_view match, bool english_ctx) {
  if (const auto reading = resources::VI_ABBREV().get(match)) {
    switch (reading->kind) {
      case Reading::Kind::Word:
        return technical::en_marked(u::to_lower(match));
      case Reading::Kind::Spell:
        return english_ctx ? spelling::spell_english(match) : spell_names(match);
      case Reading::Kind::SpellEnglish:
        return spelling::spell_english(match);
      case Reading::Kind::Expand:
      case Reading::Kind::Term:
        break;  // read by its shape like any other token
    }
  }

  bool other_letter = false, upper = false, lower = false, decimal = false, ascii_digit = false;
  for (std::size_t pos = 0; pos < match.size();) {
    const char32_t c = u::decode_next(match, pos);
    if (c >= 0x80 && u::is_alphabetic(c)) other_letter = true;
    if (u::is_uppercase(c)) upper = true;
    if (u::is_lowercase(c)) lower = true;
    if (u::is_decimal_digit(c)) decimal = true;
    if (util::is_ascii_digit(c)) ascii_digit = true;
  }
  // A Vietnamese letter: one syllable reads as the word.
  if (other_letter && spelling::is_vietnamese_syllable(match)) return u::to_lower(match);
  if (other_letter || (upper && lower)) return spell_letters(match, Unnamed::lower_letter);
  if (!decimal) {
    if (spelling::is_vietnamese_syllable(match)) {
      std::string word = u::to_lower(match);
      if (technical::dict_has_non_en(word)) return word;
    }
  } else if (ascii_digit) {
    return spell_letters(match, Unnamed::as_written);
  }
  if (!english_ctx) return spelling::spell_vi(match);
  std::string word = u::to_lower(match);
  if (technical::dict_has_en(word)) return word;
  return spelling::spell_english(match, /*alnum_only=*/true);
}

std::string normalize_acronyms(std::string_view text, bool english_ctx) {
  if (!may_hold_acronym(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + text.size() / 4);
  const auto append = [&](std::string_view segment, std::string_view delimiter) {
    if (!segment.empty()) {
      if (is_headline(segment)) {
        out += segment;
      } else {
        // The segment alone is the subject: its ends are the text's ends.
        // Its readings go straight into `out`: a segment may be the whole
        // text, and a copy of it would be one more text held at once.
        std::size_t copied = 0;
        RE_ACRONYM().for_each(segment, [&](const util::Match& m) {
          out.append(segment, copied, m.start() - copied);
          const std::string_view token = m.group();
          if (auto word = read_capital_word(token, segment.substr(0, m.start()), segment.substr(m.end()))) {
            out += *word;
          } else {
            out += read_acronym_match(token, english_ctx);
          }
          copied = m.end();
        });
        out.append(segment, copied);
      }
    }
    out += delimiter;
  };
  std::size_t segment_start = 0;
  RE_ACRONYMS_SPLIT().for_each(text, [&](const util::Match& m) {
    append(text.substr(segment_start, m.start() - segment_start), m.group());
    segment_start = m.end();
  });
  append(text.substr(segment_start), {});
  return out;
}

std::string expand_exceptions(std::string_view text) {
  if (!may_hold_exception(text)) return std::string(text);
  return RE_ACRONYMS_EXCEPTIONS().replace_all(text, [](const util::Match& m, std::string& out) {
    const auto replacement = resources::COMBINED_EXCEPTIONS().get(m.group());
    out += replacement ? *replacement : m.group();
  });
}

}  // namespace lang::vi::abbreviations
