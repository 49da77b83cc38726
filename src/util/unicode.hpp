#pragma once
// UTF-8 and Unicode character data over ICU, with ASCII fast paths.
//
// Invalid UTF-8 never crashes anything here. Decoding is strict (no
// overlongs, no surrogates, nothing above U+10FFFF, no truncated sequences)
// and reads a byte that does not start a well-formed sequence as U+FFFD,
// then resumes at the very next byte; so a truncated three-byte sequence
// gives two U+FFFD and the ASCII letter after it survives. Every
// string-to-string function below applies the same rule first, so its
// output is always valid UTF-8.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace util::unicode {

inline constexpr char32_t kReplacementChar = U'\uFFFD';

// True when `s` is well-formed UTF-8.
bool valid_utf8(std::string_view s) noexcept;

namespace detail {
// Decodes one well-formed sequence at `pos` (pos < s.size()) into `cp`.
// Returns its length in bytes, or 0 when the bytes there are not
// well-formed. The second-byte ranges are those of the Unicode standard's
// table of well-formed byte sequences; they exclude overlongs, surrogates
// and values above U+10FFFF.
inline std::size_t decode_sequence(std::string_view s, std::size_t pos, char32_t& cp) noexcept {
  const auto b0 = static_cast<unsigned char>(s[pos]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  std::size_t len;
  unsigned char lo = 0x80, hi = 0xBF;
  if (b0 >= 0xC2 && b0 <= 0xDF) {
    len = 2;
    cp = b0 & 0x1F;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    len = 3;
    cp = b0 & 0x0F;
    if (b0 == 0xE0) lo = 0xA0;
    if (b0 == 0xED) hi = 0x9F;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    len = 4;
    cp = b0 & 0x07;
    if (b0 == 0xF0) lo = 0x90;
    if (b0 == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  if (s.size() - pos < len) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    const auto b = static_cast<unsigned char>(s[pos + i]);
    if (b < lo || b > hi) return 0;
    lo = 0x80;
    hi = 0xBF;
    cp = (cp << 6) | (b & 0x3F);
  }
  return len;
}
}  // namespace detail

// Decodes the code point at byte offset `pos` and moves `pos` past it
// (one byte on an invalid sequence, which reads as U+FFFD). Meant for
// `while (pos < s.size())` loops; called with `pos >= s.size()` it returns
// U+FFFD and sets `pos` to `s.size()`. Inline: it runs once per character
// of every text.
inline char32_t decode_next(std::string_view s, std::size_t& pos) noexcept {
  if (pos >= s.size()) {
    pos = s.size();
    return kReplacementChar;
  }
  char32_t cp;
  const std::size_t len = detail::decode_sequence(s, pos, cp);
  if (len == 0) {
    ++pos;
    return kReplacementChar;
  }
  pos += len;
  return cp;
}

// The mirror of decode_next: decodes the character that ends at byte
// offset `pos` and moves `pos` back to its first byte. It splits the text as
// decode_next does: a well-formed sequence that ends at `pos`, else the one
// byte before `pos`, read as U+FFFD. That holds from any offset decode_next
// can stop at (0, s.size(), or an offset either function returned): every
// byte that is not a continuation byte starts a character going forward, so
// the nearest one within a sequence's length decides. Called with `pos == 0`
// it returns U+FFFD and leaves `pos` at 0; a `pos` past the end counts as
// s.size().
inline char32_t decode_prev(std::string_view s, std::size_t& pos) noexcept {
  if (pos > s.size()) pos = s.size();
  if (pos == 0) return kReplacementChar;
  std::size_t lead = pos - 1;
  while (lead > 0 && pos - lead < 4 && (static_cast<unsigned char>(s[lead]) & 0xC0) == 0x80) --lead;
  char32_t cp = kReplacementChar;
  if (detail::decode_sequence(s, lead, cp) == pos - lead) {
    pos = lead;
    return cp;
  }
  --pos;
  return kReplacementChar;
}

std::u32string decode_utf8(std::string_view s);

// Whether every byte of `s` is ASCII.
bool all_ascii(std::string_view s) noexcept;

// The number of characters of `s`, an invalid byte counting as one.
inline std::size_t char_count(std::string_view s) noexcept {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < s.size(); ++n) decode_next(s, pos);
  return n;
}

// Appends the UTF-8 form of `c`; a surrogate or a value above U+10FFFF is
// written as U+FFFD.
void append_utf8(std::string& out, char32_t c);
std::string encode_utf8(std::u32string_view s);

// `text` rewritten one character at a time: `append(out, c)` writes what
// stands for `c`, an invalid byte reading as U+FFFD. For passes that keep
// every ASCII character: an all-ASCII text is copied at once.
template <class Append>
std::string map_characters(std::string_view text, Append append) {
  if (all_ascii(text)) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) append(out, decode_next(text, pos));
  return out;
}

// Full lower-case mapping in the root locale, whatever the process locale:
// "İ" becomes "i̇" (i + U+0307) and a capital sigma becomes "ς" where it
// ends a word.
std::string to_lower(std::string_view s);
// The full lower-case mapping of one character, which may be several
// characters long; a lone capital sigma maps to "σ".
std::string to_lower(char32_t c);

// Binary properties.
bool is_alphabetic(char32_t c) noexcept;   // Alphabetic
bool is_white_space(char32_t c) noexcept;  // White_Space
bool is_uppercase(char32_t c) noexcept;   // Uppercase
bool is_lowercase(char32_t c) noexcept;   // Lowercase
// White_Space without the line terminators (LF, VT, FF, CR, NEL, U+2028,
// U+2029): the white space that may stand inside a line.
bool is_horizontal_space(char32_t c) noexcept;
// Past the horizontal white space from byte `pos` on, and back over the
// horizontal white space that ends `s[0, pos)`. An invalid byte is none.
std::size_t skip_horizontal_space(std::string_view s, std::size_t pos) noexcept;
std::size_t skip_horizontal_space_back(std::string_view s, std::size_t pos) noexcept;
// A space, a tab or a no-break space: the blanks a writer puts between a
// number and the word that counts it.
inline bool is_blank_or_nbsp(char32_t c) noexcept { return c == U' ' || c == U'\t' || c == U'\u00A0'; }

// General categories.
bool is_decimal_digit(char32_t c) noexcept;  // Nd
// The value 0 to 9 of a decimal digit of any script (Nd), or -1.
int digit_value(char32_t c) noexcept;
bool is_letter_number(char32_t c) noexcept;  // Nl
bool is_other_number(char32_t c) noexcept;   // No
bool is_mark(char32_t c) noexcept;           // Mn, Mc or Me

// Alphabetic, Nd, Nl or No.
bool is_alnum(char32_t c) noexcept;

// The script of a character, as far as the phonemizers tell scripts apart:
// the ones some reader reads, and every other one as kOther.
enum class Script : unsigned char { kCommon, kInherited, kLatin, kGreek, kThai, kOther };
Script script_of(char32_t c) noexcept;

// A letter of any script or a mark on one: what a word is made of, digits
// aside.
inline bool is_letter_or_mark(char32_t c) noexcept { return is_alphabetic(c) || is_mark(c); }

namespace detail {
bool is_word_char_above_ascii(char32_t c) noexcept;
}  // namespace detail

// The regex dialect's \w: Alphabetic, marks, Nd, Pc and Join_Control.
// Inline: the tokenizer asks it once per character of every text.
inline bool is_word_char(char32_t c) noexcept {
  if (c < 0x80) return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || (c >= '0' && c <= '9') || c == '_';
  return detail::is_word_char_above_ascii(c);
}

// `s` with every character replaced by its simple case folding, one
// character for one: the form in which two keys that a case-insensitive
// pattern cannot tell apart are equal ("µ" and "μ", "K" and "k").
std::string fold_case(std::string_view s);

// The first whole word of ASCII letters at or after byte `pos`, at least
// `min_letters` long: a run of [A-Za-z] with no word character on either
// side, what `\b[a-zA-Z]{n,}\b` finds, without the pattern's look-around
// at every position. As [start, end); {npos, npos} when none.
std::pair<std::size_t, std::size_t> find_ascii_word(std::string_view s, std::size_t pos,
                                                    std::size_t min_letters) noexcept;

// `s` without leading and trailing White_Space; an invalid byte is not
// white space.
std::string_view trim_white_space(std::string_view s) noexcept;

// Canonical composition and decomposition. A run of more than 30
// combining marks on one character (never found in real text) is first
// broken by U+034F COMBINING GRAPHEME JOINER after every 30, as the Unicode
// stream-safe text format does, so that normalization stays linear.
std::string nfc(std::string_view s);
std::string nfd(std::string_view s);
// Whether canonical composition never joins `c` with what stands before it,
// so that the text on each side of it composes on its own.
bool nfc_boundary_before(char32_t c);

// The kinds of decomposition mapping a character can have, as far as the
// callers tell them apart.
enum class Decomposition {
  none,         // no mapping, or a canonical one
  superscript,  // <super>: "²", "ⁿ", "ª"
  subscript,    // <sub>: "₂", "ₓ"
  other,        // every other compatibility mapping: <wide>, <font>, <compat>, <circle>…
};
Decomposition decomposition_of(char32_t c) noexcept;

// The compatibility composition (NFKC) of the text, with the same
// stream-safe guard as nfc.
std::string nfkc(std::string_view s);

}  // namespace util::unicode
