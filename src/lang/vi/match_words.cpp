#include "lang/vi/match_words.hpp"

#include <string_view>

namespace lang::vi {
namespace {

constexpr std::string_view kMatchWords[] = {
    "thắng", "thua", "hòa", "hoà", "tỷ số", "tỉ số", "chung cuộc", "set", "ván",
    "hiệp",  "trận", "gỡ",  "dẫn", "bàn thắng", "loạt sút", "vs",
};

constexpr core::ScoreWords kMatchScoreWords{kMatchWords, true, "", nullptr};

}  // namespace

std::span<const std::string_view> match_words() { return kMatchWords; }

const core::ScoreWords& match_score_words() { return kMatchScoreWords; }

}  // namespace lang::vi
