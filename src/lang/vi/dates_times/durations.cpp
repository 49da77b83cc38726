// The words of a length written with colons: a video, a song, a race.
#include <string>
#include <string_view>

#include "core/durations.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/numbers/num2vi.hpp"

namespace lang::vi::datestime {
namespace {

// Lower case: the words after which, in their clause, figures with colons
// are a length.
constexpr std::string_view kLengthWords[] = {
    "thời lượng", "dài", "độ dài", "kéo dài", "đã xem", "xem được", "video", "clip", "bài hát", "ca khúc",
    "về đích", "cán đích", "thành tích", "hoàn thành", "kỷ lục", "kỉ lục", "marathon", "chạy hết", "bơi hết",
    "tua đến", "tua tới", "còn lại", "đếm ngược", "nhanh hơn", "chậm hơn",
};

// Lower case: the words right before a time of day.
constexpr std::string_view kClockWords[] = {
    "lúc", "vào", "từ", "đến", "tới", "hồi", "bắt đầu", "kết thúc", "mở cửa", "đóng cửa", "trước",
};

constexpr std::string_view kHourUnits[] = {"tiếng"};
constexpr std::string_view kMinuteUnits[] = {"phút"};
// A part of the day or a day after the figures makes them a time of day.
constexpr std::string_view kDayParts[] = {
    "sáng", "trưa", "chiều", "tối", "khuya", "đêm", "am", "pm", "ngày", "hôm", "mỗi ngày", "hằng ngày", "hàng ngày",
};

// "3,5 giây": the decimal part digit by digit after "phẩy", as every
// decimal is said.
std::string decimal_seconds(std::string_view whole, std::string_view fraction) {
  return num2vi::n2w(whole) + " phẩy " + num2vi::n2w_decimal(fraction);
}

constexpr core::DurationWords kDurations = {
    .hours = "giờ",
    .minutes = "phút",
    .seconds = "giây",
    .length_words = kLengthWords,
    .clock_words = kClockWords,
    .hour_units = kHourUnits,
    .minute_units = kMinuteUnits,
    .day_words = kDayParts,
    .decimal = decimal_seconds,
};

}  // namespace

std::string read_durations(std::string_view text) { return core::durations::read(text, kDurations, &num2vi::n2w); }

}  // namespace lang::vi::datestime
