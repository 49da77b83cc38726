#include "lang/vi/numbers/percentages.hpp"

#include <string>
#include <string_view>

#include "lang/vi/text/text.hpp"
#include "util/forever.hpp"

namespace lang::vi {

// Both patterns take each number whole: what follows a number here never
// begins with a digit, nor with "." or "," and a digit that could start a
// decimal part. The range never starts after a digit: a match from there
// implies one from the first digit of the run, which the search meets
// first. So a long digit run is scanned once.
const util::Regex& RE_RANGE_PCT() {
  static const util::Forever<util::Regex> re(R"((?<!\d)(\d++(?:[.,]\d++)?+)\s*+[-–—]\s*+(\d++(?:[.,]\d++)?+)\s*+%)");
  return re;
}

// The dash class also takes U+2212 MINUS SIGN.
const util::Regex& RE_PCT_NEG() {
  static const util::Forever<util::Regex> re(R"((?<![\d.,])[-–—\u2212]\s?(\d++(?:[.,]\d++)?+)\s*+%)");
  return re;
}

std::string stage_percentages(std::string_view text) {
  if (!has_dash_or_minus(text)) return std::string(text);  // both patterns need one
  return RE_PCT_NEG().replace_all(RE_RANGE_PCT().replace_all(text, "$1 đến $2%"), " âm $1% ");
}

}  // namespace lang::vi
