// Signs glued between a unit and its numbers that no listener hears as
// signs: a road's chainage written "Km15+200", and a camera's video mode
// "8K@30fps", whose "@" joins a resolution to its frame rate.
#include <string>
#include <string_view>

#include "core/sentences.hpp"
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

// "Km" glued to a whole number, a post on a road ("Km47"; "Km 12" is the
// spaced form the unit reader knows), and a dash to a second post ("Km47–
// Km52", "Km47-52"), a stretch of road, each with its metres past the post
// ("Km12+500"): not after a number, where it is the
// unit of a length ("5 km47" is no post), nor before a letter, a percent
// or a decimal (a code, a discount, a length).
const util::Regex& kKilometrePost() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}.,])(?<!\d[ \t])(K[Mm]|km)(\d{1,4}+(?:\+\d{1,3}+)?+)(?:[ \t]*+[-\x{2013}\x{2014}][ \t]*+(?:(?:K[Mm]|km)[ \t]*+)?+(\d{1,4}+(?:\+\d{1,3}+)?+))?+(?![\p{L}\p{N}%]|[.,]\d))");
  return re;
}

// Words of a road, in a sentence where "KM" in capitals glued to a number
// is a post and no offer's code ("mã KM50").
constexpr std::string_view kRoadWords[] = {
    "quốc lộ", "ql", "tỉnh lộ", "cao tốc", "đường", "tuyến", "đoạn", "hướng", "cầu", "hầm", "đèo",
    "xe", "giao thông", "ùn tắc", "tai nạn", "thi công", "lý trình", "từ", "đến",
};
constexpr core::WordSet kRoad{.words = kRoadWords};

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

std::string read_kilometre_posts(std::string_view text) {
  if (text.find('k') == std::string_view::npos && text.find('K') == std::string_view::npos) return std::string(text);
  core::SentenceContext context(text);
  return kKilometrePost().replace_all(text, [&](const util::Match& m, std::string& out) {
    if (m.group(1) == "KM" && !context.holds(m.start(), kRoad)) {
      out += m.group();
      return;
    }
    out += "ki lô mét ";
    out += m.group(2);
    if (!m.matched(3)) return;
    out += " đến ki lô mét ";
    out += m.group(3);
  });
}

std::string read_video_modes(std::string_view text) {
  if (text.find('@') == std::string_view::npos) return std::string(text);
  return kVideoModeAt().replace_all(text, [](const util::Match&, std::string& out) { out += ' '; });
}

}  // namespace lang::vi::units
