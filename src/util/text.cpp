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

bool contains(std::string_view text, std::string_view needle) noexcept {
  if (needle.empty()) return true;
  return memmem(text.data(), text.size(), needle.data(), needle.size()) != nullptr;
}

}  // namespace util
