// Amounts whose marks say more than the digits: a range between two
// amounts that each carry a unit ("6 เดือน-2 ปี"), a sign after the name
// of a lending rate ("MRR-1.5%"), the price mark ".-" ("199.-"), the zero
// satang of a whole baht amount ("599.00 บาท") and the
// inch mark after a screen size ("จอ 14\"").
#include <optional>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/sentences.hpp"
#include "core/units.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/number_context.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/stages.hpp"
#include "util/chars.hpp"

namespace lang::th::normalizer {

// A rate name with a dash before a percentage: the dash is a minus.
const util::Regex& kRateSign() {
  static const util::Forever<util::Regex> re(
      R"(\b(MRR|MLR|MOR|FDR|LIBOR|SOFR|THOR|BIBOR)\s*+[-–−]\s*+(?=\d[\d,]*+(?:\.\d++)?+\s*+%))");
  return re;
}

// An amount with the price mark ".-" after it; the mark is no dash of a
// range ("5.-10") and no part of a longer run of dashes.
const util::Regex& kPriceMark() {
  static const util::Forever<util::Regex> re(R"((\d[\d,]*+(?:\.\d++)?+)\.-(?![\d\-]))");
  return re;
}

// An amount in whole baht written with its zero satang ("599.00 บาท",
// "1,198.00บาท"), alone or as the first amount of a range before the
// currency ("10.00-20.00 บาท").
const util::Regex& kWholeBaht() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,])(\d[\d,]*+)\.0++(?![\d.,])(?=[ \t]*+(?:[-–—][ \t]*+\d[\d,]*+(?:\.\d++)?+[ \t]*+)?+(?:บาท|฿)))");
  return re;
}

// An amount with a lone "บ" or the code "THB" after it, glued or spaced, as
// bank messages write the baht ("5,000.00บ", "2,500.00THB"); a Thai letter
// after the "บ" makes it the start of a word ("500 บริษัท"), a full stop
// the abbreviation "บ.".
const util::Regex& kBareBahtLetter() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,])(\d[\d,]*+(?:\.\d++)?+)[ \t]?+(?:บ(?![\p{Thai}.])|THB(?![A-Za-z])))");
  return re;
}

// The same after the baht sign, alone or with the other end of a range:
// "฿150.00", "฿ 1,200.00", "฿1,200.00-1,500.00".
const util::Regex& kWholeBahtSign() {
  static const util::Forever<util::Regex> re(
      R"((฿[ \t]*+)(\d[\d,]*+(?:\.\d++)?+)(?![\d.,])(?:([ \t]*+[-–—][ \t]*+)(\d[\d,]*+(?:\.\d++)?+)(?![\d.,]))?+)");
  return re;
}

// An amount with a capital M after it, glued or after one space, that no
// letter or digit continues: "2.5M", "1.2 M", "$3M" (not "5MB", "3Mbps").
// Group 1 is a currency sign before the amount.
const util::Regex& kMillionMark() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w.,])(?:([฿$€£¥₩]) ?)?+(\d[\d,]*+(?:\.\d++)?+) ?M(?![\p{L}\p{N}]))");
  return re;
}

// A currency sign, an amount and a k or K after it, glued or after one
// space, that no letter or digit continues: "$100k", "฿ 2.5K" (not "$5kg").
const util::Regex& kThousandMark() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w.,])([฿$€£¥₩]) ?(\d[\d,]*+(?:\.\d++)?+) ?[kK](?![\p{L}\p{N}]))");
  return re;
}

namespace {

using core::detail::format_to;
using core::detail::replace_in;

// The units and time words an amount on either side of a range may carry,
// as they stand once the abbreviations and Latin units are words.
constexpr std::string_view kRangeUnits[] = {
    "วินาที",   "นาที",     "ชั่วโมง",    "วัน",      "สัปดาห์",   "อาทิตย์",  "เดือน",    "ปี",
    "กิโลเมตร", "เซนติเมตร", "มิลลิเมตร",  "เมตร",     "กิโลกรัม",  "มิลลิกรัม", "กรัม",     "ลิตร",
    "มิลลิลิตร", "ตารางเมตร", "ตารางวา",   "ไร่",      "บาท",      "ล้านบาท",  "องศา",     "ครั้ง",
    "คน",      "ชิ้น",      "ตัว",       "กิโล",     "ไมล์",     "ตัน",
};

constexpr std::string_view kBaht = "บาท";
constexpr std::string_view kBahtWords[] = {kBaht};

// Words of a sentence about money, in which "M" after an amount is a
// million ("งบ 2.5M", "ราคา 1.2M"); elsewhere it is left to the units, as
// the metre. A currency after the mark says the same.
constexpr std::string_view kMoneyWords[] = {
    "งบ", "ราคา", "เงิน", "ทุน", "รายได้", "ยอดขาย", "กำไร", "มูลค่า", "บาท", "ดอลลาร์", "฿", "$",
};
constexpr core::WordSet kMoneyWordSet{.words = kMoneyWords, .edge = core::WordEdge::kAnywhere};
constexpr std::string_view kMillion = "ล้าน";

// The digits of an amount times a thousand ("1.5" -> "1500", "1,200" ->
// "1200000"); empty when it has more than three decimals.
std::string thousands(std::string_view amount) {
  std::string whole, fraction;
  const size_t point = amount.find('.');
  for (const char c : amount.substr(0, point))
    if (c != ',') whole += c;
  if (point != std::string_view::npos) fraction = std::string(amount.substr(point + 1));
  if (fraction.size() > 3) return {};
  fraction.resize(3, '0');
  std::string digits = whole + fraction;
  const size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? "0" : digits.substr(first);
}

// The price mark is said where no currency is said with the amount.
constexpr std::string_view kCurrencySigns[] = {"฿", "$", "€", "£", "¥", "₩"};

// Lower case: the words of a sentence about a screen, the measures of a
// garment or the rim of a wheel, whose sizes are given in inches.
constexpr std::string_view kScreenWords[] = {
    "จอ",    "ทีวี",   "โทรทัศน์", "มอนิเตอร์", "โน้ตบุ๊ก", "โน๊ตบุ๊ค", "แท็บเล็ต", "แล็ปท็อป",
    "monitor", "tv", "laptop", "notebook", "tablet", "display",
    "เอว",   "สะโพก", "รอบอก",  "ไหล่",    "ไซส์",   "ขอบล้อ", "ล้อแม็ก",
};
constexpr std::string_view kInch = "นิ้ว";

// The unit word that ends at `end` after the digits of an amount, white
// space between them; 0 when none does.
size_t unit_of_amount(std::string_view text, size_t end) {
  const std::string_view unit = core::neighbours::tail_word(text, end, kRangeUnits, core::neighbours::Gap::kNone);
  if (unit.empty()) return 0;
  const size_t before = util::skip_spaces_back(text, static_cast<size_t>(unit.data() - text.data()));
  return before > 0 && util::is_ascii_digit(text[before - 1]) ? unit.size() : 0;
}

bool dash_at(std::string_view text, size_t pos, size_t& after) {
  after = pos;
  const char32_t c = char_at(text, pos);
  if (c != U'-' && c != U'\u2013' && c != U'\u2014') return false;
  after = pos + (c == U'-' ? 1 : 3);
  return true;
}

}  // namespace

// A dash between an amount with its unit and another amount is a range:
// "6 เดือน-2 ปี", "18 เดือน - 3 ปี", "2 วัน–1 สัปดาห์".
void read_unit_ranges(std::string& text) {
  if (!util::has_dash(text)) return;
  std::string out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size(); ++pos) {
    size_t after = pos;
    if ((text[pos] != '-' && text[pos] != '\xE2') || !dash_at(text, pos, after)) continue;
    const size_t left_end = util::skip_spaces_back(text, pos);
    const size_t right_start = util::skip_spaces(text, after);
    if (left_end < copied || right_start >= text.size() || !util::is_ascii_digit(text[right_start]))
      continue;
    if (unit_of_amount(text, left_end) == 0) continue;
    if (out.empty()) out.reserve(text.size() + 16);
    out.append(text, copied, left_end - copied);
    out += " ถึง ";
    copied = right_start;
    pos = right_start - 1;
  }
  if (copied == 0) return;
  out.append(text, copied);
  text = std::move(out);
}

// A fraction, a dash and a number or fraction, before a unit ("1/2-1
// ถ้วย"): a range of amounts, never a subtraction.
const util::Regex& kFractionRange() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,/])(\d{1,3})/(\d{1,3})[ \t]*+[-\x{2013}][ \t]*+(\d{1,6}+)(?:/(\d{1,3}+))?+(?![\d.,/]))");
  return re;
}

namespace {

// Half is said "ครึ่ง", as every cook says it; other fractions by their
// numbers.
std::string fraction_words(std::string_view numerator, std::string_view denominator) {
  if (numerator == "1" && denominator == "2") return "ครึ่ง";
  return num2th::n2w(numerator) + " ส่วน " + num2th::n2w(denominator);
}

}  // namespace

void read_fraction_ranges(std::string& text) {
  if (text.find('/') == std::string::npos || !util::has_dash(text)) return;
  replace_in(text, kFractionRange(), [](const util::Match& m, std::string& r) {
    if (!unit_after(m.subject().substr(m.end()))) return false;
    const std::string second = m.matched(4) ? fraction_words(m.group(3), m.group(4)) : num2th::n2w(m.group(3));
    format_to(r, " {} ถึง {} ", {fraction_words(m.group(1), m.group(2)), second});
    return true;
  });
}

void read_rate_signs(std::string& text) {
  if (text.find('%') == std::string::npos) return;
  replace_in(text, kRateSign(), [](const util::Match& m, std::string& r) {
    format_to(r, "{} {} ", {m.group(1), "ลบ"});
    return true;
  });
}

void read_million_marks(std::string& text) {
  if (text.find('M') == std::string::npos) return;
  core::SentenceContext context(text);
  size_t scanned = 0, line_start = 0;  // marks come in the order of the text
  replace_in(text, kMillionMark(), [&](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    // A money word earlier on the line of the mark, or right after it.
    for (; scanned < m.start(); ++scanned)
      if (s[scanned] == '\n') line_start = scanned + 1;
    const size_t money = context.last_word_before(m.start(), kMoneyWordSet);
    const bool money_before = money != std::string_view::npos && money >= line_start;
    const std::string_view sign = m.group(1);
    if (sign.empty() && !money_before &&
        !core::neighbours::starts_with_any(s, m.end(), kMoneyWords, core::neighbours::Gap::kSpaces))
      return false;
    // The currency of a sign is said after the million: "$3M" is three
    // million dollars.
    const auto& units = resources::TH_UNITS();
    const auto currency = sign.empty() ? units.end() : units.find(sign);
    format_to(r, " {} {} {} ", {m.group(2), kMillion, currency == units.end() ? std::string_view{} : currency->second});
    return true;
  });
}

// "$100k" after a currency sign is a hundred thousand, said before the
// currency ("หนึ่งแสน ดอลลาร์"). Without a sign the k is read as written,
// the casual way ("25K": "ยี่สิบห้า เค").
void read_thousand_marks(std::string& text) {
  if (text.find('k') == std::string::npos && text.find('K') == std::string::npos) return;
  replace_in(text, kThousandMark(), [](const util::Match& m, std::string& r) {
    const std::string digits = thousands(m.group(2));
    if (digits.empty()) return false;
    const auto& units = resources::TH_UNITS();
    const auto currency = units.find(m.group(1));
    format_to(r, " {} {} ", {num2th::n2w(digits), currency == units.end() ? std::string_view{} : currency->second});
    return true;
  });
}

// An amount with a casual thousand mark, in a range or before a slash:
// "35K-50K", "25k/เดือน". The mark is said as written ("เค"), each side
// of a range keeping its own, and the range its word.
const util::Regex& kCasualThousands() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w.,])(\d{1,3}+(?:\.\d)?+)[kK](?:[ \t]*+[-\x{2013}][ \t]*+(\d{1,3}+(?:\.\d)?+)[kK])?+(?![\p{L}\p{N}]))");
  return re;
}

void read_casual_thousands(std::string& text) {
  if (text.find('k') == std::string::npos && text.find('K') == std::string::npos) return;
  replace_in(text, kCasualThousands(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    const auto said = [](std::string_view number) {
      const size_t mark = number.find('.');
      return mark == std::string_view::npos ? num2th::n2w(number)
                                            : num2th::n2w_decimal(number.substr(0, mark), number.substr(mark + 1));
    };
    if (m.matched(2)) {
      format_to(r, " {} เค {} {} เค ", {said(m.group(1)), resources::TH_NUMERIC_WORDS.to, said(m.group(2))});
      return true;
    }
    if (char_at(s, util::skip_spaces(s, m.end())) != U'/') return false;
    format_to(r, " {} เค", {said(m.group(1))});
    return true;
  });
}

// "199.-" is a price in baht; where the currency is also written
// ("12,500.- บาท", "฿199.-") the mark stays a pause.
void read_price_marks(std::string& text) {
  if (!util::contains(text, ".-")) return;
  replace_in(text, kPriceMark(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (core::neighbours::starts_with_any(s, m.end(), kBahtWords, core::neighbours::Gap::kSpaces) ||
        core::neighbours::ends_with_any(s, m.start(), kCurrencySigns, core::neighbours::Gap::kSpaces))
      return false;
    format_to(r, "{} {} ", {m.group(1), kBaht});
    return true;
  });
}

namespace {

// "150.00" -> "150"; an amount with satang that are not all zero as it is.
std::string_view without_zero_satang(std::string_view amount) {
  const size_t mark = amount.find('.');
  if (mark == std::string_view::npos || amount.find_first_not_of('0', mark + 1) != std::string_view::npos) return amount;
  return amount.substr(0, mark);
}

}  // namespace

void read_bare_baht_letters(std::string& text) {
  if (!core::detail::has_decimal_digit(text) || (!util::contains(text, "บ") && !util::contains(text, "THB"))) return;
  text = kBareBahtLetter().replace_all(text, "$1 บาท");
}

void read_whole_baht(std::string& text) {
  if (!util::contains(text, ".0")) return;
  text = kWholeBaht().replace_all(text, "$1");
  if (!util::contains(text, "฿")) return;
  replace_in(text, kWholeBahtSign(), [](const util::Match& m, std::string& r) {
    format_to(r, "{}{}{}{}", {m.group(1), without_zero_satang(m.group(2)), m.group(3), without_zero_satang(m.group(4))});
    return true;
  });
}

std::optional<char32_t> unhandled_prime(std::string_view text) {
  return core::units::unhandled_prime(text, UNITS, kInch, kScreenWords);
}

void read_inch_marks(std::string& text) {
  if (text.find('"') == std::string::npos && !util::contains(text, "\u2033")) return;
  text = core::units::read_inch_marks(text, kInch, kScreenWords);
}

}  // namespace lang::th::normalizer
