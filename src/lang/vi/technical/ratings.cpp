#include "lang/vi/technical/ratings.hpp"

#include "core/dimensions.hpp"
#include "core/electrical.hpp"
#include "core/sentences.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/technical/norm_dict.hpp"
#include "lang/vi/text/text.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace lang::vi::ratings {
namespace {

constexpr std::string_view kTimes = "nhân";

// The sides of a box in the letters of a shop's or a maker's sheet:
// Vietnamese (dài, rộng, cao, sâu) and English (length, width, height).
constexpr core::DimensionLetter kSideLetters[] = {
    {"D", "dài"},  {"R", "rộng"}, {"C", "cao"},  {"S", "sâu"},  {"dài", "dài"}, {"rộng", "rộng"},
    {"cao", "cao"}, {"sâu", "sâu"}, {"L", "dài"}, {"W", "rộng"}, {"H", "cao"},
};

constexpr core::DimensionWords kDimensions = {kSideLetters, kTimes};

constexpr std::string_view kCurrentWords[] = {
    "dòng điện", "dòng sạc", "dòng ra", "dòng vào", "dòng định mức", "dòng tối đa", "cường độ", "cầu chì",
    "aptomat", "át tô mát", "cầu dao", "ổ cắm", "phích cắm", "công suất", "định mức", "chịu tải",
};

constexpr core::ElectricWords kElectric = {
    .ampere = "am pe",
    .current_words = kCurrentWords,
    .whole_words = true,
    .alternating = ",",
};

// "#" before a number of one or two digits that no letter follows ("mã
// #12", "Kiện #3"), not a hashtag; longer numbers are order codes, read
// digit by digit elsewhere. Group 1 is "số" already written before it,
// group 2 the number.
const util::Regex& kNumberSign() {
  static const util::Forever<util::Regex> re(
      R"((?i)(?<![\p{L}\p{M}\p{N}_#])(?:(số)[ \t]*+)?#[ \t]?+(\d{1,2}+)(?![\p{L}\p{M}\p{N}_]))");
  return re;
}

// A point in a video, "đoạn 1:45", "phút thứ 12:05": minutes and seconds,
// never a clock time. Group 1 is the cue, group 2 the minutes, group 3 the
// seconds; group 4, when set, a time of day right after ("tại 1:45 chiều").
const util::Regex& kVideoPoint() {
  static const util::Forever<util::Regex> re(
      R"((?i)(?<![\p{L}\p{M}])(đoạn|phút thứ|tại|mốc|ở)[ \t]++(\d{1,3}+):([0-5]\d)(?![\d:]))"
      R"((?=([ \t]*+(?:sáng|trưa|chiều|tối|đêm|giờ)(?![\p{L}\p{M}]))?))");
  return re;
}

// A place cue ("tại", "mốc", "ở") says a point in a video only in a
// sentence about one; "đoạn" and "phút thứ" say it anywhere.
constexpr std::string_view kVideoWords[] = {
    "video", "clip", "vlog", "livestream", "phim", "tập phim", "mv", "trailer", "youtube", "tiktok",
    "podcast", "bài hát", "ca khúc", "buổi live", "phát lại", "xem lại", "tua",
};
constexpr core::WordSet kVideoSentence{kVideoWords};

constexpr std::string_view kPlaceCues[] = {"tại", "mốc", "ở"};

bool cue_needs_video(std::string_view cue) {
  const std::string lower = util::unicode::to_lower(cue);
  for (const std::string_view c : kPlaceCues) {
    if (c == lower) return true;
  }
  return false;
}

std::string read_video_points(std::string_view text) {
  if (text.find(':') == std::string_view::npos) return std::string(text);
  core::SentenceContext context(text);
  return kVideoPoint().replace_all(text, [&context](const util::Match& m, std::string& r) {
    if (cue_needs_video(m.group(1)) && (m.matched(4) || !context.holds(m.start(), kVideoSentence))) {
      r += m.group();
      return;
    }
    // "03:05" is three minutes and five seconds: no zero is said.
    const auto without_zeros = [](std::string_view n) {
      while (n.size() > 1 && n[0] == '0') n.remove_prefix(1);
      return n;
    };
    r += m.group(1);
    r += ' ';
    r += without_zeros(m.group(2));
    r += " phút ";
    r += without_zeros(m.group(3));
    r += " giây";
  });
}

// A video's height in lines with its "p" ("1080p", "720P"): the standard
// heights only, so that "15p" stays fifteen minutes. The letter is said as
// the English letter.
const util::Regex& kVideoHeight() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{M}\p{N}_.,])(144|240|360|480|720|1080|1440|2160|4320)[pP](?![\p{L}\p{M}\p{N}_]))");
  return re;
}

std::string read_video_heights(std::string_view text) {
  if (!has_ascii_digit_then(text, "p") && !has_ascii_digit_then(text, "P")) return std::string(text);
  return kVideoHeight().replace_all(text, [](const util::Match& m, std::string& r) {
    r += m.group(1);
    r += ' ';
    r += technical::en_marked("p");
  });
}

// "+/-" written for "±" (the plus and minus keys, a tolerance): one sign,
// not a plus and a slash.
const util::Regex& kPlusMinusPair() {
  static const util::Forever<util::Regex> re(R"((?<![+/\-])\+/-(?![+/\-]))");
  return re;
}

}  // namespace

std::string read_ratings(std::string_view text) {
  std::string out = core::dimensions::read_letter_chains(text, kDimensions);
  if (out.find("+/-") != std::string::npos) out = kPlusMinusPair().replace_all(out, "\u00b1");
  out = core::electrical::read(out, kElectric);
  out = read_video_points(out);
  out = read_video_heights(out);
  if (out.find('#') == std::string::npos) return out;
  return kNumberSign().replace_all(out, [](const util::Match& m, std::string& r) {
    r += m.matched(1) ? m.group(1) : std::string_view("số");
    r += ' ';
    // A colour or a model numbered "05" keeps its zero.
    const std::string_view number = m.group(2);
    if (number.size() > 1 && number[0] == '0')
      r += num2vi::n2w_single(number);
    else
      r += number;
  });
}

std::string read_counted_times(std::string_view text) { return core::dimensions::read_counted_times(text, kTimes); }

}  // namespace lang::vi::ratings
