#include "lang/vi/math/divisions.hpp"

#include "core/divisions.hpp"

namespace lang::vi {
namespace {

// Lower case: the words of a sentence that asks for a calculation.
constexpr std::string_view kCalculationWords[] = {
    "tính", "hãy tính", "tính nhẩm", "bằng bao nhiêu", "bằng mấy", "được bao nhiêu", "phép chia", "phép tính",
};

// Lower case: the words of a ratio; a mixture says its ratio too («trộn
// theo tỉ lệ 1:3»).
constexpr std::string_view kRatioWords[] = {"tỉ lệ", "tỷ lệ", "pha loãng", "pha theo", "trộn"};

constexpr std::string_view kClockWords[] = {"lúc", "vào lúc", "từ", "đến", "tới"};

constexpr core::DivisionWords kDivisions = {
    .divided_by = "chia",
    .ratio = "trên",
    .calculation_words = kCalculationWords,
    .ratio_words = kRatioWords,
    .clock_words = kClockWords,
    .how_much = "bao nhiêu",
};

}  // namespace

std::string read_divisions(std::string_view text) {
  std::string out = core::divisions::read(text, kDivisions);
  core::divisions::read_unknown_results(out, kDivisions);
  return out;
}

}  // namespace lang::vi
