#include "lang/vi/stages_money.hpp"

#include <array>
#include <string>
#include <string_view>

#include "lang/vi/datestime.hpp"
#include "lang/vi/misc_abbrev.hpp"
#include "lang/vi/num2vi.hpp"
#include "lang/vi/numerical.hpp"
#include "lang/vi/text.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

// --- Products ----------------------------------------------------------------

// The product pattern of the number reader with one change: a unit never
// starts with an "x" or "×" that stands before a number. Without it the
// unit of a factor may swallow the next product sign ("30 x" of
// "20 x 30 x 15 cm"), which is then left unread. Nothing follows the
// factors, so giving one back never helps a match: they are possessive,
// and a long chain of factors keeps no backtracking state.
const util::Regex& kProduct() {
  static const util::Forever<util::Regex> re = [] {
    const std::string h(kHorizontalSpace);
    const std::string unit = "(?:" + h + "*(?![x×]" + h + R"(*\d)[a-zA-Zμµ²³°]+\d*)?)";
    return util::Regex(R"((?i)(?<!\d)\d+)" + unit + "(?:" + h + "*[x×]" + h + R"(*\d+)" + unit + ")++");
  }();
  return re;
}

std::string stage_arithmetic(std::string_view text) {
  return kProduct().replace_all(text, [](const util::Match& m, std::string& out) {
    out += numerical::expand_multiply_number(m.group());
  });
}

// --- Address abbreviations ---------------------------------------------------

const util::Regex& RE_ADDR_ABBR() {
  static const util::Forever<util::Regex> re(R"(\b([PQĐ])\.\s*(?=\d))");
  return re;
}

std::string stage_abbreviations(std::string_view text) {
  if (text.find("P.") == std::string_view::npos && text.find("Q.") == std::string_view::npos &&
      text.find("Đ.") == std::string_view::npos) {
    return std::string(text);
  }
  return RE_ADDR_ABBR().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view letter = m.group(1);
    out += letter == "P" ? " phường " : letter == "Q" ? " quận " : " đường ";
  });
}

// --- Money shorthand ---------------------------------------------------------

const util::Regex& RE_MONEY_TR() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,4})tr(\d)?(?![\w]))");
  return re;
}

// Never starts inside a number; the number is taken whole, since only "k"
// may follow it.
const util::Regex& kMoneyK() {
  static const util::Forever<util::Regex> re(R"((?<![\w.,])(\d++(?:[.,]\d++)?+)k(?!\w))");
  return re;
}

std::string expand_money_slang(std::string_view text) {
  // "tr" or "k" right after a digit, one of another script included.
  const bool other_digits = has_non_ascii_digit(text);
  const std::string millions = other_digits || has_ascii_digit_then(text, "tr")
                                   ? RE_MONEY_TR().replace_all(text, read_money_slang)
                                   : std::string(text);
  if (!other_digits && !has_ascii_digit_then(millions, "k")) return millions;
  return kMoneyK().replace_all(millions, "$1 nghìn");
}

// --- Percentages -------------------------------------------------------------

// Both patterns take each number whole: what follows a number here never
// begins with a digit, nor with "." or "," and a digit that could start a
// decimal part. The range never starts after a digit: a match from there
// implies one from the first digit of the run, which the search meets
// first. So a long digit run is scanned once.
const util::Regex& RE_RANGE_PCT() {
  static const util::Forever<util::Regex> re(R"((?<!\d)(\d++(?:[.,]\d++)?+)\s*+[-–—]\s*+(\d++(?:[.,]\d++)?+)\s*+%)");
  return re;
}

// The dash class also takes U+2212 MINUS SIGN.
const util::Regex& RE_PCT_NEG() {
  static const util::Forever<util::Regex> re(R"((?<![\d.,])[-–—\u2212]\s?(\d++(?:[.,]\d++)?+)\s*+%)");
  return re;
}

std::string stage_percentages(std::string_view text) {
  if (!has_dash(text)) return std::string(text);  // both patterns need one
  return RE_PCT_NEG().replace_all(RE_RANGE_PCT().replace_all(text, "$1 đến $2%"), " âm $1% ");
}

// --- Scores --------------------------------------------------------------------

namespace {

constexpr std::array<std::string_view, 26> kScoreTeamStopWords = {
    "kì",   "kỳ",    "quý",   "năm",  "từ",   "bài",   "câu",  "mục",   "tập",   "hồi",   "ngày",  "trong", "trang",
    "dòng", "khóa",  "khoá",  "phần", "tiết", "tháng", "tuần", "điều",  "khoản", "điểm", "quyển", "chương", "khoảng",
};

}  // namespace

const util::Regex& RE_SCORE_KW() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(thắng|thua|hòa|hoà|tỉ số|tỷ số|chung cuộc|đánh bại|cầm hòa|cầm hoà)\s+(\d{1,2})\s*[-–—]\s*(\d{1,2})\b)");
  return re;
}

// The first team's first word must run to the end of its run of letters
// (white space follows it), so every capital of one run of letters leads to
// the same end, and a match from any of them succeeds or fails as one from
// the run's first capital does. The search therefore enters a run of
// letters only at its start, skips to its first capital (\K: the skipped
// letters are no part of the match) and never scans a long run once per
// capital.
const util::Regex& RE_SCORE_TEAMS() {
  static const util::Forever<util::Regex> re(
      R"((?<!\p{L})[^\P{L}\p{Lu}]*+\K(\p{Lu}\p{L}++(?:\s\p{Lu}\p{L}++)?)\s(\d{1,2})\s*[-–—]\s*(\d{1,2})\s(\p{Lu}\p{L}+))");
  return re;
}

const resources::TextSet& SCORE_TEAM_STOP_WORDS() {
  static const util::Forever<resources::TextSet> set(kScoreTeamStopWords);
  return set;
}

std::string stage_scores_keyword(std::string_view text) {
  if (!has_dash(text)) return std::string(text);  // a score needs one
  return RE_SCORE_KW().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.group(1);
    out += ' ';
    out += num2vi::n2w(m.group(2));
    out += ' ';
    out += num2vi::n2w(m.group(3));
  });
}

std::string stage_scores_teams(std::string_view text) {
  if (!has_dash(text)) return std::string(text);
  return RE_SCORE_TEAMS().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view team = m.group(1);
    const size_t space = team.rfind(' ');
    const std::string last = uc::to_lower(space == std::string_view::npos ? team : team.substr(space + 1));
    if (SCORE_TEAM_STOP_WORDS().contains(last)) {
      out += m.group();
      return;
    }
    out += team;
    out += ' ';
    out += num2vi::n2w(m.group(2));
    out += ' ';
    out += num2vi::n2w(m.group(3));
    out += ' ';
    out += m.group(4);
  });
}

// --- Day ranges ------------------------------------------------------------------

const util::Regex& kDayRangeMonth() {
  static const util::Forever<util::Regex> re(R"((?i)\b(ngày|mùng|mồng)(\s+)(\d{1,2})\s*[-–—]\s*(\d{1,2})/(\d{1,2})\b)");
  return re;
}

std::string stage_day_ranges(std::string_view text) {
  if (!has_dash(text)) return std::string(text);
  return kDayRangeMonth().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view month = m.group(5);
    if (!datestime::is_valid_date(m.group(3), month) || !datestime::is_valid_date(m.group(4), month)) {
      out += m.group();
      return;
    }
    out += m.group(1);
    out += m.group(2);
    out += m.group(3);
    out += " đến ";
    out += m.group(4);
    out += '/';
    out += month;
  });
}

}  // namespace lang::vi
