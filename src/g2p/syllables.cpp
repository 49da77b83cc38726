#include "g2p/syllables.hpp"

#include <algorithm>
#include <array>
#include <cstddef>

#include "util/unicode.hpp"

namespace g2p::syllables {
namespace {

namespace u = util::unicode;

struct Vowel {
  char32_t base;
  std::uint8_t tone;
};

std::optional<Vowel> vowel_of(char32_t c) {
  for (const std::u32string_view row : kVowelRows) {
    if (const std::size_t tone = row.find(c); tone != std::u32string_view::npos) {
      return Vowel{row[0], static_cast<std::uint8_t>(tone)};
    }
  }
  return std::nullopt;
}

// The consonants that open a pair with «l» or «r» in the words of the
// highland languages («Krông», «Plei», «Đrăng», «Blao», «Srêpốk», «Ia
// Drăng»); «tr» is a Vietnamese onset of its own.
constexpr std::u32string_view kPairFirsts = U"bdđgkps";
constexpr std::u32string_view kPairSeconds = U"lr";

// With the «k» that place names of the highlands end with («Đắk», «Pốk»).
constexpr std::array<std::u32string_view, 10> kFinals = {U"",   U"c",  U"ch", U"m", U"n",
                                                         U"ng", U"nh", U"p",  U"t", U"k"};

bool starts_with(std::u32string_view s, std::u32string_view prefix) {
  return s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

bool is_base_vowel(char32_t c) { return std::u32string_view(U"aăâeêioôơuưy").find(c) != std::u32string_view::npos; }

}  // namespace

std::optional<Syllable> parse(std::string_view lowered) {
  // The letters without tone marks, and the one tone.
  std::u32string letters;
  std::uint8_t tone = 0;
  for (std::size_t pos = 0; pos < lowered.size();) {
    const char32_t c = u::decode_next(lowered, pos);
    if (const std::optional<Vowel> v = vowel_of(c)) {
      if (v->tone != 0) {
        if (tone != 0) return std::nullopt;
        tone = v->tone;
      }
      letters += v->base;
    } else if (std::u32string_view(U"bcdđghklmnpqrstvx").find(c) != std::u32string_view::npos) {
      letters += c;
    } else {
      return std::nullopt;
    }
  }

  Syllable out;
  out.tone = tone;
  std::u32string_view rest = letters;
  for (const std::u32string_view onset : kOnsets) {
    if (!starts_with(rest, onset)) continue;
    const bool vowel_after = rest.size() > onset.size() && is_base_vowel(rest[onset.size()]);
    if (onset == U"qu" && !vowel_after) continue;
    if (onset == U"gi" && !vowel_after) {
      // «gì», «gìn»: the i is the rhyme's as well as the onset's.
      out.onset = "gi";
      rest.remove_prefix(1);
      break;
    }
    if (onset.size() == 1 && kPairFirsts.find(onset[0]) != std::u32string_view::npos && rest.size() > 2 &&
        kPairSeconds.find(rest[1]) != std::u32string_view::npos && is_base_vowel(rest[2])) {
      out.onset = u::encode_utf8(onset);
      out.second = u::encode_utf8(rest.substr(1, 1));
      rest.remove_prefix(2);
      break;
    }
    if (!vowel_after) return std::nullopt;  // «str», «bk»: no onset
    out.onset = u::encode_utf8(onset);
    rest.remove_prefix(onset.size());
    break;
  }
  if (rest.empty() || !is_base_vowel(rest[0])) return std::nullopt;

  std::size_t vowels = 0;
  while (vowels < rest.size() && is_base_vowel(rest[vowels])) ++vowels;
  bool final_ok = false;
  for (const std::u32string_view final : kFinals) final_ok = final_ok || rest.substr(vowels) == final;
  if (!final_ok) return std::nullopt;
  // Vowels that end in a glide take no final consonant («máyp»), but for
  // «uy» («huynh») and the long «oo» («boong»).
  const std::u32string_view run = rest.substr(0, vowels);
  if (vowels >= 2 && vowels < rest.size() && std::u32string_view(U"iyou").find(run.back()) != std::u32string_view::npos &&
      run != U"uy" && run != U"oo") {
    return std::nullopt;
  }

  std::u32string rhyme(rest);
  if (rhyme.back() == U'k') rhyme.back() = U'c';  // «Pốk» as «pốc»
  if (rhyme == U"y") {
    rhyme = U"i";  // «ý», «kỹ», «quý» as «í», «kĩ», «quí»
  } else if (starts_with(rhyme, U"yê")) {
    rhyme[0] = U'i';  // «yên», «quyền» as «tiền»
  } else if (out.onset == "gi" && starts_with(rhyme, U"ê") && rhyme.size() > 1) {
    rhyme.insert(0, 1, U'i');  // «giếng» as «tiếng»
  }
  out.rhyme = u::encode_utf8(rhyme);
  return out;
}

bool spelled_right(std::string_view onset, std::string_view rhyme) {
  const bool front = rhyme.starts_with("i") || rhyme.starts_with("e") || rhyme.starts_with("ê") ||
                     rhyme.starts_with("y");
  if (onset == "k" || onset == "gh" || onset == "ngh") return front;
  if (onset == "c" || onset == "g" || onset == "ng") return !front;
  return true;
}

bool spelled_right(const Syllable& s) {
  // «Krông»: the words of the highland languages are written otherwise.
  return !s.second.empty() || spelled_right(s.onset, s.rhyme);
}

std::string_view same_sound_onset(std::string_view onset) {
  if (onset == "k") return "c";
  if (onset == "c") return "k";
  if (onset == "gh") return "g";
  if (onset == "g") return "gh";
  if (onset == "ngh") return "ng";
  if (onset == "ng") return "ngh";
  return {};
}

std::optional<std::string> other_i_y_spelling(std::string_view word) {
  std::u32string letters = u::decode_utf8(word);
  if (letters.size() < 2) return std::nullopt;
  char32_t& last = letters.back();
  // The i and y rows of kVowelRows, lower case then upper case.
  static constexpr std::array<std::u32string_view, 4> kRows = {U"iìíỉĩị", U"yỳýỷỹỵ", U"IÌÍỈĨỊ", U"YỲÝỶỸỴ"};
  std::size_t row = kRows.size(), tone = 0;
  for (std::size_t r = 0; r < kRows.size() && row == kRows.size(); ++r) {
    if (const std::size_t t = kRows[r].find(last); t != std::u32string_view::npos) {
      row = r;
      tone = t;
    }
  }
  if (row == kRows.size()) return std::nullopt;
  // The onset before it: one that is written with both («c», «g» or
  // «nh» take neither or i only; a vowel makes another rhyme, «ai», «uy»).
  static constexpr std::array<std::string_view, 8> kBoth = {"h", "k", "l", "m", "qu", "s", "t", "v"};
  const std::string onset = u::to_lower(u::encode_utf8(std::u32string_view(letters).substr(0, letters.size() - 1)));
  if (std::find(kBoth.begin(), kBoth.end(), onset) == kBoth.end()) return std::nullopt;
  last = kRows[row ^ 1][tone];
  return u::encode_utf8(letters);
}

}  // namespace g2p::syllables
