#include "lang/vi/ratings.hpp"

#include "core/dimensions.hpp"
#include "core/electrical.hpp"
#include "lang/vi/num2vi.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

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
// seconds.
const util::Regex& kVideoPoint() {
  static const util::Forever<util::Regex> re(
      R"((?i)(?<![\p{L}\p{M}])(đoạn|phút thứ)[ \t]++(\d{1,3}+):([0-5]\d)(?![\d:]))");
  return re;
}

std::string read_video_points(std::string_view text) {
  if (text.find(':') == std::string_view::npos) return std::string(text);
  return kVideoPoint().replace_all(text, [](const util::Match& m, std::string& r) {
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

}  // namespace

std::string read_ratings(std::string_view text) {
  std::string out = core::dimensions::read_letter_chains(text, kDimensions);
  out = core::electrical::read(out, kElectric);
  out = read_video_points(out);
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
