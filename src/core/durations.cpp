#include "core/durations.hpp"

#include <cstddef>
#include <optional>

#include "core/neighbours.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace core::durations {
namespace {

namespace uc = util::unicode;
using detail::format_to;

// One to three digits, then one or two fields of two digits below 60,
// perhaps a decimal part of the last. A digit, letter, colon or slash
// right before it, or a word character, a further colon or a second
// decimal part right after it, makes it part of something else ("3:16a",
// "1:2:3:4", "1:00.78.9").
const util::Regex& kColonTime() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w.,:/])([0-9]{1,3}+):([0-5][0-9])(?::([0-5][0-9]))?+(?:[.,]([0-9]{1,3}+))?+(?![\w:]|[.,][0-9]))");
  return re;
}

// How far back in its clause a length word may stand ("thời lượng của
// video này là 3:45").
constexpr size_t kLengthWordReach = 64;

// The largest hour of a day, in a time with its seconds.
constexpr unsigned kLastHour = 23;

enum class Kind : unsigned char { kNone, kLength, kClock };

unsigned value_of(std::string_view digits) {
  unsigned value = 0;
  for (const char c : digits) value = value * 10 + static_cast<unsigned>(c - '0');
  return value;
}

std::string_view without_leading_zeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}

bool letter_at(std::string_view text, size_t pos) {
  if (pos >= text.size()) return false;
  return uc::is_letter_or_mark(uc::decode_next(text, pos));
}

// Whether `word` (lower case) is written at `pos` in any case.
bool word_at(std::string_view text, size_t pos, std::string_view word) {
  if (word.empty() || pos + word.size() > text.size()) return false;
  return uc::to_lower(text.substr(pos, word.size())) == word;
}

// The end of the word of `words` that starts after the spaces at `pos`;
// nothing when none does. Unless words are glued, no letter may continue it.
std::optional<size_t> unit_after(std::string_view text, size_t pos, std::span<const std::string_view> words,
                                 bool glued) {
  pos = neighbours::skip_gap(text, pos, {.gap = neighbours::Gap::kLineSpace});
  std::optional<size_t> end;
  for (const std::string_view w : words) {
    if (!word_at(text, pos, w) || (!glued && letter_at(text, pos + w.size()))) continue;
    if (!end || pos + w.size() > *end) end = pos + w.size();
  }
  return end;
}

struct Reading {
  Kind kind = Kind::kNone;
  // Whether the first field counts hours; otherwise minutes.
  bool hours_first = false;
  // Where the reading ends: after a unit word it reads too.
  size_t end = 0;
  bool lead_said = false;
};

// Whether a dash joins the figures to a number on either side: a range of
// times, the clock readers'.
bool in_range(std::string_view text, size_t start, size_t end) {
  size_t after = util::skip_blanks(text, end);
  if (after < text.size() && util::is_dash(uc::decode_next(text, after))) {
    after = util::skip_blanks(text, after);
    if (after < text.size() && util::is_ascii_digit(text[after])) return true;
  }
  size_t before = util::skip_blanks_back(text, start);
  if (before == 0 || !util::is_dash(uc::decode_prev(text, before))) return false;
  before = util::skip_blanks_back(text, before);
  return before > 0 && util::is_ascii_digit(text[before - 1]);
}

Reading decide(std::string_view text, const util::Match& m, const DurationWords& w) {
  const bool seconds = m.matched(3);
  if (in_range(text, m.start(), m.end())) return {.kind = Kind::kNone, .end = m.end()};
  // No clock shows a part of a second: only "o'clock" or a part of the day
  // after the figures makes them a time.
  if (m.matched(4)) {
    if (unit_after(text, m.end(), w.clock_units, w.glued) || unit_after(text, m.end(), w.day_words, w.glued))
      return {.kind = Kind::kNone, .end = m.end()};
    // Three digits after the mark may be a group of thousands ("tỷ lệ
    // 1:25.000"): milliseconds only after a length word.
    if (m.group(4).size() == 3 && !neighbours::cue_before(text, m.start(), w.length_words, w.glued) &&
        !neighbours::cue_in_clause(text, m.start(), w.length_words, kLengthWordReach, w.glued))
      return {.kind = Kind::kNone, .end = m.end()};
    // A unit after them names the first field ("1:02:03.5 ชั่วโมง") or
    // repeats the last ("0:58.21 วินาที"): it is read as part of the length.
    Reading r{.kind = Kind::kLength, .hours_first = seconds, .end = m.end()};
    const std::span<const std::string_view> first_units = seconds ? w.hour_units : w.minute_units;
    if (const auto end = unit_after(text, m.end(), first_units, w.glued)) r.end = *end;
    const std::string_view last_unit[] = {w.seconds};
    if (const auto end = unit_after(text, m.end(), last_unit, w.glued)) r.end = *end;
    if (!seconds && unit_after(text, m.end(), w.hour_units, w.glued)) r.kind = Kind::kNone;
    return r;
  }
  Reading r{.kind = Kind::kNone, .hours_first = seconds, .end = m.end()};
  if (const auto end = unit_after(text, m.end(), w.hour_units, w.glued)) {
    return {.kind = Kind::kLength, .hours_first = true, .end = *end};
  }
  if (!seconds) {
    if (const auto end = unit_after(text, m.end(), w.minute_units, w.glued)) {
      return {.kind = Kind::kLength, .hours_first = false, .end = *end};
    }
  }
  // A unit after the figures says most; then a length word right before
  // them, a part of the day after them, a clock word right before them.
  if (const auto end = unit_after(text, m.end(), w.clock_units, w.glued)) {
    r.kind = Kind::kClock;
    r.end = *end;
  } else if (neighbours::cue_before(text, m.start(), w.length_words, w.glued) ||
             neighbours::cue_before(text, m.start(), w.length_leads, w.glued)) {
    r.kind = Kind::kLength;
    return r;
  } else if (unit_after(text, m.end(), w.day_words, w.glued)) {
    r.kind = Kind::kClock;
  }
  if (neighbours::cue_before(text, m.start(), w.clock_words, w.glued)) {
    if (r.kind == Kind::kNone) r.kind = Kind::kClock;
    r.lead_said = neighbours::cue_before(text, m.start(), w.clock_leads, w.glued);
  }
  if (r.kind != Kind::kNone) return r;
  if (neighbours::cue_in_clause(text, m.start(), w.length_words, kLengthWordReach, w.glued)) {
    r.kind = Kind::kLength;
    return r;
  }
  // An hour of a lone zero is the minutes of a length ("0:37"); an hour
  // of zero, past the day's last or of one digit beside its seconds is a
  // length too ("00:01:23" of a video, "1:02:03"); a two-digit hour of the
  // day beside its seconds is the time of an event ("14:30:15").
  const std::string_view first = m.group(1);
  if (first == "0" || (seconds && value_of(first) == 0)) {
    r.kind = Kind::kLength;
  } else if (seconds) {
    r.kind = first.size() == 1 || value_of(first) > kLastHour ? Kind::kLength : Kind::kClock;
  }
  return r;
}

void write_length(std::string& out, const util::Match& m, bool hours_first, const DurationWords& w, ReadFn n2w) {
  struct Part {
    std::string_view digits;
    std::string_view unit;
  };
  Part parts[3];
  size_t count = 0;
  if (m.matched(3)) {
    parts[count++] = {m.group(1), w.hours};
    parts[count++] = {m.group(2), w.minutes};
    parts[count++] = {m.group(3), w.seconds};
  } else {
    parts[count++] = {m.group(1), hours_first ? w.hours : w.minutes};
    parts[count++] = {m.group(2), hours_first ? w.minutes : w.seconds};
  }
  for (size_t i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    if (last && m.matched(4)) {
      const std::string seconds = w.decimal(without_leading_zeros(parts[i].digits), m.group(4));
      format_to(out, out.empty() ? "{} {}" : " {} {}", {seconds, parts[i].unit});
      continue;
    }
    if (value_of(parts[i].digits) == 0) continue;
    format_to(out, out.empty() ? "{} {}" : " {} {}", {n2w(without_leading_zeros(parts[i].digits)), parts[i].unit});
  }
  // A length of nothing is said in its smallest unit.
  if (out.empty()) format_to(out, "{} {}", {n2w("0"), parts[count - 1].unit});
}

}  // namespace

void read_in_place(std::string& text, const DurationWords& words, ReadFn n2w) {
  if (text.find(':') == std::string::npos) return;
  std::string out;
  size_t copied = 0;
  kColonTime().for_each(text, [&](const util::Match& m) {
    if (m.start() < copied) return;
    if (m.matched(4) && words.decimal == nullptr) return;
    const Reading r = decide(text, m, words);
    std::string reading;
    if (r.kind == Kind::kLength) {
      write_length(reading, m, r.hours_first, words, n2w);
    } else if (r.kind == Kind::kClock && m.matched(3) && words.clock != nullptr &&
               value_of(m.group(1)) <= kLastHour) {
      reading = words.clock(m.group(1), m.group(2), m.group(3), r.lead_said);
    } else {
      return;
    }
    if (out.empty()) out.reserve(text.size() + text.size() / 8);
    out.append(text, copied, m.start() - copied);
    out += reading;
    copied = r.end;
  });
  if (copied == 0) return;
  out.append(text, copied);
  text = std::move(out);
}

std::string read(std::string_view text, const DurationWords& words, ReadFn n2w) {
  std::string out(text);
  read_in_place(out, words, n2w);
  return out;
}

}  // namespace core::durations
