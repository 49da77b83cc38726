/*
 * Gives the shared "or more" reader its Vietnamese words: count, score and rank nouns, the phrase
 * "trở lên", a comma as the decimal mark and zero fractions kept as written. read_at_least hands
 * that one record to core::at_least::read, which does the reading.
 */
#include "lang/vi/numbers/at_least.hpp"

namespace lang::vi {
namespace {

// Lower case.
constexpr std::string_view kCountWords[] = {"năm", "tháng", "tuần", "ngày", "giờ", "tiếng", "tuổi", "người", "khách", "lần", "điểm", "sao", "sản phẩm", "đơn", "nhân viên", "học viên"};
// Ranks of games and tiers of programmes are named, not numbered.
constexpr std::string_view kRankWords[] = {"rank", "hạng", "bậc", "level", "tier", "xếp hạng"};
constexpr std::string_view kScoreWords[] = {"ielts", "toeic", "toefl", "sat", "gpa", "điểm", "band", "vstep", "topik", "hsk"};

}  // namespace

const core::AtLeastWords& VI_AT_LEAST_WORDS() {
  // A static constexpr record, built once, whose spans point at this file's constant word arrays.
  static constexpr core::AtLeastWords words{
      .count_words = kCountWords,
      .score_words = kScoreWords,
      .phrase = "trở lên",
      .decimal_mark = ',',
      .zero_fraction_as_written = true,
      .rank_words = kRankWords,
  };
  return words;
}

std::string read_at_least(std::string_view text) { return core::at_least::read(text, VI_AT_LEAST_WORDS()); }

}  // namespace lang::vi
