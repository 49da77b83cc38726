#include "lang/th/number_context.hpp"

#include <string>

#include "core/rewrite.hpp"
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
    "ถล่ม", "ครึ่งแรก", "ครึ่งหลัง", "นำอยู่",
};

}  // namespace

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
  if (has_dash(text)) text = core::scores::read(text, TH_SCORE_WORDS, num2th::n2w);
}

}  // namespace lang::th::normalizer
