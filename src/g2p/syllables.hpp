#pragma once
// A written Vietnamese syllable taken apart: its onset, its rhyme without
// the tone mark, and the tone. Two spellings of one syllable take apart
// alike: the tone mark in either place («hoà», «hòa»), and the i/y of an
// open rhyme («kĩ», «kỹ»; «quí», «quý»), so each says which sounds it
// holds whichever way it was written.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace g2p::syllables {

// Each row: a vowel without a tone, then with the grave, acute, hook above,
// tilde and dot below.
inline constexpr std::array<std::u32string_view, 12> kVowelRows = {
    U"aàáảãạ", U"ăằắẳẵặ", U"âầấẩẫậ", U"eèéẻẽẹ", U"êềếểễệ", U"iìíỉĩị",
    U"oòóỏõọ", U"ôồốổỗộ", U"ơờớởỡợ", U"uùúủũụ", U"ưừứửữự", U"yỳýỷỹỵ",
};

// The onsets, the longer spelling first: parse takes the first that fits
// («gi» and «qu» only before a vowel).
inline constexpr std::array<std::u32string_view, 27> kOnsets = {
    U"ngh", U"ng", U"nh", U"ch", U"gh", U"gi", U"kh", U"ph", U"th", U"tr", U"qu", U"b", U"c", U"d",
    U"đ",   U"g",  U"h",  U"k",  U"l",  U"m",  U"n",  U"p",  U"r",  U"s",  U"t",  U"v", U"x",
};

struct Syllable {
  // The onset as written: "" for a vowel, "b", "ngh", "qu"..., or, for the
  // two consonants that open words of the highland languages («Krông»,
  // «Plei»), the first of them: "k", "p"...
  std::string onset;
  // The second consonant of such a pair («r», «l»), else empty.
  std::string second;
  // Vowels and final consonant without the tone mark, one spelling for
  // each sound: "uê", "ương", "i" for «ý» and «kỹ», "iêng" for «giếng»,
  // "ôc" for «Pốk».
  std::string rhyme;
  std::uint8_t tone = 0;  // 0 none, 1 grave, 2 acute, 3 hook above, 4 tilde, 5 dot below
};

// The syllable a lower-cased, composed word spells, or nothing when it is
// no one syllable: a letter outside the Vietnamese alphabet, two tone
// marks, no vowel, a final that no rhyme ends with.
std::optional<Syllable> parse(std::string_view lowered);

// Whether the onset is one the spelling rules put before this rhyme: «k»,
// «gh» and «ngh» before i, e, ê and y only, «c», «g» and «ng» never there
// («ci», «ge» and «kom» are no Vietnamese spellings).
bool spelled_right(std::string_view onset, std::string_view rhyme);
bool spelled_right(const Syllable& s);

// The onsets that spell one sound before different vowels («k» before
// «i», «e», «ê», «c» elsewhere; «gh» and «g»; «ngh» and «ng»): the other
// spelling, or empty.
std::string_view same_sound_onset(std::string_view onset);

// The same word with the i or y of its open rhyme in the other spelling,
// tone mark and case kept («kĩ» ↔ «kỹ», «Lí» ↔ «Lý», «quí» ↔ «quý»), or
// nothing when its rhyme is no open i or y after an onset that takes both.
std::optional<std::string> other_i_y_spelling(std::string_view word);

}  // namespace g2p::syllables
