#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/units.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/units.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::units {
namespace {

namespace uc = util::unicode;

// NUMBER_PATTERN taken whole: nothing that may follow a number in these
// patterns begins with a digit, '.' or ',', so giving digits back never
// helps, and the possessive form matches the same. It also keeps the
// engine's stack flat on a long run of dot-separated digits.
constexpr std::string_view kWholeNumber = R"((\d++(?:[.,]\d++)*+))";
// Refuses a start inside a number (after a digit, or after a mark that
// follows a digit): a match from there implies one from the number's first
// digit, which the search meets first. Patterns that may start at any digit
// would otherwise scan a long number once per digit.
constexpr std::string_view kNotInsideNumber = R"((?<!\d)(?<!\d[.,]))";

// Units written in one case only and read as units only right after a
// number: a lone "V" is as often a name or a letter, "MP", "HP" and "gr" a
// word, a maker or an abbreviation of something else.
constexpr std::pair<std::string_view, std::string_view> kUnitsAfterNumberOnly[] = {
    {"V", "vôn"},
    {"MP", "mê ga pích xeo"},
    {"HP", "mã lực"},
    // The metric horsepower of an engine; apart from its number a résumé.
    {"CV", "mã lực"},
    {"gr", "gam"},
    // An engine's displacement and a video's frame rate, spelled as written.
    {"cc", "\u0138__start_en__c c\u0138__end_en__"},
    {"CC", "\u0138__start_en__c c\u0138__end_en__"},
    {"fps", "\u0138__start_en__f p s\u0138__end_en__"},
    {"FPS", "\u0138__start_en__f p s\u0138__end_en__"},
    // An engine's torque in newton metres ("nm" in lower case is a
    // nanometre), and an air conditioner's power in British units, spelled
    // as it is apart from a number.
    {"Nm", "niu tơn mét"},
    {"BTU", "bê tê u"},
};

// After these a letter glued to the number names a class ("lớp 12V").
constexpr std::string_view kClassWords[] = {"lớp", "khối"};

constexpr std::string_view kStandaloneUnits[] = {"km", "cm", "mm", "kg", "mg", "usd", "vnd", "ph", "mmhg", "cmh2o"};

// The number words, the magnitude word and the unit or currency word with
// one space between each, a doubled space (from an empty word) made single,
// trimmed.
std::string joined_reading(std::string_view number, std::string_view magnitude, std::string_view word) {
  std::string all(number);
  all += ' ';
  all += magnitude;
  all += ' ';
  all += word;
  return tidy_reading(std::move(all));
}

// The longest size lead word, in characters. Lower-casing never makes a
// word shorter in characters, so a longer word is never one of them.
size_t longest_lead_word() {
  static const size_t longest = [] {
    size_t n = 0;
    for (const std::string_view word : SIZE_LEAD_WORDS()) n = std::max(n, util::unicode::char_count(word));
    return n;
  }();
  return longest;
}

// Whether the word before a number is a size word: the last piece of
// `before` between white space, without the non-alphanumerics at its ends,
// lower-cased.
bool after_size_word(std::string_view before) {
  const std::string_view word = core::neighbours::trimmed_word_before(before, before.size(), longest_lead_word());
  return !word.empty() && SIZE_LEAD_WORDS().contains(uc::to_lower(word));
}

// Whether the word after a unit (the first piece of `after` between white
// space, without the non-alphanumerics at its ends, lower-cased) is one
// ASCII letter other than "x": a one-character unit followed by such a
// letter is more likely a letter of a sequence (5 m A) than a unit.
bool before_lone_letter(std::string_view after) {
  const std::string_view word = core::neighbours::trimmed_word_after(after, 0, 1);
  if (word.empty()) return false;
  const std::string lower = uc::to_lower(word);
  return lower.size() == 1 && util::is_ascii_lower(lower[0]) && lower[0] != 'x';
}

bool is_one_character(std::string_view s) {
  size_t pos = 0;
  uc::decode_next(s, pos);
  return !s.empty() && pos == s.size();
}

// Whether `unit` names a currency ("USD", "eur"), whose number is an amount.
bool is_money_unit(std::string_view unit) {
  const std::string lower = uc::to_lower(unit);
  return lower != "%" && resources::CURRENCY_KEY().contains(lower);
}

// The reading of a unit looked up in lower case, or the unit as written.
std::string_view unit_word(std::string_view unit) {
  return ALL_UNITS_MAP().get(uc::to_lower(unit)).value_or(unit);
}

}  // namespace

const util::Regex& RE_CURRENCY_PREFIX_SYMBOL() {
  static const util::Forever<util::Regex> re(std::string(R"((?i)([$€¥£₩₫])\s*)") + std::string(kWholeNumber) +
                              std::string(MAGNITUDE_PATTERN) + R"((?:([MBK])\b)?)");
  return re;
}

const util::Regex& RE_CURRENCY_SUFFIX_SYMBOL() {
  static const util::Forever<util::Regex> re("(?i)" + std::string(kNotInsideNumber) + std::string(kWholeNumber) +
                              std::string(MAGNITUDE_PATTERN) + "([$€¥£₩₫])");
  return re;
}

// Not before a letter, a digit, a dash or a dot and a letter: "V-League",
// "V.League" are names.
// The shared units another unit writes with the same letters in another
// case ("mA", "kA"): read as written only.
const std::vector<std::pair<std::string, std::string>>& cased_shared_units() {
  static const util::Forever<std::vector<std::pair<std::string, std::string>>> units([] {
    std::vector<std::pair<std::string, std::string>> out;
    for (auto& entry : core::units::shared_readings(resources::UNIT_NAMES, false)) {
      if (entry.first != uc::to_lower(entry.first)) out.push_back(std::move(entry));
    }
    return out;
  }());
  return units;
}

const util::Regex& kUnitAfterNumberOnly() {
  static const util::Forever<util::Regex> re([] {
    std::string units;
    for (const auto& [unit, reading] : kUnitsAfterNumberOnly) units += std::string(units.empty() ? "" : "|") + std::string(unit);
    for (const auto& [unit, reading] : cased_shared_units()) units += "|" + util::Regex::escape(unit);
    return util::Regex(std::string(R"((?<![a-zA-Z\d.,]))") + std::string(kWholeNumber) + R"(([ \t]*+)()" + units +
                       R"()(?![\w-])(?!\.\w))");
  }());
  return re;
}

const util::Regex& RE_PERCENTAGE() {
  static const util::Forever<util::Regex> re("(?i)" + std::string(kNotInsideNumber) + std::string(kWholeNumber) + R"(\s*+%)");
  return re;
}

const util::Regex& RE_UNITS_WITH_NUM() {
  static const util::Forever<util::Regex> re(std::string(R"((?i)(?<![a-zA-Z\d.,]))") + std::string(kWholeNumber) +
                              std::string(MAGNITUDE_PATTERN) + R"(\s*()" + unit_keys_caseless() + R"()\b)");
  return re;
}

const util::Regex& RE_STANDALONE_UNIT() {
  static const util::Forever<util::Regex> re = [] {
    std::string pattern = R"((?i)(?<![\d.,])\b()";
    for (const std::string_view unit : kStandaloneUnits) {
      if (pattern.back() != '(') pattern += '|';
      pattern += unit;
    }
    return util::Regex(pattern + R"()\b)");
  }();
  return re;
}

namespace {

// Whether `text` holds one of the currency symbols both currency patterns
// need; none of them has a case variant.
bool has_currency_symbol(std::string_view text) {
  for (const std::string_view symbol : {"$", "€", "¥", "£", "₩", "₫"}) {
    if (text.find(symbol) != std::string_view::npos) return true;
  }
  return false;
}

}  // namespace

namespace {

// Whether a word of RE_STANDALONE_UNIT may stand alone in `text`: a whole
// word of ASCII letters among the units, "h2o" (of "cmh2o") in any case, or
// the Kelvin sign or long s that the pattern takes for "k" and "s". Most
// texts hold "ph" inside a word ("phí"), which is no unit.
bool may_hold_standalone_unit(std::string_view text) {
  if (count_any_case(text, "h2o", 1) != 0 || text.find("\u212A") != std::string_view::npos ||
      text.find("\u017F") != std::string_view::npos) {
    return true;
  }
  for (auto [start, end] = uc::find_ascii_word(text, 0, 2); start != std::string_view::npos;
       std::tie(start, end) = uc::find_ascii_word(text, end, 2)) {
    if (end - start > 4) continue;
    std::string word(text.substr(start, end - start));
    for (char& c : word) c = static_cast<char>(c | 0x20);
    if (std::ranges::find(kStandaloneUnits, std::string_view(word)) != std::end(kStandaloneUnits)) return true;
  }
  return false;
}

}  // namespace

namespace {

constexpr std::string_view kDollarCountry = "US";

// Whether "US" stands right before the dollar sign at `pos`, as a word.
bool dollar_country_before(std::string_view text, size_t pos) {
  if (pos < kDollarCountry.size()) return false;
  const size_t start = pos - kDollarCountry.size();
  if (text.substr(start, kDollarCountry.size()) != kDollarCountry) return false;
  size_t before = start;
  return start == 0 || !uc::is_word_char(uc::decode_prev(text, before));
}

}  // namespace

namespace detail {

std::string read_prefix_currency(std::string_view text) {
  if (!has_currency_symbol(text)) return std::string(text);
  return RE_CURRENCY_PREFIX_SYMBOL().replace_all(text, [](const util::Match& m, std::string& out) {
    std::string_view magnitude = m.group(3);
    // A trailing letter wins over a magnitude word: "$5 triệuK" is thousands.
    if (const std::string_view letter = m.group(4); letter.size() == 1) {
      const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
      magnitude = upper == 'M' ? "triệu" : upper == 'K' ? "nghìn" : "tỷ";
    }
    const auto word = resources::CURRENCY_SYMBOL_MAP().get(m.group(1)).value_or("");
    // "US$" is the dollar sign with its country, said once: the "US" just
    // copied before the match goes.
    if (m.group(1) == "$" && dollar_country_before(m.subject(), m.start())) out.resize(out.size() - kDollarCountry.size());
    out += joined_reading(expand_amount_number(m.group(2)), magnitude, word);
  });
}

std::string read_suffix_currency(std::string_view text) {
  if (!has_currency_symbol(text)) return std::string(text);
  return RE_CURRENCY_SUFFIX_SYMBOL().replace_all(text, [](const util::Match& m, std::string& out) {
    const auto word = resources::CURRENCY_SYMBOL_MAP().get(m.group(3)).value_or("");
    out += joined_reading(expand_amount_number(m.group(1)), m.group(2), word);
  });
}

std::string read_percentages(std::string_view text) {
  return RE_PERCENTAGE().replace_all(text, [](const util::Match& m, std::string& out) {
    out += expand_number_with_sep(m.group(1));
    out += " phần trăm";
  });
}

// Whether the word before `end`, blanks skipped, is one of the class words.
bool after_class_word(std::string_view text, size_t end) {
  return core::neighbours::before_is(text, end, kClassWords, {.word = core::neighbours::Word::kToken});
}

std::string read_units_after_number_only(std::string_view text) {
  if (!has_ascii_digit_run(text, 1)) return std::string(text);
  return kUnitAfterNumberOnly().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view unit = m.group(3);
    if ((unit == "V" && after_class_word(m.subject(), m.start())) || (unit == "CV" && !m.group(2).empty())) {
      out += m.group();
      return;
    }
    const auto entry = std::ranges::find(kUnitsAfterNumberOnly, unit, &std::pair<std::string_view, std::string_view>::first);
    std::string_view word;
    if (entry != std::end(kUnitsAfterNumberOnly)) {
      word = entry->second;
    } else {
      const auto& shared = cased_shared_units();
      word = std::ranges::find(shared, unit, &std::pair<std::string, std::string>::first)->second;
    }
    out += ' ';
    out += joined_reading(expand_number_with_sep(m.group(1)), "", word);
    out += ' ';
  });
}

std::string read_units_with_number(std::string_view text) {
  // The words around a match are read from this pass's input (the match's
  // subject), never from replacements already made.
  return RE_UNITS_WITH_NUM().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view number = m.group(1);
    const std::string_view unit = m.group(3);
    // A lone capital is more often a grade, a size or a name than a unit;
    // but "5L" is five litres, unless a size is meant ("size 4L").
    if (unit.size() == 1 && util::is_ascii_upper(unit[0]) && unit[0] != 'W') {
      const bool read = unit.find_first_of("BGKM") == std::string_view::npos &&
                        (number.find_first_of(".,") != std::string_view::npos ||
                         (unit == "L" && !after_size_word(m.subject().substr(0, m.start()))));
      if (!read) {
        out += m.group();
        return;
      }
    }
    if (is_one_character(unit) && before_lone_letter(m.subject().substr(m.end()))) {
      out += m.group();
      return;
    }
    const std::string_view word = unit == "m" ? std::string_view("mét") : unit_word(unit);
    // "02 kg" counts two kilograms, padded to two digits.
    const std::string_view count = num2vi::is_padded_count(number) ? number.substr(1) : number;
    out += joined_reading(is_money_unit(unit) ? expand_amount_number(count) : expand_number_with_sep(count), m.group(2),
                          word);
  });
}

std::string read_standalone_units(std::string_view text) {
  if (!may_hold_standalone_unit(text)) return std::string(text);
  return RE_STANDALONE_UNIT().replace_all(text, [](const util::Match& m, std::string& out) {
    out += ' ';
    out += unit_word(m.group(1));
    out += ' ';
  });
}

}  // namespace detail

std::string read_standalone_shared_units(std::string_view text) {
  static const util::Forever<std::vector<std::pair<std::string, std::string>>> units([] {
    std::vector<std::pair<std::string, std::string>> out;
    for (const bool any_case : {true, false}) {
      for (auto& entry : core::units::shared_readings(resources::UNIT_NAMES, any_case)) {
        const std::string_view symbol = entry.first;
        if (std::ranges::any_of(symbol, util::is_ascii_lower<char>) && std::ranges::any_of(symbol, util::is_ascii_upper<char>))
          out.push_back(std::move(entry));
      }
    }
    return out;
  }());
  std::string out;
  size_t copied = 0;
  for (auto [start, end] = uc::find_ascii_word(text, 0, 2); start != std::string_view::npos;
       std::tie(start, end) = uc::find_ascii_word(text, end, 2)) {
    const std::string_view word = text.substr(start, end - start);
    const auto unit = std::ranges::find(*units, word, &std::pair<std::string, std::string>::first);
    if (unit == units->end()) continue;
    out.append(text, copied, start - copied);
    out += unit->second;
    copied = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string expand_units_and_currency(std::string_view text) {
  std::string out = detail::read_prefix_currency(text);
  out = detail::read_suffix_currency(out);
  out = detail::read_percentages(out);
  out = detail::read_units_after_number_only(out);
  out = detail::read_units_with_number(out);
  return detail::read_standalone_units(out);
}

}  // namespace lang::vi::units
