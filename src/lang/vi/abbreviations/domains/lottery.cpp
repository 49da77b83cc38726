#include "lang/vi/abbreviations/domains/domains.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;

// Words of a draw and its tickets, for the short keys that other fields
// use too ("XS" is as well a clothing size, "ĐB" a deputy or a road).
constexpr std::string_view kDrawCues =
    "xổ số|vé số|vé|đài|mở thưởng|quay thưởng|kết quả|trực tiếp|giải nhất|giải nhì|giải ba|giải đặc biệt|"
    "trúng thưởng|kqxs|xsmb|xsmn|xsmt|xskt|xstd|dàn đề|lô tô|soi cầu";

constexpr CueRow kRows[] = {
    // The results of a draw, of a region's draw.
    {"KQXS", "kết quả xổ số"},
    {"KQXSMB", "kết quả xổ số miền bắc"},
    {"KQXSMN", "kết quả xổ số miền nam"},
    {"KQXSMT", "kết quả xổ số miền trung"},
    // The draws of the regions, of the capital, and the state's own kinds.
    {"XSMB", "xổ số miền bắc"},
    {"XSMN", "xổ số miền nam"},
    {"XSMT", "xổ số miền trung"},
    {"XSTD", "xổ số thủ đô"},
    {"XSKT", "xổ số kiến thiết"},
    {"XSĐT", "xổ số điện toán"},
    {"XSDT", "xổ số điện toán"},
    {"XS", "xổ số", kDrawCues},
    // The special prize beside a prize word or in a draw's results.
    {"ĐB", "đặc biệt", "giải đb|trúng đb|vé đb|trúng giải đb|giải nhất|giải nhì|giải ba|xổ số|vé số|kqxs|xsmb|xsmn|xsmt|xskt|mở thưởng"},
};

}  // namespace

Rows lottery() { return kRows; }

}  // namespace lang::vi::abbrev_domains
