#include "lang/th/codes.hpp"

#include <algorithm>
#include <string_view>

#include "core/rewrite.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/number_context.hpp"
#include "util/forever.hpp"

namespace lang::th::normalizer {
namespace {

// Thai glues the words of a phrase, so a cue counts at the start of a
// longer one too («ห้องเรียน SC2-301», «โทรศัพท์ 1669»): the rest of the
// phrase is a word of the gap.
// clang-format off
constexpr core::CodeCue kCues[] = {
    // word                 gap min max groups
    {"รหัส",                3,  3,  0},
    {"เลขพัสดุ",            3,  4,  0},
    {"เลขบัญชี",            2,  6,  0},
    {"เลขที่บัญชี",         2,  6,  0},
    {"เลขที่ใบเสร็จ",       1,  4,  0},
    {"เลขที่",              0,  6,  0},
    {"หมายเลขเครื่อง",      2,  4,  0},
    {"เลขประจำตัว",         2,  6,  0},
    {"เลขบัตรประชาชน",      1,  6,  0},
    {"เลขคำสั่งซื้อ",       1,  4,  0},
    {"คำสั่งซื้อ",          1,  4,  0},
    {"ออเดอร์",            1,  4,  0},
    {"order",              1,  4,  0},
    {"s/n",                 1,  4,  0},
    {"hn",                  0,  3,  0},
    {"เวชระเบียน",          1,  3,  0},
    {"ห้อง",                1,  3,  0,  true},
    {"สายด่วน",             3,  3,  5},
    {"โทร",                 1,  3,  5},
    {"แจ้ง",                0,  3,  5},
    {"กด",                  0,  2,  5},
    {"ลงท้าย",              1,  4,  4},
    {"มาที่",               0,  4,  5,  false, "sms"},
    {"ไปที่",               0,  4,  5,  false, "sms"},
};
// clang-format on

// Lower case.
constexpr std::string_view kListWords[] = {"หรือ", "และ"};
constexpr std::string_view kYearWords[] = {"ปี", "พ.ศ."};

const util::Regex& RE_CODE_CUES_TH() {
  static const util::Forever<util::Regex> re(core::codes::cue_pattern(kCues));
  return re;
}

}  // namespace

const core::CodeWords& TH_CODE_WORDS() {
  static const core::CodeWords words{
      .cues = kCues,
      .cue_pattern = &RE_CODE_CUES_TH,
      .list_words = kListWords,
      .year_words = kYearWords,
      .digits = &num2th::n2w_single,
      .letters = &core::codes::as_written,
      .group_join = " ",
      .star = "ดอกจัน",
      .hash = "สี่เหลี่ยม",
      .amount_follows = &unit_after,
      .glued_script = true,
  };
  return words;
}

std::string read_code_groups(std::string_view text) {
  // Every code holds a digit; past the star codes ("*123#"), only a code
  // after a cue is read.
  // The cue pattern, a trie of the cue words, costs less than a search for
  // each of them.
  if (!core::detail::has_decimal_digit(text)) return std::string(text);
  return core::codes::read(text, TH_CODE_WORDS());
}

}  // namespace lang::th::normalizer
