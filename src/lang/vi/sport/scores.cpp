#include "lang/vi/sport/scores.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/scores.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/sport/match_words.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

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

namespace {

// Whether a keyword match is no score: the keyword is part of another word
// ("điều hòa 1-1,5HP": an air conditioner), or the second number goes on
// as a decimal.
bool keyword_score_refused(const util::Match& m) {
  const std::string_view after = m.subject().substr(m.end());
  if (after.size() >= 2 && (after[0] == '.' || after[0] == ',') && util::is_ascii_digit(after[1])) return true;
  return core::scores::part_of_other_phrase(m.subject(), m.start(1), m.group(1).size(), match_score_words());
}

}  // namespace

namespace {

// A score joined by a colon after its keyword ("tỉ số 2:0", "thắng 3 : 1"):
// the keyword rules out a clock time. Never one that goes on as a time
// ("2:0:15") or that a time of day follows.
const util::Regex& kColonScoreAfterKeyword() {
  static const util::Forever<util::Regex> re(
      R"((?i)(?<![\p{L}\p{M}])(thắng|thua|hòa|hoà|tỉ số|tỷ số|chung cuộc|đánh bại|cầm hòa|cầm hoà)[ \t]++)"
      R"((\d{1,2}+)[ \t]*+:[ \t]*+(\d{1,2}+)(?![\d:]|[.,]\d)(?![ \t]*+(?:giờ|phút|sáng|trưa|chiều|tối|đêm)(?![\p{L}\p{M}])))");
  return re;
}

void write_keyword_score(const util::Match& m, std::string& out) {
  if (keyword_score_refused(m)) {
    out += m.group();
    return;
  }
  out += m.group(1);
  out += ' ';
  out += num2vi::n2w(m.group(2));
  out += ' ';
  out += num2vi::n2w(m.group(3));
}

}  // namespace

std::string stage_scores_keyword(std::string_view text) {
  std::string out = has_dash_or_minus(text) ? RE_SCORE_KW().replace_all(text, write_keyword_score) : std::string(text);
  if (out.find(':') == std::string::npos) return out;
  return kColonScoreAfterKeyword().replace_all(out, write_keyword_score);
}

std::string stage_scores_teams(std::string_view text) {
  if (!has_dash_or_minus(text)) return std::string(text);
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

std::string stage_match_scores(std::string_view text, Masks& masks) {
  if (!has_dash_or_minus(text)) return std::string(text);
  return core::scores::read_each(text, match_score_words(), [&](std::string_view first, std::string_view second,
                                                        std::string& out) {
    out += masks.mask(num2vi::n2w(first) + ' ' + num2vi::n2w(second));
  });
}

}  // namespace lang::vi
