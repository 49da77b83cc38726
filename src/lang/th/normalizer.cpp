#include "lang/th/normalizer.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/compat_forms.hpp"
#include "core/lead_words.hpp"
#include "core/numeric.hpp"
#include "core/reading_ranges.hpp"
#include "core/rewrite.hpp"
#include "core/roman.hpp"
#include "core/spans.hpp"
#include "core/units.hpp"
#include "lang/th/at_least.hpp"
#include "lang/th/codes.hpp"
#include "lang/th/everyday_abbrevs.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/prechecks.hpp"
#include "lang/th/readers.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/segment.hpp"
#include "lang/th/stages.hpp"
#include "punc/punc.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {

const util::Regex& RE_WEEKDAY() {
  static const util::Forever<util::Regex> re(R"(วัน\s*(อา|พฤ|จ|อ|พ|ศ|ส)\.)");
  return re;
}

// A weekday abbreviation right before a date: a day and a month name,
// a month abbreviation or a slash ("อา. 28 ธ.ค.", "ส. 5/10").
const util::Regex& kWeekdayBeforeDate() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{Thai}.])(อา|พฤ|จ|อ|พ|ศ|ส)\.[ \t]*+(?=\d{1,2}+(?:[ \t]*+\p{Thai}{1,2}+\.\p{Thai}\.|/\d|[ \t]*+(?:มกรา|กุมภา|มีนา|เมษา|พฤษภา|มิถุนา|กรกฎา|สิงหา|กันยา|ตุลา|พฤศจิกา|ธันวา))))");
  return re;
}

// Two weekday abbreviations joined by a dash, "วัน" optional before each.
const util::Regex& kWeekdayRange() {
  static const util::Forever<util::Regex> re(R"((วัน\s*)?(อา|พฤ|จ|อ|พ|ศ|ส)\.\s*[-–—]\s*(?:วัน\s*)?(อา|พฤ|จ|อ|พ|ศ|ส)\.)");
  return re;
}

// The keys of TH_ABBREV, longest first so that a longer key wins where
// several start at one place ("ต.ค." is a month, not "ต." and "ค.").
const util::Regex& RE_ABBREV() {
  static const util::Forever<util::Regex> re([] {
    // Every key, longest first, as one trie: Thai characters all start with
    // the same byte, so a flat list of keys is tried key by key at every one.
    std::vector<util::Regex::KeyAlternative> keys;
    for (const std::string_view key : resources::TH_ABBREV().replacement_keys()) keys.push_back({key, ""});
    return util::Regex::factored_keys(std::move(keys));
  }());
  return re;
}

const util::Regex& RE_DATE_SLASH() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2})/(\d{1,2})/(\d{4})\b)");
  return re;
}

const util::Regex& RE_TIME_COLON() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2}):(\d{2})\s*(?:นาฬิกา|น\.)?)");
  return re;
}

const util::Regex& RE_TIME_DOT() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2})\.(\d{2})\s*(?:นาฬิกา|น\.))");
  return re;
}

const util::Regex& RE_PHONE() {
  static const util::Forever<util::Regex> re(R"(\b0\d{1,2}[- ]?\d{3}[- ]?\d{3,4}\b)");
  return re;
}

const util::Regex& RE_CURRENCY_PREFIX() {
  static const util::Forever<util::Regex> re(R"(([฿$€£¥₩])\s*([\d,]+(?:\.\d+)?))");
  return re;
}

// "([\d,]+(?:\.\d+)?)\s*%" made linear. Without an anchor, every start
// inside a run of digits and commas reaches the same run end and then the
// same test for "%", so a long run without one was scanned again from each
// of its positions. Once the run start has failed, (*SKIP) passes over the
// rest of the run. The possessive forms give back nothing that could help:
// what follows each of them is never a character it takes.
const util::Regex& RE_PERCENT() {
  static const util::Forever<util::Regex> re(R"(([\d,]++(*SKIP)(?:\.\d++)?)\s*+%)");
  return re;
}

// "([\d,]+(?:\.\d+)?)\s*°\s*([CF])?" made linear the same way.
const util::Regex& RE_DEGREE() {
  static const util::Forever<util::Regex> re(R"(([\d,]++(*SKIP)(?:\.\d++)?)\s*+°\s*+([CF])?)");
  return re;
}

// A number with a currency sign after it, against it or spaced. The run is
// passed over whole where no sign follows it, as in RE_PERCENT.
const util::Regex& kCurrencySuffix() {
  static const util::Forever<util::Regex> re(R"(([\d,]++(*SKIP)(?:\.\d++)?)\s*+([฿$€£¥₩]))");
  return re;
}

// A sign before a range of two amounts: "฿100-200".
const util::Regex& kCurrencyPrefixRange() {
  static const util::Forever<util::Regex> re(R"(([฿$€£¥₩])\s*+([\d,]++(?:\.\d++)?)\s*+[-–—]\s*+([\d,]++(?:\.\d++)?))");
  return re;
}

const util::Regex& RE_NUMBER() {
  static const util::Forever<util::Regex> re(R"(\d+(?:,\d{3})*(?:\.\d+)?)");
  return re;
}

const util::Regex& RE_MARKUP_RUN() {
  static const util::Forever<util::Regex> re(R"([=\-*_#]{2,})");
  return re;
}

const util::Regex& RE_PAUSE() {
  static const util::Forever<util::Regex> re(R"([;:])");
  return re;
}

const util::Regex& RE_ELLIPSIS() {
  static const util::Forever<util::Regex> re(R"([…‥․]+|\.{2,})");
  return re;
}

const util::Regex& RE_DROP() {
  static const util::Forever<util::Regex> re(R"([^\u{0E01}-\u{0E4E}A-Za-z0-9\s,.!?])");
  return re;
}

const util::Regex& RE_SPACES() {
  static const util::Forever<util::Regex> re(R"(\s+)");
  return re;
}

namespace {

using core::detail::format_to;
using core::detail::replace_in;

constexpr std::pair<std::string_view, std::string_view> kWeekdays[] = {
    {"อา", "อาทิตย์"}, {"จ", "จันทร์"}, {"อ", "อังคาร"}, {"พ", "พุธ"},
    {"พฤ", "พฤหัสบดี"}, {"ศ", "ศุกร์"},   {"ส", "เสาร์"},
};

constexpr std::string_view kDegreeC = "องศาเซลเซียส";
constexpr std::string_view kDegreeF = "องศาฟาเรนไฮต์";
constexpr std::string_view kDegree = "องศา";

// A number written before a dash that starts a range: digits with ","
// separators and at most one decimal point.
std::optional<std::string> read_range_start(std::string_view token) {
  const size_t point = token.find('.');
  if (token.find(':') != std::string_view::npos ||
      (point != std::string_view::npos && token.find_first_not_of("0123456789", point + 1) != std::string_view::npos))
    return std::nullopt;
  return read_number(token);
}

constexpr core::RangeWords kRanges = {
    .to = resources::TH_NUMERIC_WORDS.to,
    .minus = resources::TH_NUMERIC_WORDS.minus,
    .sign_after_letters = true,
    .read_from = read_range_start,
};

bool is_ascii_letter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

// A day or month group: one or two ASCII digits, as every digit is by now.
std::optional<uint32_t> value_of(std::string_view digits) {
  uint32_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value;
}

std::string_view day_name(std::string_view abbreviation) {
  for (const auto& [a, day] : kWeekdays)
    if (a == abbreviation) return day;
  return {};
}

// A range of weekdays ("จ.-ศ.") reads both names; a lone one is read only
// after "วัน" or before a date, since "จ.", "อ." and "ศ." alone stand for
// other words.
void read_weekdays(std::string& text) {
  if (text.find('.') == std::string::npos) return;  // every weekday abbreviation ends in one
  replace_in(text, kWeekdayRange(), [](const util::Match& m, std::string& r) {
    size_t before = m.start();
    if (!m.matched(1) && before > 0 && is_thai_letter_or_mark(util::unicode::decode_prev(m.subject(), before))) return false;
    format_to(r, m.matched(1) ? " วัน{} ถึง {} " : " {} ถึง {} ", {day_name(m.group(2)), day_name(m.group(3))});
    return true;
  });
  replace_in(text, RE_WEEKDAY(), [](const util::Match& m, std::string& r) {
    format_to(r, "วัน{}", {day_name(m.group(1))});
    return true;
  });
  replace_in(text, kWeekdayBeforeDate(), [](const util::Match& m, std::string& r) {
    format_to(r, " {} ", {day_name(m.group(1))});
    return true;
  });
}

// Four-digit years below this are Christian-era years: Buddhist-era years in
// dates are 2400 and up (2400 BE is 1857), so naming the Buddhist era before
// "2025" would say a year five centuries off.
constexpr uint32_t kFirstBuddhistEraYear = 2400;

// The year is read as written, never converted, with the Buddhist era word
// unless it can only be a Christian-era year. "วันที่" is said once, also
// where the text already says it ("ประชุมวันที่ 5/4/2567", "วันจันทร์ที่
// 5/4/2567"); two dates joined by a dash are a range.
void read_dates(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  core::reading_ranges::replace_in(text, RE_DATE_SLASH(), kRanges, [](const util::Match& m, std::string& r) {
    const std::optional<uint32_t> day = value_of(m.group(1));
    const std::optional<uint32_t> month = value_of(m.group(2));
    if (!day || !month || *day < 1 || *day > 31 || *month < 1 || *month > 12) return false;
    const std::optional<uint32_t> year = value_of(m.group(3));
    const bool christian_era = m.group(3).size() == 4 && year && *year < kFirstBuddhistEraYear;
    const bool said = core::lead_words::said_before(m.subject(), m.start(), "ที่");
    format_to(r, said ? " {} {} " : " วันที่ {} {} ", {num2th::n2w(m.group(1)), resources::TH_MONTH_NAMES[*month - 1]});
    format_to(r, christian_era ? "{} " : "พุทธศักราช {} ", {num2th::n2w(m.group(3))});
    return true;
  });
}

// A day and month without a year, followed by a clock time: the date and
// time of a bank message or a post ("เมื่อ 14/02 09:12").
const util::Regex& kDayMonthBeforeClock() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d/.,])(\d{1,2})/(\d{1,2})(?=[ \t]++(?:เวลา[ \t]*+)?+(?:\d{1,2}:\d{2}(?![\d:])|\d{1,2}\.\d{2}[ \t]*+(?:น\.|นาฬิกา))))");
  return re;
}

void read_dates_before_clocks(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  replace_in(text, kDayMonthBeforeClock(), [](const util::Match& m, std::string& r) {
    const std::optional<uint32_t> day = value_of(m.group(1));
    const std::optional<uint32_t> month = value_of(m.group(2));
    if (!day || !month || *day < 1 || *day > 31 || *month < 1 || *month > 12) return false;
    format_to(r, " {} {} ", {num2th::n2w(m.group(1)), resources::TH_MONTH_NAMES[*month - 1]});
    return true;
  });
}

void read_phones(std::string& text) {
  replace_in(text, RE_PHONE(), [](const util::Match& m, std::string& r) {
    format_to(r, " {} ", {num2th::n2w_single(m.group())});
    return true;
  });
}

bool has_currency_sign(std::string_view text) {
  for (const std::string_view sign : {"\u0E3F", "$", "\u20AC", "\u00A3", "\u00A5", "\u20A9"})
    if (text.find(sign) != std::string_view::npos) return true;
  return false;
}

// The amount is said before the currency, wherever the sign stands: "฿250",
// "250฿", "250 ฿". A sign written against a number belongs to it; a spaced
// one to the number after it, else to the number before it. A sign with no
// number is read alone.
void read_money(std::string& text) {
  if (!has_currency_sign(text)) return;
  const auto& units = resources::TH_UNITS();
  const auto word = [&](std::string_view sign) {
    const auto it = units.find(sign);
    return it == units.end() ? std::string_view{} : it->second;
  };
  const auto suffix = [&](bool glued_only) {
    return [&, glued_only](const util::Match& m, std::string& r) {
      if (glued_only && m.end(1) != m.start(2)) return false;
      format_to(r, " {} {} ", {read_number(m.group(1)), word(m.group(2))});
      return true;
    };
  };
  core::reading_ranges::replace_in(text, kCurrencySuffix(), kRanges, suffix(true));
  replace_in(text, kCurrencyPrefixRange(), [&](const util::Match& m, std::string& r) {
    format_to(r, " {} {} {} {} ", {read_number(m.group(2)), resources::TH_NUMERIC_WORDS.to, read_number(m.group(3)),
                                   word(m.group(1))});
    return true;
  });
  core::reading_ranges::replace_in(text, RE_CURRENCY_PREFIX(), kRanges, [&](const util::Match& m, std::string& r) {
    format_to(r, " {} {} ", {read_number(m.group(2)), word(m.group(1))});
    return true;
  });
  core::reading_ranges::replace_in(text, kCurrencySuffix(), kRanges, suffix(false));
  // A baht sign that no amount took. The other signs are no Thai letters:
  // the clean-up drops them, and the audit reports them.
  if (util::contains(text, "฿")) text = util::replace_literal(text, "฿", " บาท ");
}

// A range or a minus sign before the number is read with it: "10-20%",
// "-0.5%", "5-8 °C", "-3°C".
void read_percentages(std::string& text) {
  if (text.find('%') == std::string::npos) return;
  core::reading_ranges::replace_in(text, RE_PERCENT(), kRanges, [](const util::Match& m, std::string& r) {
    format_to(r, " {} เปอร์เซ็นต์ ", {read_number(m.group(1))});
    return true;
  });
}

void read_degrees(std::string& text) {
  if (text.find("\u00B0") == std::string::npos) return;
  core::reading_ranges::replace_in(text, RE_DEGREE(), kRanges, [](const util::Match& m, std::string& r) {
    const std::string_view scale = m.group(2);
    const std::string_view word = scale == "C" ? kDegreeC : scale == "F" ? kDegreeF : kDegree;
    format_to(r, " {} {} ", {read_number(m.group(1)), word});
    return true;
  });
}

void read_numbers(std::string& text) {
  if (!core::detail::has_decimal_digit(text)) return;  // most texts have read all theirs by now
  replace_in(text, RE_NUMBER(), [](const util::Match& m, std::string& r) {
    format_to(r, " {} ", {read_number(m.group())});
    return true;
  });
}

// The ASCII letters of the unbroken run that ends just before `end`, up to
// `enough`.
size_t letters_ending_at(const std::u32string& c, size_t end, size_t enough) {
  size_t n = 0;
  while (n < enough && end > n && is_ascii_letter(c[end - 1 - n])) ++n;
  return n;
}

size_t letters_starting_at(const std::u32string& c, size_t start, size_t enough) {
  size_t n = 0;
  while (n < enough && start + n < c.size() && is_ascii_letter(c[start + n])) ++n;
  return n;
}

// A lone letter next to a Latin word, with only spaces between, belongs to
// it ("I am", "vitamin C") and is not spelled. Only U+0020 is passed over.
bool next_to_latin_word(const std::u32string& c, size_t i) {
  size_t before = i;
  while (before > 0 && c[before - 1] == U' ') --before;
  if (before > 0 && letters_ending_at(c, before, 2) >= 2) return true;
  size_t after = i + 1;
  while (after < c.size() && c[after] == U' ') ++after;
  return after < c.size() && letters_starting_at(c, after, 2) >= 2;
}

// Every test reads the input, never what has been written: a letter spelled
// here does not change how its neighbour is judged.
std::string spell_lone_letters(std::string_view text) {
  if (std::ranges::none_of(text, [](char b) { return is_ascii_letter(static_cast<unsigned char>(b)); })) {
    return std::string(text);
  }
  const std::u32string c = util::unicode::decode_utf8(text);
  const auto& names = resources::TH_LATIN_LETTERS();
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < c.size(); ++i) {
    const bool lone = is_ascii_letter(c[i]) && (i == 0 || !is_ascii_letter(c[i - 1])) &&
                      (i + 1 == c.size() || !is_ascii_letter(c[i + 1]));
    if (lone && !next_to_latin_word(c, i)) {
      const char32_t lower = c[i] | 0x20;
      format_to(out, " {} ", {names.at(lower)});
    } else {
      util::unicode::append_utf8(out, c[i]);
    }
  }
  return out;
}

void read_symbols(std::string& text) {
  const auto& symbols = resources::TH_SYMBOLS();
  std::string out;
  out.reserve(text.size());
  bool any = false;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const char32_t c = util::unicode::decode_next(text, pos);
    const auto it = symbols.find(c);
    if (it == symbols.end()) {
      out.append(text, start, pos - start);
    } else {
      out += it->second;
      any = true;
    }
  }
  if (any) text = std::move(out);
}

void replace_all(std::string& text, const util::Regex& re, std::string_view with) {
  replace_in(text, re, [with](const util::Match&, std::string& r) {
    r += with;
    return true;
  });
}

// Thai writes numbers against the words around them ("ราคา100-200บาท",
// "วันที่5/4/2567"). The readers of numbers, dates and times start and end
// at word boundaries, and a Thai letter is a word character: a space
// between a Thai letter and a digit lets each of them see its number. The
// baht sign is no letter: "250฿" stays together.
std::string space_digits_from_letters(std::string text) {
  std::string out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    if (text[pos] < '0' || text[pos] > '9') continue;
    if (pos > copied && is_thai_letter_or_mark(char_before(text, pos))) {
      out.append(text, copied, pos - copied);
      out += ' ';
      copied = pos;
    }
    while (pos + 1 < text.size() && text[pos + 1] >= '0' && text[pos + 1] <= '9') ++pos;
    if (is_thai_letter_or_mark(char_at(text, pos + 1))) {
      out.append(text, copied, pos + 1 - copied);
      out += ' ';
      copied = pos + 1;
    }
  }
  if (copied == 0) return text;
  out.append(text, copied);
  return out;
}

}  // namespace

std::string before_formula_numbers(std::string_view input) {
  // Compatibility forms ("Ｈｅｌｌｏ", "ﬁ") are read as their plain letters;
  // Thai digits, and the decimal digits of every other script, reach every
  // later stage as ASCII digits; the folds also make the text well-formed.
  std::string text =
      space_digits_from_letters(fold_digits(segment::normalize_spelling(core::compat::fold_forms(input))));
  if (may_hold_span(text)) text = core::spans::expand(text, TH_SPAN_WORDS);
  // Before the letters, units, phones and ranges take a code's groups apart.
  read_labelled_hotlines(text);  // before the code reader reads the first of them
  text = read_at_least(read_code_groups(text));
  read_star_masks(text);
  read_masked_amounts(text);  // before the numbers take the digits of "7,xxx" apart from their mask
  read_thai_plates(text);  // before the abbreviations and numbers take its letters and digits apart
  read_ratings(text);  // before the letters and units take "กxลxส" and "16A" apart
  read_network_generations(text);  // before the units, where "G" is a gram
  read_side_sums(text);
  read_change_arrows(text);
  read_land_areas(text);  // before the dates and ranges, which would take "2-1-50" apart
  read_plus_grades(text);
  read_star_ratings(text);
  read_hotel_stars(text);
  read_tour_lengths(text);  // before the units, where "D" and "N" would be letters or a newton
  read_dot_levels(text);
  read_glued_ampersands(text);  // before the symbols, where "&" is "และ"
  read_grade_ranges(text);  // before the abbreviations, which read "ม.1" as a grade or a village
  read_weekdays(text);  // before the abbreviations: "วันศ." is Friday, not a professor
  read_licence_classes(text);  // before the abbreviations, where "บ." is the baht
  read_title_initials(text);  // before the abbreviations, where "ศ." is a professor
  text = read_everyday_abbrevs(text);  // before the table, whose shorter keys start some of its keys
  read_abbreviations(text);
  read_slash_values(text);
  read_high_scores(text);  // before the ranges and units, which would read "112-108" as a range
  read_bare_baht_letters(text);
  read_whole_baht(text);  // after "บ." is the baht, before the clock takes "10.00-20.00"
  read_shop_names(text);  // after the abbreviations, which name the months and units after "7-11"
  read_reign_numbers(text);
  read_school_grades(text);
  read_letter_chains(text);
  read_calendar_ranges(text);
  read_named_ratios(text);  // before the ratio colons, which take a colon after an amount
  read_ratio_colons(text);  // before the clock and the glyphs: "2 ถ้วย : น้ำ 2½ ถ้วย"
  read_mixed_numbers(text);  // before the glyphs, which read the half after its measure
  read_fraction_glyphs(text);
  read_fraction_ranges(text);  // before the dates, which have a dash of their own
  read_dates(text);
  read_undated_dates(text);  // before the slashes of document numbers: "หมดอายุ 09/2027"
  read_dates_before_clocks(text);  // before the clock, whose time makes them dates
  read_durations(text);  // before the clock: "3:45 นาที" is no time of day
  read_clock_times(text);
  read_extensions(text);  // before the phone readers, which leave no digits to find the number by
  read_phones(text);
  read_grouped_phones(text);
  read_digit_chains(text);
  read_dashed_codes(text);
  read_hotlines(text);
  read_postal_codes(text);
  text = read_plates(std::move(text));
  text = read_roman_numerals(std::move(text));
  text = core::roman::expand_after_script_words(text, &is_thai_letter_or_mark, num2th::n2w);
  read_million_marks(text);  // before the units, which would take "M" for the metre
  read_thousand_marks(text);
  read_casual_thousands(text);
  text = core::units::expand(text, UNITS);
  read_inch_marks(text);  // after the units, which read feet and inches together
  read_unit_ranges(text);
  read_price_marks(text);
  read_money(text);
  read_rate_signs(text);
  read_percentages(text);
  read_degrees(text);
  read_slashes(text);
  read_number_ranges(text);
  read_versions(text);
  read_codes(text);  // late: only runs that no unit, sign or clock has taken are left
  read_lottery_numbers(text);
  read_laughter(text);
  read_scores(text);  // last: every number with a unit or a mark of its own is read by now
  return text;
}

std::string formula_numbers(std::string text) {
  core::numeric::expand_in_place(text, resources::TH_NUMERIC_WORDS, num2th::digit_word, num2th::n2w);
  return text;
}

std::string after_formula_numbers(std::string text) {
  read_numbers(text);
  text = spell_lone_letters(text);
  if (may_hold_markup_run(text)) replace_all(text, RE_MARKUP_RUN(), " ");
  read_symbols(text);
  if (util::find_any_byte(text, ";:") != std::string::npos) replace_all(text, RE_PAUSE(), ",");
  if (may_hold_ellipsis(text)) replace_all(text, RE_ELLIPSIS(), ".");
  return text;
}

std::string drop_unreadable(std::string text) {
  if (may_hold_unreadable(text)) replace_all(text, RE_DROP(), " ");
  settle_spaces(text);
  if (may_hold_punct_run(text)) text = punc::collapse_punct_runs(text);
  return core::detail::trimmed(std::move(text));
}

std::string normalize(std::string_view input) {
  // One statement a stage, so that each one's input is gone before the
  // next one builds its output.
  std::string text = formula_numbers(before_formula_numbers(input));
  return drop_unreadable(after_formula_numbers(std::move(text)));
}

}  // namespace lang::th::normalizer
