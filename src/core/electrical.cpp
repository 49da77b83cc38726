#include "core/electrical.hpp"

#include <algorithm>
#include <cstddef>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace core::electrical {
namespace {

namespace uc = util::unicode;

// How far, in bytes, a cue may stand from the current it names: a short
// phrase such as "dòng điện định mức:" or "ใช้เบรกเกอร์ขนาด".
constexpr size_t kCueWindow = 60;

// A voltage with its "~" and the spaces around it: group 1 is the voltage,
// kept as written.
const util::Regex& kAlternatingMark() {
  static const util::Forever<util::Regex> re(R"((\d[ \t]*+V(?:AC)?+)[ \t]*+~(?!~)[ \t]*+)");
  return re;
}

// A number and a capital "A" standing alone after it ("9A", "16 A").
const util::Regex& kAmpereFigure() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{M}\p{N}_.,])(\d++(?:[.,]\d++)?+)[ \t]?+(A)(?![\p{L}\p{M}\p{N}_]))");
  return re;
}

// A figure in volts, watts or volt-amperes: the rating beside a current.
const util::Regex& kPowerFigure() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{M}\p{N}_])\d++(?:[.,]\d++)?+[ \t]?+(?:[kM]?W|k?VA|V(?:AC|DC)?+)(?![\p{L}\p{M}\p{N}_]))");
  return re;
}

// [begin, end) widened by the cue window and clipped to character
// boundaries of `text`.
std::string_view window(std::string_view text, size_t begin, size_t end) {
  size_t from = begin > kCueWindow ? begin - kCueWindow : 0;
  size_t to = std::min(text.size(), end + kCueWindow);
  while (from > 0 && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) --from;
  while (to < text.size() && (static_cast<unsigned char>(text[to]) & 0xC0) == 0x80) ++to;
  return text.substr(from, to - from);
}

}  // namespace

std::string read(std::string_view text, const ElectricWords& words) {
  std::string out(text);
  if (out.find('~') != std::string::npos) {
    detail::replace_in(out, kAlternatingMark(), [&](const util::Match& m, std::string& r) {
      detail::format_to(r, "{}{} ", {m.group(1), words.alternating});
      return true;
    });
  }
  if (out.find('A') == std::string::npos || !detail::has_decimal_digit(out)) return out;
  detail::replace_in(out, kAmpereFigure(), [&](const util::Match& m, std::string& r) {
    const std::string_view subject = m.subject();
    const std::string_view around = window(subject, m.start(), m.end());
    const std::string_view before = around.substr(0, m.start() - static_cast<size_t>(around.data() - subject.data()));
    const bool cued = neighbours::holds_word(before, words.current_words, words.whole_words) ||
                      kPowerFigure().find(std::string(around)).has_value();
    if (!cued) return false;
    detail::format_to(r, "{} {} ", {m.group(1), words.ampere});
    return true;
  });
  return out;
}

}  // namespace core::electrical
