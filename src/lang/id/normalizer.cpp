#include "lang/id/normalizer.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/numeric.hpp"
#include "core/rewrite.hpp"
#include "core/roman.hpp"
#include "lang/id/num2id.hpp"
#include "punc/punc.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;
using core::detail::replace_in;

bool is_dash(char32_t c) { return c == U'-' || c == U'\u2013' || c == U'\u2014'; }

// The value of a group of ASCII digits; empty when the group is empty or
// holds any other character (a digit of another script). The date and clock
// patterns take at most two digits, so the value always fits.
std::optional<std::uint32_t> parse_ascii(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (const char d : digits) {
    if (d < '0' || d > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(d - '0');
  }
  return value;
}

void replace_all_in(std::string& text, const util::Regex& re, std::string_view templ) {
  text = re.replace_all(text, templ);
}

std::string stage_weekdays(std::string_view text) {
  return RE_WEEKDAY().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.group(1);
    out += ' ';
    out += resources::weekday_name(util::unicode::to_lower(m.group(2)));
  });
}

void stage_dates(std::string& text) {
  replace_in(text, RE_DATE(), [](const util::Match& m, std::string& out) {
    const auto day = parse_ascii(m.group(1));
    const auto month = parse_ascii(m.group(2));
    if (!day || !month || *day < 1 || *day > 31 || *month < 1 || *month > 12) return false;
    format_to(out, " {} {} {} ",
              {num2id::n2w(m.group(1)), resources::ID_MONTH_NAMES[*month - 1], num2id::n2w(m.group(3))});
    return true;
  });
}

// One clock time in words after its clock word; the hour and minutes are
// read as written, so leading zeros fall away.
void write_clock(std::string& out, std::string_view clock, std::string_view hour, std::string_view minutes,
                 std::uint32_t minute_value) {
  if (minute_value == 0) {
    format_to(out, " {} {} ", {clock, num2id::n2w(hour)});
  } else {
    format_to(out, " {} {} lewat {} menit ", {clock, num2id::n2w(hour), num2id::n2w(minutes)});
  }
}

void stage_times(std::string& text) {
  replace_in(text, RE_TIME(), [](const util::Match& m, std::string& out) {
    const auto hour = parse_ascii(m.group(2));
    const auto minutes = parse_ascii(m.group(3));
    if (!hour || !minutes || *hour >= 24 || *minutes >= 60) return false;
    write_clock(out, m.matched(1) ? m.group(1) : "pukul", m.group(2), m.group(3), *minutes);
    return true;
  });
}

// A clock time, or a range of two, whose hour and minutes may be parted by
// a dot; with the clock word before it and the time zone after it (group
// 8), either of which makes a dotted number a clock time. The possessive
// white space gives back nothing the next item could take.
const util::Regex& clock_span_rule() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(?:(pukul|jam)\s++)?(\d{1,2})([.:])(\d{2})\b)"
      R"((?:\s*+[-–—]\s*+(\d{1,2})([.:])(\d{2})\b)?(?:\s*+((?-i:WITA|WIT|WIB))\b)?)");
  return re;
}

struct SpanTime {
  std::string_view hour;
  std::string_view minutes;
  std::uint32_t minute_value = 0;
};

// Groups `first` to `first` + 2 of a clock span when they read as a time:
// with a colon as everywhere, with a dot only `in_context` (of a clock word
// or a time zone), and then up to hour 24.
std::optional<SpanTime> span_time(const util::Match& m, std::size_t first, bool in_context) {
  const auto hour = parse_ascii(m.group(first));
  const auto minutes = parse_ascii(m.group(first + 2));
  if (!hour || !minutes || *minutes >= 60) return std::nullopt;
  const bool dotted = m.group(first + 1) == ".";
  if (dotted ? !in_context || *hour > 24 : *hour >= 24) return std::nullopt;
  return SpanTime{m.group(first), m.group(first + 2), *minutes};
}

void write_clock(std::string& out, std::string_view clock, const SpanTime& time) {
  write_clock(out, clock, time.hour, time.minutes, time.minute_value);
}

// Ranges of clock times ("08.00 - 10.00 WITA", "08:00-10:00") are read with
// the range word; a dotted time is read as its colon form would be when the
// clock word or a time zone stands beside it ("pukul 14.30", "14.30 WIB").
// A lone time with a colon is left to the clock stage. Whatever follows a
// time that is read (a zone, or the rest of a range that is no range) stays
// as written.
void stage_clock_spans(std::string& text) {
  replace_in(text, clock_span_rule(), [](const util::Match& m, std::string& out) {
    const bool clock_word = m.matched(1);
    const bool range = m.matched(5);
    const std::string_view clock = clock_word ? m.group(1) : "pukul";
    const std::string_view subject = m.subject();
    if (range) {
      const auto first = span_time(m, 2, clock_word || m.matched(8));
      const auto second = span_time(m, 5, clock_word || m.matched(8));
      if (first && second) {
        write_clock(out, clock, *first);
        out += resources::ID_NUMERIC_WORDS.to;
        write_clock(out, clock, *second);
        out += subject.substr(m.end(7), m.end() - m.end(7));
        return true;
      }
    }
    // A zone after a range that is none belongs to its second number.
    const auto time = span_time(m, 2, clock_word || (m.matched(8) && !range));
    if (!time || (!range && m.group(3) == ":")) return false;
    write_clock(out, clock, *time);
    out += subject.substr(m.end(4), m.end() - m.end(4));
    return true;
  });
}

std::string stage_ordinals(std::string_view text) {
  return RE_ORDINAL().replace_all(text, [](const util::Match& m, std::string& out) {
    out += " ke";
    if (m.matched(1)) out += num2id::n2w(m.group(1));
    out += ' ';
  });
}

// The rupiah pattern's amount followed by a magnitude word or its short
// form; "M" and "T" only in capitals ("m" is the metre). The possessive
// items give back nothing that what follows them could take.
const util::Regex& rupiah_magnitude_rule() {
  static const util::Forever<util::Regex> re(
      R"((?i)\bRp\.?\s*+(\d[\d.]*+(?:,\d++)?+)\s*+(ribu|juta|miliar|triliun|rb|jt|(?-i:M|T))\b)");
  return re;
}

constexpr std::pair<std::string_view, std::string_view> kMagnitudes[] = {
    {"rb", "ribu"}, {"jt", "juta"}, {"M", "miliar"}, {"T", "triliun"},
};

std::string_view magnitude_word(std::string_view written) {
  for (const auto& [short_form, word] : kMagnitudes)
    if (written == short_form) return word;
  return written;
}

// Full stops that end the amount close the sentence: they follow the
// currency word, so the sentence keeps its end.
void write_rupiah(std::string& out, std::string_view amount, std::string_view magnitude) {
  const std::size_t last = amount.find_last_not_of('.');
  format_to(out, " {} {}rupiah{} ", {read_number(amount), magnitude, amount.substr(last + 1)});
}

// An amount with a magnitude word is said with it before the currency:
// "Rp 2,5 juta" is "dua koma lima juta rupiah".
std::string stage_rupiah(std::string_view text) {
  const std::string with_magnitude =
      rupiah_magnitude_rule().replace_all(text, [](const util::Match& m, std::string& out) {
        const std::string lower = util::unicode::to_lower(m.group(2));
        const std::string_view written = m.group(2) == "M" || m.group(2) == "T" ? m.group(2) : lower;
        std::string magnitude(magnitude_word(written));
        magnitude += ' ';
        write_rupiah(out, m.group(1), magnitude);
      });
  return RE_RUPIAH().replace_all(with_magnitude, [](const util::Match& m, std::string& out) {
    write_rupiah(out, m.group(1), "");
  });
}

std::string stage_numbers(std::string_view text) {
  return RE_NUMBER().replace_all(text, [](const util::Match& m, std::string& out) {
    format_to(out, " {} ", {read_number(m.group())});
  });
}

std::string stage_symbols(std::string_view text) {
  const resources::CharMap& symbols = resources::ID_SYMBOLS();
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const auto it = symbols.find(util::unicode::decode_next(text, pos));
    if (it != symbols.end()) {
      out += it->second;
    } else {
      out.append(text, start, pos - start);
    }
  }
  return out;
}

}  // namespace

const util::Regex& RE_ABBREV() {
  static const util::Forever<util::Regex> re = [] {
    std::vector<std::string_view> keys = resources::ID_ABBREV().keys();
    // Leftmost-first alternation: the longest key that fits must come first.
    std::stable_sort(keys.begin(), keys.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    std::string pattern = R"((?i)\b(?:)";
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (i > 0) pattern += '|';
      pattern += util::Regex::escape(keys[i]);
    }
    pattern += R"()\b\.?)";
    return util::Regex(pattern);
  }();
  return re;
}

const util::Regex& RE_WEEKDAY() {
  static const util::Forever<util::Regex> re(R"((?i)\b(hari)\s+(sen|sel|rab|kam|jum|sab|min)\b\.?)");
  return re;
}

const util::Regex& RE_DATE() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2})[/-](\d{1,2})[/-](\d{4})\b)");
  return re;
}

const util::Regex& RE_TIME() {
  static const util::Forever<util::Regex> re(R"((?i)\b(?:(pukul|jam)\s+)?(\d{1,2}):(\d{2})\b)");
  return re;
}

const util::Regex& RE_ORDINAL() {
  static const util::Forever<util::Regex> re(R"((?i)\bke-\s*(\d+)?)");
  return re;
}

const util::Regex& RE_RUPIAH() {
  static const util::Forever<util::Regex> re(R"((?i)\bRp\.?\s*(\d[\d.]*(?:,\d+)?))");
  return re;
}

const util::Regex& RE_NUMBER() {
  static const util::Forever<util::Regex> re(R"(\d+(?:\.\d{3})*(?:,\d+)?)");
  return re;
}

const util::Regex& RE_MARKUP_RUN() {
  static const util::Forever<util::Regex> re(R"([=\-*_#]{2,})");
  return re;
}

const util::Regex& RE_PAUSE() {
  static const util::Forever<util::Regex> re(R"([;:])");
  return re;
}

const util::Regex& RE_ELLIPSIS() {
  static const util::Forever<util::Regex> re(R"([…‥․]+|\.{2,})");
  return re;
}

const util::Regex& RE_APOSTROPHE() {
  static const util::Forever<util::Regex> re(R"((?i)([a-z])['’]([a-z]))");
  return re;
}

const util::Regex& RE_DROP() {
  static const util::Forever<util::Regex> re(R"([^A-Za-z0-9\s,.!?-])");
  return re;
}

const util::Regex& RE_SPACES() {
  static const util::Forever<util::Regex> re(R"(\s+)");
  return re;
}

std::string stage_fold(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  const resources::CharMap& symbols = resources::ID_SYMBOLS();
  const std::string decomposed = util::unicode::nfd(text);
  std::string kept;
  kept.reserve(decomposed.size());
  char32_t previous = 0;
  for (std::size_t pos = 0; pos < decomposed.size();) {
    const std::size_t start = pos;
    const char32_t c = util::unicode::decode_next(decomposed, pos);
    // The slash that negates a symbol ("≠" is "=" and U+0338) is no accent:
    // without it "≠" would be read as its opposite, "=".
    const bool negation = c == U'\u0338' && symbols.contains(previous);
    if (c < U'\u0300' || c > U'\u036F' || negation) kept.append(decomposed, start, pos - start);
    previous = c;
  }
  return util::unicode::nfc(kept);
}

std::string stage_abbreviations(std::string_view text) {
  const core::abbrev::AbbrevTable& table = resources::ID_ABBREV();
  std::string out;
  std::size_t copied = 0;
  bool replaced = false;
  RE_ABBREV().for_each(text, [&](const util::Match& m) {
    std::string_view key = m.group();
    if (key.ends_with('.')) key.remove_suffix(1);
    auto reading = table.get(util::unicode::to_lower(key));
    if (!reading) reading = table.get(key);
    if (!reading || !(reading->replaces() || reading->kind == core::abbrev::Reading::Kind::Spell)) return;

    // A dash that joins two readings ("org-org") is a word joint, not a
    // minus sign: once both sides are padded with spaces the formula reader
    // would take it for a subtraction, so it becomes a space here.
    const std::string_view gap = text.substr(copied, m.start() - copied);
    std::size_t gap_pos = 0;
    if (replaced && !gap.empty() && is_dash(util::unicode::decode_next(gap, gap_pos)) && gap_pos == gap.size()) {
      out += ' ';
    } else {
      out += gap;
    }
    format_to(out, " {} ", {reading->replaces() ? std::string(reading->text) : spell_latin(key)});
    copied = m.end();
    replaced = true;
  });
  if (!replaced) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string strip_non_word_hyphens(std::string_view text) {
  const std::u32string chars = util::unicode::decode_utf8(text);
  const std::size_t n = chars.size();
  std::string out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const char32_t c = chars[i];
    // Bounds first: the neighbours exist only strictly inside the text.
    const bool stays = !is_dash(c) || (i > 0 && i + 1 < n && util::unicode::is_alphabetic(chars[i - 1]) &&
                                       util::unicode::is_alphabetic(chars[i + 1]));
    util::unicode::append_utf8(out, stays ? c : U' ');
  }
  return out;
}

std::string before_formula_numbers(std::string_view input) {
  std::string text = stage_fold(input);
  text = core::spans::expand(text, ID_SPAN_WORDS);
  text = stage_abbreviations(text);
  text = stage_weekdays(text);
  stage_dates(text);
  stage_clock_spans(text);
  stage_times(text);
  text = stage_phone_numbers(text);  // after dates and clock times, which keep their readings
  text = core::spans::expand_identifiers(text, ID_SPAN_WORDS, &num2id::n2w_single, resources::PLATE_KEYWORDS_ID);
  text = core::roman::expand(text, resources::ROMAN_CONTEXT_ID, &num2id::n2w);
  text = stage_ordinals(text);
  text = stage_rupiah(text);
  return core::units::expand(text, UNITS);
}

std::string formula_numbers(std::string_view text) {
  return core::numeric::expand(text, resources::ID_NUMERIC_WORDS, &num2id::digit_word, &num2id::n2w);
}

std::string after_formula_numbers(std::string text) {
  text = stage_numbers(text);
  replace_all_in(text, RE_MARKUP_RUN(), " ");
  text = stage_symbols(text);
  replace_all_in(text, RE_PAUSE(), ",");
  replace_all_in(text, RE_ELLIPSIS(), ".");
  return text;
}

std::string drop_unreadable(std::string text) {
  replace_all_in(text, RE_APOSTROPHE(), "$1$2");
  text = strip_non_word_hyphens(text);
  replace_all_in(text, RE_DROP(), " ");
  replace_all_in(text, RE_SPACES(), " ");
  text = punc::collapse_punct_runs(text);
  return std::string(core::detail::trim_white_space(text));
}

std::string normalize(std::string_view input) {
  return drop_unreadable(after_formula_numbers(formula_numbers(before_formula_numbers(input))));
}

}  // namespace lang::id::normalizer
