/*
 * Reads prime marks and English ampersand acronyms. expand_prime reads a lone letter or digit with
 * apostrophes as its Vietnamese name and one " phẩy" per mark. Its second pass reads marks left
 * after a digit. expand_english_ampersand reads "a & b" only for pairs found in the
 * ENGLISH_AMPERSAND resource, spelling each side with letters_as_words.
 */
#include "lang/vi/misc_prime.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <cstddef>
#include <string>

#include "lang/vi/misc_spell.hpp"
#include "lang/vi/norm_dict.hpp"
#include "lang/vi/resources.hpp"
#include "util/unicode.hpp"

namespace lang::vi::misc {
namespace {

namespace u = util::unicode;

// Full upper-case mapping in the root locale. The case-insensitive letter
// class also takes the long s and the Kelvin sign, which are no ASCII
// letters: the long s upper-cases to "S", the Kelvin sign stays itself.
std::string to_upper(std::string_view text) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toUpper(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

bool is_apostrophe(char32_t c) { return c == U'\'' || c == U'\u2019'; }

}  // namespace

const util::Regex& RE_PRIME() {
  // "\b" and "(?!\w)" make the letter or digit a whole word: "f''" matches, "12'" does not,
  // because no boundary falls between 1 and 2.
  static const util::Forever<util::Regex> re(R"((\b[a-zA-Z0-9])(['\u2019]+)(?!\w))");
  return re;
}

const util::Regex& RE_PRIME_DIGIT() {
  // After a digit, either a run of apostrophes or one ASCII or right double quote.
  static const util::Forever<util::Regex> re(R"((?<=\d)(['\u2019]+|[\x22\u201D]))");
  return re;
}

const util::Regex& RE_AMPERSAND_ACRONYM() {
  // Case-insensitive, one to four ASCII letters on each side, with any white space around "&".
  static const util::Forever<util::Regex> re(R"((?i)\b([a-z]{1,4})\s*&\s*([a-z]{1,4})\b)");
  return re;
}

std::string expand_prime(std::string_view text) {
  if (text.find_first_of("'\"") == std::string_view::npos && text.find("\u2019") == std::string_view::npos &&
      text.find("\u201D") == std::string_view::npos) {
    return std::string(text);
  }
  const std::string primed = RE_PRIME().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view base = m.group(1);
    const char32_t c = static_cast<unsigned char>(base[0]);  // one ASCII letter or digit
    // Digits are read by digit_word; a letter with no name from letter_name is kept as written.
    if (const auto digit = digit_word(c)) {
      out += *digit;
    } else {
      out += letter_name(c).value_or(base);
    }
    const std::string_view marks = m.group(2);
    // Counts characters, not bytes: U+2019 takes three bytes but is one mark, so "x’’" yields two
    // " phẩy".
    for (std::size_t pos = 0; pos < marks.size();) {
      u::decode_next(marks, pos);
      out += " phẩy";
    }
  });
  // Runs on the first pass's output, so only marks that pass left are read here: "12'" becomes "12
  // phẩy ".
  return RE_PRIME_DIGIT().replace_all(primed, [](const util::Match& m, std::string& out) {
    std::size_t pos = 0;
    const char32_t first = u::decode_next(m.group(1), pos);
    // Only one apostrophe alone is single. Two or more apostrophes, or a double quote, read " phẩy
    // phẩy ".
    const bool single = is_apostrophe(first) && pos == m.group(1).size();
    out += single ? " phẩy " : " phẩy phẩy ";
  });
}

std::string expand_english_ampersand(std::string_view text) {
  if (text.find('&') == std::string_view::npos) return std::string(text);
  return RE_AMPERSAND_ACRONYM().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view a = m.group(1), b = m.group(2);
    // The key is both sides upper-cased and joined: "r & d" looks up "RD". A pair that is not
    // listed is copied unchanged.
    if (!resources::ENGLISH_AMPERSAND().contains(to_upper(a) + to_upper(b))) {
      out += m.group();
      return;
    }
    out += ' ';
    out += technical::en_marked(letters_as_words(a) + " and " + letters_as_words(b));
    out += ' ';
  });
}

}  // namespace lang::vi::misc
