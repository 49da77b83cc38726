#include "lang/id/changes.hpp"

#include "core/rewrite.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {
namespace {

// An arrow written "->"; group 1 is the last digit of a value right
// before it, perhaps with a short unit or a percent sign.
const util::Regex& kArrow() {
  static const util::Forever<util::Regex> re(R"((?:(\d)[%a-zA-Z]{0,4}+)?[ \t]*+->[ \t]*+)");
  return re;
}

const util::Regex& kPercentSuffix() {
  static const util::Forever<util::Regex> re(R"((\d)[ \t]*+%-?an\b)");
  return re;
}

}  // namespace

void stage_changes(std::string& text) {
  if (text.find('%') != std::string::npos) text = kPercentSuffix().replace_all(text, "$1 persenan ");
  if (text.find("->") == std::string::npos) return;
  core::detail::replace_in(text, kArrow(), [&](const util::Match& m, std::string& out) {
    const std::string_view whole = m.group();
    const std::size_t arrow = whole.find("->");
    out += whole.substr(0, arrow);
    const bool digit_after = m.end() < text.size() && util::is_ascii_digit(text[m.end()]);
    out += m.matched(1) && digit_after ? " menjadi " : " ke ";
    return true;
  });
}

}  // namespace lang::id::normalizer
