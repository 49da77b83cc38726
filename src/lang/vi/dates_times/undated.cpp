// The date pass of dates that only their neighbours or their form mark:
// the shopping days ("11.11", "12.12") and a day and month written with a
// dot after a date word ("ngày 20.10"), which would otherwise be read as
// decimals.
#include <string>
#include <string_view>

#include "core/dates.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/counters.hpp"

namespace lang::vi::datestime {
namespace {

// Words right before a day and month written with a dot. Kept to the words
// that name a day: after "từ" or "đến" a dotted pair is as often an amount.
constexpr std::string_view kDottedDateCues[] = {"ngày", "mùng", "mồng", "hôm", "hạn", "hsd", "nsx", "lễ", "dịp"};

// Before a dotted pair they make it a clock time or an amount.
constexpr std::string_view kClockWordsBefore[] = {"lúc", "giờ", "khoảng", "giá", "phiên bản", "version", "v"};

constexpr core::DateWords kDateWords = {
    .cue_words = kDottedDateCues,
    .whole_words = true,
    .clock_words_before = kClockWordsBefore,
    .dotted_day_month = true,
    .unit_after = &unit_or_counter_follows,
};

void day_month_reading(std::string_view day, std::string_view month, std::string_view year, std::string& out) {
  out += "ngày ";
  out += detail::day_word(day);
  out += " tháng ";
  out += detail::month_word(month);
  if (!year.empty()) {
    out += " năm ";
    out += num2vi::n2w(year);
  }
}

void month_year_reading(std::string_view month, std::string_view year, std::string& out) {
  out += "tháng ";
  out += detail::month_word(month);
  out += " năm ";
  out += num2vi::n2w(year);
}

}  // namespace

std::string read_undated_dates(std::string_view text) {
  if (text.find('.') == std::string_view::npos) return std::string(text);
  // Both readers need a number right before a full stop or a slash.
  if (!has_ascii_digits_around(text, ".") && text.find('/') == std::string_view::npos && !has_non_ascii_digit(text)) {
    return std::string(text);
  }
  return core::dates::read_cued_dates(core::dates::read_sale_days(text, kDateWords, &num2vi::n2w), kDateWords,
                                      &day_month_reading, &month_year_reading);
}

}  // namespace lang::vi::datestime
