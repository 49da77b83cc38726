#include "core/latin_letters.hpp"

#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::latin {
namespace {

namespace u = util::unicode;

// Eth folds to "d" as names are written in plain letters ("Guðrún" is
// "Gudrun"); the dotless i of Turkish to "i".
constexpr LetterForm kIrreducible[] = {
    {U'ß', "ss"}, {U'ẞ', "SS"}, {U'ø', "o"},  {U'Ø', "O"},  {U'ǿ', "o"},  {U'Ǿ', "O"},  {U'æ', "ae"},
    {U'Æ', "AE"}, {U'œ', "oe"}, {U'Œ', "OE"}, {U'ł', "l"},  {U'Ł', "L"},  {U'þ', "th"}, {U'Þ', "TH"},
    {U'ð', "d"},  {U'Ð', "D"},  {U'đ', "d"},  {U'Đ', "D"},  {U'ħ', "h"},  {U'Ħ', "H"},  {U'ŧ', "t"},
    {U'Ŧ', "T"},  {U'ı', "i"},  {U'ĸ', "k"},  {U'ŋ', "ng"}, {U'Ŋ', "NG"}, {U'ĳ', "ij"}, {U'Ĳ', "IJ"},
    {U'ŀ', "l"},  {U'Ŀ', "L"},  {U'ŉ', "n"},  {U'ſ', "s"},
};

// Letters drawn with a hook, a bar or a turn, of African, Azerbaijani and
// older European spellings, and of phonetic writing. The schwa of
// Azerbaijani names is written "a" in plain letters ("Əliyev" is
// "Aliyev").
constexpr LetterForm kDrawn[] = {
    {U'\u0180', "b"}, {U'\u0243', "B"}, {U'\u0253', "b"}, {U'\u0181', "B"}, {U'\u0188', "c"}, {U'\u0187', "C"},
    {U'\u023C', "c"}, {U'\u023B', "C"}, {U'\u0257', "d"}, {U'\u018A', "D"}, {U'\u0256', "d"}, {U'\u0189', "D"},
    {U'\u018C', "d"}, {U'\u018B', "D"}, {U'\u0247', "e"}, {U'\u0246', "E"}, {U'\u025B', "e"}, {U'\u0190', "E"},
    {U'\u01DD', "e"}, {U'\u018E', "E"}, {U'\u0259', "a"}, {U'\u018F', "A"}, {U'\u0192', "f"}, {U'\u0191', "F"},
    {U'\u0260', "g"}, {U'\u0193', "G"}, {U'\u01E5', "g"}, {U'\u01E4', "G"}, {U'\u0266', "h"}, {U'\u0268', "i"},
    {U'\u0197', "I"}, {U'\u0269', "i"}, {U'\u0196', "I"}, {U'\u0249', "j"}, {U'\u0248', "J"}, {U'\u0199', "k"},
    {U'\u0198', "K"}, {U'\u019A', "l"}, {U'\u023D', "L"}, {U'\u0272', "n"}, {U'\u019D', "N"}, {U'\u019E', "n"},
    {U'\u0220', "N"}, {U'\u0254', "o"}, {U'\u0186', "O"}, {U'\u0275', "o"}, {U'\u019F', "O"}, {U'\u01A5', "p"},
    {U'\u01A4', "P"}, {U'\u024D', "r"}, {U'\u024C', "R"}, {U'\u01AD', "t"}, {U'\u01AC', "T"}, {U'\u0288', "t"},
    {U'\u01AE', "T"}, {U'\u01AB', "t"}, {U'\u0289', "u"}, {U'\u0244', "U"}, {U'\u028B', "v"}, {U'\u01B2', "V"},
    {U'\u01B4', "y"}, {U'\u01B3', "Y"}, {U'\u024F', "y"}, {U'\u024E', "Y"}, {U'\u01B6', "z"}, {U'\u01B5', "Z"},
    {U'\u0225', "z"}, {U'\u0224', "Z"}, {U'\u0292', "z"}, {U'\u01B7', "Z"},
};

struct Block {
  char32_t first, last;
};

constexpr Block kCombiningBlocks[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},
};

// The blocks that hold every letter whose canonical decomposition is an
// ASCII letter with marks: Latin with its extensions, the phonetic
// extensions, the letter-like symbols. No other letter needs decomposing,
// which keeps the decomposition off every character of Thai text.
constexpr Block kLatinBlocks[] = {
    {0x00AA, 0x036F}, {0x1D00, 0x1EFF}, {0x2100, 0x214F}, {0x2C60, 0x2C7F}, {0xA720, 0xA7FF}, {0xAB30, 0xAB6F},
};

bool in_any(std::span<const Block> blocks, char32_t c) noexcept {
  for (const Block& b : blocks) {
    if (c >= b.first && c <= b.last) return true;
  }
  return false;
}

std::string_view form_in(std::span<const LetterForm> forms, char32_t c) {
  for (const auto& [letter, form] : forms) {
    if (letter == c) return form;
  }
  return {};
}

bool ascii_letters(std::string_view s) {
  if (s.empty()) return false;
  for (unsigned char ch : s) {
    if (!util::is_ascii_letter(ch)) return false;
  }
  return true;
}

// The plain form of `c`, or "" when it stays.
std::string plain_form(char32_t c, const LetterFolds& folds) {
  if (!in_any(kLatinBlocks, c) || !u::is_alphabetic(c) || (folds.keeps != nullptr && folds.keeps(c))) return {};
  if (const std::string_view own = form_in(folds.own_forms, c); !own.empty()) return std::string(own);
  if (const std::string_view shared = form_in(kIrreducible, c); !shared.empty()) return std::string(shared);
  if (folds.ascii_only) {
    if (const std::string_view drawn = form_in(kDrawn, c); !drawn.empty()) return std::string(drawn);
  }
  std::string folded = fold_letter(c);
  return ascii_letters(folded) ? folded : std::string();
}

// The marks made for symbols ("a" and U+20D7 is the vector a), which are
// no accent.
bool is_mark_for_symbols(char32_t c) noexcept { return c >= 0x20D0 && c <= 0x20FF; }

// Whether `c`, which ends at `pos`, is a slashed O that stands for a
// diameter: before a number, a blank apart at most ("Ø32", "ø 8"). The
// caller has seen that no letter or digit stands before it.
bool is_diameter_sign(std::string_view text, char32_t c, std::size_t pos) {
  if (c != U'\u00D8' && c != U'\u00F8') return false;
  if (pos < text.size() && text[pos] == ' ') ++pos;
  return pos < text.size() && util::is_ascii_digit(text[pos]);
}

// Whether the character at `pos` is a lower-case letter.
bool followed_by_lower(std::string_view text, std::size_t pos) {
  const char32_t next = u::decode_next(text, pos);
  return util::is_ascii_lower(next) || (next >= 0x80 && u::is_lowercase(next));
}

}  // namespace

std::span<const LetterForm> irreducible_letters() { return kIrreducible; }

bool is_combining_block(char32_t c) noexcept { return in_any(kCombiningBlocks, c); }

std::string fold_letter(char32_t c) {
  std::string one;
  u::append_utf8(one, c);
  std::string out;
  for (char32_t d : u::decode_utf8(u::nfd(one))) {
    if (!is_combining_block(d)) u::append_utf8(out, d);
  }
  return out;
}

std::string fold(std::string_view text, const LetterFolds& folds) {
  if (u::all_ascii(text)) return std::string(text);
  // Runs of characters that stay are copied whole.
  std::string out;
  out.reserve(text.size());
  std::size_t copied = 0;
  bool after_latin = false;  // the last character is a Latin letter in ASCII
  bool after_word = false;   // the last character is a letter or a digit
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = u::decode_next(text, pos);
    const bool in_word = after_word;
    after_word = u::is_alnum(c);
    if (c < 0x80) {
      after_latin = util::is_ascii_letter(c);
      continue;
    }
    std::string form;
    if (c == u::kReplacementChar) {
      u::append_utf8(form, c);  // an invalid byte comes out as U+FFFD
      after_latin = false;
    } else if (folds.ascii_only && after_latin && is_combining_block(c) && !is_mark_for_symbols(c)) {
      // The accent of the letter before: dropped, the letter stays Latin.
    } else if (!in_word && is_diameter_sign(text, c, pos)) {
      after_latin = false;
      continue;
    } else {
      form = plain_form(c, folds);
      after_latin = !form.empty();
      if (form.empty()) continue;
      if (folds.ascii_only && form.size() > 1 && pos < text.size() && util::is_ascii_upper(form[1]) &&
          followed_by_lower(text, pos))
        for (std::size_t i = 1; i < form.size(); ++i) form[i] = util::ascii_lower(form[i]);
    }
    out.append(text, copied, start - copied);
    out += form;
    copied = pos;
  }
  out.append(text, copied);
  return out;
}

}  // namespace core::latin
