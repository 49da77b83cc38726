/*
 * Supplies the Indonesian words for "at least" phrases to the shared core reader: count words,
 * score words, the phrase "ke atas" and a comma as decimal mark.
 */
#include "lang/id/at_least.hpp"

namespace lang::id::normalizer {
namespace {

// Lower case.
constexpr std::string_view kCountWords[] = {"tahun", "thn", "bulan", "minggu", "hari", "jam", "orang", "kali", "poin"};
constexpr std::string_view kScoreWords[] = {"ielts", "toeic", "toefl", "ipk", "gpa", "nilai", "skor"};

}  // namespace

const core::AtLeastWords& ID_AT_LEAST_WORDS() {
  // Static constexpr, so every call returns the same table.
  static constexpr core::AtLeastWords words{
      .count_words = kCountWords,
      .score_words = kScoreWords,
      .phrase = "ke atas",
      .decimal_mark = ',',
  };
  return words;
}

std::string read_at_least(std::string_view text) { return core::at_least::read(text, ID_AT_LEAST_WORDS()); }

}  // namespace lang::id::normalizer
