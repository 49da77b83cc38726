#include "lang/vi/money/thousands.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "core/neighbours.hpp"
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

// Words of a sentence about a screen or a picture, where "4K" and "8K"
// are a resolution.
constexpr std::string_view kScreenWords[] = {
    "màn hình", "tivi", "tv",      "video",   "quay",    "độ phân giải", "camera", "phim", "chuẩn",
    "hdr",      "monitor", "chiếu", "youtube", "máy chiếu", "chụp",
};
// The largest number a resolution is named by ("2.8K", "4K", "16K").
constexpr unsigned long kLargestResolution = 16;
// A resolution named with no word of a screen: the bare "4K".
constexpr unsigned kBareResolutions[] = {2, 4, 8};

// Words of a sentence about a temperature, where any number before "K"
// counts kelvins.
constexpr std::string_view kTemperatureWords[] = {"nhiệt độ", "kelvin", "độ tuyệt đối"};
// Words of a sentence about a light, where a colour temperature is named
// ("6500K"): a number of four digits or more.
constexpr std::string_view kLightWords[] = {"đèn", "ánh sáng", "màu", "led"};
// A number this large before "K" with no word of money is a colour
// temperature or a model's number ("6500K", "i5-9600K"), not thousands.
constexpr unsigned long kLeastKelvinOrModel = 1000;

// Words of a sentence about a race, where "5K" and "21K" are its distance:
// a number of at most kLongestRace. "chạy" alone only right before the
// number ("chạy 5K"): "chạy quảng cáo 500K" is money.
constexpr std::string_view kRaceWords[] = {"giải chạy", "chạy bộ", "cự ly", "marathon", "đường chạy", "trail"};
constexpr std::string_view kRunWords[] = {"chạy"};
constexpr unsigned long kLongestRace = 100;

// Words of a sentence about a screen, a light or a temperature, where "M"
// is a screen's or a camera's megapixels, never millions.
constexpr std::string_view kKelvinWords[] = {
    "màn hình", "tivi", "tv",      "video", "quay",     "độ phân giải", "camera", "phim",  "chuẩn", "hdr",
    "đèn",      "ánh sáng", "màu", "nhiệt độ", "kelvin", "led",          "monitor", "chiếu", "youtube",
};

// English nouns of a count on a social network: "10K followers" is said
// as the English phrase is, with its letter.
constexpr std::string_view kEnglishCounts[] = {
    "followers", "follower", "follows", "views", "likes", "subscribers", "subs", "members", "fans", "downloads",
};

constexpr core::WordSet kMoney{.words = kMoneyWords};
constexpr core::WordSet kKelvin{.words = kKelvinWords};
constexpr core::WordSet kScreen{.words = kScreenWords};
constexpr core::WordSet kTemperature{.words = kTemperatureWords};
constexpr core::WordSet kLight{.words = kLightWords};
constexpr core::WordSet kRace{.words = kRaceWords};

// The whole value of `number` ("50", "1.5", "2,5" → 50, 1, 2), or a value
// past every bound for a longer one.
unsigned long whole_value(std::string_view number) {
  unsigned long value = 0;
  for (const char c : number) {
    if (!util::is_ascii_digit(c)) break;
    if (value > kLeastKelvinOrModel * 1000) return value;
    value = value * 10 + static_cast<unsigned long>(c - '0');
  }
  return value;
}

bool is_whole(std::string_view number) { return number.find_first_of(".,") == std::string_view::npos; }

bool among(unsigned long value, std::span<const unsigned> values) {
  return std::ranges::find(values, value) != values.end();
}

// Whether the "K" after `m`'s number is the letter of a resolution, a
// kelvin, a colour temperature or a race's distance rather than
// thousands. Thousands are the rule: an amount reads the same after any
// word ("còn 50K", "50K/tháng"), in a range and before a slash.
bool k_is_no_thousands(const util::Match& m, core::SentenceContext& context) {
  const std::string_view number = m.group(1);
  const unsigned long value = whole_value(number);
  const bool whole = is_whole(number);
  if (context.holds(m.start(), kTemperature)) return true;
  if (value <= kLargestResolution && context.holds(m.start(), kScreen)) return true;
  if (whole && value <= kLongestRace &&
      (context.holds(m.start(), kRace) || core::neighbours::before_is(m.subject(), m.start(), kRunWords)))
    return true;
  if (whole && value >= kLeastKelvinOrModel && context.holds(m.start(), kLight)) return true;
  if (core::neighbours::after_is(m.subject(), m.end(), kEnglishCounts)) return true;
  if (unit_or_counter_follows(m.subject().substr(m.end())) || context.holds(m.start(), kMoney)) return false;
  if (whole && value >= kLeastKelvinOrModel) return true;
  return whole && among(value, kBareResolutions);
}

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
    if (k_is_no_thousands(m, context)) {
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
