// Amounts a listing will not state in full: "ผ่อน 7,xxx", "วิ่ง 12,xxx km",
// "ไมล์ 89,xxx โล". The digits before the masked group lead a number whose
// last digits are unknown; a speaker says the known part with its place and
// "กว่า" (some more): "เจ็ดพันกว่า", "หนึ่งหมื่นสองพันกว่า".
#include <optional>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/units.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/stages.hpp"

namespace lang::th::normalizer {

// A group of up to three digits, whole groups after it, then comma groups
// that end in mask letters ("7,xxx", "1,2xx", "1,250,xxx"). A letter, a
// digit or a decimal point on either side makes it something else: a code,
// a longer run.
const util::Regex& kMaskedAmount() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w.,])\d{1,3}+(?:,\d{3}+)*+(?:,\d{0,2}+[xX]{1,3}+)++(?![\w,]|\.\d))");
  return re;
}

namespace {

using core::detail::format_to;
using core::detail::replace_in;

constexpr std::string_view kSomeMore = "กว่า";

// The known digits with each mask letter as a zero; empty where a group
// after a comma is not three characters wide or a digit follows a mask
// letter ("1,xxx,2xx" hides nothing a speaker could say).
std::string known_value(std::string_view amount) {
  std::string digits;
  size_t width = 0;
  bool first = true, masked = false;
  for (const char c : amount) {
    if (c == ',') {
      if (!first && width != 3) return {};
      first = false;
      width = 0;
      continue;
    }
    const bool mask = c == 'x' || c == 'X';
    if (masked && !mask) return {};
    masked = masked || mask;
    digits += mask ? '0' : c;
    ++width;
  }
  return width == 3 ? digits : std::string{};
}

// Whether a mask letter stands within a group after a comma: the cheap
// test before the search.
bool may_hold_masked_amount(std::string_view text) {
  for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', comma + 1)) {
    const std::string_view group = text.substr(comma + 1, 3);
    if (group.find_first_of("xX") != std::string_view::npos) return true;
  }
  return false;
}

// A Latin unit right after the amount ("12,xxx km"): the unit reader needs
// digits before it, which this amount no longer has.
size_t latin_unit_after(std::string_view text, size_t from, std::string& reading) {
  const std::string_view letters = core::neighbours::word_after(
      text, from, {.word = core::neighbours::Word::kAsciiLetters, .gap = core::neighbours::Gap::kSpaces});
  const size_t end = static_cast<size_t>(letters.data() - text.data()) + letters.size();
  if (letters.empty() || (end < text.size() && util::is_ascii_digit(text[end]))) return from;
  const std::optional<std::string> unit = core::units::read_unit(letters, std::nullopt, UNITS);
  if (!unit) return from;
  reading = *unit;
  return end;
}

}  // namespace

void read_masked_amounts(std::string& text) {
  if (!may_hold_masked_amount(text)) return;
  std::string out;
  size_t copied = 0;
  const std::string_view s = text;
  for (const util::Match& m : kMaskedAmount().find_all(s)) {
    if (m.start() < copied) continue;
    const std::string value = known_value(m.group());
    if (value.empty()) continue;
    std::string unit;
    const size_t end = latin_unit_after(s, m.end(), unit);
    out.append(s, copied, m.start() - copied);
    format_to(out, " {}{} {} ", {num2th::n2w(value), kSomeMore, unit});
    copied = end;
  }
  if (copied == 0) return;
  out.append(s, copied);
  text = std::move(out);
}

}  // namespace lang::th::normalizer
