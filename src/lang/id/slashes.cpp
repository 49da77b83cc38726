// The three readings of a slash that is no date and no fraction: the year
// of a law or decree number ("tahun"), a rate after an amount, a count or a
// unit ("per"), and a choice between two words ("atau"). The shared slash
// reader (core/slashes) reads tyre sizes, lists of values and the later
// steps of a rate chain through this language's words.
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/scores.hpp"
#include "core/slash_quantities.hpp"
#include "core/slash_values.hpp"
#include "core/slashes.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/readers.hpp"
#include "lang/id/resources.hpp"
#include "lang/id/stages.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

namespace uc = util::unicode;
using core::detail::format_to;

// Words after which "N/YYYY" is a law, decree or letter number and its
// year (lower case; the text before the number ends with one of them).
constexpr std::array<std::string_view, 18> kLawWords = {
    "nomor", "no.", "uu", "undang-undang", "pp", "perpres", "perppu", "perpu", "perda",
    "perbup", "perwali", "pergub", "permen", "keppres", "kepres", "inpres", "pojk", "sk",
};

// A unit abbreviation of the unit table, in any case; "gr" is the shops'
// gram.
std::optional<std::string_view> unit_word(std::string_view written) {
  if (const auto cased = resources::unit_lookup_cased(written)) return cased;
  return resources::unit_lookup(uc::to_lower(written));
}

std::string_view without_power(std::string_view unit) {
  while (!unit.empty() && (unit.back() == '2' || unit.back() == '3')) unit.remove_suffix(1);
  if (unit.ends_with("\u00B2") || unit.ends_with("\u00B3")) unit.remove_suffix(2);
  return unit;
}

void law_years(std::string& text) {
  const core::neighbours::GluedWords law(kLawWords);
  core::detail::replace_in(text, kLawNumber(), [&](const util::Match& m, std::string& r) {
    // The end of a date ("17/08/1945") is no law number.
    if (m.start() > 0 && (text[m.start() - 1] == '/' || util::is_ascii_digit(text[m.start() - 1])))
      return false;
    if (!law.end_before(text, m.start())) return false;
    format_to(r, " {} tahun {} ", {m.group(1), m.group(2)});
    return true;
  });
}

// Words before which "1/2000" is a scale, not a month.
constexpr std::string_view kScaleWords[] = {"skala", "rasio", "perbandingan"};

// A month and a year that is no law number ("sebelum 12/2025", "Exp.
// 08/2026") is said as the month's name and the year. The end of a date,
// an amount ("2,12/2025"), a longer slash chain and a pair glued to a dash
// stay.
void month_years(std::string& text) {
  const core::neighbours::GluedWords scale(kScaleWords);
  core::detail::replace_in(text, kLawNumber(), [&](const util::Match& m, std::string& r) {
    const std::string_view month = m.group(1);
    if (month.size() > 2) return false;
    if (m.start() > 0) {
      const char before = text[m.start() - 1];
      if (before == '/' || before == '.' || before == ',' || before == '-' || util::is_ascii_digit(before))
        return false;
    }
    if (m.end() < text.size() && (text[m.end()] == '/' || text[m.end()] == '-')) return false;
    const auto value = parse_ascii(month);
    if (!value || *value < 1 || *value > 12 || scale.end_before(text, m.start())) return false;
    format_to(r, " {} {} ", {resources::ID_MONTH_NAMES[*value - 1], m.group(2)});
    return true;
  });
}

// Words of ratings: beside one, a score out of a number reads "dari".
constexpr std::string_view kRatingWords[] = {"rating", "skor", "nilai", "bintang"};

constexpr core::WordSet kRatingWordSet{.words = kRatingWords, .edge = core::WordEdge::kWordStart};

bool has_rating_word(std::string_view text) {
  core::SentenceContext context(text);
  return context.text_holds(kRatingWordSet);
}

// A number with a decimal comma over another number ("4,9/5") keeps its
// comma: a score out of a number, "dari" beside a word of ratings and "per"
// elsewhere.
void decimal_ratios(std::string& text) {
  if (text.find(',') == std::string::npos) return;
  const std::string_view over = has_rating_word(text) ? "dari" : "per";
  core::detail::replace_in(text, kDecimalRatio(), [&](const util::Match& m, std::string& r) {
    format_to(r, "{} {} {} {} ", {m.group(1), read_number(m.group(2)), over, read_number(m.group(3))});
    return true;
  });
}

bool is_rate_word(std::string_view lower);

// An amount of a substance or of energy over a quantity of the food or the
// medicine that holds it ("120 mg/5 ml", "250 kcal/100 ml") is a rate, no
// pair of ratings: the units as said.
constexpr std::string_view kDoseUnits[] = {"gram", "miligram", "mikrogram", "nanogram", "kilokalori", "milimol", "IU"};
constexpr std::string_view kReferenceUnits[] = {"gram", "kilogram", "liter", "mililiter", "desiliter"};

bool is_dose_per_quantity(std::string_view left, std::string_view right) {
  return std::find(std::begin(kDoseUnits), std::end(kDoseUnits), left) != std::end(kDoseUnits) &&
         std::find(std::begin(kReferenceUnits), std::end(kReferenceUnits), right) != std::end(kReferenceUnits);
}

// Two ratings of different units joined by a slash ("220V/50Hz", "5 V/2
// A") are read one after the other, with a pause: neither a rate nor a
// choice.
void rating_pairs(std::string& text) {
  core::detail::replace_in(text, kRatingPair(), [&](const util::Match& m, std::string& r) {
    const auto left = unit_word(m.group(2));
    const auto right = unit_word(m.group(4));
    if (!left || !right || *left == *right || is_dose_per_quantity(*left, *right)) return false;
    format_to(r, "{}{}{} {}{}{}", {m.group(1), m.group(2), ",", m.group(3), " ", m.group(4)});
    return true;
  });
}

// The foreign currency an amount is given per ("Rp16.420/US$"): the sign
// after the slash is said as its currency's name.
void per_currency(std::string& text) {
  if (text.find('$') == std::string::npos) return;
  core::detail::replace_in(text, kPerCurrency(), [&](const util::Match& m, std::string& r) {
    format_to(r, " per {} ", {m.matched(1) ? "dolar AS" : "dolar"});
    return true;
  });
}

// Two years that follow each other, joined by a slash ("TA 2025/2026",
// "musim 2024/25"): one academic, fiscal or sports year, its two years
// said one after the other; never a fraction or a rate.
void year_spans(std::string& text) {
  core::detail::replace_in(text, kYearSpan(), [&](const util::Match& m, std::string& r) {
    const auto first = parse_ascii(m.group(1));
    const auto second = parse_ascii(m.group(2));
    if (!first || !second) return false;
    const bool follows = m.group(2).size() == 4 ? *second == *first + 1 : *second == (*first + 1) % 100;
    if (!follows) return false;
    format_to(r, " {} {} ", {num2id::n2w(m.group(1)), num2id::n2w(m.group(2))});
    return true;
  });
}

// "Rp15.000/kg", "20 mm/hari", "1 tablet/hari", "88 x/menit": the slash is
// "per", and a unit after it is said whole. A capitalised code after the
// slash is another field of an address ("RT 001/RW 004"): only a pause.
// Two units on both sides are left to the unit reader, which says them.
void rates(std::string& text) {
  core::detail::replace_in(text, kPerSlash(), [&](const util::Match& m, std::string& r) {
    const std::string_view right = m.group(3);
    const auto right_unit = unit_word(right);
    const std::string_view left_unit = uc::trim_white_space(m.group(2));
    if (right_unit && !left_unit.empty() && unit_word(without_power(left_unit)) && right.size() <= 4) return false;
    r += text.substr(m.start(), m.start(1) - m.start());
    r += m.group(1);
    r += m.group(2);
    const auto right_word = right_unit ? right_unit : count_short_form(right);
    if (!right_word && right.size() > 1 && std::all_of(right.begin(), right.end(), util::is_ascii_upper<char>) &&
        !is_rate_word(uc::to_lower(right))) {
      format_to(r, " {}", {right});
    } else {
      format_to(r, " per {} ", {right_word ? *right_word : right});
    }
    return true;
  });
}

// Whether a digit stands before `pos`, blanks skipped.
bool after_number(std::string_view text, std::size_t pos) {
  const std::size_t before = core::neighbours::skip_gap_back(text, pos, {.gap = core::neighbours::Gap::kWhiteSpace});
  return before > 0 && util::is_ascii_digit(text[before - 1]);
}

// A capitalised name: a capital and small letters only ("Fajar").
bool is_name(std::string_view word) {
  return word.size() >= 2 && util::is_ascii_upper(word[0]) &&
         std::all_of(word.begin() + 1, word.end(), util::is_ascii_lower<char>);
}

// Words of doubles: a pair of players named beside one is one side.
constexpr std::string_view kPairWords[] = {"ganda", "pasangan", "duet"};
constexpr core::WordSet kPairWordSet{.words = kPairWords, .edge = core::WordEdge::kWordStart};

// Whether the sentence around `pos` is about a match or a pair of players.
bool match_sentence(core::SentenceContext& sentences, std::size_t pos) {
  return core::scores::in_match_sentence(sentences, pos, ID_SCORE_WORDS) || sentences.holds(pos, kPairWordSet);
}

// The codes of currencies and coins quoted against each other ("USD/IDR"):
// a pair said one after the other, no choice.
constexpr std::string_view kCurrencyCodes[] = {
    "USD", "IDR", "EUR", "JPY", "SGD", "MYR", "GBP", "CNY", "AUD", "HKD", "KRW", "SAR", "CHF", "THB",
    "BTC", "ETH", "USDT", "BNB", "XRP", "SOL", "XAU",
};

bool is_currency_pair(std::string_view left, std::string_view right) {
  const auto code = [](std::string_view side) {
    return std::find(std::begin(kCurrencyCodes), std::end(kCurrencyCodes), side) != std::end(kCurrencyCodes);
  };
  return code(left) && code(right);
}

// A currency named with its country's letters ("168,5 sen AS/kg", "dolar
// AS/ton") before the slash of a rate.
const util::Regex& kCountryCurrencyRate() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b((?:sen|dolar|dollar|ringgit)[ \t]++(?-i:AS|US|Singapura|Malaysia|Australia))[ \t]*+/[ \t]*+([a-z]++)\b)");
  return re;
}

void country_currency_rates(std::string& text) {
  core::detail::replace_in(text, kCountryCurrencyRate(), [&](const util::Match& m, std::string& r) {
    const std::string_view right = m.group(2);
    const auto unit = unit_word(right);
    if (!unit && !is_rate_word(uc::to_lower(right))) return false;
    format_to(r, "{} per {}", {m.group(1), unit ? *unit : right});
    return true;
  });
}

bool is_rt_rw(std::string_view left, std::string_view right) {
  return (left == "RT" && right == "RW") || (left == "rt" && right == "rw");
}

// "siswa/siswi", "SMA/SMK", "benar/salah": "atau". "dan/atau" is said as
// the two words; "km/jam" without a number is still a rate. Two names in a
// sentence about a match are a pair of players, one side: "dan"
// ("Fajar/Rian").
void choices(std::string& text) {
  core::SentenceContext sentences(text);
  core::detail::replace_in(text, kWordSlash(), [&](const util::Match& m, std::string& r) {
    const std::string_view left = m.group(1);
    const std::string_view right = m.group(2);
    const std::string right_lower = uc::to_lower(right);
    if (right_lower == "atau" || is_rt_rw(left, right) || is_currency_pair(left, right)) {
      format_to(r, "{} {}", {left, right});
    } else if (is_name(left) && is_name(right) && match_sentence(sentences, m.start())) {
      format_to(r, "{} dan {}", {left, right});
    } else if (unit_word(left) && unit_word(without_power(right)) &&
               (left.size() >= 2 || after_number(text, m.start()))) {
      // A compound unit ("kg/m3", "g/dL") after its number is the unit
      // reader's; without a number a one-letter "unit" is rather a size
      // ("S/M").
      if (after_number(text, m.start())) return false;
      if (right != without_power(right)) return false;
      format_to(r, "{} per {}", {*unit_word(left), *unit_word(right)});
    } else {
      format_to(r, "{} atau {}", {left, right});
    }
    return true;
  });
}

// Three or more words joined by slashes ("hitam/putih/abu", "S/M/L/XL")
// are a list of choices: every slash is "atau". After a number the chain
// is a compound unit and a rate ("0,5 mg/kg/hari"): the first pair is left
// to the unit reader, and every later slash is "per".
void choice_chains(std::string& text) {
  core::detail::replace_in(text, kWordChain(), [&](const util::Match& m, std::string& r) {
    const bool rate = after_number(text, m.start());
    const std::string_view chain = m.group();
    std::size_t pos = 0;
    for (int piece = 0; pos <= chain.size(); ++piece) {
      std::size_t slash = chain.find('/', pos);
      if (slash == std::string_view::npos) slash = chain.size();
      const std::string_view word = uc::trim_white_space(chain.substr(pos, slash - pos));
      if (!rate) {
        if (piece > 0) r += " atau ";
        r += word;
      } else if (piece == 0) {
        if (!unit_word(word)) return false;
        r += word;
      } else if (piece == 1) {
        if (!unit_word(without_power(word))) return false;
        format_to(r, "/{}", {word});
      } else {
        const auto unit = unit_word(word);
        format_to(r, " per {}", {unit ? *unit : word});
      }
      pos = slash + 1;
    }
    return true;
  });
}

// Counts, units and scale words an amount may end with before a rate
// ("6 kapsul/24 jam", "Rp1,5 juta/malam").
constexpr std::string_view kAmountUnits[] = {
    "kapsul", "tablet", "butir", "tetes", "sachet", "bungkus", "botol", "orang", "kali",  "jam",
    "hari",   "menit",  "kata",  "ribu",  "rb",     "juta",    "jt",    "miliar", "rupiah", "porsi",
    "ekor",   "buah",   "biji",  "lembar", "paket", "unit",    "liter", "kg",    "gram",  "sendok",
    // The quota of a data package ("30 GB/30 hari").
    "gb",     "mb",
};

// What an amount is counted per.
constexpr std::string_view kRateWords[] = {
    "orang", "pax", "kamar", "unit", "buah", "biji", "porsi", "botol", "kapsul", "tablet", "paket", "lembar",
    "ekor",  "tabung", "ikat", "trip", "kali", "sesi",  "pcs",  "pasang", "kursi", "kendaraan", "mobil", "motor",
    "kepala", "keluarga", "rumah", "sms",
};

constexpr std::string_view kTimeWords[] = {
    "detik", "menit", "jam", "hari", "malam", "minggu", "pekan", "bulan", "bln", "tahun", "thn", "semester",
};

bool is_rate_word(std::string_view lower) {
  return std::find(std::begin(kRateWords), std::end(kRateWords), lower) != std::end(kRateWords);
}

constexpr std::string_view kTyreWords[] = {"ban", "velg", "pelek", "tire", "tyre"};

constexpr std::string_view kCurrencySigns[] = {"rp", "us$", "$"};

// The labels of a house listing's fields, which take their number after
// them or before them: the land and the floor area, the bedrooms and the
// bathrooms.
constexpr std::string_view kListingFields[] = {"LT", "LB", "KT", "KM"};

// A unit after a number in a rate: one of the table in its own case, or
// one written with a small letter ("mL", "g", "kg") and the litre's "L".
// A capital alone is rather a letter of a code ("4G/5G" are networks).
bool is_unit(std::string_view written) {
  if (resources::unit_lookup_cased(written)) return true;
  const bool small = std::any_of(written.begin(), written.end(), util::is_ascii_lower<char>);
  return (small || written == "L") && resources::unit_lookup(uc::to_lower(written)).has_value();
}

constexpr core::SlashWords kSlashWords = {
    .per = "per",
    .alternative = "atau",
    .list_pause = " ",
    .code_slash = "per",
    .rim = "ring",
    .radial = "R",
    .out_of = "dari",
    .amount_units = kAmountUnits,
    .amount_prefixes = kCurrencySigns,
    .rate_words = kRateWords,
    .time_words = kTimeWords,
    .number_words = kLawWords,
    .tyre_words = kTyreWords,
    .rating_words = kRatingWords,
    .n2w = num2id::n2w,
    .decimal = read_number,
    .field_keys = kListingFields,
    .field_break = ", ",
    .is_unit = is_unit,
    // "8/256GB": RAM and storage, said one after the other.
    .memory_pair = " ",
    .quantity_options = "atau",
    .quantity_break = ", ",
};

// Whether a slash stands between two digits, blanks allowed: what a law
// number, a month and year, a day and month and a rating all need.
bool slash_between_digits(std::string_view text) {
  for (size_t pos = text.find('/'); pos != std::string_view::npos; pos = text.find('/', pos + 1)) {
    const size_t before = util::skip_blanks_back(text, pos);
    const size_t after = util::skip_blanks(text, pos + 1);
    if (before > 0 && util::is_ascii_digit(text[before - 1]) && after < text.size() && util::is_ascii_digit(text[after]))
      return true;
  }
  return false;
}

}  // namespace

// Words after which a day and a month stand for a fraction's numbers:
// "hingga 1/2 harga" is half the price.
constexpr std::string_view kFractionNouns[] = {"harga", "bagian", "porsi", "dosis"};

bool fraction_noun_follows(std::string_view after) {
  return core::neighbours::after_is(after, 0, kFractionNouns,
                                    {.word = core::neighbours::Word::kWordChars, .gap = core::neighbours::Gap::kWhiteSpace});
}

const util::Regex& kLawNumber() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,4})[ \t]*+/[ \t]*+((?:19|20)\d\d)\b)");
  return re;
}

// A number with a decimal comma after a character that joins no number, a
// slash and a number that no further digit, slash or decimal follows.
const util::Regex& kDecimalRatio() {
  static const util::Forever<util::Regex> re(
      R"((^|[^\d.,])(\d++,\d++)[ \t]*+/[ \t]*+(\d++(?:,\d++)?+)(?![.,/]?\d))");
  return re;
}

// An amount (its digits, dots and commas) after a character that joins no
// number, an optional word or unit with its power, the slash, and a word.
const util::Regex& kPerSlash() {
  static const util::Forever<util::Regex> re(
      R"((?i)(?:^|[^\d.,])(\d[\d.,]*+)([ \t]*+[a-z]++(?:[23]|²|³)?+)?+[ \t]*+/[ \t]*+([a-z]++)\b)");
  return re;
}

// A number and a unit, a slash, and another number and unit.
const util::Regex& kRatingPair() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,])(\d[\d.,]*+[ \t]*+)([A-Za-z]++)[ \t]*+/[ \t]*+(\d[\d.,]*+)[ \t]*+([A-Za-z]++)\b)");
  return re;
}

// A slash after a number, and a dollar sign (group 1: the United States').
const util::Regex& kPerCurrency() {
  static const util::Forever<util::Regex> re(R"((?<=\d)[ \t]*+/[ \t]*+(US)?+\$(?![\d$]))");
  return re;
}

// A year, a slash, and a year of four digits or its last two.
const util::Regex& kYearSpan() {
  static const util::Forever<util::Regex> re(R"((?<![\d./,])((?:19|20)\d\d)[ \t]*+/[ \t]*+(\d\d(?:\d\d)?+)(?![\d/]|[.,]\d))");
  return re;
}

// Two words, or codes with a letter ("S1", "5G"), joined by a slash.
const util::Regex& kWordSlash() {
  static const util::Forever<util::Regex> re(R"(\b(\d*+[A-Za-z][A-Za-z0-9]*+)[ \t]*+/[ \t]*+(\d*+[A-Za-z][A-Za-z0-9]*+)\b)");
  return re;
}

// Three or more words or codes with a letter, joined by slashes.
const util::Regex& kWordChain() {
  static const util::Forever<util::Regex> re(
      R"(\b\d*+[A-Za-z][A-Za-z0-9]*+(?:[ \t]*+/[ \t]*+\d*+[A-Za-z][A-Za-z0-9]*+){2,}+\b)");
  return re;
}

void stage_field_breaks(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  text = core::slashes::read_field_breaks(text, kSlashWords);
}

void stage_quantity_lists(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  text = core::slashes::read_quantity_lists(text, kSlashWords);
}

void stage_slashes(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  // A tyre size, memory sizes and a list of values before the law numbers,
  // months and rates take their parts.
  text = core::slashes::read_memory_options(text, kSlashWords);
  text = core::slashes::read_tyres(text, kSlashWords);
  text = core::slashes::read_value_lists(text, kSlashWords);
  per_currency(text);
  rating_pairs(text);
  if (slash_between_digits(text)) {
    year_spans(text);
    law_years(text);
    month_years(text);
    decimal_ratios(text);
  }
  country_currency_rates(text);
  rates(text);
  // The later steps of a chain, and a rate per a number of hours or days.
  text = core::slashes::read_rates(text, kSlashWords);
  if (const std::size_t slash = text.find('/'); slash != std::string::npos && text.find('/', slash + 1) != std::string::npos)
    choice_chains(text);
  choices(text);
}

}  // namespace lang::id::normalizer
