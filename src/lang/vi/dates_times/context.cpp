#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/counters.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

// Passes 7 to 13 of the date stage: date ranges, day/month pairs read by
// the words around them, and doubled lead words.

namespace lang::vi::datestime {

using detail::day_word;
using detail::month_word;
using num2vi::n2w;

// ---- Pass 7: date ranges ----------------------------------------------------

std::string read_date_ranges(std::string_view text) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  return RE_DATE_RANGE().replace_all(text, [](const util::Match& m, std::string& out) {
    if (!is_valid_date(m.group(2), m.group(3)) || !is_valid_date(m.group(5), m.group(6))) {
      out += m.group();
      return;
    }
    out += m.group(1);
    out += " ngày ";
    out += day_word(m.group(2));
    out += " tháng ";
    out += month_word(m.group(3));
    // A dash between two dates is read as the range it is.
    const std::string_view connector = m.group(4);
    out += ' ';
    out += connector == "-" || connector == "\u2013" ? std::string_view("đến") : connector;
    out += " ngày ";
    out += day_word(m.group(5));
    out += " tháng ";
    out += month_word(m.group(6));
  });
}

// ---- Pass 8: day/month pairs by their context -------------------------------

namespace {

using util::unicode::decode_next;

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// A context word loses these at both ends, and only these.
bool is_context_trim(char c) {
  return std::string_view(",.!?;()[]{}").find(c) != std::string_view::npos;
}

std::size_t skip_context_trim(std::string_view s, std::size_t pos, std::size_t end) {
  while (pos < end && is_context_trim(s[pos])) ++pos;
  return pos;
}

std::size_t back_context_trim(std::string_view s, std::size_t begin, std::size_t end) {
  while (end > begin && is_context_trim(s[end - 1])) --end;
  return end;
}

// The pieces of a text between runs of white space, split once, with each
// piece's trimmed cores, so that the words around a pair are found without
// rescanning the text: a line of thousands of pairs and no space would
// otherwise cost the square of its length. The two parts of a piece cut by
// a pair are trimmed on demand; those scans stop at the digits of the
// neighbouring pairs, so a pass stays linear.
class Pieces {
 public:
  struct Context {
    std::array<Span, 6> words;  // trimmed of the eleven characters
    std::size_t size = 0;
  };

  explicit Pieces(std::string_view text) : text_(text) {
    for (std::size_t pos = 0; pos < text.size();) {
      const std::size_t begin = pos;
      if (util::unicode::is_white_space(decode_next(text, pos))) continue;
      std::size_t end = pos;
      while (end < text.size()) {
        std::size_t next = end;
        if (util::unicode::is_white_space(decode_next(text, next))) break;
        end = next;
      }
      Piece piece{{begin, end}, {}};
      piece.context.begin = skip_context_trim(text, begin, end);
      piece.context.end = back_context_trim(text, piece.context.begin, end);
      pieces_.push_back(piece);
      pos = end;
    }
  }

  std::string_view at(Span s) const { return text_.substr(s.begin, s.end - s.begin); }

  // The last three pieces before `start` and the first three from `end` on.
  Context context(std::size_t start, std::size_t end) const {
    Context out;
    std::array<Span, 3> before;
    std::size_t n = 0;
    std::size_t i = first_ending_after(start);
    if (i < pieces_.size() && pieces_[i].whole.begin < start) {
      const Piece& p = pieces_[i];
      const std::size_t begin = std::min(p.context.begin, start);
      before[n++] = {begin, back_context_trim(text_, begin, start)};
    }
    while (n < 3 && i > 0) before[n++] = pieces_[--i].context;
    while (n > 0) out.words[out.size++] = before[--n];

    const std::size_t limit = out.size + 3;
    std::size_t j = first_ending_after(end);
    if (j < pieces_.size() && pieces_[j].whole.begin < end) {
      const Piece& p = pieces_[j];
      const std::size_t begin = skip_context_trim(text_, end, p.whole.end);
      out.words[out.size++] = {begin, std::max(begin, p.context.end)};
      ++j;
    }
    for (; out.size < limit && j < pieces_.size(); ++j) out.words[out.size++] = pieces_[j].context;
    return out;
  }

 private:
  struct Piece {
    Span whole;
    Span context;
  };

  std::size_t first_ending_after(std::size_t pos) const {
    return static_cast<std::size_t>(
        std::partition_point(pieces_.begin(), pieces_.end(), [pos](const Piece& p) { return p.whole.end <= pos; }) -
        pieces_.begin());
  }

  std::string_view text_;
  std::vector<Piece> pieces_;
};

constexpr std::string_view kOperators[] = {"+", "-", "*", "x", "/", "=", ">", "<", "×", "±", "≥", "≤", "≈"};

// Lower-casing never leaves a text with fewer characters, and a character
// takes at most four bytes: a piece longer than four times the longest
// entry cannot equal any entry, and is never lower-cased.
std::size_t longest_lookup_bytes() {
  static const std::size_t longest = [] {
    std::size_t n = 0;
    for (const resources::TextSet* set :
         {&resources::DATE_LEAD_WORDS(), &resources::DATE_KEYWORDS(), &resources::MATH_KEYWORDS()}) {
      for (std::string_view item : *set) n = std::max(n, item.size());
    }
    for (std::string_view op : kOperators) n = std::max(n, op.size());
    return 4 * n;
  }();
  return longest;
}

// The lower-cased piece, or nothing when it is too long to be looked up.
std::optional<std::string> lookup_form(const Pieces& pieces, Span span) {
  if (span.end - span.begin > longest_lookup_bytes()) return std::nullopt;
  return util::unicode::to_lower(pieces.at(span));
}

// The words before a pair are the words of running text: the pieces
// between white space, without the marks at their ends ("(ngày 2/3",
// "chủ nhật, 22/9").

// Words of a street, a square, a park, a market, a school or a hospital
// named after a day ("đường 2/9", "quảng trường 30/4", "công viên 29/3",
// "chợ 8/3", "THPT 19/5", "bệnh viện 30/4"): the name reads as the day and
// the month, without "ngày".
constexpr std::string_view kStreetWords[] = {
    "đường", "phố", "ngõ", "cầu", "chợ", "bến", "thpt", "thcs", "quảng trường", "công viên", "đại lộ", "bệnh viện",
};

// The names of the days of the week: "thứ hai" to "thứ bảy" (also with a
// digit), "chủ nhật", and short: "CN", "T2" to "T7".
constexpr std::string_view kWeekdays[] = {
    "thứ hai", "thứ ba", "thứ tư", "thứ năm", "thứ sáu", "thứ bảy", "thứ 2", "thứ 3", "thứ 4", "thứ 5",
    "thứ 6", "thứ 7", "chủ nhật", "cn", "t2", "t3", "t4", "t5", "t6", "t7",
};

// The words that name the day right before its number ("ngày 2/3 cốc" is
// still the second of March).
constexpr std::string_view kDayWords[] = {"ngày", "mùng", "mồng"};

// The word of a rank or a weekday's number: "thứ 2-6" are days of a week,
// "xếp thứ 2-3" places.
constexpr std::string_view kOrdinalWords[] = {"thứ"};

// Date: "ngày" and the day and month; Street: the day and month of a name.
enum class Reading { Date, Street, Fraction, Plain, None };

// One day/month pair of the pass: byte offsets into the pass's text and
// its groups.
struct Pair {
  std::size_t start = 0, end = 0;
  std::string_view day, separator, month;
};

// Whether the date lead words hold the word before `start`: "sáng 24/7".
bool after_date_lead(std::string_view text, std::size_t start) {
  static const std::size_t longest = [] {
    std::size_t n = 0;
    for (const std::string_view word : resources::DATE_LEAD_WORDS()) {
      n = std::max(n, util::unicode::char_count(word));
    }
    return n;
  }();
  const std::string_view word = core::neighbours::trimmed_word_before(text, start, longest);
  return !word.empty() && resources::DATE_LEAD_WORDS().contains(util::unicode::to_lower(word));
}

bool after_street_word(std::string_view text, std::size_t start) {
  return core::neighbours::trimmed_before_is(text, start, kStreetWords);
}

// Whether the pair at `start` follows the name of a day of the week
// ("chủ nhật, 22/9", "thứ Bảy 21/9", "CN 22/9"): it is that day's date.
bool after_weekday(std::string_view text, std::size_t start) {
  return core::neighbours::trimmed_before_is(text, start, kWeekdays);
}

// An appointment or a deadline named right before the pair ("Hẹn trả:
// 21/7", "hạn nộp 30/9", "tái khám 5/8"): a repair slip, a school notice
// and a prescription give the day something is due. And the next time
// something falls due ("kỳ thanh toán tiếp theo 14/9", "lần kế tiếp 5/10",
// "thanh toán vào 20/6"): a date without its "ngày".
constexpr std::string_view kDueWords[] = {
    "hẹn", "vào", "hẹn trả", "hẹn giao", "hẹn lấy", "hẹn khám", "hạn trả", "hạn nộp", "hạn giao",
    "tái khám", "tiếp theo", "kế tiếp", "kỳ tới", "kì tới", "gia hạn",
};

bool after_due_words(std::string_view text, std::size_t start) {
  return core::neighbours::trimmed_before_is(text, start, kDueWords);
}

// "24/7" is round the clock, not the 24th of July, unless a word that
// leads a date stands right before it ("ngày 24/7", "sáng 24/7").
bool round_the_clock(std::string_view text, const Pair& p) {
  if (p.separator != "/" || p.day != "24" || p.month != "7") return false;
  if (after_date_lead(text, p.start) || core::neighbours::trimmed_before_is(text, p.start, kDayWords)) return false;
  return !after_weekday(text, p.start);
}

// The last two words of a share's record days, after their "ngày": "ngày
// GDKHQ 20/6" (giao dịch không hưởng quyền), "ngày chốt quyền 25/6". The
// name already says "ngày", so the pair reads as the day and the month
// alone, as after a street's word.
constexpr std::string_view kRecordDays[] = {"hưởng quyền", "chốt quyền"};

bool after_record_day(std::string_view text, std::size_t start) {
  return core::neighbours::trimmed_before_is(text, start, kRecordDays);
}

// The calendar named after a date: "18/8 DL" is the solar date, "10/3 ÂL"
// the lunar one. Written in capitals, a word of its own, or in words (the
// everyday abbreviations have spelled out the capitals before this step).
constexpr std::pair<std::string_view, std::string_view> kCalendarWords[] = {
    {"DL", "dương lịch"}, {"ÂL", "âm lịch"}, {"dương lịch", "dương lịch"}, {"âm lịch", "âm lịch"}};

struct Calendar {
  std::size_t end = 0;  // past the calendar word, in the text after the pair
  std::string_view words;
};

std::optional<Calendar> calendar_after(std::string_view after) {
  const std::size_t pos = util::skip_blanks(after, 0);
  for (const auto& [written, words] : kCalendarWords) {
    if (!after.substr(pos).starts_with(written)) continue;
    std::size_t end = pos + written.size();
    std::size_t next = end;
    if (end < after.size() && util::unicode::is_word_char(decode_next(after, next))) continue;
    return Calendar{end, words};
  }
  return std::nullopt;
}

// A day and month alone in brackets ("(7/3)") in running text: the date of
// what the sentence tells, as news writes it.
bool in_brackets(std::string_view text, const Pair& p) {
  return p.start > 0 && text[p.start - 1] == '(' && p.end < text.size() && text[p.end] == ')';
}

Reading choose_reading(const Pieces& pieces, std::string_view text, const Pair& p) {
  // A calendar word after the pair makes it a date, though "DL" is also
  // the decilitre.
  if (p.separator == "/" && is_valid_date(p.day, p.month) && calendar_after(text.substr(p.end))) return Reading::Date;
  // Two numbers before a unit or a counter noun count something: "7-8
  // tiếng" is a range, "3/4kg" a fraction, whatever the words around them
  // say; both are left for the readers of ranges, units and fractions.
  const std::string_view after = text.substr(p.end);
  if (p.separator == "-" ? unit_or_counter_follows(after) : unit_follows(after)) return Reading::None;
  if (round_the_clock(text, p)) return Reading::Plain;
  const bool valid = is_valid_date(p.day, p.month);
  if (valid && p.separator == "/" && (after_street_word(text, p.start) || after_record_day(text, p.start)))
    return Reading::Street;
  const auto zero_led_pair = [](std::string_view g) { return g.size() == 2 && g[0] == '0'; };
  if (valid && (zero_led_pair(p.day) || zero_led_pair(p.month))) return Reading::Date;
  // A share of what follows ("2/3 chén đường", "1/4 số học sinh"): a date
  // word further off ("vào nồi", "học sinh") says nothing of it.
  const auto numerator = detail::parse_i32(p.day);
  const auto denominator = detail::parse_i32(p.month);
  const bool share = p.separator == "/" && numerator && denominator && *numerator < *denominator &&
                     measured_noun_follows(after);
  // "thứ 2-6" are the days of a week, "xếp thứ 2-3" places: no date.
  if (p.separator == "-" && core::neighbours::trimmed_before_is(text, p.start, kOrdinalWords)) return Reading::None;
  if (valid && p.separator == "/" && in_brackets(text, p) && !measured_noun_follows(text.substr(p.end + 1)))
    return Reading::Date;
  if (valid) {
    if (after_date_lead(text, p.start)) return Reading::Date;
    // A share after "vào" is poured in ("cho vào 1/2 chén đường").
    if (p.separator == "/" && (after_weekday(text, p.start) || (!share && after_due_words(text, p.start))))
      return Reading::Date;
    if (share && core::neighbours::trimmed_before_is(text, p.start, kDayWords)) return Reading::Date;
  }

  const Pieces::Context context = pieces.context(p.start, p.end);
  std::array<std::optional<std::string>, 6> words;
  for (std::size_t i = 0; i < context.size; ++i) words[i] = lookup_form(pieces, context.words[i]);
  const auto any_word = [&](auto&& test) {
    return std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(context.size),
                       [&](const std::optional<std::string>& w) { return w && test(*w); });
  };
  if (valid && !share && any_word([](const std::string& w) { return resources::DATE_KEYWORDS().contains(w); })) {
    return Reading::Date;
  }
  if (any_word([](const std::string& w) { return resources::MATH_KEYWORDS().contains(w); })) return Reading::Fraction;
  if (any_word([](const std::string& w) {
        return std::find(std::begin(kOperators), std::end(kOperators), w) != std::end(kOperators);
      })) {
    return Reading::Fraction;
  }
  if (valid || p.day[0] == '0' || p.month[0] == '0') return Reading::Plain;
  return Reading::None;
}

void append_day_month(std::string& out, const Pair& p) {
  out += day_word(p.day);
  out += " tháng ";
  out += month_word(p.month);
}

bool is_prime_at(std::string_view text, std::size_t pos) {
  const std::string_view rest = text.substr(std::min(pos, text.size()));
  return rest.starts_with('\'') || rest.starts_with("\u2019") || rest.starts_with("\u2032");
}

void append_reading(std::string& out, std::string_view text, const Pair& p, Reading reading) {
  switch (reading) {
    case Reading::Date:
      out += "ngày ";
      append_day_month(out, p);
      return;
    case Reading::Street:
      append_day_month(out, p);
      return;
    case Reading::Fraction:
      out += n2w(p.day);
      out += " trên ";
      out += n2w(p.month);
      return;
    case Reading::Plain:
      out += n2w(p.day);
      out += p.separator == "-" ? " đến " : " trên ";
      // A prime after the range ("3-5'") is read with the second number
      // by the minute reader, which needs its digits.
      if (p.separator == "-" && is_prime_at(text, p.end)) {
        out += p.month;
      } else {
        out += n2w(p.month);
      }
      return;
    case Reading::None:
      out.append(p.day.data(), static_cast<std::size_t>(p.month.data() + p.month.size() - p.day.data()));
      return;
  }
}

// Whether pairs `a` and `b` are two dates joined by a dash ("29/4-3/5"):
// both written with a slash, both valid, nothing but a dash and spaces
// between them.
bool is_date_range(std::string_view text, const Pair& a, const Pair& b) {
  return a.separator == "/" && b.separator == "/" && is_valid_date(a.day, a.month) &&
         is_valid_date(b.day, b.month) && is_lone_dash(text.substr(a.end, b.start - a.end));
}

}  // namespace

std::vector<std::string> get_context_words(std::string_view text, std::size_t start, std::size_t end) {
  start = std::min(start, text.size());
  end = std::clamp(end, start, text.size());
  const Pieces pieces(text);
  const Pieces::Context context = pieces.context(start, end);
  std::vector<std::string> words;
  for (std::size_t i = 0; i < context.size; ++i) words.push_back(util::unicode::to_lower(pieces.at(context.words[i])));
  return words;
}

std::string read_days_months(std::string_view text) {
  if (!may_hold_digits_around(text, "/-")) return std::string(text);
  // The pairs are read from the pass's own input, so the words around a
  // pair are always those before any replacement of this pass.
  std::vector<Pair> pairs;
  RE_DAY_MONTH().for_each(text, [&](const util::Match& m) {
    pairs.push_back({m.start(), m.end(), m.group(1), m.group(2), m.group(3)});
  });
  if (pairs.empty()) return std::string(text);
  const Pieces pieces(text);
  std::string out;
  out.reserve(text.size() + 32 * pairs.size());
  std::size_t copied = 0;
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    const Pair& p = pairs[i];
    out.append(text, copied, p.start - copied);
    copied = p.end;
    const Reading reading = choose_reading(pieces, text, p);
    // Two dates joined by a dash are one range; a pair that no word marks
    // as a date is one when a second date is joined to it.
    if (i + 1 < pairs.size() && (reading == Reading::Date || reading == Reading::Street || reading == Reading::Plain) &&
        is_date_range(text, p, pairs[i + 1])) {
      const Reading both = reading == Reading::Street ? Reading::Street : Reading::Date;
      append_reading(out, text, p, both);
      out += " đến ";
      append_reading(out, text, pairs[++i], both);
      copied = pairs[i].end;
      continue;
    }
    append_reading(out, text, p, reading);
    if (reading == Reading::Date) {
      if (const auto calendar = calendar_after(text.substr(p.end))) {
        out += ' ';
        out += calendar->words;
        copied = p.end + calendar->end;
        continue;
      }
    }
    // A reading never merges with letters glued to the pair ("1-2HP").
    if (reading != Reading::None && p.end < text.size()) {
      std::size_t next = p.end;
      if (util::unicode::is_word_char(decode_next(text, next))) out += ' ';
    }
  }
  out.append(text, copied);
  return out;
}

// ---- Passes 9 to 13: doubled lead words -------------------------------------

namespace {

bool is_number_word(std::string_view word) { return NUM_WORDS().contains(util::unicode::to_lower(word)); }

constexpr std::string_view kMonthWords[] = {"tháng"};

// Whether the piece right before `pos` (past any white space) is "tháng" in
// any case.
bool follows_thang(std::string_view text, std::size_t pos) {
  namespace nb = core::neighbours;
  return nb::before_is(text, pos, kMonthWords, {.word = nb::Word::kToken, .gap = nb::Gap::kWhiteSpace});
}

std::string dedup(std::string_view text, const util::Regex& re, std::string_view lead, bool keep_after_thang) {
  return re.replace_all(text, [&](const util::Match& m, std::string& out) {
    const std::string_view word = m.group(1);
    if (!is_number_word(word) || (keep_after_thang && follows_thang(m.subject(), m.start()))) {
      out += m.group();
      return;
    }
    out += lead;
    out += ' ';
    out += word;
  });
}

}  // namespace

std::string dedup_lead(std::string_view text, const util::Regex& re, std::string_view lead) {
  return dedup(text, re, lead, false);
}

// Each doubled lead needs its two words in the text, in any case: most texts
// hold neither twice, and are left without a search.
std::string dedup_ngay(std::string_view text) {
  if (count_any_case(text, "ngày", 2) < 2) return std::string(text);
  return dedup_lead(text, RE_REDUNDANT_NGAY(), "ngày");
}

std::string dedup_thang(std::string_view text) {
  if (count_any_case(text, "tháng", 2) < 2) return std::string(text);
  return dedup_lead(text, RE_REDUNDANT_THANG(), "tháng");
}

// The dates of May are written "tháng năm năm <year>": the second "năm" is
// the year label, not a doubled one, and stays.
std::string dedup_year_label(std::string_view text) {
  if (count_any_case(text, "năm", 2) < 2) return std::string(text);
  return dedup(text, RE_REDUNDANT_NAM(), "năm", true);
}

std::string dedup_hom_ngay(std::string_view text) {
  if (count_any_case(text, "hôm", 1) == 0 || count_any_case(text, "ngày", 1) == 0) return std::string(text);
  return dedup_lead(text, RE_REDUNDANT_HOM_NGAY(), "hôm");
}

std::string dedup_mung_ngay(std::string_view text) {
  if ((count_any_case(text, "mùng", 1) == 0 && count_any_case(text, "mồng", 1) == 0) ||
      count_any_case(text, "ngày", 1) == 0) {
    return std::string(text);
  }
  return RE_REDUNDANT_MUNG_NGAY().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view word = m.group(2);
    if (!is_number_word(word)) {
      out += m.group();
      return;
    }
    out += m.group(1);
    out += ' ';
    out += word;
  });
}

}  // namespace lang::vi::datestime
