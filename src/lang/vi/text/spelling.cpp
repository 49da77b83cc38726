/*
 * Builds the letter-by-letter readings and the one-syllable test from fixed tables and the
 * resource letter names. spell_vi and letters_as_words each hand a per-character reader to
 * join_char_readings, and spell_english wraps letters_as_words between kEnStart and kEnEnd.
 * is_vietnamese_syllable splits a lower-cased word into onset, vowel run and coda. No state is
 * kept between calls.
 */
#include "lang/vi/text/spelling.hpp"

#include <array>
#include <string>

#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/text/marks.hpp"

namespace lang::vi::spelling {
namespace {

namespace u = util::unicode;

// Onsets in the order they are tried: a longer onset before its prefix, so
// that "nghiêng" takes ngh and "nhà" takes nh.
constexpr std::array<std::u32string_view, 28> kOnsets = {
    U"ngh", U"ng", U"nh", U"ch", U"gh", U"gi", U"kh", U"ph", U"th", U"tr", U"qu", U"b", U"c", U"d",
    U"đ",   U"g",  U"h",  U"k",  U"l",  U"m",  U"n",  U"p",  U"q",  U"r",  U"s",  U"t", U"v", U"x",
};

// The twelve vowels, each bare and with the five tone marks, precomposed.
constexpr std::u32string_view kVowels =
    U"aáàảãạăắằẳẵặâấầẩẫậeéèẻẽẹêếềểễệiíìỉĩịoóòỏõọôốồổỗộơớờởỡợuúùủũụưứừửữựyýỳỷỹỵ";

// The empty coda comes first so that an open syllable such as "ta" matches.
constexpr std::array<std::u32string_view, 9> kCodas = {
    U"", U"c", U"m", U"n", U"p", U"t", U"ch", U"ng", U"nh",
};

bool is_vowel(char32_t c) { return kVowels.find(c) != std::u32string_view::npos; }

}  // namespace

std::optional<std::string_view> letter_name(char32_t c) {
  return resources::VI_LETTER_NAMES().get(u::to_lower(c));
}

std::optional<std::string> digit_word(char32_t c) {
  if (c < U'0' || c > U'9') return std::nullopt;
  // The range check above makes c one ASCII byte, so the cast keeps it exactly.
  const char digit = static_cast<char>(c);
  return num2vi::n2w_single(std::string_view(&digit, 1));
}

std::string spell_vi(std::string_view word) {
  return join_char_readings(word, [](char32_t c, std::string& out) {
    if (!u::is_alnum(c)) return false;
    // Digits are tried first so that ASCII digits read as words; any other number character goes
    // to the name table and reads as itself.
    if (const auto digit = digit_word(c)) {
      out += *digit;
    } else {
      const std::string lower = u::to_lower(c);
      out += resources::VI_LETTER_NAMES().get(lower).value_or(lower);
    }
    return true;
  });
}

bool is_vietnamese_syllable(std::string_view word) {
  const std::u32string w = u::decode_utf8(u::to_lower(word));
  if (w.empty()) return false;
  for (const char32_t c : w) {
    if (!u::is_alphabetic(c)) return false;
  }
  const std::u32string_view view(w);
  std::size_t onset = 0;
  for (const std::u32string_view candidate : kOnsets) {
    // An onset counts only if a vowel follows it. For "gì", "gi" is skipped because it is not
    // shorter than the word, so "g" matches with "ì" after it. For "nghiêng", "ngh" is followed by
    // "i", giving a nucleus "iê" and the coda "ng".
    if (candidate.size() < view.size() && view.starts_with(candidate) && is_vowel(view[candidate.size()])) {
      onset = candidate.size();
      break;
    }
  }
  std::size_t nucleus_end = onset;
  while (nucleus_end < view.size() && is_vowel(view[nucleus_end])) ++nucleus_end;
  // With no vowel run there is no syllable: "str" gets no onset and no nucleus.
  if (nucleus_end == onset) return false;
  const std::u32string_view coda = view.substr(nucleus_end);
  for (const std::u32string_view candidate : kCodas) {
    if (coda == candidate) return true;
  }
  return false;
}

std::string letters_as_words(std::string_view word, bool alnum_only) {
  return join_char_readings(word, [alnum_only](char32_t c, std::string& out) {
    // Without alnum_only, punctuation is kept as a word of its own.
    if (alnum_only && !u::is_alnum(c)) return false;
    out += u::to_lower(c);
    return true;
  });
}

std::string spell_english(std::string_view word, bool alnum_only) {
  std::string out(kEnStart);
  out += letters_as_words(word, alnum_only);
  out += kEnEnd;
  return out;
}

}  // namespace lang::vi::spelling
