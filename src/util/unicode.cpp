/*
 * UTF-8 helpers over ICU: validity checks, decoding and encoding, lower-casing, case folding,
 * NFC/NFD/NFKC normalization and per-character property tests, plus a search for whole ASCII words
 * and white-space trimming. Most functions take an ASCII fast path found by ascii_prefix and call
 * ICU only for the rest. Normalization runs in a fixed order: invalid bytes become U+FFFD, long
 * runs of marks are broken by a grapheme joiner, and the result goes to a cached ICU normalizer.
 * Every ICU failure becomes util::InternalError through check().
 */
#include "util/unicode.hpp"

#include <unicode/bytestream.h>
#include <unicode/casemap.h>
#include <unicode/normalizer2.h>
#include <unicode/stringpiece.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "util/error.hpp"

namespace util::unicode {
namespace {

// Code points above this reach no ICU call: property tests answer false or kCommon, and
// append_utf8 writes kReplacementChar instead.
constexpr char32_t kMaxCodePoint = 0x10FFFF;

// Length of the ASCII prefix of `s`, eight bytes at a time.
std::size_t ascii_prefix(std::string_view s) noexcept {
  // memcpy loads eight bytes without alignment or aliasing trouble; the mask tests the high bit of
  // each. A chunk that has one stops the loop, and the byte loop then finds the exact spot: in
  // "abcdefgh\xC3\xA9" the first chunk passes, i = 8, and the byte loop stops at 8.
  std::size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) {
    std::uint64_t chunk;
    std::memcpy(&chunk, s.data() + i, 8);
    if (chunk & 0x8080808080808080ULL) break;
  }
  while (i < s.size() && static_cast<unsigned char>(s[i]) < 0x80) ++i;
  return i;
}

// `s` itself when it is well-formed, else a copy in `buffer` with each
// invalid byte replaced by U+FFFD. ICU would pass such bytes through.
std::string_view sanitized(std::string_view s, std::string& buffer) {
  if (valid_utf8(s)) return s;
  // Each replaced byte grows from one byte to three, so a few extra bytes cover the common case of
  // a stray byte or two.
  buffer.reserve(s.size() + 8);
  for (std::size_t pos = 0; pos < s.size();) append_utf8(buffer, decode_next(s, pos));
  return buffer;
}

// The Unicode stream-safe text format: after 30 non-starters in a row a
// COMBINING GRAPHEME JOINER (itself a starter for reordering) is put in.
// Normalization reorders each run of non-starters by sorting it, which
// costs the square of the run's length; no real text comes near 30 marks
// on one letter. `s` is valid UTF-8; returns it when nothing is inserted.
constexpr std::size_t kMaxNonStarters = 30;
constexpr char32_t kGraphemeJoiner = U'\u034F';

// `run` counts the current streak of non-starters, and `copied` is how far `s` has already been
// copied into `buffer`. With a letter followed by 31 marks, the 31st mark finds run == 30: the
// text before it is copied, U+034F is appended, and run restarts at 1.
std::string_view stream_safe(std::string_view s, std::string& buffer) {
  std::size_t run = 0;
  std::size_t copied = 0;
  bool inserted = false;
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t start = pos;
    const char32_t c = decode_next(s, pos);
    // No code point below U+0300 is looked up; it is taken as a starter, which ends the streak.
    if (c < 0x300 || u_getCombiningClass(static_cast<UChar32>(c)) == 0) {
      run = 0;
      continue;
    }
    if (run == kMaxNonStarters) {
      if (!inserted) buffer.reserve(s.size() + s.size() / 16);
      buffer.append(s, copied, start - copied);
      append_utf8(buffer, kGraphemeJoiner);
      copied = start;
      inserted = true;
      run = 0;
    }
    ++run;
  }
  // Without an insertion `buffer` stays untouched and the caller keeps viewing `s`.
  if (!inserted) return s;
  buffer.append(s, copied);
  return buffer;
}

icu::StringPiece piece(std::string_view s) {
  // ICU takes lengths as int32_t, so a longer text would wrap around; it throws instead.
  if (s.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max())) {
    internal_error("text too long for Unicode processing");
  }
  return icu::StringPiece(s.data(), static_cast<int32_t>(s.size()));
}

void check(UErrorCode status, const char* what) {
  if (U_FAILURE(status)) internal_error(std::string(what) + ": " + u_errorName(status));
}

std::string lower_utf8(std::string_view valid) {
  std::string out;
  out.reserve(valid.size());
  icu::StringByteSink<std::string> sink(&out);
  UErrorCode status = U_ZERO_ERROR;
  // "" is the root locale; nullptr would follow the process default and
  // turn "I" into dotless "ı" under a Turkish locale.
  icu::CaseMap::utf8ToLower("", 0, piece(valid), sink, nullptr, status);
  check(status, "lower-case mapping failed");
  return out;
}

const icu::Normalizer2& instance(const icu::Normalizer2* (*get)(UErrorCode&)) {
  UErrorCode status = U_ZERO_ERROR;
  // `n` is dereferenced only after check() has confirmed that the status is not an error.
  const icu::Normalizer2* n = get(status);
  check(status, "normalization data unavailable");
  return *n;
}

enum class Form { nfc, nfd, nfkc };

// ICU's instances are process-wide singletons, safe to share across threads.
const icu::Normalizer2& normalizer(Form form) {
  // nfd leaves the switch so that every path ends in a return. Each static is built on first use
  // and only once, even when several threads call at the same time.
  switch (form) {
    case Form::nfc: {
      static const icu::Normalizer2& nfc_instance = instance(&icu::Normalizer2::getNFCInstance);
      return nfc_instance;
    }
    case Form::nfd:
      break;
    case Form::nfkc: {
      static const icu::Normalizer2& nfkc_instance = instance(&icu::Normalizer2::getNFKCInstance);
      return nfkc_instance;
    }
  }
  static const icu::Normalizer2& nfd_instance = instance(&icu::Normalizer2::getNFDInstance);
  return nfd_instance;
}

std::string normalize(std::string_view s, Form form) {
  // ASCII is invariant under every form.
  if (ascii_prefix(s) == s.size()) return std::string(s);
  // Both buffers must outlive `text`, which may view either of them. Sanitizing comes first
  // because stream_safe needs valid UTF-8.
  std::string buffer, safe_buffer;
  const std::string_view text = stream_safe(sanitized(s, buffer), safe_buffer);
  std::string out;
  // The extra quarter covers the growth of decomposition without reallocating for most text.
  out.reserve(text.size() + text.size() / 4);
  icu::StringByteSink<std::string> sink(&out);
  UErrorCode status = U_ZERO_ERROR;
  // Already-normalized spans are copied to the sink as they are.
  normalizer(form).normalizeUTF8(0, piece(text), sink, nullptr, status);
  check(status, "normalization failed");
  return out;
}

}  // namespace

bool all_ascii(std::string_view s) noexcept { return ascii_prefix(s) == s.size(); }

bool valid_utf8(std::string_view s) noexcept {
  std::size_t pos = ascii_prefix(s);
  while (pos < s.size()) {
    char32_t cp;
    // A zero length marks an invalid sequence; otherwise it is the byte count of one code point.
    const std::size_t len = detail::decode_sequence(s, pos, cp);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

std::u32string decode_utf8(std::string_view s) {
  std::u32string out;
  // One code point per byte is an upper bound, since every code point takes at least one byte.
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) out.push_back(decode_next(s, pos));
  return out;
}

void append_utf8(std::string& out, char32_t c) {
  // Surrogates and values past U+10FFFF cannot be encoded in UTF-8. U+00E9 gives 0xC0|(0xE9>>6) =
  // 0xC3 and 0x80|(0xE9&0x3F) = 0xA9.
  if (c > kMaxCodePoint || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacementChar;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string encode_utf8(std::u32string_view s) {
  std::string out;
  // One byte per code point is a lower bound, so longer characters may still reallocate.
  out.reserve(s.size());
  for (char32_t c : s) append_utf8(out, c);
  return out;
}

std::string to_lower(std::string_view s) {
  // In pure ASCII only A to Z change, and ICU's root locale maps them the same way.
  if (ascii_prefix(s) == s.size()) {
    std::string out(s);
    for (char& ch : out) {
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
    return out;
  }
  // The whole string goes to ICU, not just its non-ASCII runs: whether a
  // sigma is final depends on the letters around it, ASCII ones included.
  std::string buffer;
  return lower_utf8(sanitized(s, buffer));
}

std::string fold_case(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t pos = 0; pos < s.size();) {
    const char32_t c = decode_next(s, pos);
    // u_foldCase maps one code point to one code point. A value past U+10FFFF is passed on
    // unchanged and becomes kReplacementChar in append_utf8.
    append_utf8(out, c <= kMaxCodePoint ? static_cast<char32_t>(u_foldCase(static_cast<UChar32>(c), U_FOLD_CASE_DEFAULT)) : c);
  }
  return out;
}

std::string to_lower(char32_t c) {
  std::string encoded;
  append_utf8(encoded, c);
  // Going through the string version yields the full mapping, which may be longer than one
  // character: U+0130 becomes "i" followed by U+0307.
  return to_lower(encoded);
}

bool is_alphabetic(char32_t c) noexcept {
  // OR-ing 0x20 maps an ASCII upper-case letter onto its lower-case one ('G' 0x47 becomes 'g'
  // 0x67), so one range test covers both cases.
  if (c < 0x80) return (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
  return c <= kMaxCodePoint && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_ALPHABETIC);
}

Script script_of(char32_t c) noexcept {
  // ASCII digits and punctuation count as kCommon. ICU scripts other than the five named below
  // collapse into kOther, and an ICU error gives kCommon.
  if (c < 0x80) return is_alphabetic(c) ? Script::kLatin : Script::kCommon;
  if (c > kMaxCodePoint) return Script::kCommon;
  UErrorCode status = U_ZERO_ERROR;
  const UScriptCode code = uscript_getScript(static_cast<UChar32>(c), &status);
  if (U_FAILURE(status)) return Script::kCommon;
  switch (code) {
    case USCRIPT_COMMON: return Script::kCommon;
    case USCRIPT_INHERITED: return Script::kInherited;
    case USCRIPT_LATIN: return Script::kLatin;
    case USCRIPT_GREEK: return Script::kGreek;
    case USCRIPT_THAI: return Script::kThai;
    default: return Script::kOther;
  }
}

bool is_white_space(char32_t c) noexcept {
  if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
  return c <= kMaxCodePoint && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_WHITE_SPACE);
}

bool is_uppercase(char32_t c) noexcept {
  if (c < 0x80) return c >= 'A' && c <= 'Z';
  return c <= kMaxCodePoint && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_UPPERCASE);
}

bool is_lowercase(char32_t c) noexcept {
  if (c < 0x80) return c >= 'a' && c <= 'z';
  return c <= kMaxCodePoint && u_hasBinaryProperty(static_cast<UChar32>(c), UCHAR_LOWERCASE);
}

// A fixed list with no ICU call; line and paragraph separators are not included.
bool is_horizontal_space(char32_t c) noexcept {
  return c == U'\t' || c == U' ' || c == U'\u00A0' || c == U'\u1680' || (c >= U'\u2000' && c <= U'\u200A') ||
         c == U'\u202F' || c == U'\u205F' || c == U'\u3000';
}

std::size_t skip_horizontal_space(std::string_view s, std::size_t pos) noexcept {
  while (pos < s.size()) {
    std::size_t next = pos;
    // `next` is a scratch copy, so `pos` moves only past a character that is a space.
    if (!is_horizontal_space(decode_next(s, next))) break;
    pos = next;
  }
  return pos;
}

std::size_t skip_horizontal_space_back(std::string_view s, std::size_t pos) noexcept {
  while (pos > 0) {
    std::size_t prev = pos;
    if (!is_horizontal_space(decode_prev(s, prev))) break;
    pos = prev;
  }
  return pos;
}

bool is_decimal_digit(char32_t c) noexcept {
  if (c < 0x80) return c >= '0' && c <= '9';
  // The letters of the texts we read, answered without a property look-up:
  // no decimal digit lies below U+0660, the Thai block holds only its own
  // ten, and none lies from Latin Extended Additional (Vietnamese) through
  // the punctuation, signs and arrows up to U+2BFF.
  if (c < 0x660 || (c >= 0x1E00 && c < 0x2C00)) return false;
  // The Thai block is U+0E00 to U+0E7F; its digits are U+0E50 to U+0E59.
  if (c >= 0xE00 && c < 0xE80) return c >= 0xE50 && c <= 0xE59;
  return c <= kMaxCodePoint && u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

int digit_value(char32_t c) noexcept {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  // ICU is asked only after the digit test, so any other character gives -1; U+0E55 gives 5.
  return is_decimal_digit(c) ? u_charDigitValue(static_cast<UChar32>(c)) : -1;
}

bool is_letter_number(char32_t c) noexcept {
  // ASCII has no letter numbers, other numbers or marks, so the ICU look-up is skipped for it.
  return c >= 0x80 && c <= kMaxCodePoint && u_charType(static_cast<UChar32>(c)) == U_LETTER_NUMBER;
}

bool is_other_number(char32_t c) noexcept {
  return c >= 0x80 && c <= kMaxCodePoint && u_charType(static_cast<UChar32>(c)) == U_OTHER_NUMBER;
}

bool is_mark(char32_t c) noexcept {
  return c >= 0x80 && c <= kMaxCodePoint && (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0;
}

bool is_alnum(char32_t c) noexcept {
  return is_alphabetic(c) || is_decimal_digit(c) || is_letter_number(c) || is_other_number(c);
}

namespace detail {
bool is_word_char_above_ascii(char32_t c) noexcept {
  // Together with the tests below this is the set that util::Regex uses for \w: Alphabetic, marks,
  // Nd, Pc and Join_Control.
  if (c == 0x200C || c == 0x200D) return true;  // Join_Control
  return is_alphabetic(c) || is_mark(c) || is_decimal_digit(c) ||
         (c <= kMaxCodePoint && u_charType(static_cast<UChar32>(c)) == U_CONNECTOR_PUNCTUATION);
}
}  // namespace detail

// Finds the first run of ASCII letters at least `min_letters` long with no word character on
// either side. In "éab cd" with 2, "ab" is rejected because "é" comes before it, and {5, 7} is
// returned.
std::pair<std::size_t, std::size_t> find_ascii_word(std::string_view s, std::size_t pos,
                                                    std::size_t min_letters) noexcept {
  const auto ascii_letter = [](char c) { return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z'); };
  while (pos < s.size()) {
    if (!ascii_letter(s[pos])) {
      ++pos;
      continue;
    }
    std::size_t end = pos;
    while (end < s.size() && ascii_letter(s[end])) ++end;
    std::size_t before = pos;
    std::size_t after = end;
    if (end - pos >= min_letters && (pos == 0 || !is_word_char(decode_prev(s, before))) &&
        (end == s.size() || !is_word_char(decode_next(s, after)))) {
      return {pos, end};
    }
    // A rejected run is skipped whole, so its letters are not tried again as the start of a
    // shorter word.
    pos = end;
  }
  return {std::string_view::npos, std::string_view::npos};
}

// The result views `s`; when the text is all white space, `end` stops at `begin` and the view is
// empty.
std::string_view trim_white_space(std::string_view s) noexcept {
  std::size_t begin = 0;
  while (begin < s.size()) {
    std::size_t next = begin;
    if (!is_white_space(decode_next(s, next))) break;
    begin = next;
  }
  std::size_t end = s.size();
  while (end > begin) {
    std::size_t prev = end;
    if (!is_white_space(decode_prev(s, prev))) break;
    end = prev;
  }
  return s.substr(begin, end - begin);
}

std::string nfc(std::string_view s) { return normalize(s, Form::nfc); }
std::string nfd(std::string_view s) { return normalize(s, Form::nfd); }
// True when normalization never combines `c` with what comes before it.
bool nfc_boundary_before(char32_t c) { return normalizer(Form::nfc).hasBoundaryBefore(static_cast<UChar32>(c)); }
std::string nfkc(std::string_view s) { return normalize(s, Form::nfkc); }

Decomposition decomposition_of(char32_t c) noexcept {
  // Below U+00A0 no character has a decomposition. Canonical decompositions count as none, so only
  // compatibility types are reported, with superscript and subscript told apart from the rest.
  if (c < 0xA0 || c > kMaxCodePoint) return Decomposition::none;
  switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_DECOMPOSITION_TYPE)) {
    case U_DT_NONE:
    case U_DT_CANONICAL:
      return Decomposition::none;
    case U_DT_SUPER:
      return Decomposition::superscript;
    case U_DT_SUB:
      return Decomposition::subscript;
    default:
      return Decomposition::other;
  }
}

}  // namespace util::unicode
