// Slashes. Between two numbers a slash is a fraction bar ("ส่วน") only in
// a fraction: a house number, a law section, a case, meeting or document
// number and a blood pressure read it "ทับ", and a day and month after
// "วันที่" are a date; a document number whose first part keeps a leading
// zero ("กค 0702/1234", "นร 0505/ว 123") reads "ทับ" with every digit. Between
// a unit or currency and a unit or time word it is "ต่อ" ("บาท/เดือน"), at
// every step of a chain, as between a currency and any noun ("บาท/หุ้น")
// and between two Latin units after a number ("mg/dL"). Tyre sizes, scores
// out of a scale, lists of values, rates and alternatives are read by the
// shared slash reader through this language's words (core/slashes).
// Everywhere else the symbol reader says "ทับ".
#include <algorithm>
#include <optional>
#include <utility>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/numeric.hpp"
#include "core/rewrite.hpp"
#include "core/slash_quantities.hpp"
#include "core/slash_values.hpp"
#include "core/slashes.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/stages.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {
// A document number: a first part with a leading zero, a slash, and the
// number of the letter, after the mark "ว" of a circular where it has one.
const util::Regex& kDocumentNumber() {
  static const util::Forever<util::Regex> re(R"((?<![\d.,])(0\d{1,5})\s*+/\s*+(?:(ว)\.?+\s*+)?+(\d{1,6})(?![\d.,]))");
  return re;
}

// A slash between the dotted or underlined blanks of a form to fill in
// ("..../..../....", "____/____"): a place for a date, nothing to say.
const util::Regex& kBlankFormSlash() {
  static const util::Forever<util::Regex> re(R"((\.{2,}+|_{2,}+|…++)[ \t]*+/[ \t]*+(?=\.\.|__|…))");
  return re;
}

// A slash between two weekday names ("วันจันทร์/พฤหัสบดี"): the days of a
// schedule, both of them.
const util::Regex& kWeekdaySlash() {
  static const util::Forever<util::Regex> re(
      R"((?<=จันทร์|อังคาร|พุธ|พฤหัสบดี|พฤหัส|ศุกร์|เสาร์|อาทิตย์)[ \t]*+/[ \t]*+(?=จันทร์|อังคาร|พุธ|พฤหัส|ศุกร์|เสาร์|อาทิตย์))");
  return re;
}

// Lone Latin letters joined by slashes: one abbreviation ("S/N", "A/C",
// "P/E") or a row of sizes ("S/M/L"), the letters said one after the other.
const util::Regex& kLetterPairSlash() {
  static const util::Forever<util::Regex> re(R"((?<![A-Za-z/])[A-Za-z](?:/[A-Za-z])++(?![A-Za-z/]))");
  return re;
}

// A slash with blanks on both sides that no reading before took: it sets
// the items of a list apart ("นัดที่ 1 16.00 น. / นัดที่ 2").
const util::Regex& kSpacedSlash() {
  static const util::Forever<util::Regex> re(R"((?<=\S)[ \t]++/[ \t]++(?=\S))");
  return re;
}

// "24/7": open every hour of every day, standing alone (not the day and
// month of "24/7/2567").
const util::Regex& kRoundTheClock() {
  static const util::Forever<util::Regex> re(R"((?<![\d/.,])24[ \t]*+/[ \t]*+7(?![\d/.,]))");
  return re;
}

// Capitals joined by a slash that make one name: a ratio of a lone letter
// over a short name or the reverse ("P/BV", "EV/S"), or a trading pair
// ("USDT/THB").
const util::Regex& kCapitalPairSlash() {
  static const util::Forever<util::Regex> re(R"((?<![A-Za-z0-9/])([A-Z]{1,5})/([A-Z]{1,5})(?![A-Za-z0-9/]))");
  return re;
}

// A Latin count word over a unit symbol, micro units too: "cells/µL".
const util::Regex& kCountPerUnit() {
  static const util::Forever<util::Regex> re(
      R"((?<![A-Za-z])([A-Za-z]{2,12})[ \t]*+/[ \t]*+((?:\x{03BC}|\x{00B5})?+[A-Za-z]{1,4})(?![\p{L}\p{N}]))");
  return re;
}

namespace {

namespace nb = core::neighbours;
using core::detail::format_to;
using core::detail::replace_in;

// Lower case: the words before "a/b" that make it a number with a slash.
constexpr std::string_view kNumberWords[] = {
    "เลขที่",    "บ้าน",      "ที่อยู่",   "ซอย",     "ห้อง",       "มาตรา",    "วรรค",     "ข้อ",
    "ครั้งที่",   "ฉบับที่",    "คำสั่งที่",  "ประกาศที่", "หนังสือที่",  "คดีที่",    "ดำที่",     "แดงที่",
    "หมายเลข", "ความดัน",   "โลหิต",    "bp",
};

constexpr std::string_view kDateWords[] = {"วันที่"};

// "a/2567": a number of a year of the Buddhist era (a meeting, an order, a
// case of that year), never a fraction.
bool is_era_year(std::string_view digits) {
  return digits.size() == 4 && (digits.starts_with("24") || digits.starts_with("25") || digits.starts_with("26"));
}

// Words that make "a/b" a blood pressure anywhere in the phrase before it
// ("วัดความดันได้ 118/76").
constexpr std::string_view kPressureWords[] = {"ความดัน", "โลหิต"};

// The address that goes on after a house number ("256/8 ซ.ลาดพร้าว"), its
// abbreviations read by now.
constexpr std::string_view kAddressAfter[] = {"ซอย", "ถนน", "หมู่", "ตำบล", "แขวง", "อำเภอ", "เขต", "จังหวัด"};

// The words of a lane or alley, whose number may carry a slash ("ซอย
// กิ่งแก้ว 25/1", "ซอยสุขุมวิท 101/1"), its name between them.
constexpr std::string_view kLaneWords[] = {"ซอย", "ตรอก"};

// Whether the number that starts at `start` is that of a lane: the phrase
// before it starts with a lane word, or the phrase before that one ends
// with it.
bool lane_number(std::string_view text, size_t start) {
  const std::string_view name = nb::phrase_before(text, start);
  return nb::starts_with_any(name, 0, kLaneWords, nb::Gap::kNone) ||
         nb::ends_with_any(text, static_cast<size_t>(name.data() - text.data()), kLaneWords);
}

// A year and the next one, written short: the season or crop year
// "2567/68", "2024/25". Never a fraction, whose denominator would be the
// smaller number.
bool year_and_next(std::string_view first, std::string_view second) {
  if (first.size() != 4 || second.size() != 2 || !(first.starts_with("19") || first.starts_with("20") ||
                                                   first.starts_with("24") || first.starts_with("25") ||
                                                   first.starts_with("26")))
    return false;
  const unsigned year = unsigned(first[2] - '0') * 10 + unsigned(first[3] - '0');
  const unsigned next = unsigned(second[0] - '0') * 10 + unsigned(second[1] - '0');
  return next == (year + 1) % 100;
}

// Whether the numbers with a slash at [start, end) are a house, law, case or
// document number or a blood pressure.
bool numbered_with_slash(std::string_view text, size_t start, size_t end, std::string_view first,
                         std::string_view second) {
  static const util::Forever<nb::GluedWords> number_words(kNumberWords);
  if (number_words->end_before(text, start) || is_era_year(second) || year_and_next(first, second)) return true;
  if (lane_number(text, start)) return true;
  if (nb::holds_word(nb::phrase_before(text, start), kPressureWords, false)) return true;
  return nb::starts_with_any(text, end, kAddressAfter);
}

std::optional<unsigned> small_value(std::string_view digits) {
  if (digits.empty() || digits.size() > 2) return std::nullopt;
  unsigned v = 0;
  for (const char c : digits) v = v * 10 + unsigned(c - '0');
  return v;
}

// Every digit is said, the leading zero too: "ศูนย์ เจ็ด ศูนย์ สอง ทับ ...".
void read_document_numbers(std::string& text) {
  static const util::Forever<nb::GluedWords> date_words(kDateWords);
  replace_in(text, kDocumentNumber(), [](const util::Match& m, std::string& r) {
    if (!m.matched(2) && date_words->end_before(m.subject(), m.start())) return false;
    format_to(r, m.matched(2) ? " {} ทับ ว {} " : " {} ทับ {} ",
              {num2th::n2w_single(m.group(1)), num2th::n2w_single(m.group(3))});
    return true;
  });
}

void read_number_slashes(std::string& text) {
  static const util::Forever<nb::GluedWords> date_words(kDateWords);
  replace_in(text, core::numeric::RE_FRACTION(), [](const util::Match& m, std::string& r) {
    const std::string_view a = m.group(1), b = m.group(2);
    // A second part that keeps its leading zero is the serial of a receipt,
    // an invoice or a file ("INV-2569/00482"): every digit is said. Two
    // digits may be the month of a date ("5/04").
    if (b.size() > 2 && b.front() == '0') {
      format_to(r, " {} ทับ {} ", {num2th::n2w(a), num2th::n2w_single(b)});
      return true;
    }
    if (numbered_with_slash(m.subject(), m.start(), m.end(), a, b)) {
      format_to(r, " {} ทับ {} ", {num2th::n2w(a), num2th::n2w(b)});
      return true;
    }
    const std::optional<unsigned> day = small_value(a), month = small_value(b);
    if (day && month && *day >= 1 && *day <= 31 && *month >= 1 && *month <= 12 &&
        date_words->end_before(m.subject(), m.start())) {
      format_to(r, " {} {} ", {num2th::n2w(a), resources::TH_MONTH_NAMES[*month - 1]});
      return true;
    }
    return false;
  });
}

// Units of a data rate: two numbers joined by a slash before one are the
// download and upload speeds of a line ("1000/500 Mbps").
constexpr std::string_view kDataRateUnits[] = {"mbps", "gbps", "kbps", "mb/s", "gb/s"};

// The codes of currencies and coins, upper case: two of them joined by a
// slash are a trading pair, said one after the other.
constexpr std::string_view kCurrencyCodes[] = {
    "THB", "USD", "USDT", "USDC", "EUR", "JPY", "GBP", "CNY", "HKD", "SGD", "KRW", "AUD",
    "BTC", "ETH", "BNB", "XRP", "SOL", "ADA", "DOGE", "DOT", "KUB", "TRX", "MYR", "CHF",
};

// Whether a data rate unit starts the text after `end`, past spaces.
bool data_rate_after(std::string_view text, size_t end) {
  return nb::starts_with_any(text, end, kDataRateUnits, nb::Gap::kSpaces);
}

// Whether a number word stands before the number at `start`, past the
// short class code of a registration written between them ("ทะเบียนยา
// เลขที่ 1A 234/60", the code split into "1 A" by now): one to three
// tokens of digits and capitals, at least one capital among them.
bool number_word_past_code(std::string_view text, size_t start) {
  static const util::Forever<nb::GluedWords> number_words(kNumberWords);
  constexpr int kCodeTokens = 3;
  constexpr size_t kTokenMax = 3;
  bool capital = false;
  size_t pos = start;
  for (int n = 0; n < kCodeTokens; ++n) {
    const size_t end = util::skip_spaces_back(text, pos);
    size_t token = end;
    while (token > 0 && end - token < kTokenMax + 1 &&
           (util::is_ascii_digit(text[token - 1]) || util::is_ascii_upper(text[token - 1]))) {
      capital = capital || util::is_ascii_upper(text[token - 1]);
      --token;
    }
    if (token == end || end - token > kTokenMax) return false;
    if (capital && number_words->end_before(text, token)) return true;
    pos = token;
  }
  return false;
}

// Two shares of a whole in percent, "50/50", "70/30": said as the two
// numbers. No date has such a pair (a day of 88 or more, or a month past
// twelve).
bool shares_of_hundred(std::string_view a, std::string_view b) {
  const std::optional<unsigned> first = small_value(a), second = small_value(b);
  return first && second && a.size() == 2 && b.size() == 2 && *first + *second == 100;
}

// Units, currencies and counters that an amount "per" something has.
constexpr std::string_view kPerLeft[] = {
    "บาท",    "สตางค์",   "ดอลลาร์",   "ยูโร",     "เยน",        "ปอนด์",    "วอน",     "หยวน",
    "กิโลเมตร", "เซนติเมตร", "มิลลิเมตร", "มิลลิลิตร", "ลูกบาศก์เมตร", "ตารางเมตร", "กิโลวัตต์", "กิโลแคลอรี",
    "ไมโครกรัม",
    "เมตร",   "กิโลกรัม", "มิลลิกรัม",  "กรัม",     "ลิตร",       "ตัน",      "ครั้ง",    "คน",
    "ราย",    "หน่วย",   "วัตต์",      "แคลอรี",   "ชิ้น",        "ตัว",      "ใบ",      "เปอร์เซ็นต์",
    "ไมล์",   "ฟุต",     "ตารางวา",   "ไร่",      "วัน",        "ชั่วโมง",   "นาที",    "วินาที",
    "เดือน",  "ปี",      "สัปดาห์",    "คืน",      "กิโล",       "องศา",     "เท่า",     "เม็ด",
    "แคปซูล", "ซอง",    "ช้อนชา",    "ช้อนโต๊ะ",  "หยด",       "รอบ",     "ขวด",     "แก้ว",
    "วันทำงาน", "วันทำการ", "เค",
    // Counters of what is packed, sold or served by the piece.
    "ฟอง",    "ผืน",     "ก้อน",      "อัน",      "ลูก",        "ถุง",     "กล่อง",   "แพ็ค",
    "ชุด",    "แผ่น",    "เล่ม",      "ด้าม",     "ถ้วย",       "จาน",     "ชาม",     "หลอด",
    "กระป๋อง", "ม้วน",   "คู่",
};

// What an amount is counted per: people, pieces, weights, areas.
constexpr std::string_view kPerRight[] = {
    "ครั้ง",   "คน",   "ท่าน",   "ราย",     "หัว",    "ชิ้น",    "ตัว",    "ใบ",    "กิโลกรัม",
    "กิโล",   "กรัม",  "ลิตร",   "เมตร",    "ตารางเมตร", "ตารางวา", "ไร่",   "หน่วย", "แผ่น",
    "ขวด",    "กล่อง", "ชุด",    "เล่ม",     "คัน",    "ห้อง",    "ที่นั่ง", "เที่ยว", "ลูก",
    "แพ็ค",   "คอร์ส", "ครอบครัว", "ครัวเรือน", "หลัง",  "ไมล์",  "ลูกบาศก์เมตร", "เดซิลิตร", "มิลลิลิตร",
    "ไมโครลิตร", "กิโลเมตร", "ม้วน", "เม็ด", "แก้ว", "จาน", "มื้อ", "โต๊ะ", "งวด",
    "ทริป", "รอบ", "แพ็กเกจ", "โปรแกรม", "กรุ๊ป",
};

// Time: an amount per a time, or per a number of them ("บาท/5 วัน").
constexpr std::string_view kTimeWords[] = {
    "ชั่วโมง", "นาที", "วินาที", "วัน", "สัปดาห์", "อาทิตย์", "เดือน", "ปี", "คืน", "ไตรมาส",
};

// Currencies: an amount of money is "per" any noun after a slash
// ("บาท/หุ้น", "บาท/ที่นั่ง").
constexpr std::string_view kCurrencies[] = {"บาท", "สตางค์", "ดอลลาร์", "ยูโร", "เยน", "ปอนด์", "วอน", "หยวน"};

// Thai number words, as the money, percent and unit readers leave an
// amount: a unit after one of them is the unit of an amount.
constexpr std::string_view kNumberWordEnds[] = {
    "ศูนย์", "หนึ่ง", "สอง", "สาม", "สี่", "ห้า", "หก", "เจ็ด", "แปด", "เก้า",
    "สิบ",  "เอ็ด",  "ร้อย", "พัน", "หมื่น", "แสน", "ล้าน",
};

constexpr std::string_view kCurrencySigns[] = {"฿", "$"};
constexpr std::string_view kTyreWords[] = {"ยาง", "ล้อ", "กระทะล้อ", "tire", "tyre"};
constexpr std::string_view kRatingWords[] = {"คะแนน", "รีวิว", "ดาว", "เรตติ้ง", "rating", "review", "ความพึงพอใจ"};
constexpr std::string_view kRatingLeads[] = {"ให้"};

// Whether an amount ends at `end`: digits, or the words of a number.
bool amount_ends_at(std::string_view text, size_t end) {
  end = util::skip_spaces_back(text, end);
  if (end > 0 && util::is_ascii_digit(text[end - 1])) return true;
  return nb::ends_with_any(text, end, kNumberWordEnds, nb::Gap::kNone);
}

// The length of the run of ASCII letters that ends at `end`, or starts at
// `start`.
size_t latin_ending_at(std::string_view text, size_t end) {
  return nb::word_before(text, end, {.word = nb::Word::kAsciiLetters, .gap = nb::Gap::kNone}).size();
}
size_t latin_starting_at(std::string_view text, size_t start) {
  return nb::word_after(text, start, {.word = nb::Word::kAsciiLetters, .gap = nb::Gap::kNone}).size();
}

// The longest Latin unit symbol taken as such around a slash.
constexpr size_t kLatinUnitMax = 5;

// Whether the slash between `left_end` and `right_start` joins two Latin
// units after a number ("126 mg/dL"): letters on both sides, digits before
// the first. "P/E" and "v/v" follow no number.
bool between_latin_units(std::string_view text, size_t left_end, size_t right_start) {
  const size_t left = latin_ending_at(text, left_end);
  const size_t right = latin_starting_at(text, right_start);
  if (left == 0 || left > kLatinUnitMax || right == 0 || right > kLatinUnitMax) return false;
  const size_t before = util::skip_spaces_back(text, left_end - left);
  return before > 0 && util::is_ascii_digit(text[before - 1]);
}

// Whether a quantity ends at `left_end` (an amount and its currency, unit
// or counter) and a Thai noun with no number starts at `right_start` right
// after the slash: what the quantity is given per ("บาท/หุ้น", "5 กก./ถุง",
// "30 ฟอง/แผง"). After a currency a Latin unit is one too ("บาท/KB"). A
// spaced slash after an amount sets the items of a list apart ("10,000.- /
// คุณวิชัย").
bool quantity_per_noun(std::string_view text, size_t left_end, size_t right_start) {
  if (text[right_start - 1] != '/') return false;
  const std::string_view unit = nb::tail_word(text, left_end, kPerLeft, nb::Gap::kNone);
  if (unit.empty() || !amount_ends_at(text, static_cast<size_t>(unit.data() - text.data()))) return false;
  if (starts_thai_word(char_at(text, right_start))) return true;
  const size_t latin = latin_starting_at(text, right_start);
  return latin > 0 && latin <= kLatinUnitMax && !nb::tail_word(text, left_end, kCurrencies, nb::Gap::kNone).empty();
}

bool latin_or_quantity_rate(std::string_view text, size_t left_end, size_t right_start) {
  return between_latin_units(text, left_end, right_start) || quantity_per_noun(text, left_end, right_start);
}

std::string read_decimal(std::string_view number) {
  const size_t mark = number.find('.');
  if (mark == std::string_view::npos) return num2th::n2w(number);
  return num2th::n2w_decimal(number.substr(0, mark), number.substr(mark + 1));
}

// Words of a sentence about exchange rates, where "34.25/27" is a bid and
// an ask. Lower case.
constexpr std::string_view kQuoteWords[] = {
    "ดอลลาร์", "ค่าเงิน", "อัตราแลกเปลี่ยน", "ยูโร", "เยน", "หยวน", "ปอนด์", "usd", "thb", "eur", "jpy",
};

// A unit symbol, Latin ("mg") or Thai ("กม."): an amount of one over
// another quantity is a rate ("120 mg/5 ml").
bool is_unit(std::string_view written) {
  return resources::TH_LATIN_UNITS().contains(util::unicode::to_lower(written)) || resources::TH_UNITS().contains(written);
}

constexpr core::SlashWords kSlashWords = {
    .per = "ต่อ",
    .alternative = "หรือ",
    .list_pause = " ",
    .code_slash = "ทับ",
    .rim = "ขอบ",
    .radial = "อาร์",
    .out_of = "เต็ม",
    .amount_units = kPerLeft,
    .amount_prefixes = kCurrencySigns,
    .rate_words = kPerRight,
    .time_words = kTimeWords,
    .number_word_ends = kNumberWordEnds,
    .number_words = kNumberWords,
    .tyre_words = kTyreWords,
    .rating_words = kRatingWords,
    .rating_leads = kRatingLeads,
    .spaced = false,
    .n2w = num2th::n2w,
    .decimal = read_decimal,
    .also_rate = latin_or_quantity_rate,
    .is_unit = is_unit,
    .memory_pair = "ทับ",
    .memory_options = "หรือ",
    .quote_to = "ถึง",
    .quote_words = kQuoteWords,
    .digits = num2th::n2w_single,
    .quantity_options = "หรือ",
    .quantity_break = " ",
};

// Slashes between two numbers that are neither a fraction nor a number
// with "ทับ" of the kinds above: speeds down and up, shares of a hundred,
// a registration number after its class code.
void read_number_pairs(std::string& text) {
  replace_in(text, core::numeric::RE_FRACTION(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject(), a = m.group(1), b = m.group(2);
    if (data_rate_after(s, m.end()) || number_word_past_code(s, m.start())) {
      format_to(r, " {} ทับ {} ", {num2th::n2w(a), num2th::n2w(b)});
      return true;
    }
    if (shares_of_hundred(a, b) && !numbered_with_slash(s, m.start(), m.end(), a, b)) {
      format_to(r, " {} {} ", {num2th::n2w(a), num2th::n2w(b)});
      return true;
    }
    return false;
  });
}

// Open "24/7": "ยี่สิบสี่ ชั่วโมง เจ็ด วัน"; after a date word it is the
// 24th of July.
void read_round_the_clock(std::string& text) {
  static const util::Forever<nb::GluedWords> date_words(kDateWords);
  replace_in(text, kRoundTheClock(), [](const util::Match& m, std::string& r) {
    if (date_words->end_before(m.subject(), m.start())) return false;
    r += " ยี่สิบสี่ ชั่วโมง เจ็ด วัน ";
    return true;
  });
}

// A lone letter and a short name, or two currency codes: the two said one
// after the other ("P BV", "USDT THB"), never "or".
void read_capital_pairs(std::string& text) {
  replace_in(text, kCapitalPairSlash(), [](const util::Match& m, std::string& r) {
    const std::string_view a = m.group(1), b = m.group(2);
    const auto currency = [](std::string_view code) {
      for (const std::string_view c : kCurrencyCodes)
        if (code == c) return true;
      return false;
    };
    const bool ratio = (a.size() == 1 && b.size() >= 2 && b.size() <= 3) || (b.size() == 1 && a.size() >= 2 && a.size() <= 3);
    if (!ratio && !(currency(a) && currency(b))) return false;
    // A lone capital is spelled as the letter pairs are ("P/E": "พี อี");
    // next to a longer run of capitals it would be left as written.
    const auto said = [](std::string_view side) -> std::string {
      if (side.size() != 1) return std::string(side);
      const auto& letters = resources::TH_LATIN_LETTERS();
      const auto it = letters.find(char32_t(side[0] - 'A' + 'a'));
      return it == letters.end() ? std::string(side) : std::string(it->second);
    };
    format_to(r, " {} {} ", {said(a), said(b)});
    return true;
  });
}

// Units of a millionth, which the unit table, keyed by Latin letters,
// does not hold. Lower case.
constexpr std::pair<std::string_view, std::string_view> kMicroUnits[] = {
    {"\u03BCl", "ไมโครลิตร"}, {"\u03BCg", "ไมโครกรัม"}, {"\u03BCm", "ไมโครเมตร"},
    {"\u00B5l", "ไมโครลิตร"}, {"\u00B5g", "ไมโครกรัม"}, {"\u00B5m", "ไมโครเมตร"},
};

std::optional<std::string_view> unit_reading(std::string_view symbol) {
  const std::string lower = util::unicode::to_lower(symbol);
  for (const auto& [key, word] : kMicroUnits)
    if (lower == key) return word;
  const auto& units = resources::TH_LATIN_UNITS();
  if (const auto it = units.find(lower); it != units.end()) return it->second;
  return std::nullopt;
}

// A count of things in an amount of a unit after a number: "11,200
// cells/µL" is per a microlitre; the count word stays as written.
void read_counts_per_unit(std::string& text) {
  replace_in(text, kCountPerUnit(), [](const util::Match& m, std::string& r) {
    if (!amount_ends_at(m.subject(), m.start())) return false;
    const std::optional<std::string_view> unit = unit_reading(m.group(2));
    if (!unit) return false;
    format_to(r, "{} {} {} ", {m.group(1), kSlashWords.per, *unit});
    return true;
  });
}

// A slash after the word a rate chain is per, before a number: the chain
// goes on per an amount ("mL/min/1.73m²", the amount read by now).
void read_rates_per_amount(std::string& text) {
  for (size_t slash = text.find('/'); slash != std::string::npos; slash = text.find('/', slash + 1)) {
    if (core::slashes::left_of(text, slash, kSlashWords) != core::slashes::Side::kRate) continue;
    const size_t right = util::skip_spaces(text, slash + 1);
    const bool amount = (right < text.size() && util::is_ascii_digit(text[right])) ||
                        nb::starts_with_any(text, right, kNumberWordEnds, nb::Gap::kNone);
    if (!amount) continue;
    const size_t left = util::skip_spaces_back(text, slash);
    text.replace(left, right - left, " " + std::string(kSlashWords.per) + " ");
    slash = left;
  }
}

// The letters are spelled later, one by one.
void read_letter_slashes(std::string& text) {
  replace_in(text, kLetterPairSlash(), [](const util::Match& m, std::string& r) {
    r += ' ';
    for (const char c : m.group()) r += c == '/' ? ' ' : c;
    r += ' ';
    return true;
  });
}

// Between two numbers a spaced slash is still a number's ("1 / 2").
void read_list_slashes(std::string& text) {
  replace_in(text, kSpacedSlash(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (util::is_ascii_digit(char_before(s, m.start())) || util::is_ascii_digit(char_at(s, m.end()))) return false;
    r += " , ";
    return true;
  });
}

}  // namespace

void read_slash_values(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  text = core::slashes::read_memory_options(text, kSlashWords);
  text = core::slashes::read_bid_asks(text, kSlashWords);
  text = core::slashes::read_label_breaks(text, kSlashWords);
}

void read_quantity_lists(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  text = core::slashes::read_quantity_lists(text, kSlashWords);
}

void read_slashes(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  text = kBlankFormSlash().replace_all(text, "$1 ");
  read_document_numbers(text);
  // Before the fractions, which would take the parts of a tyre size, a
  // score and a list of values.
  text = core::slashes::read_tyres(text, kSlashWords);
  text = core::slashes::read_out_of(text, kSlashWords);
  text = core::slashes::read_value_lists(text, kSlashWords);
  read_counts_out_of(text);  // before the pairs and fractions, which would say "ส่วน"
  read_round_the_clock(text);
  read_number_pairs(text);
  read_number_slashes(text);
  text = core::slashes::read_rates(text, kSlashWords);
  read_counts_per_unit(text);
  read_rates_per_amount(text);
  text = kWeekdaySlash().replace_all(text, " และ ");
  read_letter_slashes(text);
  read_capital_pairs(text);
  text = core::slashes::read_alternatives(text, kSlashWords);
  read_list_slashes(text);
}

}  // namespace lang::th::normalizer
