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

char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The longest piece of a cue word that the text must hold as it is, ASCII
// case aside: the cue pattern takes any run of blanks for a space, and its
// case-insensitive "s" and "k" take "ſ" and the Kelvin sign too.
std::string_view fixed_piece(std::string_view word) {
  std::string_view longest;
  size_t start = 0;
  for (size_t pos = 0; pos <= word.size(); ++pos) {
    if (pos < word.size() && std::string_view(" sk").find(ascii_lower(word[pos])) == std::string_view::npos) continue;
    if (pos - start > longest.size()) longest = word.substr(start, pos - start);
    start = pos + 1;
  }
  return longest;
}

// Whether a cue may stand in the text; the reader finds none elsewhere.
bool may_hold_cue(std::string_view text) {
  const auto same = [](char a, char b) { return ascii_lower(a) == ascii_lower(b); };
  for (const core::CodeCue& cue : kCues) {
    const std::string_view piece = fixed_piece(cue.word);
    if (piece.empty()) return true;
    // A piece without an ASCII letter has no case: one search of its bytes.
    const bool cased = std::ranges::any_of(piece, [](char c) { return ascii_lower(c) != c || (c >= 'a' && c <= 'z'); });
    if (cased ? std::ranges::search(text, piece, same).begin() != text.end() : text.find(piece) != std::string_view::npos)
      return true;
  }
  return false;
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
  if (!core::detail::has_decimal_digit(text)) return std::string(text);
  if (text.find('*') == std::string_view::npos && !may_hold_cue(text)) return std::string(text);
  return core::codes::read(text, TH_CODE_WORDS());
}

}  // namespace lang::th::normalizer
