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
  if (u::decomposition_of(c) != u::Decomposition::other || is_thai_or_lao(c)) return {};
  if (kNeverFolded.find(c) != std::u32string_view::npos || (read_as_is != nullptr && read_as_is(c))) return {};
  std::string one;
  u::append_utf8(one, c);
  std::string form = u::nfkc(one);
  for (size_t pos = 0; pos < form.size();) {
    if (!plain(u::decode_next(form, pos))) return {};
  }
  return form;
}

std::string fold_forms(std::string_view text, ReadAsIs read_as_is) {
  return u::map_characters(text, [read_as_is](std::string& out, char32_t c) {
    const std::string form = c < 0xA0 ? std::string() : folded_form(c, read_as_is);
    if (form.empty()) {
      u::append_utf8(out, c);
    } else {
      out += form;
    }
  });
}

std::string fold_forms(std::string_view text) { return fold_forms(text, nullptr); }

}  // namespace core::compat
