#include "lang/th/rules.hpp"

#include "util/unicode.hpp"

#include <array>

namespace lang::th::rules {

namespace {

// A written member of Pali and Sanskrit loanwords that the letter rules
// misread. ทร in these reads as ท and ร, or falls silent after a closed
// syllable, instead of the ส of native words (ทราย, แทรก, โทรม); and the
// last letter of a compound's first member is often sounded twice, closing
// its syllable and opening a linking one with a short "a" or its own vowel
// (โทร-ศัพท์ reads tʰoː ra sap, ราช-การ raːt tɕʰa kaːn). Whether a member
// links depends on the member after it (ราชการ links, ราชดำเนิน does not,
// นั่งโทรไป says no linking ra), so a linking row names the members it
// links to and says its linking syllable only before them.
struct LoanMember {
  std::string_view written;
  std::array<std::string_view, 3> syllables;  // unused places empty
  std::string_view link;                      // said before a member of `before`
  std::array<std::string_view, 11> before;    // none: the row matches anywhere
};

// Rows are tried in order at each place in a word: a longer spelling comes
// before a shorter one it starts with, and a linking row before the same
// member alone.
constexpr LoanMember kLoanMembers[] = {
    // The native word that shares the loanword's first letters.
    {"โทรม", {"soːm˧"}, "", {}},
    {"โทร", {"tʰoː˧"}, "ra˦˥", {"ศัพท์", "ทัศน์", "เลข", "สาร", "คมนาคม", "จิต", "พิมพ์", "ภาพ", "โข่ง", "มาตร"}},
    {"โทร", {"tʰoː˧"}, "", {}},
    // ทร sounded as a cluster after a closed syllable, or silent with it.
    {"จันทรา", {"tɕan˧", "tʰraː˧"}, "", {}},
    {"อินทรา", {"ʔin˧", "tʰraː˧"}, "", {}},
    {"นิทรา", {"nit̚˦˥", "tʰraː˧"}, "", {}},
    {"จันทร์", {"tɕan˧"}, "", {}},
    {"อินทร์", {"ʔin˧"}, "", {}},
    {"สมุทร", {"sa˨˩", "mut̚˨˩"}, "", {}},
    // Linking syllables.
    {"ราช", {"raːt̚˥˩"}, "tɕʰa˦˥",
     {"การ", "บุรี", "สีมา", "ธานี", "วงศ์", "วัง", "อาณาจักร", "บัณฑิต", "ทูต", "ภัฏ", "ครู"}},
    {"นนท", {"non˧"}, "tʰa˦˥", {"บุรี"}},
    {"ประวัติ", {"pra˨˩", "wat̚˨˩"}, "ti˨˩", {"ศาสตร์", "การณ์"}},
    {"ประวัติ", {"pra˨˩", "wat̚˨˩"}, "", {}},
    {"ภูมิ", {"pʰuː˧"}, "mi˦˥", {"ศาสตร์", "ภาค", "ลำเนา"}},
    {"ภูมิ", {"pʰuːm˧"}, "", {}},
    {"ชาติ", {"tɕʰaːt̚˥˩"}, "ti˨˩", {"พันธุ์"}},
    {"ชาติ", {"tɕʰaːt̚˥˩"}, "", {}},
    {"ศาสตร์", {"saːt̚˨˩"}, "", {}},
    {"มกรา", {"mok̚˦˥", "ka˨˩", "raː˧"}, "", {}},
    {"พฤษภา", {"pʰrɯt̚˦˥", "sa˨˩", "pʰaː˧"}, "", {}},
};

bool starts_any(std::string_view rest, const std::array<std::string_view, 11>& starts) {
  for (const std::string_view start : starts)
    if (!start.empty() && rest.starts_with(start)) return true;
  return false;
}

}  // namespace

std::size_t loan_member_at(std::string_view word, std::size_t at, std::vector<std::string>& syllables) {
  // A letter after a leading vowel belongs to that vowel's syllable (เรา-ชอบ).
  if (std::size_t before = at; before > 0 && is_leading_vowel(util::unicode::decode_prev(word, before))) return 0;
  const std::string_view rest = word.substr(at);
  for (const LoanMember& row : kLoanMembers) {
    if (!rest.starts_with(row.written)) continue;
    const std::string_view after = rest.substr(row.written.size());
    // A vowel sign after the member takes its last letter: โทร-มา, not โทรม-า.
    if (std::size_t next = 0; !after.empty() && is_vowel_sign_or_mark(util::unicode::decode_next(after, next))) continue;
    const bool links = !row.link.empty();
    if (links && !starts_any(after, row.before)) continue;
    for (const std::string_view syllable : row.syllables)
      if (!syllable.empty()) syllables.emplace_back(syllable);
    if (links) syllables.emplace_back(row.link);
    return row.written.size();
  }
  return 0;
}

}  // namespace lang::th::rules
