#include "lang/th/number_context.hpp"

#include <optional>
#include <string>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/scores.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/stages.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {
namespace {

namespace nb = core::neighbours;

// Units, currencies and counters that follow an amount. "คะแนน", "แต้ม",
// "เกม" and "เซต" are not among them: after a pair of numbers in a match
// they count the score itself.
constexpr std::string_view kUnitWords[] = {
    "บาท",      "สตางค์",   "ดอลลาร์",   "ยูโร",      "เยน",     "ปอนด์",    "วอน",     "หยวน",
    "ริงกิต",    "รูปี",      "กิโลเมตร",  "กิโลกรัม",  "กิโลวัตต์", "กิโล",     "เมตร",    "เซนติเมตร",
    "มิลลิเมตร", "มิลลิลิตร", "มิลลิกรัม", "กรัม",      "ลิตร",     "ตัน",      "ไร่",     "ตารางเมตร",
    "ตารางวา",  "ฟุต",      "นิ้ว",      "ไมล์",      "องศา",    "เปอร์เซ็นต์", "ชั่วโมง",  "นาที",
    "วินาที",    "วัน",      "สัปดาห์",   "อาทิตย์",    "เดือน",    "ปี",       "คืน",     "ครั้ง",
    "คน",       "ราย",      "ท่าน",      "ตัว",       "ชิ้น",     "อัน",      "ใบ",      "เล่ม",
    "คัน",      "ห้อง",      "ขวด",       "แก้ว",     "กล่อง",    "ลูก",     "เม็ด",
    "ช้อน",     "ถ้วย",     "เท่า",      "ชั้น",       "หน่วย",   "แห่ง",     "ข้อ",     "นัด",
    "ประตู",    "เที่ยว",     "เครื่อง",    "หุ้น",     "ล้าน",     "พัน",     "แสน",
    "หมื่น",    "ร้อย",
};

// A time or match word with a demonstrative or an ordinal after it names
// when, not how many: "ชนะ 2-1 วันนี้" and "เสมอ 1-1 นัดที่แล้ว" are scores.
constexpr std::string_view kWhenWords[] = {
    "วันนี้", "คืนนี้", "ปีนี้", "เดือนนี้", "นัดนี้", "นัดที่", "นัดแรก", "นัดล่าสุด", "นัดก่อน", "นัดหน้า",
};

// "บอล" also finds "ฟุตบอล", "บอลโลก" and "ผลบอล"; "ตีเสมอ" holds "เสมอ".
constexpr std::string_view kMatchWords[] = {
    "ชนะ", "แพ้", "เสมอ", "สกอร์", "บอล", "นัด", "เซต", "ประตู", "ยิง", "vs",
    "ถล่ม", "ครึ่งแรก", "ครึ่งหลัง", "นำอยู่", "ผลการแข่ง", "ผลแข่ง",
};

// Basketball and its leagues score past ninety-nine a side ("ชนะ 112-108"):
// in a sentence with one of these or a match word, a pair with a number of
// three digits is a score too. Lower case.
constexpr std::string_view kHighScoreWords[] = {
    "ชนะ", "แพ้", "เสมอ", "สกอร์", "ถล่ม", "ผลการแข่ง", "ผลแข่ง", "nba", "wnba", "fiba", "บาส", "ยูโรลีก",
};

// The shop, as Thai says its name.
constexpr std::string_view kSevenEleven = "เซเว่นอีเลฟเว่น";

// Words before "7-11" that make it a range of days, ages or items: "วันที่
// 7-11", "อายุ 7-11", "ข้อ 7-11".
constexpr std::string_view kRangeBefore[] = {"วันที่", "อายุ", "ช่วง", "ระหว่าง", "ข้อ", "หน้า", "ตั้งแต่"};

// Time words after "7-11" that make it hours ("7-11 โมง", "7-11 น.").
constexpr std::string_view kHoursAfter[] = {"โมง", "น.", "นาฬิกา"};

}  // namespace

// The shop "7-11", "7-Eleven", "7-eleven", with no Latin letter, digit or
// mark of a longer number around it; Thai may be written against it.
const util::Regex& kSevenElevenShop() {
  static const util::Forever<util::Regex> re(R"((?<![A-Za-z0-9_.,/\-])7 ?+[-–] ?+(11|(?i:eleven))(?![A-Za-z0-9_.,/\-]))");
  return re;
}

void read_shop_names(std::string& text) {
  if (text.find('7') == std::string::npos || !util::has_dash(text)) return;
  core::SentenceContext sentences(text);
  core::detail::replace_in(text, kSevenElevenShop(), [&](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (m.group(1) == "11") {
      // Written with digits only, it is a range where its words say so (a
      // month after it is a unit).
      if (unit_after(s.substr(m.end())) || nb::starts_with_any(s, m.end(), kHoursAfter, nb::Gap::kSpaces) ||
          nb::ends_with_any(s, m.start(), kRangeBefore, nb::Gap::kSpaces))
        return false;
      // In a sentence about a match it is the score ("แพ้ 7-11").
      if (core::scores::in_match_sentence(sentences, m.start(), TH_SCORE_WORDS)) return false;
    }
    core::detail::format_to(r, " {} ", {kSevenEleven});
    return true;
  });
}

bool unit_after(std::string_view after) {
  static const nb::GluedWords when(kWhenWords), units(kUnitWords), months(resources::TH_MONTH_NAMES);
  if (when.start_after(after, 0)) return false;
  // A month after two days makes them a range of dates ("10-15 มิถุนายน"),
  // whatever the sentence is about.
  return units.start_after(after, 0) || months.start_after(after, 0);
}

const core::ScoreWords TH_SCORE_WORDS = {
    .match_words = kMatchWords,
    .whole_words = false,
    .joiner = "ต่อ",
    .unit_after = unit_after,
    .capital_after_word_is_name = false,
    .colon = false,
};

// Both sides of a game that scores by the basket: from 40 to 199, not both
// round tens ("100-200" is a range of amounts), at most 60 apart.
bool basketball_score(std::string_view first, std::string_view second) {
  const auto value = [](std::string_view digits) {
    unsigned v = 0;
    for (const char c : digits) v = v * 10 + unsigned(c - '0');
    return v;
  };
  const unsigned a = value(first), b = value(second);
  constexpr unsigned kLeast = 40, kMost = 199, kWidestGap = 60;
  if (a < kLeast || b < kLeast || a > kMost || b > kMost) return false;
  if (a % 10 == 0 && b % 10 == 0) return false;
  return (a > b ? a - b : b - a) <= kWidestGap;
}

// Two numbers of two or three digits, one of three, joined by a dash that
// no other number, time or date mark continues.
const util::Regex& kHighScore() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,:/\-–])(\d{2,3}+)[ \t]*+[-–][ \t]*+(\d{2,3}+)(?![\d:/\-–]|[.,]\d))");
  return re;
}

void read_high_scores(std::string& text) {
  if (!util::has_dash(text)) return;
  static const core::ScoreWords kWords = {
      .match_words = kHighScoreWords,
      .whole_words = false,
      .joiner = "ต่อ",
      .unit_after = unit_after,
  };
  std::optional<core::SentenceContext> sentences;
  core::detail::replace_in(text, kHighScore(), [&](const util::Match& m, std::string& r) {
    if (m.group(1).size() < 3 && m.group(2).size() < 3) return false;
    if (!basketball_score(m.group(1), m.group(2))) return false;
    if (unit_after(m.subject().substr(m.end()))) return false;
    if (!sentences) sentences.emplace(m.subject());
    if (!core::scores::in_match_sentence(*sentences, m.start(), kWords)) return false;
    core::detail::format_to(r, " {} ต่อ {} ", {num2th::n2w(m.group(1)), num2th::n2w(m.group(2))});
    return true;
  });
}

void read_scores(std::string& text) {
  if (util::has_dash(text)) core::scores::read_in_place(text, TH_SCORE_WORDS, num2th::n2w);
}

}  // namespace lang::th::normalizer
