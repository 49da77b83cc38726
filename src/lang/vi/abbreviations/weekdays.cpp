#include "lang/vi/abbreviations/weekdays.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/sentences.hpp"
#include "core/weekdays.hpp"
#include "lang/vi/text/text.hpp"
#include "util/unicode.hpp"

namespace lang::vi::abbreviations {

// Each pattern meets a white space run from one start only (after its lead
// word or weekday name), so the passes are linear as written.

const util::Regex& RE_WEEKDAY_LEAD() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(sáng|trưa|chiều|tối|đêm|hôm|ngày|từ|đến|tới|vào|mỗi|hằng|nghỉ)\s+(?:T([2-7])|CN)\b)");
  return re;
}

const util::Regex& RE_WEEKDAY_CHAIN() {
  static const util::Forever<util::Regex> re(R"((thứ (?:hai|ba|tư|năm|sáu|bảy))(\s*(?:,|và|-|–|đến|tới)\s*)(?:T([2-7])|CN)\b)");
  return re;
}

namespace {

// T2 to T7, by the digit after the T.
constexpr std::string_view kWeekdayNames[] = {"thứ hai", "thứ ba", "thứ tư", "thứ năm", "thứ sáu", "thứ bảy"};
constexpr std::string_view kSunday = "chủ nhật";

// The name of the day whose digit is group `g` of `m`; Sunday when the
// match took the CN alternative.
std::string_view weekday_name(const util::Match& m, std::size_t g) {
  if (!m.matched(g)) return kSunday;
  return kWeekdayNames[m.group(g).front() - '2'];
}

// Words before which "T2-T5" names towers or floors, not days.
constexpr std::string_view kBuildingWords[] = {"tòa", "toà", "tầng", "block", "lô", "dãy", "khu", "phòng"};

// Whether the word before byte `at` of `text`, past blanks, is one of
// kBuildingWords, in either case.
bool after_building_word(std::string_view text, std::size_t at) {
  return core::neighbours::before_is(text, at, kBuildingWords, {.word = core::neighbours::Word::kToken});
}

// "T3" and "T4" are thyroid hormones in a sentence of a test's results.
constexpr std::string_view kThyroidWords[] = {"tsh", "ft3", "ft4", "tuyến giáp", "nmol", "pmol", "hormone", "xét nghiệm"};

constexpr core::WeekdayAbbrev kShortDays[] = {
    {"T2", "thứ hai", 1}, {"T3", "thứ ba", 2}, {"T4", "thứ tư", 3}, {"T5", "thứ năm", 4},
    {"T6", "thứ sáu", 5}, {"T7", "thứ bảy", 6}, {"CN", "chủ nhật", 7},
};

constexpr std::string_view kJoiners[] = {"và", "đến", "tới", "hoặc"};

// Beside these a lone "T7" is a day of a timetable ("T7 nghỉ", "làm việc
// T7"), or a day counted from this week ("CN này", "T5 tới", "T3 tuần
// sau", "CN hằng tuần").
constexpr std::string_view kScheduleWords[] = {
    "làm việc", "mở cửa", "đóng cửa", "nghỉ", "trực", "họp", "lịch", "lúc", "khai giảng", "tan",
    "này", "tới", "tuần này", "tuần sau", "tuần tới", "tuần trước", "hàng tuần", "hằng tuần", "vừa rồi", "vừa qua",
};

constexpr core::WeekdayWords kWeekdayWords = {
    .days = kShortDays,
    .dot = core::WeekdayWords::Dot::kNone,
    .to = "đến",
    .joiners = kJoiners,
    .schedule_words = kScheduleWords,
    .not_after = kBuildingWords,
    .not_in_sentence = kThyroidWords,
    .clock_marks = "h:",
    .day_after_clock = true,
};

// A list of a written-out weekday and six more days reaches a whole week.
constexpr int kMaxChainPasses = 6;

}  // namespace

const util::Regex& kWeekdayDigitChain() {
  static const util::Forever<util::Regex> re(R"(([Tt]hứ[ \t]*+[2-7])(\s*(?:,|và|-|–|—|đến|tới)\s*)(?:T([2-7])|CN)\b)");
  return re;
}

const util::Regex& kWeekdayRange() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(thứ[ \t]++(?:hai|ba|tư|năm|sáu|bảy|[2-7])|chủ[ \t]++nhật)[ \t]*+[-–—][ \t]*+(?=(?:thứ[ \t]++(?:hai|ba|tư|năm|sáu|bảy|[2-7])|chủ[ \t]++nhật)\b))");
  return re;
}

const util::Regex& kWeekdayBareRange() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}\-\x{2013}\x{2014}/.])T([2-7])[ \t]*+[-\x{2013}\x{2014}][ \t]*+(?:T([2-7])|CN)(?![\p{L}\p{N}]|[-\x{2013}\x{2014}/.]\w))");
  return re;
}

// A weekday written short right before "ngày" or a day and month ("T3
// ngày 8/10", "CN 12/10").
const util::Regex& kWeekdayBeforeDate() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}\-\x{2013}/.])(?:T([2-7])|CN)(?=[ \t]++(?:[Nn]gày(?![\p{L}\p{M}])|\d{1,2}[/.]\d{1,2}(?!\d))))");
  return re;
}

// A weekday written short that starts a list of them ("T7, CN", "T2, T4
// và T6"); the further items are read by the chain after a name.
const util::Regex& kWeekdayList() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}\-\x{2013}/.,&])(?<!,[ \t])(?<!và[ \t])(?<!&[ \t])T([2-7])(?=[ \t]*+(?:,|và|&)[ \t]*+(?:T[2-7]|CN)(?![\p{L}\p{N}])))");
  return re;
}

// A weekday written short alone in brackets, after what happens that day
// ("Văn (T2), Toán (T3)").
const util::Regex& kWeekdayInBrackets() {
  static const util::Forever<util::Regex> re(R"((?<=\()T([2-7])(?=\)))");
  return re;
}

namespace {

// Each weekday `re` finds read by its name, but where the sentence is about
// thyroid tests.
std::string read_short_weekdays(const std::string& text, const util::Regex& re) {
  core::SentenceContext context(text);
  static constexpr core::WordSet kThyroid{kThyroidWords};
  return re.replace_all(text, [&](const util::Match& m, std::string& out) {
    if (context.holds(m.start(), kThyroid)) {
      out += m.group();
      return;
    }
    out += weekday_name(m, 1);
  });
}

}  // namespace

std::string expand_weekday_abbr(std::string_view text) {
  if (text.find('T') == std::string_view::npos && text.find("CN") == std::string_view::npos) {
    return std::string(text);
  }
  // Every match then ends in "T" and a digit from 2 to 7, or "CN", in any case.
  const auto weekday_code = [](std::string_view t) {
    for (size_t i = 0; i + 1 < t.size(); ++i) {
      const char a = static_cast<char>(t[i] | 0x20), b = t[i + 1];
      if ((a == 't' && b >= '2' && b <= '7') || (a == 'c' && (b | 0x20) == 'n')) return true;
    }
    return false;
  };
  if (!weekday_code(text)) return std::string(text);
  std::string current = RE_WEEKDAY_LEAD().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.group(1);
    out += ' ';
    out += weekday_name(m, 2);
  });
  current = read_short_weekdays(read_short_weekdays(current, kWeekdayBeforeDate()), kWeekdayList());
  if (current.find("(T") != std::string::npos) current = read_short_weekdays(current, kWeekdayInBrackets());
  // A list that begins with a weekday written with its digit ("thứ 2 – CN")
  // goes on like one written out; "thứ" and "Thứ" end in "hứ".
  if (current.find("hứ") != std::string::npos) {
    current = kWeekdayDigitChain().replace_all(current, [](const util::Match& m, std::string& out) {
      out += m.group(1);
      out += m.group(2);
      out += weekday_name(m, 3);
    });
  }
  // With no lead word, a dash between two days still makes a range
  // ("mở cửa T2-T7"), when the second comes later in the week.
  const std::string_view before_bare = current;
  current = kWeekdayBareRange().replace_all(before_bare, [&](const util::Match& m, std::string& out) {
    if ((m.matched(2) && m.group(2) <= m.group(1)) || after_building_word(before_bare, m.start())) {
      out += m.group();
      return;
    }
    out += weekday_name(m, 1);
    out += " - ";
    out += weekday_name(m, 2);
  });
  // A name written by one pass starts the next match only in the next pass.
  for (int pass = 0; pass < kMaxChainPasses; ++pass) {
    bool changed = false;
    std::string next = RE_WEEKDAY_CHAIN().replace_all(current, [&](const util::Match& m, std::string& out) {
      out += m.group(1);
      out += m.group(2);
      out += weekday_name(m, 3);
      changed = true;
    });
    if (!changed) break;
    current = std::move(next);
  }
  return current;
}

std::string read_weekday_ranges(std::string_view text) {
  // "thứ" and "chủ" in any case end in "hứ" or "hủ".
  const bool weekday = text.find("hứ") != std::string_view::npos || text.find("HỨ") != std::string_view::npos ||
                       text.find("hủ") != std::string_view::npos || text.find("HỦ") != std::string_view::npos;
  if (!weekday || !has_dash_or_minus(text)) return std::string(text);
  return kWeekdayRange().replace_all(text, "$1 đến ");
}

std::string expand_weekdays(std::string_view text) {
  // Then what no lead word announced: a day beside a clock time or a
  // schedule word ("T7 8h-12h", "19h T7 này"), and a list that goes on
  // past the six items of the chain.
  return core::weekdays::read(read_weekday_ranges(expand_weekday_abbr(text)), kWeekdayWords);
}

}  // namespace lang::vi::abbreviations
