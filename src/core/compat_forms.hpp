#pragma once
// Compatibility forms folded to the plain characters they stand for, before
// a normalizer reads its text: full-width letters, digits and punctuation
// ("１２３", "Ｈｅｌｌｏ", "，"), ligatures ("ﬁ"), styled mathematical letters,
// circled and parenthesized numbers, Roman numeral characters, squared
// units ("㎏"). Without the fold the normalizers drop them unspoken.
//
// A character is folded only to a form made of printable ASCII and Latin
// letters, and never when the normalizer reads it as it stands:
// - superscripts and subscripts ("m²", "H₂O", "xⁿ") are exponents and
//   indices, not the plain digits and letters they look like;
// - the leaders "․", "‥" and "…" are read as one full stop, where their
//   dots would be several;
// - "™" and "℠" tag the name before them and are not spoken as their
//   letters ("iPhone™" is no "iphonetm");
// - a normalizer's own table keys, which its `read_as_is` names;
// - Thai and Lao letters keep their own compositions (the sara am "ำ").
// Pure functions, safe on any thread and on invalid UTF-8 (an invalid byte
// comes out as U+FFFD).
#include <string>
#include <string_view>

namespace core::compat {

// Whether the normalizer reads `c` through a table of its own.
using ReadAsIs = bool (*)(char32_t c);

// The compatibility form of `c` that the fold writes, or "" when `c` stays.
// `read_as_is` may be null.
std::string folded_form(char32_t c, ReadAsIs read_as_is);

// `text` with every character that has a folded form replaced by it.
std::string fold_forms(std::string_view text, ReadAsIs read_as_is);
// The same for a normalizer whose tables hold no compatibility character.
std::string fold_forms(std::string_view text);

}  // namespace core::compat
