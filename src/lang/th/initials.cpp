// A single Thai letter with a full stop after a person's title, or after
// the title and the name, stands for a name kept back ("นาย ข.", "นางสาว
// สมศรี ค."), and after a label it names a part ("ภาคผนวก ก."): it is said
// by the name of its letter, "ขอ", "คอ", "กอ". Read before the
// abbreviations, which would take "ศ." for a professor and "ต." for a
// subdistrict.
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "lang/th/stages.hpp"
#include "util/forever.hpp"

namespace lang::th::normalizer {
namespace {

using core::detail::format_to;
using core::detail::replace_in;

// Group 1 is what stands before the letter, group 2 the letter. After a
// title a name may stand, glued to it or after a space ("นายสมชาย ข.");
// after a label the letter follows a space. The letter is neither glued
// to Thai after its full stop ("ศ.ดร.", "ส.ต.ท.": a longer abbreviation)
// nor followed by a number ("ป.6" is a school grade).
const util::Regex& kTitleInitial() {
  static const util::Forever<util::Regex> re(
      R"(((?:นางสาว|นาง|นาย|น\.ส\.|ด\.ช\.|ด\.ญ\.|เด็กชาย|เด็กหญิง|คุณ)(?: ?\p{Thai}++)? ++)"
      R"(|(?:ภาคผนวก|แบบ|หมวด|ประเภท|ตัวเลือก) ++))"
      R"(([\u{0E01}-\u{0E2E}])\.(?!\p{Thai})(?! ?+\d))");
  return re;
}

}  // namespace

void read_title_initials(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  replace_in(text, kTitleInitial(), [](const util::Match& m, std::string& r) {
    format_to(r, "{} {}{} ", {m.group(1), m.group(2), kLetterVowel});
    return true;
  });
}

}  // namespace lang::th::normalizer
