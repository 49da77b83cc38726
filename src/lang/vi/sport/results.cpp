#include "lang/vi/sport/results.hpp"

#include "core/sentences.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/text.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::vi::sport_results {
namespace {

// Lower case: the words of a league table or a ranking.
constexpr std::string_view kStandingsWords[] = {
    "bảng xếp hạng", "bxh", "xếp hạng", "điểm", "vòng đấu", "đứng đầu", "ngôi đầu", "top",
};
constexpr core::WordSet kStandingsSentence{kStandingsWords};

// Lower case: the words of a race against the clock.
constexpr std::string_view kRaceWords[] = {
    "bơi",     "bơi lội",  "chạy",    "điền kinh", "cự ly",   "về nhất", "về đích", "thành tích", "kỷ lục",
    "kỉ lục",  "vđv",      "vận động viên", "chung kết", "vòng loại", "huy chương", "hcv", "marathon", "nước rút",
};
constexpr core::WordSet kRaceSentence{kRaceWords};

// A points total: one to three digits, the "đ" glued or one blank apart.
const util::Regex& kPointsTotal() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}.,])([0-9]{1,3}+)[ \t]?+đ(?![\p{L}\p{N}]))");
  return re;
}

// A rank's number opening an item of a list: "1. Thép Xanh", "; 2. Hà Nội".
const util::Regex& kNumberedRank() {
  static const util::Forever<util::Regex> re(R"((?:^|[:;,][ \t]*+)[0-9]{1,2}+\.[ \t]++\p{Lu})");
  return re;
}

// Minutes, seconds and hundredths ("1:00.78", "2:05.31"), or after a
// result's word the seconds and hundredths alone ("58.42").
const util::Regex& kRaceTime() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}.,:])(?:([0-9]{1,2}+):([0-5][0-9])|((?i:thời gian|thành tích|kỷ lục|kỉ lục)(?:[ \t]++(?:là|với))?+[ \t]++)([0-9]{1,2}+))[.,]([0-9][0-9])(?![\p{L}\p{N}]|[.,:][0-9]))");
  return re;
}

// A number of seconds or minutes as a count: "00" is «không», "05» «năm».
std::string count_words(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return num2vi::n2w(digits);
}

}  // namespace

std::string read_standings_points(std::string_view text) {
  if (!has_ascii_digit_run(text, 1) || text.find("đ") == std::string_view::npos) return std::string(text);
  core::SentenceContext context(text);
  // A table's numbered ranks end sentences of their own ("1. Thép Xanh
  // Nam Định 22đ; 2. ..."): with them the table's words count anywhere.
  const bool ranked = kNumberedRank().is_match(text) && context.text_holds(kStandingsSentence);
  return kPointsTotal().replace_all(text, [&](const util::Match& m, std::string& out) {
    const bool standings = ranked || context.holds(m.start(), kStandingsSentence);
    out += m.group(1);
    out += standings ? " điểm" : m.group().substr(m.group(1).size());
  });
}

std::string read_race_times(std::string_view text) {
  if (!has_ascii_digit_run(text, 1) || (text.find(':') == std::string_view::npos && text.find('.') == std::string_view::npos &&
                           text.find(',') == std::string_view::npos)) {
    return std::string(text);
  }
  core::SentenceContext context(text);
  if (!context.text_holds(kRaceSentence)) return std::string(text);
  return kRaceTime().replace_all(text, [&](const util::Match& m, std::string& out) {
    if (!context.holds(m.start(), kRaceSentence)) {
      out += m.group();
      return;
    }
    if (m.matched(1)) {
      // No minute is said for a time under one ("0:58.21").
      if (m.group(1).find_first_not_of('0') != std::string_view::npos) {
        out += count_words(m.group(1));
        out += " phút ";
      }
      out += count_words(m.group(2));
    } else {
      out += m.group(3);
      out += count_words(m.group(4));
    }
    out += " giây ";
    out += num2vi::n2w(m.group(5));
  });
}

}  // namespace lang::vi::sport_results
