// The fractions and ratios of recipes and labels: the glyphs "½", "¼", "¾",
// "⅓" and "⅔", alone or after a whole number ("2½ ถ้วย"), and the colon
// between two amounts of a ratio ("ข้าว 2 ถ้วย : น้ำ 2½ ถ้วย").
#include <string>
#include <string_view>
#include <utility>

#include "core/divisions.hpp"
#include "core/item_labels.hpp"
#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/word_ratios.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/number_context.hpp"
#include "lang/th/stages.hpp"

namespace lang::th::normalizer {
namespace {

using core::detail::format_to;
using core::detail::replace_in;

struct FractionGlyph {
  std::string_view glyph;
  std::string_view said;
};

// Half is "ครึ่ง", as every cook says it; the others by their parts.
constexpr FractionGlyph kFractionGlyphs[] = {
    {"\u00BD", "ครึ่ง"},         {"\u00BC", "หนึ่ง ส่วน สี่"},  {"\u00BE", "สาม ส่วน สี่"},
    {"\u2153", "หนึ่ง ส่วน สาม"}, {"\u2154", "สอง ส่วน สาม"},
};

constexpr std::string_view kHalf = "\u00BD";

// The measures a fraction of a recipe or a dose is given in. A whole
// number and a half are said around the measure: "2½ ถ้วย" is "สอง ถ้วย
// ครึ่ง". Longer words first where one starts another.
constexpr std::string_view kMeasureWords[] = {
    "ช้อนชา",   "ช้อนโต๊ะ",  "ช้อนกินข้าว", "ช้อน",     "ถ้วยตวง", "ถ้วย",    "แก้ว",    "ลิตร",
    "มิลลิลิตร", "กิโลกรัม", "กิโลเมตร",  "กิโล",     "กรัม",    "เมตร",    "เซนติเมตร", "นิ้ว",
    "ชั่วโมง",   "นาที",     "วัน",       "สัปดาห์",   "เดือน",   "ปี",      "เม็ด",     "แผ่น",
    "ลูก",      "ฟอง",     "ขีด",       "ชิ้น",      "ซอง",    "กระป๋อง", "ขวด",     "หยด",
};

constexpr std::string_view kPer = "ต่อ";

std::string_view glyph_word(std::string_view glyph) {
  for (const FractionGlyph& f : kFractionGlyphs)
    if (f.glyph == glyph) return f.said;
  return {};
}

// The measure word that starts `text`, the longest one; empty when none.
std::string_view measure_at(std::string_view text) {
  std::string_view best;
  for (const std::string_view w : kMeasureWords)
    if (w.size() > best.size() && text.starts_with(w)) best = w;
  return best;
}

// The glyph of a fraction written with a slash after a whole number.
constexpr std::pair<std::string_view, std::string_view> kSlashFractions[] = {
    {"1/2", "\u00BD"}, {"1/4", "\u00BC"}, {"3/4", "\u00BE"}, {"1/3", "\u2153"}, {"2/3", "\u2154"},
};

}  // namespace

// A whole number, blanks and a fraction with a slash: "1 1/2", a mixed
// number when a measure follows.
const util::Regex& kMixedNumber() {
  static const util::Forever<util::Regex> re(R"((?<![\d.,/])(\d{1,3}+)[ \t]++([1-3]/[2-4])(?![\d/.,])[ \t]*+)");
  return re;
}

void read_mixed_numbers(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  replace_in(text, kMixedNumber(), [](const util::Match& m, std::string& r) {
    if (measure_at(m.subject().substr(m.end())).empty()) return false;
    for (const auto& [written, glyph] : kSlashFractions) {
      if (m.group(2) != written) continue;
      format_to(r, "{}{} ", {m.group(1), glyph});
      return true;
    }
    return false;
  });
}

// A glyph of a fraction, perhaps after a whole number (glued or after
// blanks), and the Thai word after it, which may start with its measure.
const util::Regex& kFractionGlyph() {
  static const util::Forever<util::Regex> re(
      R"((?:(?<![\d.,/])(\d{1,4}+)[ \t]*+)?+(\x{00BD}|\x{00BC}|\x{00BE}|\x{2153}|\x{2154})[ \t]*+(\p{Thai}++)?+)");
  return re;
}

// An amount (perhaps with a fraction glyph) and perhaps a word after it,
// before a colon with blanks or none around it; what follows the colon is
// looked at by hand.
const util::Regex& kRatioColon() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,:])(\d[\d,]*+(?:\.\d++)?+(?:\x{00BD}|\x{00BC}|\x{00BE})?+)(?:[ \t]*+(\p{Thai}++))?+[ \t]*+:[ \t]*+)");
  return re;
}

void read_fraction_glyphs(std::string& text) {
  if (text.find("\xC2\xBD") == std::string::npos && text.find("\xC2\xBC") == std::string::npos &&
      text.find("\xC2\xBE") == std::string::npos && text.find("\xE2\x85\x93") == std::string::npos &&
      text.find("\xE2\x85\x94") == std::string::npos)
    return;
  replace_in(text, kFractionGlyph(), [](const util::Match& m, std::string& r) {
    const std::string_view said = glyph_word(m.group(2));
    const std::string_view word = m.matched(3) ? m.group(3) : std::string_view{};
    const std::string_view measure = measure_at(word);
    if (!m.matched(1)) {
      format_to(r, " {} {}", {said, word});
    } else if (m.group(2) == kHalf && !measure.empty()) {
      // "สอง ถ้วย ครึ่ง": the half after the measure it halves.
      format_to(r, " {} {} {} {}", {num2th::n2w(m.group(1)), measure, said, word.substr(measure.size())});
    } else if (m.group(2) == kHalf) {
      format_to(r, " {}{} {}", {num2th::n2w(m.group(1)), said, word});
    } else {
      format_to(r, " {} กับ {} {}", {num2th::n2w(m.group(1)), said, word});
    }
    r += ' ';
    return true;
  });
}

// The colon of a ratio is "ต่อ": between two amounts where the left one
// carries a measure ("ข้าว 2 ถ้วย : น้ำ 3 ถ้วย") or the right one a named
// part and the left a bare number ("ปูน 1 : ทราย 3"); after a ratio word
// ("อัตราส่วน 1:3") the divisions read it. A colon between bare numbers
// elsewhere is a clock time or a score, and one glued before a blank ends
// a label: both stay.
// The named parts of a ratio, glued after its word ("อัตราส่วนแป้ง:น้ำ"),
// and the amounts of a ratio given after an equals sign in its sentence
// ("อัตราส่วนแป้ง:น้ำ = 1:1.5").
const util::Regex& kNamedRatio() {
  static const util::Forever<util::Regex> re(R"(((?:อัตราส่วน|สัดส่วน)\p{Thai}++)[ \t]*+:[ \t]*+(?=\p{Thai}))");
  return re;
}
const util::Regex& kRatioAfterEquals() {
  static const util::Forever<util::Regex> re(
      R"(((?:อัตราส่วน|สัดส่วน)[^\n=:\d]{0,80}+(?::[^\n=:\d]{0,80}+)?+=[ \t]*+\d[\d,]*+(?:\.\d++)?+)[ \t]*+:[ \t]*+(?=\d))");
  return re;
}

namespace {

// The words of a sentence that asks for a calculation.
constexpr std::string_view kCalculationWords[] = {
    "จงหาค่า", "หาค่า", "คำนวณ", "เท่ากับเท่าไร", "เท่ากับเท่าใด", "เท่าไร", "เท่าไหร่", "ผลหาร", "โจทย์",
};

// Words in the clause before a pair of numbers joined by a colon that make
// it a ratio: "อัตราส่วน 1:3", "สัดส่วนผสม 1:2", "มาตราส่วน 1:50,000". Lower
// case.
constexpr std::string_view kRatioWords[] = {
    "อัตราส่วน", "สัดส่วน", "มาตราส่วน", "ส่วนผสม", "ผสม", "เจือจาง", "ละลาย", "สูตร", "ratio", "scale",
};

constexpr std::string_view kClockWords[] = {"เวลา", "ตั้งแต่", "ตอน", "เริ่ม", "จนถึง"};

constexpr core::DivisionWords kDivisions = {
    .divided_by = "หาร",
    .ratio = kPer,
    .calculation_words = kCalculationWords,
    .ratio_words = kRatioWords,
    .clock_words = kClockWords,
    .match = &TH_SCORE_WORDS,
    .glued = true,
    .how_much = " เท่าไร ",
};

}  // namespace

void read_divisions(std::string& text) { core::divisions::read_in_place(text, kDivisions); }

void read_unknown_results(std::string& text) { core::divisions::read_unknown_results(text, kDivisions); }
namespace {

// The words before the number of an item: an exercise, a question, a
// chapter, an episode, a day of a trip ("ข้อที่", "บทที่", "ตอนที่", "วันที่"
// end with "ที่"). Lower case.
constexpr std::string_view kItemWords[] = {
    "ข้อ", "ที่", "บท", "ภาค", "หน่วย", "ตัวอย่าง", "แบบฝึกหัด", "กิจกรรม", "คำถาม", "โจทย์", "ด่าน", "เล่ม",
    "ep", "ep.", "part", "chapter", "step", "lesson",
};

constexpr core::ItemLabelWords kItemLabels = {.item_words = kItemWords, .glued = true};

}  // namespace

void read_word_ratios(std::string& text) {
  static constexpr std::string_view kEqualsWords[] = {"เท่ากับ", "คือ", "เป็น"};
  static constexpr core::WordRatioWords kWordRatios = {
      .ratio = kPer, .ratio_words = kRatioWords, .equals_words = kEqualsWords, .match = &TH_SCORE_WORDS, .glued = true};
  core::word_ratios::read_in_place(text, kWordRatios);
}

void read_item_labels(std::string& text) {
  if (text.find(':') != std::string::npos) core::item_labels::read_in_place(text, kItemLabels);
}

void read_named_ratios(std::string& text) {
  if (text.find(':') == std::string::npos) return;
  const std::string per = " " + std::string(kPer) + " ";
  text = kRatioAfterEquals().replace_all(text, "$1" + per);
  text = kNamedRatio().replace_all(text, "$1" + per);
}

void read_ratio_colons(std::string& text) {
  if (text.find(':') == std::string::npos) return;
  replace_in(text, kRatioColon(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    // The amount on the right, perhaps after one named part.
    size_t right = m.end();
    bool named_part = false;
    while (right < s.size() && is_thai_letter_or_mark(char_at(s, right))) {
      named_part = true;
      util::unicode::decode_next(s, right);
    }
    const char32_t next = char_at(s, util::skip_spaces(s, right));
    if (!util::is_ascii_digit(next) && next != U'\u00BD' && next != U'\u00BC' && next != U'\u00BE') return false;
    // A colon glued to what stands before it and followed by a blank ends
    // a label ("อายุ 12 ปีขึ้นไป: ครั้งละ 2 เม็ด").
    const size_t colon = s.find(':', m.start());
    const bool blank_before = colon > 0 && util::is_blank(s[colon - 1]);
    const bool blank_after = colon + 1 < s.size() && util::is_blank(s[colon + 1]);
    if (!blank_before && blank_after) return false;
    const bool measured = m.matched(2) && measure_at(m.group(2)).size() == m.group(2).size();
    if (!measured && !(named_part && !m.matched(2))) return false;
    format_to(r, "{} {} {} ", {m.group(1), m.matched(2) ? m.group(2) : std::string_view{}, kPer});
    return true;
  });
}

}  // namespace lang::th::normalizer
