/*
 * Two text helpers: a test for a hyphen-minus or any of three other dash characters, and a tidy-up
 * of a reading that thins runs of spaces and trims the ends.
 */
#include "lang/vi/text.hpp"

#include "util/unicode.hpp"

namespace lang::vi {

bool has_dash(std::string_view text) {
  if (text.find('-') != std::string_view::npos) return true;
  // The other three are E2 80 93, E2 80 94 and E2 88 92 in UTF-8.
  for (size_t at = text.find('\xE2'); at != std::string_view::npos; at = text.find('\xE2', at + 1)) {
    // Near the end, substr returns fewer than three bytes, so a cut-off sequence matches no dash.
    const std::string_view c = text.substr(at, 3);
    if (c == "\u2013" || c == "\u2014" || c == "\u2212") return true;
  }
  return false;
}

std::string tidy_reading(std::string_view reading) {
  std::string out;
  out.reserve(reading.size());
  for (size_t i = 0; i < reading.size(); ++i) {
    out += reading[i];
    // Skipping one space of each pair turns a run of n spaces into ceil(n/2): three spaces become
    // two, not one.
    if (reading[i] == ' ' && i + 1 < reading.size() && reading[i + 1] == ' ') ++i;
  }
  return std::string(util::unicode::trim_white_space(out));
}

}  // namespace lang::vi
