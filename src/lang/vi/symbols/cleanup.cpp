// The symbol clean-up, passes 1 to 12: abbreviations with a dot, absolute
// values, exception abbreviations, domain suffixes, Roman numerals and
// letters named or glued to digits; and the driver of all 28 passes.
#include "lang/vi/symbols/cleanup.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/address_dots.hpp"
#include "lang/vi/abbreviations/ampersand.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/numbers/roman_lists.hpp"
#include "lang/vi/numbers/roman_numerals.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/symbols/prime.hpp"
#include "lang/vi/technical/slashes.hpp"
#include "lang/vi/text/spelling.hpp"
#include "lang/vi/text/text.hpp"
#include "util/unicode.hpp"

namespace lang::vi::symbols {

using num2vi::n2w;

namespace {

// The name of the one letter a group holds.
std::optional<std::string_view> name_of(std::string_view letter) {
  std::size_t pos = 0;
  return spelling::letter_name(util::unicode::decode_next(letter, pos));
}

}  // namespace

std::string normalize_others(std::string text, bool english_ctx) {
  text = abbreviations::drop_title_dots(text);
  if (!english_ctx) text = abbreviations::expand_address_dots(abbreviations::expand_district_ward(text));
  text = expand_absolute_values(text);
  if (!english_ctx) text = abbreviations::expand_exceptions(text);
  text = technical::normalize_slashes(text);
  text = expand_domain_suffixes(text);
  // Before the list markers, which would read the "I" of "pha I." as one.
  if (!english_ctx) text = roman::expand_ranks(text);
  text = roman::expand_roman_list_markers(text);
  text = roman::expand_roman_numbers(roman::expand_roman_lists(text));
  text = roman::expand_roman_letters(text);
  text = expand_named_letters(text);
  text = expand_digit_letter(text);
  text = expand_letter_digit(text);
  text = expand_prime(text);
  text = expand_unit_powers(text);
  text = remove_double_quotes(text);
  text = clean_quote_edges(text);
  text = abbreviations::expand_english_ampersand(text);
  text = expand_symbols(text);
  text = expand_brackets(text);
  text = strip_brackets(text);
  text = expand_temperatures(text);
  text = abbreviations::normalize_acronyms(text, english_ctx);
  text = expand_versions(text);
  text = expand_ratio_chains(text);
  text = expand_colon_pairs(text);
  text = replace_colons_semicolons(text);
  return clean_others(text);
}

// ---- Patterns ----------------------------------------------------------------

// Written as \|(\S(?:[^|]*\S)?)\|. The content's inner run holds no bar, so
// the closing bar is the first bar after the content's first character, or
// the one right after it when the content ends with a bar of its own. The
// three ways, tried in the written form's order, each scan the run once:
// up to a bar that another bar follows; up to the last non-white character
// before a bar; a content of one character.
const util::Regex& RE_ABS() {
  static const util::Forever<util::Regex> re(R"(\|(\S(?:[^|]*+\||(?:\s*+[^|\s])++)?)\|)");
  return re;
}

const util::Regex& DOMAIN_SUFFIXES_RE() {
  static const util::Forever<util::Regex> re(R"((?i)\.(com|vn|net|org|edu|gov|io|biz|info)\b)");
  return re;
}

const util::Regex& RE_LETTER() {
  static const util::Forever<util::Regex> re(R"((?i)(chữ|chữ cái|kí tự|ký tự)\s++(['"]?)([a-z])(['"]?)\b)");
  return re;
}

const util::Regex& RE_ALPHANUMERIC() {
  static const util::Forever<util::Regex> re(R"(\b(\d++)([a-zA-Z])\b)");
  return re;
}

const util::Regex& RE_LETTER_DIGIT() {
  static const util::Forever<util::Regex> re(R"(\b([a-zA-Z])(\d++)\b)");
  return re;
}

// ---- Passes 1 to 12 ----------------------------------------------------------

std::string expand_absolute_values(std::string_view text) {
  return RE_ABS().replace_all(text, " giá trị tuyệt đối của $1 ");
}

std::string expand_domain_suffixes(std::string_view text) {
  return DOMAIN_SUFFIXES_RE().replace_all(text, [](const util::Match& m, std::string& out) {
    const auto reading = resources::DOMAIN_SUFFIX_MAP().get(util::unicode::to_lower(m.group(1)));
    out += " chấm ";
    out += reading && !reading->empty() ? *reading : m.group(1);
    out += ' ';
  });
}

namespace {

// Whether RE_ALPHANUMERIC or RE_LETTER_DIGIT could match: a letter next to
// a digit, which is 0 to 9 unless the text holds another script's digits.
bool may_hold_letter_digit(std::string_view text) {
  return has_ascii_letter_next_to_digit(text) || has_non_ascii_digit(text);
}

}  // namespace

namespace {

// Replaces each match of `re` by what write(m, name, out) appends, `name`
// being the name of the letter in group `letter`; a match whose letter has
// no name stays as written.
template <class F>
std::string replace_with_letter_name(const util::Regex& re, std::string_view text, std::size_t letter, F write) {
  return re.replace_all(text, [&](const util::Match& m, std::string& out) {
    const auto name = name_of(m.group(letter));
    if (!name) {
      out += m.group();
      return;
    }
    write(m, *name, out);
  });
}

}  // namespace

std::string expand_named_letters(std::string_view text) {
  // "chữ" and "kí tự" / "ký tự" in any case hold "ữ" or "ự".
  if (!holds_any(text, {"\u1EEF", "\u1EEE", "\u1EF1", "\u1EF0"})) return std::string(text);
  return replace_with_letter_name(RE_LETTER(), text, 3, [](const util::Match& m, std::string_view name, std::string& out) {
    out += m.group(1);
    out += ' ';
    out += name;
    out += ' ';
  });
}

std::string expand_digit_letter(std::string_view text) {
  if (!may_hold_letter_digit(text)) return std::string(text);
  return replace_with_letter_name(RE_ALPHANUMERIC(), text, 2,
                                  [](const util::Match& m, std::string_view name, std::string& out) {
                                    out += m.group(1);
                                    out += ' ';
                                    out += name;
                                  });
}

std::string expand_letter_digit(std::string_view text) {
  if (!may_hold_letter_digit(text)) return std::string(text);
  return replace_with_letter_name(RE_LETTER_DIGIT(), text, 1,
                                  [](const util::Match& m, std::string_view name, std::string& out) {
                                    out += name;
                                    out += ' ';
                                    out += n2w(m.group(2));
                                  });
}

}  // namespace lang::vi::symbols
