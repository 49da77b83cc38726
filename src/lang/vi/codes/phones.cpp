#include "lang/vi/codes/phones.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/neighbours.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

namespace {

// Refuses a start right after a group of one to three digits and one
// horizontal white space character: that is a number grouped by spaces
// (1 000 000 000), which the number reader reads whole, not the head of a
// telephone number.
std::string not_after_digit_group() {
  const std::string h(kHorizontalSpace);
  return R"((?<!(?<!\d)\d)" + h + R"()(?<!(?<!\d)\d\d)" + h + R"()(?<!(?<!\d)\d\d\d)" + h + ")";
}

// The pieces of `text` between the characters for which `is_separator`
// holds, each read digit by digit, joined by ", ". Empty pieces are kept
// unless `drop_empty`.
template <class Separator>
void append_digit_groups(std::string& out, std::string_view text, Separator is_separator, bool drop_empty) {
  bool first = true;
  size_t pos = 0, start = 0;
  const auto piece = [&](size_t end) {
    if (drop_empty && end == start) return;
    if (!first) out += ", ";
    out += num2vi::n2w_single(text.substr(start, end - start));
    first = false;
  };
  while (pos < text.size()) {
    const size_t at = pos;
    if (is_separator(uc::decode_next(text, pos))) {
      piece(at);
      start = pos;
    }
  }
  piece(text.size());
}

}  // namespace

// Each iteration after the first is taken only when a boundary or another
// dash and digit follows it. That is exactly where the quoted form
// \b\d+(?:[\u2013\-\u2014]\d+){2,}\b can end, so the repetition never gives
// an iteration back: the engine's stack stays flat on a long run.
const util::Regex& RE_NUMERIC_DASH_GROUPS() {
  static const util::Forever<util::Regex> re(
      R"(\b\d++(?:[\u2013\-\u2014]\d++(?=[\u2013\-\u2014]\d|\b)){2,}+\b)");
  return re;
}

const util::Regex& RE_LANDLINE() {
  static const util::Forever<util::Regex> re(R"((?<![\d.,])(?:(?=[(+]))" + std::string("|") + not_after_digit_group() +
                              R"()\(?(?:\+84\s?|0)\d{1,3}\)?\s\d{3,4}\s\d{3,4}(?!\d))");
  return re;
}

const util::Regex& RE_PHONE_SPACE() {
  static const util::Forever<util::Regex> re(not_after_digit_group() + R"(\b0\d{2,3}(?:\s\d{3}){2}\b)");
  return re;
}

const util::Regex& RE_HOTLINE() {
  static const util::Forever<util::Regex> re(R"(\b(1800|1900)[\s.\-–—]?(\d{3,6})\b)");
  return re;
}

// The second separator must be the first one again: "1900 545.413" is no
// one number.
const util::Regex& kHotlineGroups() {
  static const util::Forever<util::Regex> re(
      R"(\b(1800|1900)([ \t.\-\x{2013}])(\d{3})\2(\d{3})(?!\d|[.,]\d))");
  return re;
}

const util::Regex& kNumberTail() {
  static const util::Forever<util::Regex> re(
      R"((?i)(?<!\p{L})(kết thúc bằng|đuôi|số cuối)([ \t]*+:?[ \t]*+(?:là[ \t]++)?)(\d{4})(?![\p{L}\p{N}]|[.,]\d))");
  return re;
}

const util::Regex& kGroupedPhone() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}.,+\-/])0\d{1,3}+([ .])\d{1,4}+(?:\1\d{1,4}+){1,4}+(?![\p{L}\p{N}]|[.,/\-]\d))");
  return re;
}

namespace {

// The digits of a mobile number; a landline's number, which starts "02",
// holds one more.
constexpr size_t kMobileDigits = 10;
constexpr size_t kLandlineDigits = 11;
// The fewest dots of a number this reader takes. A landline's number
// («0236.3821.118», «028.3822.5566») is taken with two: no amount starts
// with a zero, and its groups of four are no groups of thousands.
constexpr long kFewestDottedMarks = 3;
constexpr long kFewestDottedLandlineMarks = 2;

}  // namespace

namespace {

// Each kGroupedPhone match parted by `mark`, at least `marks` times (a
// landline's at least `landline_marks` times), that holds as many digits
// as a number of the plan, read by `read` of its text.
template <class Read>
std::string read_grouped(std::string_view text, char mark, long marks, long landline_marks, const Read& read) {
  if (text.find('0') == std::string_view::npos) return std::string(text);
  return kGroupedPhone().replace_all(text, [&](const util::Match& m, std::string& out) {
    const std::string_view number = m.group();
    const size_t digits =
        static_cast<size_t>(std::count_if(number.begin(), number.end(), util::is_ascii_digit<char>));
    const bool landline = number.starts_with("02");
    if (m.group(1).front() != mark || std::count(number.begin(), number.end(), mark) < (landline ? landline_marks : marks) ||
        digits != (landline ? kLandlineDigits : kMobileDigits)) {
      out += number;
      return;
    }
    out += ' ';
    out += read(number);
    out += ' ';
  });
}

}  // namespace

std::string read_dotted_phones(std::string_view text, Masks* masks) {
  // Three groups («0903.123.456») the later readers already take whole.
  return read_grouped(text, '.', kFewestDottedMarks, kFewestDottedLandlineMarks, [masks](std::string_view number) {
    // Read on as one number, as a dotted number of three groups always was.
    std::string words;
    for (const char c : number) {
      if (c == '.') continue;
      if (!words.empty()) words += ' ';
      words += num2vi::n2w_single(std::string_view(&c, 1));
    }
    return masks == nullptr ? words : masks->mask(std::move(words));
  });
}

namespace {

// Names of a grade given as the shares of its parts ("NPK 16-16-8": the
// nitrogen, phosphorus and potassium of a fertilizer), said as numbers.
constexpr std::string_view kGradeNames[] = {"npk"};
// The most digits of one share.
constexpr size_t kShareDigits = 2;

bool after_grade_name(std::string_view text, size_t start) {
  return core::neighbours::ends_with_word(text, start, kGradeNames);
}

}  // namespace

std::string stage_dash_groups(std::string_view text) {
  if (!has_dash_or_minus(text)) return std::string(text);
  const auto is_dash = [](char32_t c) { return c == U'-' || c == U'\u2013' || c == U'\u2014'; };
  return RE_NUMERIC_DASH_GROUPS().replace_all(text, [&](const util::Match& m, std::string& out) {
    const std::string_view chain = m.group();
    bool shares = after_grade_name(m.subject(), m.start());
    for (size_t pos = 0, run = 0; shares && pos < chain.size(); ++pos) {
      run = util::is_ascii_digit(chain[pos]) ? run + 1 : 0;
      shares = run <= kShareDigits;
    }
    if (!shares) {
      append_digit_groups(out, chain, is_dash, false);
      return;
    }
    size_t start = 0;
    for (size_t pos = 0; pos < chain.size();) {
      const size_t at = pos;
      if (!is_dash(uc::decode_next(chain, pos))) continue;
      out += num2vi::n2w(chain.substr(start, at - start));
      out += ", ";
      start = pos;
    }
    out += num2vi::n2w(chain.substr(start));
  });
}

namespace {

std::string read_number_tails(std::string_view text) {
  if (!has_ascii_digit_run(text, 4) && !has_non_ascii_digit(text)) return std::string(text);
  return kNumberTail().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.group(1);
    out += m.group(2);
    out += num2vi::n2w_single(m.group(3));
  });
}

}  // namespace

std::string stage_phones(std::string_view text) {
  std::string out = RE_LANDLINE().replace_all(text, [](const util::Match& m, std::string& out) {
    out += ' ';
    if (m.group().find('+') != std::string_view::npos) out += "cộng ";
    append_digit_groups(out, m.group(), [](char32_t c) { return c < U'0' || c > U'9'; }, true);
    out += ' ';
  });
  out = RE_PHONE_SPACE().replace_all(out, [](const util::Match& m, std::string& out) {
    append_digit_groups(out, m.group(), [](char32_t c) { return uc::is_white_space(c); }, false);
  });
  // Groups of other sizes ("0236 3 888 999"), one pause after each.
  out = read_grouped(out, ' ', 1, 1, [](std::string_view number) {
    std::string words;
    append_digit_groups(words, number, [](char32_t c) { return c == U' '; }, true);
    return words;
  });
  // The hotlines start "1800" or "1900"; a number's tail needs four digits.
  if (!holds_any(out, {"1800", "1900"})) return read_number_tails(out);
  out = kHotlineGroups().replace_all(out, [](const util::Match& m, std::string& out) {
    out += ' ';
    for (int group = 1; group <= 4; ++group) {
      if (group == 2) continue;
      if (group > 1) out += ", ";
      out += num2vi::n2w_single(m.group(group));
    }
    out += ' ';
  });
  out = RE_HOTLINE().replace_all(out, [](const util::Match& m, std::string& out) {
    out += ' ';
    out += num2vi::n2w_single(m.group(1));
    out += ' ';
    out += num2vi::n2w_single(m.group(2));
    out += ' ';
  });
  return read_number_tails(out);
}

}  // namespace lang::vi
