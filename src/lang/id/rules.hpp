#pragma once
// Letter-to-sound rules for Indonesian words the dictionary lacks. A word
// is read left to right: a vowel-glide pair at its very end, then the
// multi-letter groups (old spellings such as "dj" and "oe" included), then
// one phone string per letter. Anything else (digits, apostrophes, hyphens,
// letters outside a to z, combining marks) is silently skipped, so every
// word, however odd, gets a reading. Pure functions: no state, no failure,
// any thread; invalid UTF-8 reads as U+FFFD and is skipped like any other
// non-letter.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lang::id::rules {

// Every phone the rules produce, in the order push_phones tries them: the
// five-byte affricates first, so "t͡ʃ" is never cut into "t" and a
// combining tie bar. "ʔ" and "e" are never produced by the tables below;
// they belong to the inventory so that dictionary phones can share it.
inline constexpr std::array<std::string_view, 30> ID_PHONES = {
    "t͡ʃ", "d͡ʒ", "ŋ", "ɲ", "ʃ", "ɡ", "ʔ", "ə", "a", "i", "u", "e", "o", "p", "b",
    "t", "d", "k", "f", "v", "s", "z", "x", "h", "m", "n", "l", "r", "w", "j",
};

struct LetterGroup {
  std::string_view letters;  // lower-case ASCII
  std::string_view phones;   // phones of ID_PHONES written one after the other
};

// Read as a vowel and a glide only as the last two characters of a word.
inline constexpr std::array<LetterGroup, 3> ID_FINAL_DIPHTHONGS = {{
    {"ai", "aj"},
    {"au", "aw"},
    {"oi", "oj"},
}};

// Tried in this order, the first match wins: "ngg" must come before "ng".
inline constexpr std::array<LetterGroup, 10> ID_MULTIGRAPHS = {{
    {"ngg", "ŋɡ"},
    {"ng", "ŋ"},
    {"ny", "ɲ"},
    {"sy", "ʃ"},
    {"kh", "x"},
    {"dj", "d͡ʒ"},
    {"tj", "t͡ʃ"},
    {"sj", "ʃ"},
    {"ch", "x"},
    {"oe", "u"},
}};

// The phone string of each letter "a" to "z", indexed by letter - 'a'.
inline constexpr std::array<std::string_view, 26> ID_LETTER_PHONES = {
    "a", "b", "t͡ʃ", "d", "ə", "f", "ɡ", "h", "i", "d͡ʒ", "k", "l", "m",
    "n", "o", "p", "k", "r", "s", "t", "u", "v", "w", "ks", "j", "z",
};

// The phones of `word`, lower-cased first with the full Unicode mapping.
// Possibly empty (a word without any letter a to z).
std::vector<std::string> g2p_word(std::string_view word);
// The same phones as their positions in ID_PHONES: a long word costs a
// byte a phone.
using PhoneIds = std::vector<std::uint8_t>;
PhoneIds phone_ids(std::string_view word);

// Cuts `phones` (phones written without separators) into members of
// ID_PHONES and appends them to `out`; a character that starts no member is
// dropped.
void push_phones(std::vector<std::string>& out, std::string_view phones);

}  // namespace lang::id::rules
