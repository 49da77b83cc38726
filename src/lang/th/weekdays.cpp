// Weekday abbreviations of opening hours and timetables: "เปิด จ. อ. พ.",
// "จ., พ. และ ศ.", "ศ. 17.00 น.". Each is also the abbreviation of another
// word ("จ." a province, "ศ." a professor, "อ." a district or a teacher);
// the core reader takes one for a day only in a list or a range of days,
// or beside an opening word or a clock time, and never glued to the name
// after it ("จ.เชียงใหม่").
#include <string>

#include "core/weekdays.hpp"
#include "lang/th/stages.hpp"

namespace lang::th::normalizer {
namespace {

constexpr core::WeekdayAbbrev kDays[] = {
    {"อา", "อาทิตย์", 7}, {"พฤ", "พฤหัสบดี", 4}, {"จ", "จันทร์", 1}, {"อ", "อังคาร", 2},
    {"พ", "พุธ", 3},      {"ศ", "ศุกร์", 5},     {"ส", "เสาร์", 6},
};

constexpr std::string_view kJoiners[] = {"และ", "หรือ", "ถึง", "กับ"};

constexpr std::string_view kScheduleWords[] = {
    "เปิด", "ปิด", "หยุด", "ทุก", "เว้น", "ยกเว้น", "เวลา", "ตั้งแต่", "วัน", "เรียน", "ทำการ", "บริการ",
};

// Which week's day: "อา. นี้", "จ. หน้า", "ศ. ที่แล้ว". A place's name is
// glued to its "จ." or "อ.", never spaced before one of these.
constexpr std::string_view kWhichWeek[] = {"นี้", "หน้า", "ที่แล้ว", "ที่ผ่านมา", "ถัดไป", "ก่อน",
                                           // The time of that day: "พฤ. บ่ายสองโมง".
                                           "เช้า", "สาย", "บ่าย", "เย็น", "ค่ำ", "ตอนเช้า", "ตอนบ่าย", "ตอนเย็น"};

constexpr core::WeekdayWords kWeekdayWords = {
    .days = kDays,
    .dot = core::WeekdayWords::Dot::kRequired,
    .to = "ถึง",
    .joiners = kJoiners,
    .schedule_words = kScheduleWords,
    .after_words = kWhichWeek,
    .glued_script = true,
};

}  // namespace

void read_weekday_abbrevs(std::string& text) {
  if (text.find('.') == std::string::npos) return;  // every one ends in a dot
  text = core::weekdays::read(text, kWeekdayWords);
}

}  // namespace lang::th::normalizer
