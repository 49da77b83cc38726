#include "lang/th/codes.hpp"

#include <algorithm>
#include <string_view>

#include "core/rewrite.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/number_context.hpp"
#include "util/chars.hpp"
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
    {"เลขบัตร",             2,  6,  0},
    {"เลขผู้เสียภาษี",        1,  6,  0},
    {"เลขกรมธรรม์",         1,  4,  0},
    {"เลขสมาชิก",           1,  4,  0},
    {"เลขอ้างอิง",           1,  4,  0},
    {"เลขติดตามพัสดุ",       1,  4,  0},
    {"tracking",            1,  4,  0},
    {"เลขคำสั่งซื้อ",       1,  4,  0},
    {"คำสั่งซื้อ",          1,  4,  0},
    {"ออเดอร์",            1,  4,  0},
    {"order",              1,  4,  0},
    // Secrets and meeting numbers typed in, never amounts; a bare "pin"
    // is as often a battery.
    {"otp",                 3,  4,  0},
    {"passcode",            1,  4,  0},
    {"password",            1,  4,  0},
    {"meeting id",          1,  6,  0},
    {"zoom id",             1,  6,  0},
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
    // A bank message names the account by its last digits, the rest
    // masked («บัญชี x4521», «บัญชี XXX-X-X1234-X»).
    {"บัญชี",               1,  3,  0,  true},
    {"บช",                  0,  3,  0,  true},
    // A card, likewise, by the digits its mask leaves («บัตร xx7788»).
    {"บัตร",                1,  3,  0,  true},
    // Processors, chips and graphics cards: the model number is said digit
    // by digit («Core i7-13700H», «Dimensity 7050», «RTX 4060»).
    {"ซีพียู",              3,  3,  0},
    {"cpu",                 3,  3,  0},
    {"intel core",          0,  3,  0},
    {"ชิป",                 2,  3,  4},
    {"ชิปเซ็ต",             2,  3,  4},
    {"chipset",             2,  3,  4},
    {"snapdragon",          0,  3,  4},
    {"dimensity",           0,  3,  4},
    {"exynos",              0,  3,  4},
    {"helio",               0,  3,  4},
    {"rtx",                 0,  3,  4},
    {"gtx",                 0,  3,  4},
    // Cars: the model after the make and the chassis code after its word or
    // the trim («Benz C220d», «โฉม W205», «AMG Dynamic W205»); a code has a
    // letter, a bare number there is a year or a price.
    {"benz",                1,  3,  0,  true},
    {"mercedes",            1,  3,  0,  true},
    {"bmw",                 1,  3,  0,  true},
    {"audi",                1,  3,  0,  true},
    {"volvo",               1,  3,  0,  true},
    {"amg",                 1,  3,  0,  true},
    {"โฉม",                 0,  3,  0,  true},
    {"ตัวถัง",              1,  3,  0,  true},
    {"แชสซี",               1,  3,  0,  true},
    {"chassis",             1,  3,  0,  true},
};
// clang-format on

// Lower case.
constexpr std::string_view kListWords[] = {"หรือ", "และ"};
// The thirteen digits of an identity card as the card prints them.
constexpr unsigned char kIdCardShape[] = {1, 4, 5, 2, 1};
constexpr std::string_view kYearWords[] = {"ปี", "พ.ศ."};
constexpr std::string_view kDateLabel = "วันที่";
constexpr std::string_view kYearWord = kYearWords[0];
constexpr std::string_view kEraWord = kYearWords[1];

// "ปี" before a year labels the year, not the number before it: a model
// code stays a code in «W205 ปี 2019», as «205 ปี» alone would be years.
bool amount_after_code(std::string_view after) {
  const size_t word = util::skip_blanks(after, 0);
  const std::string_view rest = after.substr(word);
  if (rest.starts_with(kDateLabel)) {
    // «บัตร xx7788 วันที่ 5 มี.ค.»: the label of the date that follows,
    // where «7788 วัน» alone would be days.
    const size_t day = util::skip_blanks(after, word + kDateLabel.size());
    if (day < after.size() && util::is_ascii_digit(after[day])) return false;
  }
  if (rest.starts_with(kYearWord)) {
    size_t year = util::skip_blanks(after, word + kYearWord.size());
    if (after.substr(year).starts_with(kEraWord)) year = util::skip_blanks(after, year + kEraWord.size());
    if (util::skip_digits(after, year) - year == 4) return false;
  }
  return unit_after(after);
}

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
      .id_shape = kIdCardShape,
      .star = "ดอกจัน",
      .hash = "สี่เหลี่ยม",
      .amount_follows = &amount_after_code,
      .glued_script = true,
  };
  return words;
}

void read_digit_groups(std::string& text) {
  if (!core::detail::has_decimal_digit(text)) return;
  text = core::codes::read_digit_groups(text, TH_CODE_WORDS());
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
