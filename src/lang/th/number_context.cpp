#include "lang/th/number_context.hpp"

#include <string>

#include "core/rewrite.hpp"
#include "core/scores.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/stages.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {
namespace {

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
  if (text.find('7') == std::string::npos || !has_dash(text)) return;
  core::SentenceContext sentences(text);
  core::detail::replace_in(text, kSevenElevenShop(), [&](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (m.group(1) == "11") {
      // Written with digits only, it is a range where its words say so.
      const std::string_view after = s.substr(skip_spaces(s, m.end()));
      const std::string_view before = s.substr(0, skip_spaces_back(s, m.start()));
      if (unit_after(after) || starts_with_any(after, kHoursAfter)) return false;
      for (const std::string_view month : resources::TH_MONTH_NAMES)
        if (after.starts_with(month)) return false;
      for (const std::string_view w : kRangeBefore)
        if (before.ends_with(w)) return false;
      // In a sentence about a match it is the score ("แพ้ 7-11").
      if (core::scores::in_match_sentence(sentences, m.start(), TH_SCORE_WORDS)) return false;
    }
    core::detail::format_to(r, " {} ", {kSevenEleven});
    return true;
  });
}

bool unit_after(std::string_view after) {
  size_t start = 0;
  while (start < after.size()) {
    size_t next = start;
    if (!util::unicode::is_white_space(util::unicode::decode_next(after, next))) break;
    start = next;
  }
  after.remove_prefix(start);
  for (const std::string_view w : kWhenWords)
    if (after.starts_with(w)) return false;
  for (const std::string_view w : kUnitWords)
    if (after.starts_with(w)) return true;
  // A month after two days makes them a range of dates ("10-15 มิถุนายน"),
  // whatever the sentence is about.
  for (const std::string_view w : resources::TH_MONTH_NAMES)
    if (after.starts_with(w)) return true;
  return false;
}

std::string_view phrase_before(std::string_view text, size_t end) {
  constexpr size_t kLongest = 256;
  end = core::detail::end_without_white_space(text, end);
  size_t start = end;
  while (start > 0 && end - start < kLongest) {
    size_t before = start;
    if (util::unicode::is_white_space(util::unicode::decode_prev(text, before))) break;
    start = before;
  }
  return text.substr(start, end - start);
}

const core::ScoreWords TH_SCORE_WORDS = {
    .match_words = kMatchWords,
    .whole_words = false,
    .joiner = "ต่อ",
    .unit_after = unit_after,
    .capital_after_word_is_name = false,
    .colon = false,
};

void read_scores(std::string& text) {
  if (has_dash(text)) core::scores::read_in_place(text, TH_SCORE_WORDS, num2th::n2w);
}

}  // namespace lang::th::normalizer
