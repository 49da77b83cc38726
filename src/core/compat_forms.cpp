/*
 * Folds compatibility characters to plain text. `folded_form` takes the NFKC form of one character
 * and keeps it only when every code point in it is printable ASCII or a Latin letter. `fold_forms`
 * walks the text, copies unchanged runs whole and splices in each fold.
 */
#include "core/compat_forms.hpp"

#include "util/unicode.hpp"

namespace core::compat {
namespace {

namespace u = util::unicode;

constexpr std::u32string_view kNeverFolded = U"\u2024\u2025\u2026\u2120\u2122";

bool is_thai_or_lao(char32_t c) { return c >= 0x0E00 && c <= 0x0EFF; }

bool plain(char32_t c) { return (c > U' ' && c < 0x7F) || (c >= 0xC0 && c <= 0x24F && u::is_alphabetic(c)); }

}  // namespace

std::string folded_form(char32_t c, ReadAsIs read_as_is) {
  if (is_thai_or_lao(c) || u::decomposition_of(c) != u::Decomposition::other) return {};
  if (kNeverFolded.find(c) != std::u32string_view::npos || (read_as_is != nullptr && read_as_is(c))) return {};
  std::string one;
  u::append_utf8(one, c);
  std::string form = u::nfkc(one);
  // Any space, control or non-Latin code point in the form leaves the character as written.
  for (size_t pos = 0; pos < form.size();) {
    if (!plain(u::decode_next(form, pos))) return {};
  }
  return form;
}

std::string fold_forms(std::string_view text, ReadAsIs read_as_is) {
  // All-ASCII text holds nothing at or above 0xA0, so nothing could fold.
  if (u::all_ascii(text)) return std::string(text);
  // Runs of characters that stay are copied whole: most text holds no form
  // to fold at all.
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const char32_t c = u::decode_next(text, pos);
    // Code points below 0xA0 never fold; they stay in the pending run.
    if (c < 0xA0) continue;
    std::string form;
    if (c == u::kReplacementChar) {
      u::append_utf8(form, c);  // an invalid byte comes out as U+FFFD
    } else {
      form = folded_form(c, read_as_is);
      if (form.empty()) continue;
    }
    // Flush the unchanged bytes since the last fold, then its form; `copied` moves past the
    // replaced character.
    out.append(text, copied, start - copied);
    out += form;
    copied = pos;
  }
  out.append(text, copied);
  return out;
}

std::string fold_forms(std::string_view text) { return fold_forms(text, nullptr); }

}  // namespace core::compat
