// Signs glued between a unit and its numbers that no listener hears as
// signs: a road's chainage written "Km15+200", and a camera's video mode
// "8K@30fps", whose "@" joins a resolution to its frame rate.
#include <string>
#include <string_view>

#include "lang/vi/units/units.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::vi::units {
namespace {

// "Km" right before a chainage, glued or spaced: a whole kilometre, a plus
// and the metres past it.
const util::Regex& kChainageKm() {
  static const util::Forever<util::Regex> re(R"((?i)(?<![\p{L}\p{N}])km(?=[ \t]*+\d{1,4}+[ \t]*+\+[ \t]*+\d))");
  return re;
}

// The "@" between a resolution ("8K", "1080p") and a frame rate or a
// refresh rate ("30fps", "60Hz", "60").
const util::Regex& kVideoModeAt() {
  static const util::Forever<util::Regex> re(
      R"((?<=\d[KkPp])@(?=\d{2,3}+(?:[ \t]?+(?i:fps|hz))?+(?![\p{L}\p{N}])))");
  return re;
}

}  // namespace

std::string read_chainages(std::string_view text) {
  if (text.find('+') == std::string_view::npos) return std::string(text);
  return kChainageKm().replace_all(text, [](const util::Match&, std::string& out) { out += "ki lô mét "; });
}

std::string read_video_modes(std::string_view text) {
  if (text.find('@') == std::string_view::npos) return std::string(text);
  return kVideoModeAt().replace_all(text, [](const util::Match&, std::string& out) { out += ' '; });
}

}  // namespace lang::vi::units
