// Abbreviations in context. A key of TH_ABBREV is read where it stands as
// an abbreviation, and left as written where it is the end of a word before
// a full stop or one piece of a longer dotted chain that the table does not
// know; three short keys stand for different words by what surrounds them.
// What no key takes is read after them: a school grade ("ม.6") and a chain
// of single letters ("ภ.ง.ด.") by the names of its letters.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/cue_abbrevs.hpp"
#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "lang/th/everyday_abbrevs.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/patterns.hpp"
#include "lang/th/prechecks.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/stages.hpp"
#include "util/forever.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {
namespace {

namespace uc = util::unicode;
using core::detail::format_to;
using core::detail::replace_in;

// Keys that are also the last letters of common words ("บัตร.", "กมล.",
// "ผู้ชม."): right after a Thai letter they end that word.
constexpr std::string_view kWordEndKeys[] = {"ตร.", "มล.", "ชม.", "ดล."};

// Words before the class of a driving licence ("ใบขับขี่ ท.2"), and how far
// before the class they may stand.
constexpr std::string_view kLicenceWords[] = {"ใบขับขี่", "ใบอนุญาตขับขี่", "ใบอนุญาตขับรถ"};
constexpr size_t kLicenceWindow = 120;

// How far the district test looks for the rest of an address.
constexpr size_t kAddressWindow = 300;

// Address words: before a name, "อ." is a district where the address goes
// on around it; before a number, "ม." is a village number ("หมู่ที่").
constexpr std::string_view kDistrictBefore[] = {"ต.", "ตำบล"};
constexpr std::string_view kDistrictAfter[] = {"จ.", "จังหวัด"};
constexpr std::string_view kVillageBefore[] = {"เลขที่", "บ้าน",  "ที่อยู่", "ที่ตั้ง", "ศาลาประชาคม",
                                              "อบต.",  "กำนัน", "องค์การบริหารส่วนตำบล", "ตลาด"};
constexpr std::string_view kVillageAfter[] = {"ต.", "ตำบล", "อ.", "อำเภอ", "จ.", "จังหวัด", "ถ.", "ถนน", "ซ.", "ซอย"};

// Words after which a place stands: "อ." before a name there is a district
// ("ที่ อ.แม่ริม", "ในอ.เมือง"), never a teacher.
constexpr std::string_view kPlaceCues[] = {"ที่", "ใน", "แถว", "ย่าน", "ใกล้", "อยู่", "บริเวณ", "ภายใน", "เขต"};

// Words of going, coming and belonging, after which "จ." and "ต." glued to
// a name are the province and the subdistrict ("ไปจ.น่าน", "ชาวต.นาดี");
// "อ." there is as often a teacher ("จากอ.สมชาย").
constexpr std::string_view kRouteWords[] = {"ไป", "มา", "จาก", "ถึง", "สู่", "ของ", "ทั่ว", "ประจำ", "ชาว"};

// Keys of a place that a writer glues to the word before and the name
// after ("ในซ.ลาดพร้าว", "ใกล้ถ.ประดิษฐ์"): a full stop with Thai letters
// on both sides ends no word, nor one before a number. Those that stand for other words too are
// taken so only after a word of place.
constexpr std::string_view kStreetKeys[] = {"ซ.", "ถ."};
constexpr std::string_view kPlaceKeys[] = {"ต.", "อ.", "จ."};

// "อ." before it is the capital district of a province ("อ.เมือง").
constexpr std::string_view kCapitalDistrictWords[] = {"เมือง"};

// The words for hours that make "น." after the next count its minutes
// ("9 ชม. 30 น."), as written before the abbreviations are read.
constexpr std::string_view kHourWords[] = {"ชม.", "ชั่วโมง"};

// A piece of a dotted chain: one Thai consonant and a full stop, such as
// "ก." of "ก.ล.ต.".
bool piece_ends_at(std::string_view text, size_t end) {
  if (end == 0 || text[end - 1] != '.') return false;
  size_t start = end - 1;
  if (!is_thai_consonant(uc::decode_prev(text, start))) return false;
  return !is_thai_letter_or_mark(char_before(text, start));
}

bool piece_starts_at(std::string_view text, size_t start) {
  size_t pos = start;
  if (pos >= text.size() || !is_thai_consonant(uc::decode_next(text, pos))) return false;
  return pos < text.size() && text[pos] == '.';
}

// Whether every piece of `key` is one Thai consonant and a full stop.
bool is_letter_chain(std::string_view key) {
  for (size_t pos = 0; pos < key.size();) {
    if (!is_thai_consonant(uc::decode_next(key, pos)) || pos >= key.size() || key[pos] != '.') return false;
    ++pos;
  }
  return !key.empty();
}

// `pos` past at most one space: a key and the name after it.
size_t past_one_space(std::string_view text, size_t pos) { return pos < text.size() && text[pos] == ' ' ? pos + 1 : pos; }

// The first character after `pos`, passing over at most one space.
char32_t next_visible(std::string_view text, size_t pos) { return char_at(text, past_one_space(text, pos)); }

// The last character before `pos` that is not white space.
char32_t previous_visible(std::string_view text, size_t pos) {
  return char_before(text, core::neighbours::skip_gap_back(text, pos, {.gap = core::neighbours::Gap::kWhiteSpace}));
}

// Whether an address goes on around [start, end): one of `before` earlier
// on its line, or one of `after` later on it, within a few hundred bytes
// (the window may cut a character; the words are found whole or not).
template <size_t B, size_t A>
bool in_address(std::string_view text, size_t start, size_t end, const std::string_view (&before)[B],
                const std::string_view (&after)[A]) {
  size_t from = start > kAddressWindow ? start - kAddressWindow : 0;
  if (const size_t line = text.substr(from, start - from).rfind('\n'); line != std::string_view::npos) from += line + 1;
  size_t to = std::min(text.size(), end + kAddressWindow);
  if (const size_t line = text.substr(end, to - end).find('\n'); line != std::string_view::npos) to = end + line;
  return contains_any(text.substr(from, start - from), before) || contains_any(text.substr(end, to - end), after);
}

bool place_cue_before(std::string_view text, size_t start) {
  return core::neighbours::ends_with_any(text, start, kPlaceCues, core::neighbours::Gap::kSpaces);
}

// Whether the number that ends before `start` follows a count of hours:
// "30 น." of "9 ชม. 30 น." is thirty minutes, not half past a clock hour.
bool minutes_after_hours(std::string_view text, size_t start) {
  const size_t digits_end = util::skip_spaces_back(text, start);
  const size_t digits = util::skip_digits_back(text, digits_end);
  return digits < digits_end && core::neighbours::ends_with_any(text, digits, kHourWords, core::neighbours::Gap::kSpaces);
}

// The word a context key stands for here; empty where it stands for none.
// Any other key reads as the table says.
std::optional<std::string_view> context_reading(std::string_view key, std::string_view table_text,
                                                std::string_view text, size_t start, size_t end) {
  const char32_t next = next_visible(text, end);
  const bool name_after = starts_thai_word(next);
  const bool number_before = util::is_ascii_digit(previous_visible(text, start));
  if (key == "ม.") {
    if (util::is_ascii_digit(next) && in_address(text, start, end, kVillageBefore, kVillageAfter)) return "หมู่ที่";
    if (number_before) return "เมตร";
    return name_after ? std::optional(table_text) : std::nullopt;
  }
  if (key == "น." && number_before && minutes_after_hours(text, start)) return "นาที";
  // "สต." of "รพ.สต." is a health centre, no satang.
  if (key == "มก." || key == "ก." || key == "ลบ." || key == "สต.") return number_before ? std::optional(table_text) : std::nullopt;
  if (key == "จ.") return name_after ? std::optional(table_text) : std::nullopt;
  if (key == "อ.") {
    if (!name_after) return std::nullopt;
    if (place_cue_before(text, start)) return table_text;
    if (core::neighbours::starts_with_any(text, past_one_space(text, end), kCapitalDistrictWords,
                                          core::neighbours::Gap::kNone))
      return table_text;
    return in_address(text, start, end, kDistrictBefore, kDistrictAfter) ? std::optional(table_text) : std::nullopt;
  }
  return table_text;
}

template <size_t N>
bool is_one_of(std::string_view key, const std::string_view (&keys)[N]) {
  return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// Whether a key of a place glued to the Thai word before it stands before
// the name it abbreviates, glued to it too: after a word of place
// ("ในเขตต.บ้านเป็ด"), or, for a province or a subdistrict, after a word
// of going, coming or belonging ("เดินทางไปจ.น่าน"). Whether "อ." is the
// district or a teacher is the context's to say wherever it stands. A run of bare
// consonants before the key may be the head of an acronym ("มติกกต."), so
// the word before is asked for by name.
// A street takes a number as well ("ทางเข้าซ.5").
bool glued_place(std::string_view key, std::string_view text, size_t start, size_t end) {
  if (is_one_of(key, kStreetKeys)) return starts_thai_word(char_at(text, end)) || util::is_ascii_digit(next_visible(text, end));
  if (!starts_thai_word(char_at(text, end)) || !is_one_of(key, kPlaceKeys)) return false;
  return key == "อ." || place_cue_before(text, start) ||
         core::neighbours::ends_with_any(text, start, kRouteWords, core::neighbours::Gap::kNone);
}

bool is_word_end_key(std::string_view key) {
  if (key.ends_with('.') && util::unicode::char_count(key) == 2) return true;  // "น.", "ต."
  for (const std::string_view k : kWordEndKeys)
    if (k == key) return true;
  return false;
}

}  // namespace

void read_abbreviations(std::string& text) {
  static const util::Forever<KeyFilter> keys(KeyFilter(resources::TH_ABBREV().replacement_keys()));
  if (!keys->may_hold(text)) return;
  const auto& table = resources::TH_ABBREV();
  replace_in(text, RE_ABBREV(), [&](const util::Match& m, std::string& r) {
    const std::string_view key = m.group();
    const std::string_view s = m.subject();
    if (is_word_end_key(key) && is_thai_letter_or_mark(char_before(s, m.start())) &&
        !glued_place(key, s, m.start(), m.end()))
      return false;
    // "ล." of "ก.ล.ต." is no litre: a chain the table does not know stays
    // whole.
    if (is_letter_chain(key) && (piece_ends_at(s, m.start()) || piece_starts_at(s, m.end()))) return false;
    const std::optional<core::abbrev::Reading> reading = table.get(key);
    if (!reading || !reading->replaces()) return false;
    const std::optional<std::string_view> word = context_reading(key, reading->text, s, m.start(), m.end());
    if (!word) return false;
    format_to(r, " {} ", {*word});
    return true;
  });
}

// One consonant, a full stop and a digit: the class of a driving licence
// ("ท.2", "บ.2").
const util::Regex& kLicenceClass() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{M}.])([\u{0E01}-\u{0E2E}])\. ?+([1-4])(?![\d.,]))");
  return re;
}

// After the words of a driving licence a class is said by the name of its
// letter ("ทอ สอง"); read before the abbreviations, where "บ." is the baht.
void read_licence_classes(std::string& text) {
  if (!contains_any(text, kLicenceWords)) return;
  replace_in(text, kLicenceClass(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    const size_t from = m.start() > kLicenceWindow ? m.start() - kLicenceWindow : 0;
    // The window may cut a character; the words are found whole or not.
    if (!contains_any(s.substr(from, m.start() - from), kLicenceWords)) return false;
    format_to(r, " {}{} {} ", {m.group(1), kLetterVowel, m.group(2)});
    return true;
  });
}

// "ม." or "ป." before the grade it names, one space at most between, and
// the class room after a slash ("ม.5/3").
const util::Regex& kSchoolGrade() {
  static const util::Forever<util::Regex> re(R"(([มป])\. ?+([1-6])(?:/(\d{1,2})\b)?+)");
  return re;
}

// Pieces of Thai consonants, each closed by a full stop: a chain of single
// letters ("ก.พ.ร.") or of runs of them ("สตช.", "ศอ.บต.").
const util::Regex& kLetterChain() {
  static const util::Forever<util::Regex> re(R"((?:[\u{0E01}-\u{0E2E}]{1,5}+\.)++)");
  return re;
}

// Whether an everyday abbreviation is written so: its rows read it where
// their cue words stand, and elsewhere it keeps its form ("บช." is an
// account, "ทล." a highway, never their letters).
bool is_everyday_key(std::string_view run) {
  static const util::Forever<std::unordered_set<std::string_view>> keys([] {
    std::unordered_set<std::string_view> out;
    for (const core::cue_abbrevs::CueRow& row : everyday_abbrev_rows()) out.insert(row.abbreviation);
    return out;
  }());
  return keys->contains(run);
}

// Whether a dotted run of consonants is an acronym to spell: two pieces or
// more, or one piece of two letters or more that no table reads and no
// number counts ("5 กม.", "35 มคก./ลบ.ม." are units). ฤ and ฦ are vowels:
// a piece that holds one is a word ("พฤ.").
bool is_initials(std::string_view run, std::string_view text, size_t start, size_t end) {
  size_t pieces = 0;
  bool long_piece = false;
  for (size_t from = 0; from < run.size();) {
    const size_t dot = run.find('.', from);
    const std::string_view piece = run.substr(from, dot - from);
    ++pieces;
    if (uc::char_count(piece) > 1) {
      long_piece = true;
      if (util::contains(piece, "ฤ") || util::contains(piece, "ฦ")) return false;
    }
    from = dot + 1;
  }
  if (!long_piece) return pieces >= 2;
  if (resources::TH_ABBREV().contains(run) || resources::TH_UNITS().contains(run) || is_everyday_key(run))
    return false;
  if (util::is_ascii_digit(previous_visible(text, start)) || char_at(text, end) == U'/') return false;
  // Two letters alone are as often a word with a full stop after it
  // ("คน."): an acronym has its sentence go on after it ("สส. ลงมติ").
  if (pieces == 1 && uc::char_count(run) == 3) return starts_thai_word(char_at(text, util::skip_spaces(text, end)));
  return true;
}

const util::Regex& kReignNumber() {
  static const util::Forever<util::Regex> re(R"(ร\.\s?(\d{1,2})\b)");
  return re;
}

void read_reign_numbers(std::string& text) {
  if (!util::contains(text, "ร.")) return;
  replace_in(text, kReignNumber(), [](const util::Match& m, std::string& r) {
    if (piece_ends_at(m.subject(), m.start())) return false;
    format_to(r, " รัชกาลที่ {} ", {num2th::n2w(m.group(1))});
    return true;
  });
}

// "ม.", "ป." before a grade are the levels of school, said by the names of
// their letters ("มอหก", "ปอสี่"); a class room after a slash is "ทับ" its
// number, no fraction. (The years of kindergarten, "อ.1" to "อ.3", are
// rows of the everyday abbreviations: "อ." is as often a teacher or a
// district.) The abbreviation stage has read every "ม."
// it knows by then: after a number a metre, in an address a village.
void read_school_grades(std::string& text) {
  if (!util::contains(text, "ม.") && !util::contains(text, "ป.")) return;
  replace_in(text, kSchoolGrade(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    const char32_t before = char_before(s, m.start());
    if (is_thai_letter_or_mark(before) || before == U'.') return false;
    const char32_t after = char_at(s, m.end());
    if (util::is_ascii_digit(after)) return false;
    if ((after == U'.' || after == U',') && util::is_ascii_digit(char_at(s, m.end() + 1))) return false;
    if (m.matched(3)) {
      format_to(r, " {}{} {} ทับ {} ", {m.group(1), kLetterVowel, m.group(2), m.group(3)});
    } else {
      format_to(r, " {}{} {}", {m.group(1), kLetterVowel, m.group(2)});
    }
    return true;
  });
}

// Words after which a writer glues the acronym of an agency or a company
// ("เจ้าหน้าที่ปปง.", "ตำรวจสตช.", "ของศอ.บต."): who acts, for whom, from
// whom.
constexpr std::string_view kAcronymLeads[] = {
    "ที่",    "ของ",    "จาก",   "โดย",    "และ",      "กับ",    "ให้",      "ว่า",     "ใน",
    "ถึง",   "แก่",     "ต่อ",    "ซึ่ง",    "เป็น",     "ทั้ง",    "ร่วม",     "ตาม",     "ตำรวจ",
    "ทหาร",  "ประธาน", "โฆษก",  "นายก",   "ผู้ว่าการ", "เลขาธิการ", "สำนักงาน", "กรรมการ", "หัวหน้า",
    "อธิบดี", "พนักงาน", "หน่วยงาน", "สมาชิก", "ทีม",      "ฝ่าย",    "ผู้แทน",   "ตัวแทน",  "บอร์ด",
    "มติ",   "ประกาศ", "คำสั่ง",  "ศาล",    "สภา",      "ทาง",
};

// Where an acronym glued to the Thai word before it starts, in the run of
// bare consonants [run, dot) that ends at its first full stop: after a
// word of `kAcronymLeads`; npos where no such word ends in it, since the
// word before may own the first letters ("ชีวิตคน.", "จำนวนจ.", and a
// vowel or a silencer ends a syllable, not a word: "พิมพ์ชนกตร."). A run
// that starts a word starts its acronym, but where a lead word opens it
// ("ของอ." is "ของ" and a teacher).
size_t glued_acronym_start(std::string_view text, size_t run, size_t dot) {
  static const util::Forever<core::neighbours::GluedWords> leads(kAcronymLeads, core::neighbours::Gap::kNone);
  for (size_t at = run; at < dot; uc::decode_next(text, at))
    if (leads->end_before(text, at)) return at;
  return is_thai_letter_or_mark(char_before(text, run)) ? std::string_view::npos : run;
}

// A chain that no table expands ("ภ.ง.ด.", "ก.ล.ต.", "สตช.") is said
// letter by letter, each consonant by its name, the dots silent: how a Thai
// listener hears an acronym nobody has listed. Glued to the word before
// it, it starts where that word ends, and the sentence goes on after it:
// two letters there are an acronym only glued to the word after them too
// ("ให้คน." ends a sentence).
void read_letter_chains(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  replace_in(text, kLetterChain(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    size_t run = m.start();
    while (run > 0 && is_thai_consonant(char_before(s, run))) uc::decode_prev(s, run);
    const size_t dot = s.find('.', m.start());
    const size_t start = glued_acronym_start(s, run, dot);
    if (start == std::string_view::npos || start < m.start()) return false;
    if (is_thai_letter_or_mark(char_before(s, start)) && dot + 1 == m.end()) {
      const size_t letters = uc::char_count(s.substr(start, dot - start));
      const char32_t after = char_at(s, m.end());
      if (letters < 2 || (letters == 2 && !starts_thai_word(after)) ||
          !starts_thai_word(char_at(s, util::skip_spaces(s, m.end()))))
        return false;
    }
    const std::string_view chain = s.substr(start, m.end() - start);
    if (!is_initials(chain, s, start, m.end())) return false;
    r.append(s, m.start(), start - m.start());
    r += ' ';
    for (size_t pos = 0; pos < chain.size();) {
      if (chain[pos] == '.') {
        ++pos;
        continue;
      }
      const size_t from = pos;
      uc::decode_next(chain, pos);
      r.append(chain, from, pos - from);
      r += kLetterVowel;
      r += ' ';
    }
    return true;
  });
}

}  // namespace lang::th::normalizer
