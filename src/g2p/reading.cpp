/*
 * Removes every "<en>" marker from a dictionary reading in place, then trims surrounding white
 * space; cleaned does the same to a copy.
 */
#include "g2p/reading.hpp"

namespace g2p {

void clean_reading(std::string& value) {
  static constexpr std::string_view kMarker = "<en>";
  if (std::size_t at = value.find(kMarker); at != std::string::npos) {
    std::size_t out = at;
    for (std::size_t in = at; in < value.size();) {
      if (value.compare(in, kMarker.size(), kMarker) == 0) {
        in += kMarker.size();
      } else {
        // Kept bytes shift left to out, which never passes in, so one pass turns "a<en>b" into
        // "ab".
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
