#include "core/token_decimals.hpp"

#include "core/rewrite.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace core::token_decimals {
namespace {

// Letters glued to digits, a point, and one or two decimals (three digits
// after a point group thousands: "Rp350.000"); nothing of a word, a number
// or a longer dotted run on either side.
const util::Regex& kLetterDecimal() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}.,])([A-Za-z]{1,6}+\d{1,4}+)\.(\d{1,2}+)(?![\p{L}\p{N}]|[.,]\d))");
  return re;
}

}  // namespace

std::string read(std::string_view text, const TokenDecimalWords& words) {
  if (text.find('.') == std::string_view::npos) return std::string(text);
  return kLetterDecimal().replace_all(text, [&](const util::Match& m, std::string& r) {
    detail::format_to(r, "{} {} {} ", {m.group(1), words.point, words.digits(m.group(2))});
  });
}

}  // namespace core::token_decimals
