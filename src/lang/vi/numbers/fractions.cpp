/*
 * Reads shares in two passes, and only over text that holds a slash. First, each fraction whose
 * denominator has thousands dots is spelled with num2vi as "X phần Y", and two such fractions
 * joined by a dash become "... đến ...". Then each free "1/2" in that result becomes "nửa" when a
 * measured noun follows it and no date word stands before it. Text with no slash comes back
 * unchanged.
 */
#include "lang/vi/numbers/fractions.hpp"

#include <algorithm>
#include <string>

#include "core/neighbours.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/counters.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

namespace uc = util::unicode;

// Words after which "d/m" is a day and a month, whatever follows it
// ("ngày 2/3 người dân đổ về").
constexpr std::string_view kDateLeads[] = {
    "ngày", "mùng", "mồng", "hôm", "sáng", "trưa", "chiều", "tối", "đêm", "từ",  "đến",
    "tới",  "thứ",  "lúc",  "vào", "trước", "sau", "hạn",   "tháng", "cn",  "rằm", "tuần",
};

// True when one of kDateLeads ends right before `start`, with blanks or no-break spaces between,
// so "ngày 2/3" keeps its slash for the date reader.
bool after_date_lead(std::string_view text, size_t start) {
  return core::neighbours::before_is(text, start, kDateLeads, {.gap = core::neighbours::Gap::kBlanksOrNbsp});
}

std::string without_dots(std::string_view number) {
  std::string out;
  for (char c : number) {
    if (c != '.') out += c;
  }
  return out;
}

std::string grouped_share(std::string_view numerator, std::string_view denominator) {
  return num2vi::n2w(numerator) + " phần " + num2vi::n2w(without_dots(denominator));
}

std::string read_grouped(std::string_view text) {
  return kGroupedFraction().replace_all(text, [](const util::Match& m, std::string& out) {
    out += grouped_share(m.group(1), m.group(2));
    // Group 4 matches only when a dash and a second fraction do; without it the first share stands
    // alone ("1/10.000" gives "một phần mười nghìn"). The dash in group 3 is dropped in favour of
    // " đến ".
    if (!m.matched(4)) return;
    out += " đến ";
    out += grouped_share(m.group(4), m.group(5));
  });
}

}  // namespace

const util::Regex& kHalf() {
  // The lookarounds keep "1/2" out of longer numbers, dates and ratios: nothing wordlike, no
  // separator, slash or colon before it; no word character or slash after it, and no mark followed
  // by a digit ("1/2.5", "1/2:30").
  static const util::Forever<util::Regex> re(R"((?<![\w.,/:])1/2(?![\w/]|[.,:]\d))");
  return re;
}

const util::Regex& kGroupedFraction() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w.,/:])(\d{1,3}+)/(\d{1,3}+(?:\.\d{3})++)(?![\w/]|[.,]\d))"
      R"((?:([ \t]*+[-\x{2013}\x{2014}][ \t]*+)(\d{1,3}+)/(\d{1,3}+(?:\.\d{3})++)(?![\w/]|[.,]\d))?)");
  return re;
}

std::string read_shares(std::string_view text) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  const std::string grouped = read_grouped(text);
  // Other shares keep the reading of any fraction ("hai trên ba chén").
  return kHalf().replace_all(grouped, [](const util::Match& m, std::string& out) {
    // "1/2 viên" gives "nửa viên", while "ngày 1/2 ..." keeps "1/2".
    const bool half = measured_noun_follows(m.subject().substr(m.end())) && !after_date_lead(m.subject(), m.start());
    out += half ? std::string("nửa") : std::string(m.group());
  });
}

}  // namespace lang::vi
