#include "lang/vi/numbers/roman_value.hpp"

#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <cstddef>

#include "lang/vi/resources/resources.hpp"
#include "util/unicode.hpp"

namespace lang::vi::misc {
namespace {

// Calls f(c) for each character of the full upper-case mapping of `c`.
// The root locale has no upper-case rule that depends on the neighbouring
// characters, so mapping one character at a time equals mapping the whole
// text, without the length limit and the copy of a whole-text mapping.
template <class F>
void for_each_upper(char32_t c, F&& f) {
  if (c < 0x80) {
    f(c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c);
    return;
  }
  UChar src[2];
  int32_t src_len = 0;
  U16_APPEND_UNSAFE(src, src_len, static_cast<UChar32>(c));  // decoding yields scalar values only
  UChar dest[8];  // the longest full mapping is three characters
  UErrorCode status = U_ZERO_ERROR;
  const int32_t len = u_strToUpper(dest, 8, src, src_len, "", &status);
  if (U_FAILURE(status)) {
    f(c);
    return;
  }
  for (int32_t i = 0; i < len;) {
    UChar32 out;
    U16_NEXT(dest, i, len, out);
    f(static_cast<char32_t>(out));
  }
}

}  // namespace

std::int32_t roman_to_int(std::string_view text) {
  const auto& numerals = resources::ROMAN_NUMERALS();
  // Unsigned, so that a long run of M wraps around instead of overflowing.
  std::uint32_t total = 0;
  std::uint32_t pending = 0;  // the value waiting for its right neighbour
  bool has_pending = false;
  const auto visit = [&](char32_t c) {
    const auto value = static_cast<std::uint32_t>(numerals.get(c).value_or(0));
    if (has_pending) total = pending < value ? total - pending : total + pending;
    pending = value;
    has_pending = true;
  };
  for (std::size_t pos = 0; pos < text.size();) for_each_upper(util::unicode::decode_next(text, pos), visit);
  if (has_pending) total += pending;
  return static_cast<std::int32_t>(total);
}

}  // namespace lang::vi::misc
