#include "g2p/reading.hpp"

#include "util/unicode.hpp"

namespace g2p {
namespace {

bool continuation(char c) noexcept { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string_view trim_white_space(std::string_view s) noexcept {
  using util::unicode::decode_next;
  using util::unicode::is_white_space;
  while (!s.empty()) {
    std::size_t pos = 0;
    if (!is_white_space(decode_next(s, pos))) break;
    s.remove_prefix(pos);
  }
  while (!s.empty()) {
    // Back up over at most three continuation bytes to the last lead byte.
    std::size_t start = s.size() - 1;
    while (start > 0 && s.size() - start < 4 && continuation(s[start])) --start;
    std::size_t pos = start;
    const char32_t c = decode_next(s, pos);
    if (pos != s.size() || !is_white_space(c)) break;
    s.remove_suffix(s.size() - start);
  }
  return s;
}

void clean_reading(std::string& value) {
  static constexpr std::string_view kMarker = "<en>";
  if (std::size_t at = value.find(kMarker); at != std::string::npos) {
    std::size_t out = at;
    for (std::size_t in = at; in < value.size();) {
      if (value.compare(in, kMarker.size(), kMarker) == 0) {
        in += kMarker.size();
      } else {
        value[out++] = value[in++];
      }
    }
    value.resize(out);
  }
  const std::string_view kept = trim_white_space(value);
  if (kept.size() != value.size()) value = std::string(kept);
}

std::string cleaned(std::string_view value) {
  std::string out(value);
  clean_reading(out);
  return out;
}

}  // namespace g2p
