#pragma once
// VI_TOP_SYLLABLES: the process-wide set of 906 frequent Vietnamese syllables
// written without diacritics ("toi", "khong", "nguoi"), 2 to 6 lower-case
// ASCII letters each. The syllable split of unspaced letter runs scores a
// candidate syllable higher when it is a member. Built by the first call, on
// whatever thread; read-only afterwards, so later calls need no lock.
#include <string_view>
#include <unordered_set>

namespace lang::vi::vi_top_syllables {

// Membership is byte-exact: no case folding and no diacritic stripping, so
// "toi" is a member while "Toi" and "tôi" are not.
const std::unordered_set<std::string_view>& VI_TOP_SYLLABLES();

}  // namespace lang::vi::vi_top_syllables
