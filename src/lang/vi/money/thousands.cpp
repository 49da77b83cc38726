#include "lang/vi/money/thousands.hpp"

#include <string>

#include "core/sentences.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/counters.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"

namespace lang::vi {
namespace {

// Words of a sentence about money, lower case.
constexpr std::string_view kMoneyWords[] = {
    "giá",   "giảm",  "tiền",   "đơn",      "voucher",   "nạp",       "thẻ",  "mua",     "bán",  "lương",
    "phí",   "cước",  "ship",   "tặng",     "thưởng",    "rẻ",        "đắt",  "vốn",     "trả",  "thanh toán",
    "sale",  "combo", "đồng",   "cọc",      "lãi",       "lỗ",        "ví",   "hoàn",    "tip",  "khuyến mãi",
    "ưu đãi", "chỉ còn", "tiết kiệm", "chuyển khoản", "hoá đơn", "hóa đơn", "mã giảm", "freeship", "deal", "coupon",
};

// Words of a sentence about a screen, a light or a temperature, where "4K"
// is a resolution and "6500K" a colour temperature.
constexpr std::string_view kKelvinWords[] = {
    "màn hình", "tivi", "tv",      "video", "quay",     "độ phân giải", "camera", "phim",  "chuẩn", "hdr",
    "đèn",      "ánh sáng", "màu", "nhiệt độ", "kelvin", "led",          "monitor", "chiếu", "youtube",
};

constexpr core::WordSet kMoney{.words = kMoneyWords};
constexpr core::WordSet kKelvin{.words = kKelvinWords};

// Whether `digits` is all ASCII digits and not empty.
bool all_digits(std::string_view digits) {
  if (digits.empty()) return false;
  for (char c : digits) {
    if (!util::is_ascii_digit(c)) return false;
  }
  return true;
}

// `digits` without leading zeros, grouped by dots in threes.
std::string grouped(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  std::string out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

// A whole number keeps its magnitude word, which the readers of rates and
// ranges after it look for ("50k/h"), and so do a decimal comma ("2,5k":
// hai phẩy năm nghìn, as "2,5 triệu" is said) and thousands grouped by a
// dot ("1.290k": một nghìn hai trăm chín mươi nghìn, the same value); a
// decimal dot is said as the amount it makes ("3.8k": ba nghìn tám trăm,
// not "ba chấm tám nghìn").
bool decimal_dot(std::string_view number) {
  const size_t dot = number.find('.');
  return dot != std::string_view::npos && number.size() - dot - 1 <= 2;
}

void append_thousands(std::string_view number, std::string& out) {
  const std::string digits = thousands_digits(number);
  if (digits.empty() || !decimal_dot(number)) {
    out += number;
    out += " nghìn";
  } else {
    out += digits;
  }
}

}  // namespace

// Never starts inside a number; the number is taken whole, since only "k"
// may follow it.
const util::Regex& kMoneyK() {
  static const util::Forever<util::Regex> re(R"((?<![\w.,])(\d++(?:[.,]\d++)?+)k(?!\w))");
  return re;
}

const util::Regex& kThousandsCapitalK() {
  static const util::Forever<util::Regex> re(R"((?<![\w.,])(\d++(?:[.,]\d++)?+)K(?!\w))");
  return re;
}

std::string thousands_digits(std::string_view number) {
  const size_t mark = number.find_first_of(".,");
  if (mark == std::string_view::npos) return all_digits(number) ? grouped(std::string(number) + "000") : "";
  const std::string_view whole = number.substr(0, mark), part = number.substr(mark + 1);
  if (!all_digits(whole) || !all_digits(part)) return "";
  // "1.290k": thousands grouped by dots (each group three digits).
  if (number[mark] == '.' && part.size() == 3) return grouped(std::string(whole) + std::string(part) + "000");
  if (part.size() > 3) return "";
  std::string scaled(part);
  scaled.append(3 - part.size(), '0');
  return grouped(std::string(whole) + scaled);
}

std::string read_thousands(std::string_view text) {
  const bool other_digits = has_non_ascii_digit(text);
  std::string out = other_digits || has_ascii_digit_then(text, "k")
                        ? kMoneyK().replace_all(text, [](const util::Match& m, std::string& r) {
                            append_thousands(m.group(1), r);
                          })
                        : std::string(text);
  if (!other_digits && !has_ascii_digit_then(out, "K")) return out;
  core::SentenceContext context(out);
  return kThousandsCapitalK().replace_all(out, [&](const util::Match& m, std::string& r) {
    const bool counted = unit_or_counter_follows(m.subject().substr(m.end()));
    if (context.holds(m.start(), kKelvin) || !(counted || context.holds(m.start(), kMoney))) {
      r += m.group();
      return;
    }
    append_thousands(m.group(1), r);
  });
}

const util::Regex& kMillionsCapitalM() {
  static const util::Forever<util::Regex> re(R"((?<![\w.,])(\d++(?:[.,]\d++)?+)M(?!\w))");
  return re;
}

std::string read_capital_millions(std::string_view text) {
  if (!has_ascii_digit_then(text, "M") && !has_non_ascii_digit(text)) return std::string(text);
  core::SentenceContext context(text);
  return kMillionsCapitalM().replace_all(text, [&](const util::Match& m, std::string& r) {
    if (context.holds(m.start(), kKelvin) || !context.holds(m.start(), kMoney)) {
      r += m.group();
      return;
    }
    r += m.group(1);
    r += " triệu";
  });
}

}  // namespace lang::vi
