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
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/numbers/roman.hpp"
#include "lang/vi/numbers/roman_value.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/symbols/prime.hpp"
#include "lang/vi/technical/slashes.hpp"
#include "lang/vi/text/spelling.hpp"
#include "lang/vi/text/text.hpp"
#include "util/unicode.hpp"

namespace lang::vi::misc {

using num2vi::n2w;

namespace {

std::size_t char_count(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < s.size(); ++n) util::unicode::decode_next(s, pos);
  return n;
}

// The name of the one letter a group holds.
std::optional<std::string_view> name_of(std::string_view letter) {
  std::size_t pos = 0;
  return letter_name(util::unicode::decode_next(letter, pos));
}

}  // namespace

std::string normalize_others(std::string text, bool english_ctx) {
  text = drop_title_dots(text);
  if (!english_ctx) text = expand_address_dots(expand_district_ward(text));
  text = expand_absolute_values(text);
  if (!english_ctx) text = expand_exceptions(text);
  text = technical::normalize_slashes(text);
  text = expand_domain_suffixes(text);
  text = expand_roman_list_markers(text);
  text = expand_roman_numbers(expand_roman_lists(text));
  text = expand_roman_letters(text);
  text = expand_named_letters(text);
  text = expand_digit_letter(text);
  text = expand_letter_digit(text);
  text = expand_prime(text);
  text = expand_unit_powers(text);
  text = remove_double_quotes(text);
  text = clean_quote_edges(text);
  text = expand_english_ampersand(text);
  text = expand_symbols(text);
  text = expand_brackets(text);
  text = strip_brackets(text);
  text = expand_temperatures(text);
  text = normalize_acronyms(text, english_ctx);
  text = expand_versions(text);
  text = expand_ratio_chains(text);
  text = expand_colon_pairs(text);
  text = replace_colons_semicolons(text);
  return clean_others(text);
}

// ---- Patterns ----------------------------------------------------------------

// White space before a capital or a digit is never given back: what follows
// it is no white space.
const util::Regex& RE_TITLE_DOT() {
  static const util::Forever<util::Regex> re(R"(\b(TS|GS|BS|ThS|PGS|KS|ĐH)\.\s++(?=\p{Lu}))");
  return re;
}

const util::Regex& RE_DISTRICT_DOT() {
  static const util::Forever<util::Regex> re(R"(\bQ\.\s*+(?=\d|\p{Lu}\p{Ll}))");
  return re;
}

const util::Regex& RE_WARD_DOT() {
  static const util::Forever<util::Regex> re(R"(\bP\.\s*+(?=\d|\p{Lu}\p{Ll}))");
  return re;
}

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

// Each run is followed by something it cannot hold, so none is given back.
const util::Regex& RE_ROMAN_LIST_MARKER() {
  static const util::Forever<util::Regex> re(R"((?m)^([ \t]*+)([IVXLCDM]++)(\.[ \t]++)(?=(\p{Lu}+)))");
  return re;
}

const util::Regex& RE_ROMAN_NUMBER() {
  static const util::Forever<util::Regex> re(
      R"(\b(?=[IVXLCDM]{2,})(?:M{0,4}(?:CM|CD|D?C{0,3})(?:XC|XL|L?X{0,3})(?:IX|IV|V?I{0,3}))(?<=[IVXLCDM])\b)");
  return re;
}

const util::Regex& RE_ROMAN_SINGLE() {
  static const util::Forever<util::Regex> re(R"(\b[IVX]\b(?!['’]))");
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

// ---- The context test of the Roman numeral passes ---------------------------

namespace {

// The longest keyword, in characters: a longer word is no keyword, however
// it lower-cases (full lower-casing never joins two characters into one).
std::size_t longest_roman_keyword() {
  static const std::size_t longest = [] {
    std::size_t n = 0;
    for (const std::string_view word : resources::ROMAN_KEYWORDS()) n = std::max(n, char_count(word));
    return n;
  }();
  return longest;
}

}  // namespace

bool has_roman_context(std::string_view prefix) {
  using util::unicode::decode_prev;
  using util::unicode::is_alnum;
  using util::unicode::is_white_space;
  std::size_t pos = prefix.size();
  // The white space after the last word.
  while (pos > 0) {
    std::size_t before = pos;
    if (!is_white_space(decode_prev(prefix, before))) break;
    pos = before;
  }
  // The word's trailing characters that are neither letters nor digits.
  while (pos > 0) {
    std::size_t before = pos;
    const char32_t c = decode_prev(prefix, before);
    if (is_white_space(c)) return false;
    if (is_alnum(c)) break;
    pos = before;
  }
  if (pos == 0) return false;
  const std::size_t core_end = pos;
  std::size_t core_start = pos;
  std::size_t chars = 0;  // from `pos` to the end of the core
  const std::size_t longest = longest_roman_keyword();
  while (pos > 0) {
    std::size_t before = pos;
    const char32_t c = decode_prev(prefix, before);
    if (is_white_space(c)) break;
    ++chars;
    if (is_alnum(c)) {
      if (chars > longest) return false;
      core_start = before;
    }
    pos = before;
  }
  return resources::ROMAN_KEYWORDS().contains(
      util::unicode::to_lower(prefix.substr(core_start, core_end - core_start)));
}

// ---- Passes 1 to 12 ----------------------------------------------------------

std::string drop_title_dots(std::string_view text) {
  // Every title ends in S or H, right before its dot.
  if (text.find("S.") == std::string_view::npos && text.find("H.") == std::string_view::npos) return std::string(text);
  return RE_TITLE_DOT().replace_all(text, "$1 ");
}

std::string expand_district_ward(std::string_view text) {
  return RE_WARD_DOT().replace_all(RE_DISTRICT_DOT().replace_all(text, "quận "), "phường ");
}

std::string expand_absolute_values(std::string_view text) {
  return RE_ABS().replace_all(text, " giá trị tuyệt đối của $1 ");
}

std::string expand_exceptions(std::string_view text) {
  if (!may_hold_exception(text)) return std::string(text);
  return RE_ACRONYMS_EXCEPTIONS().replace_all(text, [](const util::Match& m, std::string& out) {
    const auto replacement = resources::COMBINED_EXCEPTIONS().get(m.group());
    out += replacement ? *replacement : m.group();
  });
}

std::string expand_domain_suffixes(std::string_view text) {
  return DOMAIN_SUFFIXES_RE().replace_all(text, [](const util::Match& m, std::string& out) {
    const auto reading = resources::DOMAIN_SUFFIX_MAP().get(util::unicode::to_lower(m.group(1)));
    out += " chấm ";
    out += reading && !reading->empty() ? *reading : m.group(1);
    out += ' ';
  });
}

std::string expand_roman_list_markers(std::string_view text) {
  return RE_ROMAN_LIST_MARKER().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::int32_t value = roman_to_int(m.group(2));
    // One letter is a list marker only before a word of two capitals or more.
    const bool marker = value >= 1 && value <= 30 && (m.group(2).size() > 1 || char_count(m.group(4)) >= 2);
    if (!marker) {
      out += m.group();
      return;
    }
    out += m.group(1);
    out += n2w(std::to_string(value));
    out += m.group(3);
  });
}

namespace {

bool is_roman_letter(char c) { return std::string_view("IVXLCDM").find(c) != std::string_view::npos; }

// Whether two Roman letters stand side by side, as RE_ROMAN_NUMBER's
// look-ahead needs.
bool has_roman_pair(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (is_roman_letter(text[i - 1]) && is_roman_letter(text[i])) return true;
  }
  return false;
}

// Whether RE_ALPHANUMERIC or RE_LETTER_DIGIT could match: a letter next to
// a digit, which is 0 to 9 unless the text holds another script's digits.
bool may_hold_letter_digit(std::string_view text) {
  return has_ascii_letter_next_to_digit(text) || has_non_ascii_digit(text);
}

}  // namespace

std::string expand_roman_numbers(std::string_view text) {
  if (!has_roman_pair(text)) return std::string(text);
  return RE_ROMAN_NUMBER().replace_all(text, [text](const util::Match& m, std::string& out) {
    const std::int32_t value = roman_to_int(m.group());
    if (value == 0 || !has_roman_context(text.substr(0, m.start()))) {
      out += m.group();
      return;
    }
    out += ' ';
    out += n2w(std::to_string(value));
    out += ' ';
  });
}

namespace {

// Whether a dash or a dot and a letter follow `end`: the letter begins a
// name ("V-League", "V.League"), not a numeral.
bool name_goes_on(std::string_view text, std::size_t end) {
  if (end + 1 >= text.size() || (text[end] != '-' && text[end] != '.')) return false;
  std::size_t next = end + 1;
  return util::unicode::is_alphabetic(util::unicode::decode_next(text, next));
}

}  // namespace

std::string expand_roman_letters(std::string_view text) {
  if (!has_lone_ascii_letter(text, "IVX")) return std::string(text);
  return RE_ROMAN_SINGLE().replace_all(text, [text](const util::Match& m, std::string& out) {
    if (name_goes_on(text, m.end()) || !has_roman_context(text.substr(0, m.start()))) {
      out += m.group();
      return;
    }
    out += n2w(std::to_string(roman_to_int(m.group())));
  });
}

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

}  // namespace lang::vi::misc
