#include "lang/vi/abbreviations/domains/domains.hpp"

#include "lang/vi/abbreviations/surroundings.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
constexpr auto kBefore = core::cue_abbrevs::CueSide::kBefore;
constexpr auto kAnywhere = core::cue_abbrevs::CueSide::kAnywhere;
constexpr auto kAnything = core::cue_abbrevs::Next::kAnything;
namespace around = abbrev_surroundings;

// Words of a day's plans, for a weekday written as a phone's calendar
// writes it.
constexpr std::string_view kDayCues = "lịch|ngày|sáng|chiều|tối|họp|hẹn|tuần|hằng tuần";
// Words of a month's pay or figures, before the month; not its edges
// ("đầu", "cuối"), which stand before a block of flats ("tòa T10") too.
constexpr std::string_view kMonthCues = "lương|thưởng|doanh số|doanh thu|hóa đơn|kỳ lương";
// Words of a clock, for its half of the day.
constexpr std::string_view kClockCues =
    "giờ|lúc|mở cửa|đóng cửa|hẹn|họp|từ|đến|sang|dời|khởi hành|cất cánh|hạ cánh|bắt đầu|kết thúc";

constexpr CueRow kRows[] = {
    // Weekdays and months as calendars and phones shorten them.
    {"Th 2", "thứ hai"},
    {"Th 3", "thứ ba"},
    {"Th 4", "thứ tư"},
    {"Th 5", "thứ năm"},
    {"Th 6", "thứ sáu"},
    {"Th 7", "thứ bảy"},
    // Glued, the letters name a cell of the blood as well ("tế bào Th2").
    {"Th2", "thứ hai", kDayCues},
    {"Th3", "thứ ba", kDayCues},
    {"Th4", "thứ tư", kDayCues},
    {"Th5", "thứ năm", kDayCues},
    {"Th6", "thứ sáu", kDayCues},
    {"Th7", "thứ bảy", kDayCues},
    {"thg", "tháng"},
    // The months that no weekday shares a letter and number with, after a
    // word of pay.
    {"T1", "tháng một", kMonthCues, kBefore},
    {"T8", "tháng tám", kMonthCues, kBefore},
    {"T9", "tháng chín", kMonthCues, kBefore},
    {"T10", "tháng mười", kMonthCues, kBefore},
    {"T11", "tháng mười một", kMonthCues, kBefore},
    {"T12", "tháng mười hai", kMonthCues, kBefore},
    // A clock's half of the day right after its time, beside a clock's
    // words ("lúc 8:00 SA", "cất cánh 6:45 AM"); "SA" is a fertiliser, "CH"
    // a flat or a question ("2 CH"), "PM" a manager ("3 PM") elsewhere.
    {"SA", "sáng", kClockCues, kAnywhere, kAnything, &around::number_before},
    {"CH", "chiều", kClockCues, kAnywhere, kAnything, &around::number_before},
    {"AM", "sáng", kClockCues, kAnywhere, kAnything, &around::number_before},
    {"PM", "chiều", kClockCues, kAnywhere, kAnything, &around::number_before},
    // Minutes after their number ("90 ph").
    {"ph", "phút", "", kAnywhere, kAnything, &around::number_before},
    // The era after a century's words ("thế kỷ đầu CN"); "CN" is as often
    // a Sunday or a branch.
    {"CN", "công nguyên", "thế kỷ|thế kỉ|thiên niên kỷ|thiên niên kỉ|niên đại", kBefore},
    // A century before its number, written short in lower case.
    {"tk.", "thế kỷ", "", kAnywhere, kAnything, &around::century_after},
    // Chat's words of time; "tg" is an author as well.
    {"hnay", "hôm nay"},
    {"hqua", "hôm qua"},
    {"tg", "thời gian", "mất tg|hết tg|tốn tg|thiếu tg|dành tg|có tg|đủ tg|ít tg|nhiều tg"},
};

}  // namespace

Rows calendar() { return kRows; }

}  // namespace lang::vi::abbrev_domains
