/*
 * Sets a lone leading digit apart from a formula-like token after it, using one regex.
 */
#include "lang/vi/math/chemistry.hpp"

#include <string>
#include <string_view>

#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"

namespace lang::vi {

const util::Regex& RE_CHEM_DIGIT_PREFIX() {
  static const util::Forever<util::Regex> re(R"(\b(\d)(?!H\d{2}\b)(?=[A-Z][a-z]|[A-Z][A-Z]?\d|[A-Z][A-Z][a-z]))");
  return re;
}

std::string stage_chem_digit_prefix(std::string_view text) {
  // A match is a digit right before a capital.
  bool digit_capital = false;
  for (size_t i = 1; i < text.size() && !digit_capital; ++i) {
    digit_capital = util::is_ascii_digit(text[i - 1]) && util::is_ascii_upper(text[i]);
  }
  // With no ASCII digit before a capital and no digit of another script, the regex cannot match,
  // so a plain copy is returned.
  if (!digit_capital && !has_non_ascii_digit(text)) return std::string(text);
  return RE_CHEM_DIGIT_PREFIX().replace_all(text, "$1 ");
}

}  // namespace lang::vi
