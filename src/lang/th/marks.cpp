// Signs that say a word of their own beside a grade, a rating or a brand:
// "+" after a class or a tier ("ชั้น 2+", "ระดับ S+") is "พลัส", a star after
// a rating ("5★") is "ดาว", and "&" inside a brand of capitals ("J&T",
// "P&G") is "แอนด์", and a run of dots on a dial ("ระดับ ••") is that many
// dots.
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/sentences.hpp"
#include "core/signs.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/stages.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {
namespace {

using core::detail::format_to;
using core::detail::replace_in;

// Words of a sentence about a class of insurance, a tier, a grade or a
// rank, where "2+" or "S+" is said "สอง พลัส", "เอส พลัส"; elsewhere "+" is
// "บวก" ("18+", "+150 บาท").
constexpr std::string_view kGradeWords[] = {
    "ประกัน", "ชั้น",  "ระดับ", "เกรด",  "tier", "rank", "แรงก์", "แรงค์", "เทียร์", "class", "คลาส",
};
constexpr core::WordSet kGradeWordSet{.words = kGradeWords, .edge = core::WordEdge::kLatinWhole};

// Words of a sentence about the setting of a dial or a button, where a run
// of two to four dots standing alone is the mark of a level ("ตั้งระดับ
// ความร้อน ••", as on an iron); elsewhere dots are ornaments.
constexpr std::string_view kSettingWords[] = {"ระดับ", "ตั้ง", "ปุ่ม", "หมุน", "โหมด", "ความร้อน"};
constexpr core::WordSet kSettingWordSet{.words = kSettingWords, .edge = core::WordEdge::kLatinWhole};

constexpr std::string_view kPlus = "พลัส";
constexpr std::string_view kDots = "จุด";
constexpr std::string_view kStar = "ดาว";
constexpr std::string_view kAnd = "แอนด์";

constexpr std::string_view kDegreeWords[] = {"องศา"};

// The words a Thai number said in words ends with.
constexpr std::string_view kNumberWordEnds[] = {
    "ศูนย์", "หนึ่ง", "สอง", "สาม", "สี่", "ห้า", "หก", "เจ็ด", "แปด", "เก้า",
    "สิบ",  "เอ็ด",  "ร้อย", "พัน", "หมื่น", "แสน", "ล้าน",
};

// Thai writes the pause of a dateline's dash ("กรุงเทพฯ – 5 คน") as a space.
constexpr core::SignWords kSigns = {.rise = "เพิ่มขึ้น",
                                    .fall = "ลดลง",
                                    .star = kStar,
                                    .rating_point = '.',
                                    .degree_words = kDegreeWords,
                                    .prose_pause = " ",
                                    .number_words = kNumberWordEnds};

// Words of the phrase right before a number with an asterisk that make the
// asterisk the star of a hotel's class ("โรงแรมระดับ 4*", "โรงแรม 5*");
// elsewhere it marks a footnote.
constexpr std::string_view kHotelClassLeads[] = {"ระดับ", "โรงแรม", "รีสอร์ท", "รีสอร์ต", "ที่พัก"};

}  // namespace

// One digit with an asterisk glued after it, and no digit, letter or
// further sign after that.
const util::Regex& kAsteriskStar() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}.,*])([1-7])\*(?![\p{L}\p{N}*#]))");
  return re;
}

// A grade of one capital or of one or two digits, a plus glued after it,
// and no letter, digit or further sign after that (not "2+3", "C++").
const util::Regex& kPlusGrade() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}+._])([A-Z]|\d{1,2}+)\+(?![\p{L}\p{N}+=]|[ \t]*+[\d(]))");
  return re;
}

// Two runs of one to three capitals glued to an ampersand; a number may
// follow, the index of "S&P500".
const util::Regex& kGluedAmpersand() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}])([A-Z]{1,3}+)&([A-Z]{1,3}+)(?!\p{L}))");
  return re;
}

// Two to four bullets between blanks.
const util::Regex& kDotLevel() {
  static const util::Forever<util::Regex> re(R"((?<!\S)(?:\x{2022}|\x{25CF}){2,4}+(?!\S))");
  return re;
}

void read_dot_levels(std::string& text) {
  if (text.find("\xE2\x80\xA2") == std::string::npos && text.find("\xE2\x97\x8F") == std::string::npos) return;
  core::SentenceContext context(text);
  replace_in(text, kDotLevel(), [&](const util::Match& m, std::string& r) {
    if (!context.holds(m.start(), kSettingWordSet)) return false;
    const size_t dots = util::unicode::decode_utf8(m.group()).size();
    format_to(r, " {}{} ", {num2th::n2w(std::to_string(dots)), kDots});
    return true;
  });
}

void read_plus_grades(std::string& text) {
  if (text.find('+') == std::string::npos) return;
  core::SentenceContext context(text);
  replace_in(text, kPlusGrade(), [&](const util::Match& m, std::string& r) {
    if (!context.holds(m.start(), kGradeWordSet)) return false;
    format_to(r, "{} {} ", {m.group(1), kPlus});
    return true;
  });
}

void read_star_ratings(std::string& text) { text = core::signs::stars(text, kSigns); }

void read_number_signs(std::string& text) {
  text = core::signs::change_arrows(core::signs::minus_dashes(core::signs::prose_dashes(text, kSigns), kSigns), kSigns);
}

// "4*" after a hotel or its class: the asterisk is the star, "สี่ ดาว".
void read_hotel_stars(std::string& text) {
  if (text.find('*') == std::string::npos) return;
  replace_in(text, kAsteriskStar(), [](const util::Match& m, std::string& r) {
    if (!core::neighbours::holds_word(core::neighbours::phrase_before(m.subject(), m.start()), kHotelClassLeads, false)) return false;
    format_to(r, " {} {} ", {num2th::n2w(m.group(1)), kStar});
    return true;
  });
}

// An arrow between two amounts: a value changed to another ("HP 560 →
// 590"), not a range.
const util::Regex& kChangeArrow() {
  static const util::Forever<util::Regex> re(R"((?<=[\d%])[ \t]*+\x{2192}[ \t]*+(?=[+\-]?+\d))");
  return re;
}

void read_change_arrows(std::string& text) {
  if (text.find("\u2192") == std::string::npos) return;
  text = kChangeArrow().replace_all(text, " เป็น ");
}

void read_glued_ampersands(std::string& text) {
  if (text.find('&') == std::string::npos) return;
  replace_in(text, kGluedAmpersand(), [](const util::Match& m, std::string& r) {
    format_to(r, "{} {} {}", {m.group(1), kAnd, m.group(2)});
    return true;
  });
}

}  // namespace lang::th::normalizer
