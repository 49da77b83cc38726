// Values of laboratory reports written with a dot for the decimal point:
// the specific gravity of urine ("berat jenis 1.020") is one and some
// thousandths, never a thousand and twenty.
#include <string>

#include "core/rewrite.hpp"
#include "lang/id/readers.hpp"
#include "lang/id/stages.hpp"

namespace lang::id::normalizer {

// The word of a specific gravity and a value from 1.000 to 1.999.
const util::Regex& kSpecificGravity() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(berat[ \t]++jenis(?:[ \t]++urin)?+|bj|b\.j\.)([ \t]*+:?+[ \t]*+)1\.(\d{3}+)(?![\d.,]))");
  return re;
}

void stage_lab_values(std::string& text) {
  if (text.find("1.") == std::string::npos) return;
  core::detail::replace_in(text, kSpecificGravity(), [](const util::Match& m, std::string& r) {
    core::detail::format_to(r, "{}{} {} ", {m.group(1), m.group(2), read_number(std::string("1,") + std::string(m.group(3)))});
    return true;
  });
}

}  // namespace lang::id::normalizer
