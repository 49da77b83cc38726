#pragma once
// Ranges and signs around readings. A reader that turns "8°C" or "18.00 น."
// into words takes only its own number: of "5-8°C" it would leave "5-"
// behind, whose dash then drops out unread, and of "-3°C" a dash that no
// later rule sees before a digit. This pass reads what stands before each
// reading with it:
//  - another reading of the same pass and a dash (or the to word), as in
//    "10%-20%" or "9.00 น. - 18.00 น.": the to word between the two;
//  - a bare token and a dash (or the to word), as in "5-8°C" or
//    "09.00-18.00 น.": the caller's reading of the token, the to word, the
//    reading;
//  - a minus sign right before the digits, at the start of the text or
//    after white space or an opening bracket, as in "-3°C": the minus word
//    before the reading (or before either end of a range, "-5 – -3°C").
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "util/regex.hpp"

namespace core {

struct RangeWords {
  std::string_view to;     // between the two ends of a range
  std::string_view minus;  // before a reading with a minus sign; empty: a sign is not read
  // Whether a sign may also follow a letter outside ASCII, as scripts written
  // without spaces put it ("อุณหภูมิ-3°C").
  bool sign_after_letters = false;
  // The reading of a bare token that starts a range: digits with ".", ","
  // or ":" between them, as written before the dash. Empty when the token
  // cannot start one; null when no bare token starts a range.
  std::optional<std::string> (*read_from)(std::string_view token) = nullptr;
};

// The words with which a language joins two like ends of a range, where
// the ends themselves say what they are ("Km12–Km18", "200 SM–100 M").
struct LikeEndWords {
  std::string_view to;  // between the two ends
  // Era words written after a year ("SM", "TCN"), as written.
  std::span<const std::string_view> eras = {};
  // Words that may stand between a count of years and the era after it,
  // as written ("300 ปีก่อน ค.ศ.").
  std::span<const std::string_view> year_words = {};
  // Era words written before a year ("ค.ศ. 200"), as written: after an
  // era, the second end may be one with its year.
  std::span<const std::string_view> eras_before = {};
  // Marks glued before an ordinal's digits ("ke-"), lower case: the second
  // end of "ke-13–14" is an ordinal too, and is written with the mark.
  std::span<const std::string_view> ordinal_marks = {};
  // Words (lower case) after a number that make it a temperature ("độ"),
  // and words before one that a temperature follows ("nhiệt độ").
  std::span<const std::string_view> degree_words = {};
  std::span<const std::string_view> temperature_words = {};
  // Whether a Latin prefix is written apart from the number of each end,
  // without a full stop between them ("C.301" -> "C 301"), where the
  // language reads a letter glued to digits as one code.
  bool part_prefix = false;
  // Whether a prefix may be a dotted abbreviation of a script outside
  // Latin ("กม.12"), where the language writes such prefixes.
  bool script_prefixes = false;
};

namespace reading_ranges {

// Reads each dash between two ends of one kind as `to` between spaces, so
// that no later reader takes it for a pause, a code's dash or a minus:
//  - two numbers after one prefix, glued or spaced: "Km12–Km18", "KM 12 -
//    KM 18", "A1–A4", "กม.12-กม.18" (a prefix of one to four Latin
//    letters, or a dotted abbreviation);
//  - a year with its era and another year, or another era before its
//    year: "200 SM–100 M", "300 ปีก่อน ค.ศ.–ค.ศ. 200";
//  - an ordinal and a bare number: "ke-13–14" reads "ke-13 to ke-14";
//  - a signed number and another, where a degree follows or a temperature
//    word stands before: "-5–3°C" reads "-5 to 3°C", every sign written as
//    the hyphen-minus that each language reads;
//  - two temperatures, each with its degree, the second perhaps signed:
//    "-20°C–-18°C" reads "-20°C to -18°C".
// A chain of three ends ("A1-A2-A3") is no range and stays. Linear.
std::string join_like_ends(std::string_view text, const LikeEndWords& words);

// Reads each dash between a number and one of `end_words` (lower case, a
// word that ends a range: "08.00-selesai") as `to` between spaces: no
// reader of numbers takes such a dash, and dropped it says a different
// thing. White space may stand around the dash. Linear.
std::string dash_to_words(std::string_view text, std::span<const std::string_view> end_words, std::string_view to);

struct Lead {
  enum class Kind { None, Joined, From };
  Kind kind = Kind::None;
  size_t begin = 0;         // where the text that the lead replaces starts
  std::string from;         // the reading of the bare token (Kind::From)
  bool from_minus = false;  // the bare token has a sign
  bool minus = false;       // the reading has a sign
};

// What stands before a reading that starts at `start`. Only text from
// `floor` on is taken; `joined` says whether a reading of the pass ends at
// `floor`.
Lead lead_before(std::string_view text, size_t floor, size_t start, bool joined, const RangeWords& words);

// Writes the words of `lead` (nothing for Kind::None).
void write_lead(std::string& out, const Lead& lead, const RangeWords& words);

// One replace-all pass of `re` over `text`: each match for which
// read(match, reading) returns true is replaced by what it appended, with
// the words of what stands before it; every other match stays as written.
template <class F>
void replace_in(std::string& text, const util::Regex& re, const RangeWords& words, F&& read) {
  std::optional<std::string> out;
  std::string reading;
  size_t copied = 0;
  bool joined = false;
  re.for_each(text, [&](const util::Match& m) {
    reading.clear();
    if (!read(m, reading)) return;
    const Lead lead = lead_before(text, copied, m.start(), joined, words);
    if (!out) {
      out.emplace();
      out->reserve(text.size() + text.size() / 8 + reading.size());
    }
    out->append(text, copied, lead.begin - copied);
    write_lead(*out, lead, words);
    *out += reading;
    copied = m.end();
    joined = true;
  });
  if (!out) return;
  out->append(text, copied);
  text = std::move(*out);
}

}  // namespace reading_ranges
}  // namespace core
