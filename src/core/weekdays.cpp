#include "core/weekdays.hpp"

#include <cstddef>
#include <optional>
#include <vector>

#include "core/neighbours.hpp"
#include "core/sentences.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::weekdays {
namespace {

namespace nb = core::neighbours;
namespace uc = util::unicode;

struct Day {
  std::size_t start;
  std::size_t end;  // past the dot, where one is written
  std::size_t index;
  bool dotted;
};

char32_t char_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  return uc::decode_next(text, pos);
}

char32_t char_before(std::string_view text, std::size_t pos) {
  if (pos == 0) return 0;
  return uc::decode_prev(text, pos);
}

bool is_apostrophe(char32_t c) { return c == U'\'' || c == U'\u2019'; }

// The character after the one at `pos`.
char32_t second_char_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return 0;
  uc::decode_next(text, pos);
  return char_at(text, pos);
}

std::size_t joiner_end(std::string_view text, std::size_t pos, const WeekdayWords& w);

// A day written at `pos` that no letter or digit continues, but for a
// joiner or a schedule word: "Jum'at" and "จ.เชียงใหม่" are words of
// their own.
std::optional<Day> day_at(std::string_view text, std::size_t pos, const WeekdayWords& w) {
  for (std::size_t i = 0; i < w.days.size(); ++i) {
    const std::string_view written = w.days[i].written;
    if (text.compare(pos, written.size(), written) != 0) continue;
    std::size_t end = pos + written.size();
    const bool dotted = end < text.size() && text[end] == '.';
    if (w.dot == WeekdayWords::Dot::kRequired && !dotted) continue;
    if (dotted && w.dot != WeekdayWords::Dot::kNone) ++end;
    const char32_t next = char_at(text, end);
    // A script without spaces glues the joiner of a list, or a schedule
    // word, to its days ("ทุกจ.และศ.", "พฤ.เวลา 17.00").
    if (uc::is_word_char(next) &&
        !(w.glued_script && (joiner_end(text, end, w) > end ||
                             nb::starts_with_any(text, end, w.schedule_words, nb::Gap::kNone))))
      continue;
    if (is_apostrophe(next) && uc::is_word_char(second_char_at(text, end))) continue;
    if (w.dot == WeekdayWords::Dot::kNone && next == U'.' && uc::is_word_char(second_char_at(text, end))) continue;
    return Day{pos, end, i, dotted && w.dot != WeekdayWords::Dot::kNone};
  }
  return std::nullopt;
}

// Whether a run may start at `pos`: no letter, digit or mark of a code
// ("A-T2", "ก.พ.", "v/T3") touches it, but for a schedule word glued to it
// in a script written without spaces.
bool may_start(std::string_view text, std::size_t pos, const WeekdayWords& w) {
  const char32_t c = char_before(text, pos);
  if (c == 0) return true;
  if (uc::is_word_char(c)) return w.glued_script && nb::ends_with_any(text, pos, w.schedule_words, nb::Gap::kNone);
  return !(c == U'.' || c == U'/' || c == U'_' || c == U'@' || c == U'#' || util::is_dash(c) || is_apostrophe(c));
}

// The end of the joiner written at `pos`, or `pos` where none is.
std::size_t joiner_end(std::string_view text, std::size_t pos, const WeekdayWords& w) {
  for (const std::string_view joiner : w.joiners) {
    if (text.compare(pos, joiner.size(), joiner) != 0) continue;
    const std::size_t end = pos + joiner.size();
    if (!w.glued_script && uc::is_word_char(char_at(text, end))) continue;
    return end;
  }
  return pos;
}

// The value of one or two ASCII digits, or -1.
int two_digit_value(std::string_view digits) {
  if (digits.empty() || digits.size() > 2) return -1;
  int value = 0;
  for (const char c : digits) {
    if (!util::is_ascii_digit(c)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// A clock time as one token: "8h", "19h30", "08.00", "16:00", with an hour
// and minutes a clock shows. A range ("8h-12h") ends in one.
bool is_clock(std::string_view token, const WeekdayWords& w) {
  if (const std::size_t dash = token.find_last_of('-'); dash != std::string_view::npos) token.remove_prefix(dash + 1);
  const std::size_t mark = token.find_first_not_of("0123456789");
  if (mark == std::string_view::npos || w.clock_marks.find(token[mark]) == std::string_view::npos) return false;
  const int hour = two_digit_value(token.substr(0, mark));
  if (hour < 0 || hour > 24) return false;
  // "8.38" is as often a decimal: a dotted time writes its hour in two
  // digits ("08.00", "17.30").
  if (token[mark] == '.' && mark != 2) return false;
  const std::string_view minutes = token.substr(mark + 1);
  if (minutes.empty()) return token[mark] == 'h';
  const int minute = two_digit_value(minutes);
  return minutes.size() == 2 && minute >= 0 && minute < 60;
}

// Whether a clock time starts at `pos`.
bool clock_at(std::string_view text, std::size_t pos, const WeekdayWords& w) {
  std::size_t end = pos;
  while (end < text.size() && end - pos < 5 &&
         (util::is_ascii_digit(text[end]) || w.clock_marks.find(text[end]) != std::string_view::npos)) {
    ++end;
  }
  if (end < text.size() && (util::is_ascii_digit(text[end]) || util::is_ascii_letter(text[end]))) return false;
  std::string_view token = text.substr(pos, end - pos);
  if (token.ends_with('.')) token.remove_suffix(1);  // the end of its sentence
  return is_clock(token, w);
}

// Whether a day written out in full stands before `pos`, past a comma or a
// joiner: the list goes on ("วันอังคาร และ พฤ.", "Senin dan Kam").
bool after_named_day(std::string_view text, std::size_t pos, const WeekdayWords& w) {
  const std::size_t end = util::skip_blanks_back(text, pos);
  std::size_t joined = end;
  if (end > 0 && text[end - 1] == ',') {
    joined = end - 1;
  } else {
    for (const std::string_view joiner : w.joiners) {
      if (!text.substr(0, end).ends_with(joiner)) continue;
      if (!w.glued_script && nb::word_char_before(text, end - joiner.size())) continue;
      joined = end - joiner.size();
      break;
    }
  }
  if (joined == end) return false;
  const std::string_view before = text.substr(0, util::skip_blanks_back(text, joined));
  for (const WeekdayAbbrev& day : w.days) {
    if (before.ends_with(day.name)) return true;
  }
  return false;
}

// Whether a date starts at `pos`: a day and a month ("10 Mei") or a day
// and a month number ("12/6", "12.6"), each a value a calendar has.
bool date_at(std::string_view text, std::size_t pos, const WeekdayWords& w) {
  std::size_t end = pos;
  while (end < text.size() && end - pos < 3 && util::is_ascii_digit(text[end])) ++end;
  const int day = two_digit_value(text.substr(pos, end - pos));
  if (day < 1 || day > 31) return false;
  if (end < text.size() && (text[end] == '/' || text[end] == '.')) {
    std::size_t month_end = end + 1;
    while (month_end < text.size() && month_end - end <= 3 && util::is_ascii_digit(text[month_end])) ++month_end;
    const int month = two_digit_value(text.substr(end + 1, month_end - end - 1));
    return month >= 1 && month <= 12;
  }
  return !w.months.empty() && nb::after_is(text, end, w.months);
}

// Whether a lone day is one: beside a schedule word, before a clock time
// or a date (after a clock where the language writes it so), before a word
// that says which week's, or after a day written out.
bool lone_day_is_cued(std::string_view text, const Day& day, const WeekdayWords& w) {
  if (after_named_day(text, day.start, w)) return true;
  const nb::Look look{.word = nb::Word::kLetters, .gap = nb::Gap::kBlanks, .marks = ":"};
  if (w.glued_script) {
    if (nb::ends_with_any(text, day.start, w.schedule_words, nb::Gap::kLineSpace) ||
        nb::starts_with_any(text, day.end, w.schedule_words, nb::Gap::kLineSpace))
      return true;
  } else if (nb::before_is(text, day.start, w.schedule_words, look) ||
             nb::after_is(text, day.end, w.schedule_words, look)) {
    return true;
  }
  std::size_t after = util::skip_blanks(text, day.end);
  // Spaced from it: a word glued to "จ." is the name it abbreviates.
  if (after > day.end && nb::starts_with_any(text, after, w.after_words, nb::Gap::kNone)) return true;
  if (after < text.size() && (text[after] == ':' || text[after] == ',')) after = util::skip_blanks(text, after + 1);
  if (clock_at(text, after, w) || date_at(text, after, w)) return true;
  return w.day_after_clock && is_clock(nb::trimmed_word_before(text, day.start, 12), w);
}

// Whether a lone day heads an item of a list, as a label: at the start of
// the text, of a line or of a clause, with a colon, a dash or an opening
// bracket after it and a word that is no number past that ("T3 – anh Nam,
// T5 – chị Lan", "Sen: piket Budi; Rab: piket Ani", "Sen (Andi), Rab
// (Budi)"). Two such items in one sentence, or on
// lines that follow each other, are a timetable.
bool heads_an_item(std::string_view text, const Day& day) {
  const std::size_t before = util::skip_blanks_back(text, day.start);
  if (before > 0) {
    const char c = text[before - 1];
    if (c != '\n' && c != ',' && c != ';' && c != ':' && c != '(') return false;
  }
  std::size_t after = util::skip_blanks(text, day.end);
  if (after >= text.size()) return false;
  if (text[after] == ':' || text[after] == '(') {
    ++after;
  } else if (util::is_dash(char_at(text, after))) {
    uc::decode_next(text, after);
  } else {
    return false;
  }
  after = util::skip_blanks(text, after);
  const char32_t next = char_at(text, after);
  return uc::is_word_char(next) && !uc::is_decimal_digit(next);
}

// Whether the item whose day ends at `from` and the one whose day starts
// at `to` are of one list: no
// full stop, question or exclamation mark between them, and at most one
// line break. A timetable writes an item a line.
bool same_list(std::string_view text, std::size_t from, std::size_t to) {
  int lines = 0;
  for (std::size_t i = from; i < to; ++i) {
    const char c = text[i];
    if (c == '!' || c == '?' || (c == '.' && (i + 1 >= to || !util::is_ascii_digit(text[i + 1])))) return false;
    if (c == '\n' && ++lines > 1) return false;
  }
  return true;
}

// Whether the dot after the last day also ends its sentence: the text ends
// there, or a line or a capital follows.
bool ends_sentence(std::string_view text, std::size_t end) {
  const std::size_t next = util::skip_blanks(text, end);
  return next >= text.size() || text[next] == '\n' || text[next] == '\r' || util::is_ascii_upper(text[next]);
}

}  // namespace

std::string read(std::string_view text, const WeekdayWords& w) {
  std::string out;
  std::size_t copied = 0;
  std::vector<Day> run;
  std::vector<bool> dashed;  // whether a dash stands before run[i]
  std::optional<SentenceContext> context;
  const WordSet other_meaning{w.not_in_sentence};
  // Where the latest day that heads an item ends, and the first such day
  // of its list while it is the only one.
  std::size_t label_end = std::string_view::npos;
  Day pending_item{std::string_view::npos, 0, 0, false};
  // A day's name, set apart from the words around it where they touch.
  const auto write_name = [&](const Day& day) {
    if (w.glued_script) out += ' ';
    out += w.days[day.index].name;
    if (w.glued_script) out += ' ';
  };
  for (std::size_t pos = 0; pos < text.size();) {
    std::optional<Day> first = day_at(text, pos, w);
    if (!first || !may_start(text, pos, w)) {
      ++pos;
      continue;
    }
    run.assign(1, *first);
    dashed.assign(1, false);
    for (;;) {
      const std::size_t gap = util::skip_blanks(text, run.back().end);
      std::size_t next = gap;
      bool dash = false;
      if (next < text.size() && (text[next] == ',' || text[next] == ';' || text[next] == '/' || text[next] == '&')) {
        ++next;
      } else if (const char32_t c = char_at(text, next); util::is_dash(c)) {
        dash = true;
        uc::decode_next(text, next);
      } else {
        next = joiner_end(text, next, w);
      }
      if (next == run.back().end) break;  // nothing between: not a list
      const std::optional<Day> day = day_at(text, util::skip_blanks(text, next), w);
      if (!day) break;
      // A range runs forward through the week, or from a Sunday that
      // starts it: "T7-T2" is a code.
      const WeekdayAbbrev& from = w.days[run.back().index];
      if (dash && w.days[day->index].day <= from.day && from.day != 7) break;
      run.push_back(*day);
      dashed.push_back(dash);
    }
    const std::size_t start = run.front().start;
    const std::size_t end = run.back().end;
    pos = end;
    // Inside a longer code ("T2-T7-A", "Sen/Rab/2").
    const char32_t after = char_at(text, end);
    if ((util::is_dash(after) || after == U'/' || after == U'.') && uc::is_word_char(second_char_at(text, end)))
      continue;
    if (nb::trimmed_before_is(text, start, w.not_after)) continue;
    const bool item = run.size() == 1 && heads_an_item(text, run.front());
    if (run.size() == 1 && !lone_day_is_cued(text, run.front(), w) && !item) continue;
    if (!w.not_in_sentence.empty()) {
      if (!context) context.emplace(text);
      if (context->holds(start, other_meaning)) continue;
    }
    if (item) {
      const bool cued = lone_day_is_cued(text, run.front(), w);
      const bool listed = label_end != std::string_view::npos && same_list(text, label_end, start);
      label_end = end;
      if (!cued && !listed) {
        // Read once a second item of the same list shows the list.
        pending_item = run.front();
        continue;
      }
      if (listed && pending_item.start != std::string_view::npos) {
        out.append(text, copied, pending_item.start - copied);
        write_name(pending_item);
        copied = pending_item.end;
      }
      pending_item.start = std::string_view::npos;
    }
    out.append(text, copied, start - copied);
    for (std::size_t i = 0; i < run.size(); ++i) {
      if (i > 0) {
        if (dashed[i]) {
          out += ' ';
          out += w.to;
          out += ' ';
        } else if (const std::string_view between = text.substr(run[i - 1].end, run[i].start - run[i - 1].end);
                   !w.slash.empty() && between.find('/') != std::string_view::npos) {
          out += w.slash;
        } else {
          out += between;
        }
      }
      write_name(run[i]);
    }
    if (run.back().dotted && w.dot_ends_sentence && ends_sentence(text, end)) out += '.';
    copied = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace core::weekdays
