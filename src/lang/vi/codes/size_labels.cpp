#include "lang/vi/codes/size_labels.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "lang/vi/text/spelling.hpp"
#include "lang/vi/text/text.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi::codes {

// No size code is a prefix of another and no two match at one place, so
// the only choice the plain form
//   (?:xxxl|xxl|xl|xs|[sml])(?:\s*/\s*(?:xxxl|xxl|xl|xs|[sml]))*  then  \b
// ever backtracks on is to give back a last code that a word character
// follows. Checking that boundary per code lets every repeat be
// possessive, so a long list costs the engine no stack.
const util::Regex& RE_SIZE_LABEL() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(size|cỡ)\s+((?:xxxl|xxl|xl|xs|[sml])(?:\s*+/\s*+(?:xxxl|xxl|xl|xs|[sml])\b)*+)\b)");
  return re;
}

const util::Regex& kSizeRange() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(size|cỡ)([ \t]++)(xxxl|xxl|xl|xs|[sml])[ \t]*+[-\x{2013}\x{2014}][ \t]*+(?=(?:xxxl|xxl|xl|xs|[sml])\b))");
  return re;
}

std::string read_size_ranges(std::string_view text) {
  if (!has_dash_or_minus(text)) return std::string(text);
  return kSizeRange().replace_all(text, "$1$2$3 đến ");
}

std::string expand_size_labels(std::string_view text, bool english_ctx) {
  static constexpr std::string_view kSize[] = {"size"};
  // "cỡ" in either case holds "ỡ" or "Ỡ".
  if (!may_hold_any_case(text, kSize) && text.find("\u1EE1") == std::string_view::npos &&
      text.find("\u1EE0") == std::string_view::npos) {
    return std::string(text);
  }
  return RE_SIZE_LABEL().replace_all(text, [&](const util::Match& m, std::string& out) {
    out += m.group(1);
    const std::string_view sizes = m.group(2);
    for (std::size_t start = 0; start <= sizes.size();) {
      const std::size_t slash = std::min(sizes.find('/', start), sizes.size());
      const std::string_view code = util::unicode::trim_white_space(sizes.substr(start, slash - start));
      out += ' ';
      out += english_ctx ? spelling::spell_english(code) : spelling::spell_vi(code);
      start = slash + 1;
    }
  });
}

}  // namespace lang::vi::codes
