#include "lang/vi/sport/match_words.hpp"

#include <string_view>

#include "lang/vi/units/counters.hpp"

namespace lang::vi {
namespace {

constexpr std::string_view kMatchWords[] = {
    "thắng", "thua", "hòa", "hoà", "tỷ số", "tỉ số", "chung cuộc", "đánh bại", "set", "ván",
    "hiệp",  "trận", "gỡ",  "dẫn", "bàn thắng", "loạt sút", "vs",
    // The rounds and series of a tournament. A group alone ("bảng A") is
    // none: "xếp thứ 2-3 bảng A" is a range of places.
    "vòng bảng", "vòng loại", "tứ kết", "bán kết", "chung kết", "bo1", "bo3", "bo5", "bo7",
};

// Words in which a match word is a syllable of another word: a guide
// ("hướng dẫn"), peace and air conditioning ("hòa bình", "điều hòa"), a
// union or a treaty ("liên hiệp", "hiệp định"), a storm or a front ("trận
// bão", "mặt trận"), a plank ("ván gỗ"). Both spellings of "hòa" where
// the word is written with either.
constexpr std::string_view kOtherPhrases[] = {
    "hướng dẫn", "hấp dẫn", "chỉ dẫn", "trích dẫn", "dẫn chứng", "dẫn dắt", "dẫn đường", "dẫn đầu", "dẫn đến",
    "dẫn tới", "dẫn lời", "dẫn nguồn", "dẫn giải", "dẫn nhập", "dẫn xuất", "dẫn độ", "dẫn điện", "dẫn nhiệt",
    "dẫn nước", "dẫn lưu", "dẫn truyền", "truyền dẫn", "ống dẫn", "dẫn chương trình",
    "hòa bình", "hoà bình", "cộng hòa", "cộng hoà", "điều hòa", "điều hoà", "hài hòa", "hài hoà", "ôn hòa",
    "ôn hoà", "dung hòa", "dung hoà", "hòa nhập", "hoà nhập", "hòa tan", "hoà tan", "hòa giải", "hoà giải",
    "hòa hợp", "hoà hợp", "hòa thuận", "hoà thuận", "hòa nhạc", "hoà nhạc", "hòa quyện", "hoà quyện",
    "hòa mình", "hoà mình", "hòa đồng", "hoà đồng", "hòa vốn", "hoà vốn", "hòa âm", "hoà âm",
    "thắng cảnh", "thua lỗ", "thua kém", "thua thiệt",
    "liên hiệp", "hiệp hội", "hiệp định", "hiệp ước", "hiệp sĩ", "hiệp lực", "hiệp thương", "hào hiệp",
    "mặt trận", "trận mưa", "trận lũ", "trận lụt", "trận bão", "trận gió", "trận động đất", "trận dịch",
    "trận cháy", "trận hỏa hoạn", "trận chiến", "trận đánh", "trận địa", "trận tuyến",
    "gỡ bỏ", "tháo gỡ", "gỡ rối", "gỡ khó", "gỡ vướng", "gỡ mìn",
    "ván gỗ", "ván ép", "ván sàn", "ván trượt", "ván lướt", "ván khuôn", "tấm ván",
    "set up", "set quà", "set đồ",
};

// A capitalised match word after another word is taken for part of a name
// ("Khánh Hòa", "ông Thắng").
constexpr core::ScoreWords kMatchScoreWords{.match_words = kMatchWords,
                                            .whole_words = true,
                                            .joiner = "",
                                            .unit_after = unit_or_counter_follows,
                                            .capital_after_word_is_name = true,
                                            .colon = false,
                                            .other_phrases = kOtherPhrases};

}  // namespace

std::span<const std::string_view> match_words() { return kMatchWords; }

const core::ScoreWords& match_score_words() { return kMatchScoreWords; }

}  // namespace lang::vi
