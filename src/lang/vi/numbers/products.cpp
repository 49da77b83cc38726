#include "lang/vi/numbers/products.hpp"

#include <string>
#include <string_view>

#include "lang/vi/numbers/numerical.hpp"
#include "lang/vi/technical/ratings.hpp"
#include "lang/vi/text/text.hpp"
#include "util/forever.hpp"

namespace lang::vi {

// The product pattern of the number reader with one change: a unit never
// starts with an "x" or "×" that stands before a number. Without it the
// unit of a factor may swallow the next product sign ("30 x" of
// "20 x 30 x 15 cm"), which is then left unread. Nothing follows the
// factors, so giving one back never helps a match: they are possessive,
// and a long chain of factors keeps no backtracking state.
const util::Regex& kProduct() {
  static const util::Forever<util::Regex> re = [] {
    const std::string h(kHorizontalSpace);
    const std::string unit = "(?:" + h + "*(?![x×]" + h + R"(*\d)[a-zA-Zμµ²³°]+\d*)?)";
    return util::Regex(R"((?i)(?<!\d)\d+)" + unit + "(?:" + h + "*[x×]" + h + R"(*\d+)" + unit + ")++");
  }();
  return re;
}

std::string stage_arithmetic(std::string_view text) {
  std::string out = kProduct().replace_all(text, [](const util::Match& m, std::string& out) {
    out += numerical::expand_multiply_number(m.group());
  });
  if (!has_ascii_digit_run(out, 1)) return out;
  return ratings::read_counted_times(out);
}

}  // namespace lang::vi
