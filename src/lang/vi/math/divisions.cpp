#include "lang/vi/math/divisions.hpp"

#include "core/divisions.hpp"
#include "core/item_labels.hpp"
#include "core/word_ratios.hpp"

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

namespace {

// Lower case: the words before the number of an item: an exercise, a
// question, a chapter, an episode, a day of a trip.
constexpr std::string_view kItemWords[] = {
    "bài", "bài tập", "câu", "câu hỏi", "ví dụ", "đề", "chương", "phần", "mục", "tập", "tiết", "bước", "ngày",
};

constexpr core::ItemLabelWords kItemLabels = {.item_words = kItemWords};

}  // namespace

std::string read_word_ratios(std::string_view text) {
  static constexpr std::string_view kEqualsWords[] = {"là", "bằng"};
  // The parts are said as a list: «xi măng, cát, đá là một trên hai trên bốn».
  static constexpr core::WordRatioWords kWordRatios = {
      .ratio = "trên", .between_parts = ", ", .ratio_words = kRatioWords, .equals_words = kEqualsWords};
  std::string out(text);
  core::word_ratios::read_in_place(out, kWordRatios);
  return out;
}

std::string read_item_labels(std::string_view text) {
  std::string out(text);
  if (out.find(':') != std::string::npos) core::item_labels::read_in_place(out, kItemLabels);
  return out;
}

}  // namespace lang::vi
