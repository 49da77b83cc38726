#include "lang/vi/codes/codes.hpp"

#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/units/counters.hpp"
#include <utility>

#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

// The hotlines after «tổng đài», «hotline» and «đầu số» have their own
// reader, which keeps the pauses of a number in three groups.
// clang-format off
constexpr core::CodeCue kCues[] = {
    // word                 gap min max groups lead capitals
    {"mã",                  4,  3,  0},
    {"số lô",               1,  3,  0},
    {"số seri",             1,  3,  0},
    {"số sê-ri",            1,  3,  0},
    {"seri",                1,  4,  0},
    {"serial",              1,  4,  0},
    {"s/n",                 1,  4,  0},
    {"số tài khoản",        2,  6,  0},
    {"tài khoản số",        1,  4,  0},
    {"stk",                 2,  6,  0},
    {"otp",                 3,  4,  0},
    // Secrets and meeting numbers typed in, never amounts («mật khẩu 4821»);
    // a bare «pin» is a battery.
    {"mật khẩu",            3,  4,  0},
    {"mã pin",              1,  4,  0},
    {"passcode",            1,  4,  0},
    {"password",            1,  4,  0},
    {"meeting id",          1,  6,  0},
    {"zoom id",             1,  6,  0},
    {"id cuộc họp",         1,  6,  0},
    {"id phòng họp",        1,  6,  0},
    {"số hiệu",             1,  4,  0},
    {"số đăng ký",          1,  4,  0},
    {"sđk",                 1,  4,  0},
    {"số hợp đồng",         1,  4,  0},
    {"số hồ sơ",            1,  4,  0},
    {"số phiếu",            1,  4,  0},
    {"số hóa đơn",          1,  4,  0},
    {"số vé",               1,  4,  0},
    {"số vé điện tử",       1,  4,  0},
    {"số cccd",             0,  9,  0},
    {"cccd",                1,  9,  0},
    {"cmnd",                1,  9,  0},
    {"số định danh",        1,  9,  0},
    // An error's code is said as a number («mã lỗi 404»).
    {"mã lỗi",              0,  core::kNeverCode},
    {"gọi số",              0,  3,  5},
    {"gọi",                 0,  3,  5},
    {"quay số",             0,  2,  5},
    {"bấm",                 0,  2,  5},
    {"nhấn",                0,  2,  5},
    {"gửi",                 0,  3,  5,  false, "soạn"},
    {"nhắn tin đến",        0,  3,  5},
    {"nhắn đến",            0,  3,  5},
    // A service's short number («dịch vụ 1080», «đường dây nóng 111»);
    // after a price's word the number is an amount.
    {"dịch vụ",             0,  3,  4},
    {"đường dây nóng",      0,  3,  5},
    {"phí dịch vụ",         0,  core::kNeverCode},
    {"giá dịch vụ",         0,  core::kNeverCode},
    {"gói dịch vụ",         0,  core::kNeverCode},
    {"cước dịch vụ",        0,  core::kNeverCode},
    {"tiền dịch vụ",        0,  core::kNeverCode},
    // The numbers a lottery draws, after their prize and its colon («Giải
    // ba: 25617 - 80342»): each said digit by digit, the prizes of the last
    // rows two or three digits long; a prize's money after it is an amount.
    {"giải đặc biệt:",      0,  5,  6},
    {"giải đb:",            0,  5,  6},
    {"đb:",                 0,  5,  6},
    {"gđb",                 0,  5,  6},
    {"giải nhất:",          0,  4,  5},
    {"giải nhì:",           0,  4,  5},
    {"giải ba:",            0,  4,  5},
    {"giải tư:",            0,  4,  5},
    {"giải năm:",           0,  4,  4},
    {"giải sáu:",           0,  3,  4},
    {"giải bảy:",           0,  2,  3},
    {"giải tám:",           0,  2,  2},
    {"g.1",                 0,  4,  5},
    {"g.2",                 0,  4,  5},
    {"g.3",                 0,  4,  5},
    {"g.4",                 0,  4,  5},
    {"g.5",                 0,  4,  4},
    {"g.6",                 0,  3,  4},
    {"g.7",                 0,  2,  3},
    {"g.8",                 0,  2,  2},
    // A rice variety's number is said digit by digit after its letters;
    // a shorter one is a name's number («ST25»).
    {"lúa",                 1,  4,  0,  false, "", true},
    {"giống",               1,  4,  0,  false, "", true},
    {"gạo",                 1,  4,  0,  false, "", true},
};
// clang-format on

// Lower case.
constexpr std::string_view kListWords[] = {"hoặc", "hay", "và"};
constexpr std::string_view kYearWords[] = {"năm"};
// Signs of money or a share right after a number.
constexpr std::u32string_view kAmountSigns = U"%$€£¥₫";

bool amount_follows(std::string_view after) {
  size_t pos = util::skip_blanks(after, 0);
  if (pos < after.size() && kAmountSigns.find(util::unicode::decode_next(after, pos)) != std::u32string_view::npos)
    return true;
  return unit_or_counter_follows(after);
}

const util::Regex& RE_CODE_CUES_VI() {
  static const util::Forever<util::Regex> re(core::codes::cue_pattern(kCues));
  return re;
}

}  // namespace

const core::CodeWords& VI_CODE_WORDS() {
  static const core::CodeWords words{
      .cues = kCues,
      .cue_pattern = &RE_CODE_CUES_VI,
      .list_words = kListWords,
      .year_words = kYearWords,
      .digits = &num2vi::n2w_single,
      .letters = &core::codes::as_written,
      .group_join = " ",
      .group_pause = ", ",
      .star = "sao",
      .hash = "thăng",
      .amount_follows = &amount_follows,
  };
  return words;
}

std::string read_digit_groups(std::string_view text, Masks* masks) {
  if (masks == nullptr) return core::codes::read_digit_groups(text, VI_CODE_WORDS());
  return core::codes::read_digit_groups(text, VI_CODE_WORDS(),
                                        [masks](std::string words) { return masks->mask(std::move(words)); });
}

std::string read_codes(std::string_view text, Masks* masks) {
  if (masks == nullptr) return core::codes::read(text, VI_CODE_WORDS());
  return core::codes::read(text, VI_CODE_WORDS(), [masks](std::string words) { return masks->mask(std::move(words)); });
}

}  // namespace lang::vi
