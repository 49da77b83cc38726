/*
 * Finds numeric dates in text and replaces each with its spoken reading. It handles three kinds: a
 * day and month repeated as a sale day ("11.11"), year-month-day ISO dates, and slash or dot pairs
 * that a cue word or a clock word marks as a day and month or a month and year. Each reader runs
 * one regex over the text and tests every match against the language's `DateWords`. The day, month
 * and year readings come from functions the caller passes in, and every reading stands between
 * single spaces.
 */
#include "core/dates.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "core/neighbours.hpp"
#include "util/chars.hpp"

namespace core::dates {

// Two equal numbers glued by one dot, no digit, word character or dot
// before, no word character or decimal after.
const util::Regex& kSaleDay() {
  static const util::Forever<util::Regex> re(R"((?<![\w.,])(\d{1,2})\.(\d{1,2})(?![\w]|[.,]\d))");
  return re;
}

const util::Regex& kIsoDate() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d./\-\x{2013}])([1-9]\d{3})-(\d{1,2})-(\d{1,2})(?!\d|[\-./\x{2013}]\d))");
  return re;
}

// A pair joined by a slash (white space allowed around it) or a dot.
const util::Regex& kCuedPair() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,/])(\d{1,2})(?:[ \t]*+(/)[ \t]*+|\.)(\d++)(?!\d|[/.,]\d))");
  return re;
}

namespace {

namespace uc = util::unicode;

std::optional<std::uint32_t> small_value(std::string_view digits) {
  // Empty input, more than four digits or any byte that is not an ASCII digit gives no value, so
  // the sum stays small; "2025" gives 2025.
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  std::uint32_t v = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + std::uint32_t(c - '0');
  }
  return v;
}

// February counts 29 days, so "29/2" passes whatever the year; no year is checked against it.
constexpr std::array<std::uint32_t, 12> kDaysInMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// What may stand between a cue word and its date: white space and the
// marks of a label or an aside ("ngày: 5/3", "(tanggal 17/8)").
constexpr neighbours::Look kCueGap = {.gap = neighbours::Gap::kWhiteSpace, .marks = ":([,."};

// Whether `text[0, end)` ends with one of `words` (lower case), no letter
// before it where `whole` asks for it.
bool ends_with_word(std::string_view text, size_t end, std::span<const std::string_view> words, bool whole) {
  return whole ? neighbours::ends_with_lone_word(text, end, words)
               : neighbours::ends_with_any(text, end, words, neighbours::Gap::kNone);
}

// A sign after a number ("11.11%") makes it an amount in every language.
bool unit_after(const DateWords& words, std::string_view after) {
  after = uc::trim_white_space(after);
  for (const std::string_view sign : {"%", "\u00B0", "\u2030"})
    if (after.starts_with(sign)) return true;
  return words.unit_after && words.unit_after(after);
}

}  // namespace

bool valid_day_month(std::string_view day, std::string_view month) {
  // Needed because `small_value` takes four digits: without it "5/003" would pass as day 5, month
  // 3.
  if (day.size() > 2 || month.size() > 2) return false;
  const auto d = small_value(day), m = small_value(month);
  // "31/4" fails because April has 30 days; a zero day or month fails too.
  return d && m && *m >= 1 && *m <= 12 && *d >= 1 && *d <= kDaysInMonth[*m - 1];
}

bool cue_before(std::string_view text, size_t pos, const DateWords& words) {
  // The cue may stand before a colon, bracket, comma or dot and white space: "ngày: 5/3" is
  // skipped back to "ngày".
  return ends_with_word(text, neighbours::skip_gap_back(text, pos, kCueGap), words.cue_words, words.whole_words);
}

std::string read_sale_days(std::string_view text, const DateWords& words, ReadFn n2w) {
  // With no dot in the text no match is possible, so the pattern is not run.
  if (text.find('.') == std::string_view::npos) return std::string(text);
  auto out = detail::replace_matches(text, kSaleDay(), [&](const util::Match& m, std::string& r) {
    const std::string_view a = m.group(1), b = m.group(2);
    const auto value = small_value(a);
    // Only a repeated 9 to 12 counts ("9.9", "12.12"); "10.11" or "5.5" stays as it is.
    if (a != b || !value || *value < 9 || *value > 12) return false;
    if (unit_after(words, text.substr(m.end()))) return false;
    // A clock word right before the pair, past blanks, makes it a time, not a sale day.
    if (ends_with_word(text, util::skip_blanks_back(text, m.start()), words.clock_words_before, words.whole_words))
      return false;
    detail::format_to(r, " {} {} ", {n2w(a), n2w(b)});
    return true;
  });
  return out ? std::move(*out) : std::string(text);
}

std::string read_iso_dates(std::string_view text, const DateReading& reading) {
  if (text.find('-') == std::string_view::npos) return std::string(text);
  auto out = detail::replace_matches(text, kIsoDate(), [&](const util::Match& m, std::string& r) {
    // Group 3 is the day and group 2 the month, so "2025-02-30" fails and stays; the reading is
    // handed day, month and year in that order.
    if (!valid_day_month(m.group(3), m.group(2))) return false;
    r += ' ';
    reading(m.group(3), m.group(2), m.group(1), r);
    r += ' ';
    return true;
  });
  return out ? std::move(*out) : std::string(text);
}

std::string read_cued_dates(std::string_view text, const DateWords& words, const DateReading& day_month,
                            const MonthYearReading& month_year) {
  auto out = detail::replace_matches(text, kCuedPair(), [&](const util::Match& m, std::string& r) {
    const std::string_view first = m.group(1), second = m.group(3);
    const bool slash = m.matched(2);
    // A second part of more than two digits is never a day and month.
    const bool date = second.size() <= 2 && valid_day_month(first, second);
    const auto month = small_value(first);
    const bool is_month = month && *month >= 1 && *month <= 12;
    // A two-digit year ("2/24", where month 24 is impossible) is taken only with a slash and only
    // after a short-year cue word.
    const bool short_year = !date && slash && second.size() == 2 && is_month &&
                            ends_with_word(text, neighbours::skip_gap_back(text, m.start(), kCueGap), words.short_year_words,
                                           words.whole_words);
    const bool year = (second.size() == 4 && second[0] != '0' && is_month) || short_year;
    // "3.2025" is a month and year but dotted, so it is turned down; a dotted pair must be a day
    // and month in a language that sets `dotted_day_month`.
    if ((!date && !year) || (!slash && (!date || !words.dotted_day_month))) return false;
    if (unit_after(words, text.substr(m.end()))) return false;
    const bool clock_after =
        date && neighbours::starts_with_word(uc::trim_white_space(text.substr(m.end())), words.clock_words_after);
    // Without a clock word after the pair, a cue word before it is required; a bare "5/3" stays as
    // it is.
    if (!clock_after && !cue_before(text, m.start(), words)) return false;
    r += ' ';
    if (date) {
      day_month(first, second, {}, r);
    } else {
      month_year(first, second, r);
    }
    r += ' ';
    return true;
  });
  return out ? std::move(*out) : std::string(text);
}

}  // namespace core::dates
