#include "lang/vi/match_words.hpp"

#include <string_view>

#include "lang/vi/counters.hpp"

namespace lang::vi {
namespace {

constexpr std::string_view kMatchWords[] = {
    "thắng", "thua", "hòa", "hoà", "tỷ số", "tỉ số", "chung cuộc", "đánh bại", "set", "ván",
    "hiệp",  "trận", "gỡ",  "dẫn", "bàn thắng", "loạt sút", "vs",
};

// A capitalised match word after another word is taken for part of a name
// ("Khánh Hòa", "ông Thắng").
constexpr core::ScoreWords kMatchScoreWords{.match_words = kMatchWords,
                                            .whole_words = true,
                                            .joiner = "",
                                            .unit_after = unit_or_counter_follows,
                                            .capital_after_word_is_name = true,
                                            .colon = false};

}  // namespace

std::span<const std::string_view> match_words() { return kMatchWords; }

const core::ScoreWords& match_score_words() { return kMatchScoreWords; }

}  // namespace lang::vi
