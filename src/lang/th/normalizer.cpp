#include "lang/th/normalizer.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/clean_up.hpp"
#include "core/compat_forms.hpp"
#include "core/latin_letters.hpp"
#include "core/latin_tokens.hpp"
#include "core/neighbours.hpp"
#include "core/numeric.hpp"
#include "core/passes.hpp"
#include "core/reading_ranges.hpp"
#include "core/rewrite.hpp"
#include "core/roman.hpp"
#include "core/spans.hpp"
#include "core/units.hpp"
#include "lang/en/top_words.hpp"
#include "lang/th/at_least.hpp"
#include "lang/th/codes.hpp"
#include "lang/th/coordinates.hpp"
#include "lang/th/everyday_abbrevs.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/prechecks.hpp"
#include "lang/th/readers.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/segment.hpp"
#include "lang/th/stages.hpp"
#include "util/chars.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {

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
    const bool said = core::neighbours::said_before(m.subject(), m.start(), "ที่");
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

// A lone letter next to a Latin word, with only spaces between, belongs to
// it ("I am", "vitamin C") and is not spelled. Only U+0020 is passed over.
bool next_to_latin_word(std::string_view text, size_t at) {
  constexpr core::neighbours::Look kLatinWord = {.word = core::neighbours::Word::kAsciiLetters,
                                                 .gap = core::neighbours::Gap::kSpaces};
  return core::neighbours::word_before(text, at, kLatinWord).size() >= 2 ||
         core::neighbours::word_after(text, at + 1, kLatinWord).size() >= 2;
}

bool in_english_compound(std::string_view text, size_t at) {
  namespace latin = core::latin_tokens;
  const std::vector<std::string_view> parts = latin::compound_parts(latin::compound_around(text, at));
  return latin::english_compound(parts, [](std::string_view) { return false; }, lang::en::top_words::contains);
}

// Every test reads the input, never what has been written: a letter spelled
// here does not change how its neighbour is judged. An ASCII letter is one
// byte, and no byte of a longer character looks like one.
std::string spell_lone_letters(std::string_view text) {
  if (std::ranges::none_of(text, util::is_ascii_letter<char>)) return std::string(text);
  const auto& names = resources::TH_LATIN_LETTERS();
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const bool lone = util::is_ascii_letter(c) && (at == 0 || !util::is_ascii_letter(text[at - 1])) &&
                      (at + 1 == text.size() || !util::is_ascii_letter(text[at + 1]));
    // A letter of an English compound ("e-money") is read with it by the
    // English reader.
    if (lone && !next_to_latin_word(text, at) && !in_english_compound(text, at)) {
      format_to(out, " {} ", {names.at(char32_t(util::ascii_lower(c)))});
    } else {
      out += c;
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

// Thai writes numbers against the words around them ("ราคา100-200บาท",
// "วันที่5/4/2567"). The readers of numbers, dates and times start and end
// at word boundaries, and a Thai letter is a word character: a space
// between a Thai letter and a digit lets each of them see its number. The
// baht sign is no letter: "250฿" stays together.
std::string space_digits_from_letters(std::string text) {
  std::string out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    if (!util::is_ascii_digit(text[pos])) continue;
    if (pos > copied && is_thai_letter_or_mark(char_before(text, pos))) {
      out.append(text, copied, pos - copied);
      out += ' ';
      copied = pos;
    }
    pos = util::skip_digits(text, pos + 1) - 1;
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

void spans(std::string& text) { text = core::spans::expand(text, TH_SPAN_WORDS); }

void roman_ranks(std::string& text) { text = core::roman::expand_ranks(text, resources::ROMAN_RANKS_TH, num2th::n2w); }

void roman_months(std::string& text) { text = core::roman::months_in_codes(text); }

void roman_after_script_words(std::string& text) {
  text = core::roman::expand_after_script_words(text, &is_thai_letter_or_mark, num2th::n2w);
}

constexpr core::units::KilometrePostWords kKilometrePosts = {
    .post = "กิโลเมตรที่", .kilometre = "กิโลเมตร", .ordinal = "ที่"};

void kilometre_posts(std::string& text) {
  if (text.find_first_of("Kk") == std::string::npos) return;
  text = core::units::read_kilometre_posts(text, kKilometrePosts);
}
std::string fold_latin_letters(std::string_view text) { return core::latin::fold(text, resources::TH_LATIN_FOLDS); }

// What the first two passes make of a character, for the audit.
std::string fold_for_audit(std::string_view text) { return fold_latin_letters(core::compat::fold_forms(text)); }

void units(std::string& text) { text = core::units::expand(text, UNITS); }
void units_after_per(std::string& text) { text = core::units::read_after_per(text, UNITS, true); }

using core::passes::rebuilt;
using core::passes::Step;
using core::passes::taken;
using core::passes::when;

// In run order; the order is what the comments defend.
// clang-format off
constexpr Step kBeforeFormulas[] = {
    // Compatibility forms ("Ｈｅｌｌｏ", "ﬁ") are read as their plain letters;
    // Thai digits, and the decimal digits of every other script, reach every
    // later stage as ASCII digits; the folds also make the text well-formed.
    {"compatibility forms",       rebuilt<core::compat::fold_forms>},
    // Before every reader of Latin words, which knows ASCII letters only.
    {"Latin letters",             rebuilt<fold_latin_letters>},
    {"spelling",                  rebuilt<segment::normalize_spelling>},
    {"digits",                    rebuilt<fold_digits>},
    {"digits apart from letters", taken<space_digits_from_letters>},
    {"spans",                     when<may_hold_span, spans>},
    // Before the codes, abbreviations and units take "กม.12-กม.18" apart,
    // and the dates "พ.ศ.2500–พ.ศ.2510".
    {"like ranges",               read_like_ranges},
    // After the ranges join "KM 12-KM 18", before the codes and letters
    // take "KM" for letters and the units for a unit.
    {"kilometre posts",           kilometre_posts},
    // Before the units take "13°45'" apart and the letters spell its "N".
    {"coordinates",               read_coordinates},
    // Before the dates, codes and slashes read "45/XII/2024" part by part.
    {"roman months",              roman_months},
    // Before the letters, units, phones and ranges take a code's groups
    // apart; the labelled hotlines before the code reader reads the first of
    // them.
    {"labelled hotlines",         read_labelled_hotlines},
    {"code groups",               rebuilt<read_code_groups>},
    {"at least",                  rebuilt<read_at_least>},
    {"star masks",                read_star_masks},
    // Before the numbers take the digits of "7,xxx" apart from their mask.
    {"masked amounts",            read_masked_amounts},
    // Before the abbreviations and numbers take its letters and digits apart.
    {"thai plates",               read_thai_plates},
    // Before the letters and units take "กxลxส" and "16A" apart.
    {"ratings",                   read_ratings},
    // Before the units, where "G" is a gram.
    {"network generations",       read_network_generations},
    {"side sums",                 read_side_sums},
    {"change arrows",             read_change_arrows},
    // Before the ranges and numbers take "–5" for a dash and "▲ 5%" apart.
    {"number signs",              read_number_signs},
    // Before the dates and ranges, which would take "2-1-50" apart.
    {"land areas",                read_land_areas},
    {"plus grades",               read_plus_grades},
    {"star ratings",              read_star_ratings},
    {"hotel stars",               read_hotel_stars},
    // Before the units, where "D" and "N" would be letters or a newton.
    {"tour lengths",              read_tour_lengths},
    {"dot levels",                read_dot_levels},
    // Before the symbols, where "&" is "และ".
    {"glued ampersands",          read_glued_ampersands},
    // Before the abbreviations, which read "ม.1" as a grade or a village.
    {"grade ranges",              read_grade_ranges},
    // Before the abbreviations: "วันศ." is Friday, not a professor.
    {"weekdays",                  read_weekdays},
    // After the ranges and "วันจ." above, before the abbreviations read "จ."
    // as a province and "ศ." as a professor.
    {"weekday abbrevs",           read_weekday_abbrevs},
    // Before the abbreviations, where "บ." is the baht.
    {"licence classes",           read_licence_classes},
    // Before the abbreviations, where "ศ." is a professor.
    {"title initials",            read_title_initials},
    // Before the table, whose shorter keys start some of its keys.
    {"everyday abbrevs",          rebuilt<read_everyday_abbrevs>},
    {"abbreviations",             read_abbreviations},
    {"slash values",              read_slash_values},
    // Before the ranges and units, which would read "112-108" as a range.
    {"high scores",               read_high_scores},
    {"bare baht letters",         read_bare_baht_letters},
    // After "บ." is the baht, before the clock takes "10.00-20.00".
    {"whole baht",                read_whole_baht},
    // After the abbreviations, which name the months and units after "7-11".
    {"shop names",                read_shop_names},
    {"reign numbers",             read_reign_numbers},
    {"school grades",             read_school_grades},
    {"letter chains",             read_letter_chains},
    {"calendar ranges",           read_calendar_ranges},
    // Before the divisions, ratios and units, which would take the colon
    // after "ข้อ 3" for a division or a ratio.
    {"item labels",               read_item_labels},
    // Before the divisions, which would take the amounts after "น้ำปลา:มะนาว ="
    // for a division.
    {"word ratios",               read_word_ratios},
    // Before the ratio colons and the clock, which take a colon after an
    // amount and "1:50,000" for a time.
    {"divisions",                 read_divisions},
    // Before the formulas read "=" and leave the blank result unsaid.
    {"unknown results",           read_unknown_results},
    // Before the ratio colons, which take a colon after an amount.
    {"named ratios",              read_named_ratios},
    // Before the clock and the glyphs: "2 ถ้วย : น้ำ 2½ ถ้วย".
    {"ratio colons",              read_ratio_colons},
    // Before the glyphs, which read the half after its measure.
    {"mixed numbers",             read_mixed_numbers},
    {"fraction glyphs",           read_fraction_glyphs},
    // Before the dates, which have a dash of their own.
    {"fraction ranges",           read_fraction_ranges},
    {"dates",                     read_dates},
    // Before the slashes of document numbers: "หมดอายุ 09/2027".
    {"undated dates",             read_undated_dates},
    // Before the clock, whose time makes them dates.
    {"dates before clocks",       read_dates_before_clocks},
    // Before the clock: "3:45 นาที" is no time of day.
    {"durations",                 read_durations},
    {"clock times",               read_clock_times},
    // Before the phone readers, which leave no digits to find the number by.
    {"extensions",                read_extensions},
    {"phones",                    read_phones},
    {"grouped phones",            read_grouped_phones},
    {"digit chains",              read_digit_chains},
    // After the dates and phones, before the numbers read a group as an
    // amount or a dot as "จุด".
    {"digit groups",              read_digit_groups},
    {"dashed codes",              read_dashed_codes},
    {"hotlines",                  read_hotlines},
    {"postal codes",              read_postal_codes},
    {"plates",                    taken<read_plates>},
    {"roman numerals",            taken<read_roman_numerals>},
    {"roman after script words",  roman_after_script_words},
    {"roman ranks",               roman_ranks},
    // Before the units, which would take "M" for the metre.
    {"million marks",             read_million_marks},
    {"thousand marks",            read_thousand_marks},
    {"casual thousands",          read_casual_thousands},
    // Before the units, while a quantity's unit is written as its symbol.
    {"quantity lists",            read_quantity_lists},
    {"units",                     units},
    // After the units, which read feet and inches together.
    {"inch marks",                read_inch_marks},
    {"unit ranges",               read_unit_ranges},
    {"price marks",               read_price_marks},
    {"money",                     read_money},
    {"rate signs",                read_rate_signs},
    {"percentages",               read_percentages},
    {"degrees",                   read_degrees},
    {"slashes",                   read_slashes},
    // After the slashes write "ต่อ" for the slash before a unit ("บาท/m²").
    {"units after per",           units_after_per},
    {"number ranges",             read_number_ranges},
    {"versions",                  read_versions},
    // Late: only runs that no unit, sign or clock has taken are left.
    {"codes",                     read_codes},
    {"lottery numbers",           read_lottery_numbers},
    {"laughter",                  read_laughter},
    // Last: every number with a unit or a mark of its own is read by now.
    {"scores",                    read_scores},
};

constexpr Step kAfterFormulas[] = {
    {"numbers",                   read_numbers},
    {"lone letters",              rebuilt<spell_lone_letters>},
    {"markup runs",               when<may_hold_markup_run, core::clean_up::markup_runs>},
    {"symbols",                   read_symbols},
    {"pauses",                    when<may_hold_pause, core::clean_up::pauses>},
    {"ellipses",                  when<may_hold_ellipsis, core::clean_up::ellipses>},
};

// Removes what no stage read, settles spaces and punctuation runs, trims.
constexpr Step kDropUnreadable[] = {
    {"unreadable",                when<may_hold_unreadable, core::clean_up::unreadable<RE_DROP>>},
    {"spaces",                    settle_spaces},
    {"punctuation runs",          when<may_hold_punct_run, core::clean_up::punctuation_runs>},
    {"trim",                      core::clean_up::trim},
};
// clang-format on

void formula_numbers(std::string& text) {
  core::numeric::expand_in_place(text, resources::TH_NUMERIC_WORDS, num2th::digit_word, num2th::n2w);
}

// Punctuation and invisible characters whose removal loses nothing spoken:
// dashes and primes (one left touching a digit is reported on its own),
// quotes, brackets, guillemets, the zero-width space and the byte-order
// mark.
constexpr std::u32string_view kSilentMarks =
    U"-\u2013\u2014\u2032\u2033'\"\u201C\u201D\u2018\u2019()[]{}\u00AB\u00BB\u200B\uFEFF";

}  // namespace

constexpr core::passes::Normalizer kPasses = {
    .before_formula_numbers = kBeforeFormulas,
    .formula_numbers = formula_numbers,
    .after_formula_numbers = kAfterFormulas,
    .drop_unreadable = kDropUnreadable,
    .unreadable = RE_DROP,
    .audit =
        {
            .silent_marks = kSilentMarks,
            .is_digit = util::is_ascii_digit<char32_t>,
            .unhandled_prime = unhandled_prime,
            // A compatibility form or an accented Latin letter is judged as
            // the plain characters it is read as.
            .fold = fold_for_audit,
        },
};

std::string normalize(std::string_view input) { return core::passes::normalize(kPasses, input); }

}  // namespace lang::th::normalizer
