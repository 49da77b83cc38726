/*
 * Hands the shared at-least reader the Thai record of its words: counters of time, people and
 * tries, score names, the phrase «ขึ้นไป» and '.' as the decimal mark.
 */
#include "lang/th/at_least.hpp"

namespace lang::th::normalizer {
namespace {

// Lower case.
constexpr std::string_view kCountWords[] = {"ปี", "เดือน", "สัปดาห์", "วัน", "ชั่วโมง", "ชม.", "คน", "ท่าน", "ครั้ง", "ขวบ"};
constexpr std::string_view kScoreWords[] = {"ielts", "toeic", "toefl", "gpa", "gpax", "เกรด", "คะแนน"};

}  // namespace

// Built once on first call and returned by reference, so every read shares one record.
const core::AtLeastWords& TH_AT_LEAST_WORDS() {
  static constexpr core::AtLeastWords words{
      .count_words = kCountWords,
      .score_words = kScoreWords,
      .phrase = "ขึ้นไป",
      .decimal_mark = '.',
  };
  return words;
}

std::string read_at_least(std::string_view text) { return core::at_least::read(text, TH_AT_LEAST_WORDS()); }

}  // namespace lang::th::normalizer
