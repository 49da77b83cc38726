// The length of a tour, "4D3N" or "3 D 2 N": so many days and so many
// nights, "สี่ วัน สาม คืน".
#include <charconv>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/stages.hpp"

namespace lang::th::normalizer {

// Days, then nights one fewer or as many; no letter or digit around.
const util::Regex& kTourLength() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}])(\d{1,2}+)[ \t]?+[Dd][ \t]?+(\d{1,2}+)[ \t]?+[Nn](?![\p{L}\p{N}]))");
  return re;
}

namespace {

constexpr std::string_view kDays = "วัน";
constexpr std::string_view kNights = "คืน";

// One or two ASCII digits, as the pattern takes them.
unsigned value_of(std::string_view digits) {
  unsigned value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

}  // namespace

void read_tour_lengths(std::string& text) {
  if (util::find_any_byte(text, "Dd") == std::string::npos) return;
  core::detail::replace_in(text, kTourLength(), [](const util::Match& m, std::string& r) {
    const unsigned days = value_of(m.group(1)), nights = value_of(m.group(2));
    // A tour of d days has d - 1 nights, or d where it ends on the morning
    // after; any other pair is some other code.
    if (days == 0 || (nights + 1 != days && nights != days)) return false;
    core::detail::format_to(r, " {} {} {} {} ", {num2th::n2w(m.group(1)), kDays, num2th::n2w(m.group(2)), kNights});
    return true;
  });
}

}  // namespace lang::th::normalizer
