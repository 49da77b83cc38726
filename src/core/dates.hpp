#pragma once
// Dates that no lead word announces. A listener hears a date in "hạn dùng
// 09/2027", "batas akhir 20/7" or "ราคา 12/03" because of the word right
// before it, in "2025-02-14" because of its form, and in "11.11" because the
// shopping days are named that way; read as numbers they become fractions,
// clock times or subtractions. Every language finds them the same way, each
// with its own words and readings in a record.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"

namespace core {

// What one language needs to find and read its dates.
struct DateWords {
  // Lower-case words (or phrases, words parted by one space) after which a
  // day and month ("20/7") or a month and year ("09/2027") is a date: date,
  // deadline, validity and price words. White space and the marks ":", "(",
  // "[" and "," may stand between the word and the date.
  std::span<const std::string_view> cue_words;
  // Whether a cue word must begin after a non-letter; false for scripts
  // written without spaces between words.
  bool whole_words = true;
  // Lower-case words that make a dotted pair of numbers a clock time or an
  // amount when they stand right before it ("jam 12.12", "lúc 10.10").
  std::span<const std::string_view> clock_words_before;
  // Whether a day and month joined by a dot ("ngày 20.10") is read after a
  // cue word too; false where such a pair is as often a price or a decimal.
  bool dotted_day_month = false;
  // Lower-case words that make a day and month a date when they stand
  // right after it, white space between ("31/12 pukul 19.00").
  std::span<const std::string_view> clock_words_after = {};
  // Whether a unit, currency, counter or clock word starts `after`, the
  // text right after a candidate, its white space set aside. Null: only the
  // signs "%", "°" and "‰", which always refuse a date.
  bool (*unit_after)(std::string_view after) = nullptr;
  // Lower-case words of a label's expiry or make ("exp", "หมดอายุ"), after
  // which a month and a year of two digits ("09/27") is read too, where
  // the pair names no day and month. A subset of `cue_words`.
  std::span<const std::string_view> short_year_words = {};
};

namespace dates {

// Appends the reading of a day and a month (digit texts, valid values) to
// `out`; `year` is empty where the text gives none.
using DateReading =
    std::function<void(std::string_view day, std::string_view month, std::string_view year, std::string& out)>;
// Appends the reading of a month and a year to `out`.
using MonthYearReading = std::function<void(std::string_view month, std::string_view year, std::string& out)>;

// Whether `text[0, pos)`, past trailing white space and the marks ":", "(",
// "[" and ",", ends with one of `words.cue_words` (case-insensitively).
// Looks at a bounded tail only.
bool cue_before(std::string_view text, size_t pos, const DateWords& words);

// Whether day and month (digit texts) name a day of the calendar: month 1
// to 12, day 1 to the month's length (February 29).
bool valid_day_month(std::string_view day, std::string_view month);

// Each reader below writes one space before and after each reading, as
// the other readers of numbers do.

// Reads each shopping day: two equal numbers from 9 to 12 glued by a dot
// ("9.9", "11.11", "12.12") standing alone, with no digit, dot, comma or
// letter glued to them, no clock word right before and no unit after; each
// number is said as `n2w` of it, the two parted by a space. Linear.
std::string read_sale_days(std::string_view text, const DateWords& words, ReadFn n2w);

// Reads each date written year first with dashes ("2025-02-14", a year of
// four digits from 1000, a valid month and day) that no digit, dash, dot or
// slash and digit continues. Linear.
std::string read_iso_dates(std::string_view text, const DateReading& reading);

// Reads each pair of numbers joined by a slash (or, for a day and month, a
// dot where the record allows it) right after a cue word (a day and month also right before a clock
// word): a valid day and month ("20/7", "12/03",
// "20.10") by `day_month`, a month and a four-digit year ("09/2027") by
// `month_year`; after one of `short_year_words`, a month and a two-digit
// year that is no day and month ("09/27") by `month_year` too. A pair
// that a further digit, slash or decimal continues, or that a unit
// follows, stays. Linear.
std::string read_cued_dates(std::string_view text, const DateWords& words, const DateReading& day_month,
                            const MonthYearReading& month_year);

// The patterns: a dotted pair standing alone, a date year first with
// dashes, a pair joined by a slash or a dot.
const util::Regex& kSaleDay();
const util::Regex& kIsoDate();
const util::Regex& kCuedPair();

}  // namespace dates
}  // namespace core
