#include "util/text.hpp"

#include <cstring>

namespace util {

std::string replace_literal(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty() || text.size() < from.size()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  // memmem, since a find() that first looks for the lead byte stops at
  // nearly every character of text in a non-Latin script.
  for (const char* p; (p = static_cast<const char*>(memmem(text.data(), text.size(), from.data(), from.size())));) {
    const auto pos = static_cast<std::size_t>(p - text.data());
    out.append(text, 0, pos);
    out += to;
    text.remove_prefix(pos + from.size());
  }
  out += text;
  return out;
}

// Needles up to this length are looked for by their last byte; longer ones
// go to memmem, whose time stays linear whatever the needle.
constexpr std::size_t kShortNeedle = 64;

bool contains(std::string_view text, std::string_view needle) noexcept {
  if (needle.empty()) return true;
  if (needle.size() > text.size()) return false;
  if (needle.size() > kShortNeedle) return memmem(text.data(), text.size(), needle.data(), needle.size()) != nullptr;
  // The passes ask a short text for a short word dozens of times each;
  // memmem's set-up outweighs the search then. The last byte is the one to
  // scan for: the first byte of a letter is shared by its whole script (every
  // Thai letter starts with 0xE0), the last one tells letters apart.
  const std::size_t last = needle.size() - 1;
  const char* const end = text.data() + text.size();
  for (const char* p = text.data() + last; p < end; ++p) {
    p = static_cast<const char*>(std::memchr(p, needle[last], static_cast<std::size_t>(end - p)));
    if (p == nullptr) return false;
    if (std::memcmp(p - last, needle.data(), last) == 0) return true;
  }
  return false;
}

std::size_t find_any_byte(std::string_view text, std::string_view set, std::size_t from) noexcept {
  if (from >= text.size() || set.empty()) return std::string_view::npos;
  if (set.size() == 1) {
    const void* at = std::memchr(text.data() + from, set[0], text.size() - from);
    return at == nullptr ? std::string_view::npos : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
  }
  bool in_set[256] = {};
  for (const char c : set) in_set[static_cast<unsigned char>(c)] = true;
  for (std::size_t pos = from; pos < text.size(); ++pos)
    if (in_set[static_cast<unsigned char>(text[pos])]) return pos;
  return std::string_view::npos;
}

}  // namespace util
