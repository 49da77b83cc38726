#include "core/slashes.hpp"

#include <optional>

#include "core/neighbours.hpp"
#include "core/sentences.hpp"
#include "core/slash_scan.hpp"
#include "util/cancel.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::slashes {
namespace {

namespace uc = util::unicode;

// How far back a rate word of the same chain may stand before the next
// slash ("บาท ต่อ ลูกบาศก์เมตร/ปี").
constexpr size_t kChainReach = 64;

using namespace scan;  // the byte scans every slash reader shares



// Whether `text` at `at` spells `word`, ASCII letters in any case.
bool spells(std::string_view text, size_t at, std::string_view word) noexcept {
  if (at > text.size() || text.size() - at < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (util::ascii_lower(text[at + i]) != word[i]) return false;
  return true;
}

// Whether a word at [start, end) stands alone: no letter touches a word
// that must (every word of a spaced language, a Latin word anywhere).
bool stands_alone(std::string_view text, size_t start, size_t end, bool spaced) {
  if (!spaced && !util::is_ascii_letter(text[start])) return true;
  size_t before = start;
  if (start > 0 && util::unicode::is_letter_or_mark(uc::decode_prev(text, before))) return false;
  size_t after = end;
  return end >= text.size() || !util::unicode::is_letter_or_mark(uc::decode_next(text, after));
}

// The length of the longest word of `words` that ends at `end`.
size_t word_ending_at(std::string_view text, size_t end, std::span<const std::string_view> words, bool spaced) {
  size_t best = 0;
  for (const std::string_view w : words)
    if (w.size() > best && w.size() <= end && spells(text, end - w.size(), w) &&
        stands_alone(text, end - w.size(), end, spaced))
      best = w.size();
  return best;
}

// The length of the longest word of `words` that starts at `start`. A
// power ("m²") may follow a unit.
size_t word_starting_at(std::string_view text, size_t start, std::span<const std::string_view> words,
                        bool spaced) {
  size_t best = 0;
  for (const std::string_view w : words)
    if (w.size() > best && spells(text, start, w) && stands_alone(text, start, start + w.size(), spaced))
      best = w.size();
  return best;
}


// Whether a number ends at `end`: digits (a price mark ".-" after them
// too), or the last word of a number already said.
bool amount_ends_at(std::string_view text, size_t end, const SlashWords& words) {
  end = util::skip_blanks_back(text, end);
  if (end >= 2 && text.substr(end - 2, 2) == ".-") end -= 2;
  if (end > 0 && util::is_ascii_digit(text[end - 1])) return true;
  return word_ending_at(text, end, words.number_word_ends, false) > 0;
}

// Whether a house, law or document number word stands before the digits
// that end at `end`.
bool numbered(std::string_view text, size_t end, const SlashWords& words) {
  if (words.number_words.empty()) return false;
  const neighbours::GluedWords context(words.number_words);
  return context.end_before(text, digits_back(text, end));
}

// Whether [from, end) holds a word and nothing but letters, marks, powers,
// dots and blanks: the word a rate is per, as written or already read.
bool word_run(std::string_view text, size_t from, size_t end) {
  bool letter = false;
  while (from < end) {
    const char32_t c = uc::decode_next(text, from);
    if (util::unicode::is_letter_or_mark(c)) {
      letter = true;
    } else if (!(c == U' ' || c == U'\t' || c == U'.' || c == U'\u00B2' || c == U'\u00B3')) {
      return false;
    }
  }
  return letter;
}

// Whether the rate word of an earlier rate of the same chain, said by an
// earlier pass, stands before `end` with only the word it is per after it.
bool chained(std::string_view text, size_t end, const SlashWords& words) {
  const size_t from = end > kChainReach ? end - kChainReach : 0;
  const std::string_view window = text.substr(from, end - from);
  const size_t at = window.rfind(words.per);
  if (at == std::string_view::npos || at == 0 || !util::is_blank(window[at - 1])) return false;
  const size_t pos = from + at + words.per.size();
  return pos < end && util::is_blank(text[pos]) && word_run(text, pos, end);
}

// The sentence question of a reader: whether one of `list` stands in the
// sentence around `pos`.
bool sentence_holds(SentenceContext& context, size_t pos, std::span<const std::string_view> list, bool spaced) {
  if (list.empty()) return false;
  const WordSet set{.words = list, .edge = spaced ? WordEdge::kWholeWord : WordEdge::kLatinWhole};
  return context.holds(pos, set);
}

std::optional<unsigned> small_value(std::string_view digits) {
  if (digits.empty() || digits.size() > 4) return std::nullopt;
  unsigned v = 0;
  for (const char c : digits) {
    if (!util::is_ascii_digit(c)) return std::nullopt;
    v = v * 10 + unsigned(c - '0');
  }
  return v;
}


// Whether the number that ends at `end` stands free on its right.
bool free_after(std::string_view text, size_t end) {
  if (end >= text.size()) return true;
  const char c = text[end];
  if (util::is_ascii_digit(c) || c == '/' || util::is_ascii_letter(c)) return false;
  if ((c == '.' || c == ',' || c == '-') && end + 1 < text.size() && util::is_ascii_digit(text[end + 1])) return false;
  return true;
}

// Whether a currency sign of `words` stands before the digits that end at
// `end`.
bool after_prefix(std::string_view text, size_t end, const SlashWords& words) {
  const size_t start = util::skip_blanks_back(text, digits_back(text, end));
  for (const std::string_view w : words.amount_prefixes)
    if (w.size() <= start && spells(text, start - w.size(), w)) {
      size_t before = start - w.size();
      if (before == 0 || !util::unicode::is_letter_or_mark(uc::decode_prev(text, before))) return true;
    }
  return false;
}

void append_spaced(std::string& out, std::string_view word) {
  if (!out.empty() && !util::is_blank(out.back())) out += ' ';
  out += word;
  out += ' ';
}

// The span of the text a reading replaces.
struct Span {
  size_t start, end;
};

// One pass over the slashes of `text`: `read(slash, copied, reading)`
// writes the reading of the slash at `slash` into `reading` and returns
// the span it replaces (starting at or after `copied`), or nothing for a
// slash it leaves.
template <class Read>
std::string walk_slashes(std::string_view text, Read read) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  std::string out;
  std::string reading;
  size_t copied = 0;
  size_t step = 0;
  for (size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', slash + 1)) {
    util::cancellation_point(++step);
    reading.clear();
    const std::optional<Span> span = read(slash, copied, reading);
    if (!span) continue;
    if (out.empty()) out.reserve(text.size() + 32);
    out.append(text, copied, span->start - copied);
    out += reading;
    copied = span->end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

// The end of the power written after a unit that ends at `end` ("m²",
// "m2"), or `end` itself.
size_t power_end(std::string_view text, size_t end) noexcept {
  if (text.substr(end, 2) == "\u00B2" || text.substr(end, 2) == "\u00B3") return end + 2;
  if (end < text.size() && (text[end] == '2' || text[end] == '3') && !(end + 1 < text.size() && util::is_ascii_digit(text[end + 1])))
    return end + 1;
  return end;
}

// The start of the power written at the end of a unit that ends at `end`
// ("m²", "m2"), or `end` itself.
size_t power_start(std::string_view text, size_t end) noexcept {
  if (end >= 2 && (text.substr(end - 2, 2) == "\u00B2" || text.substr(end - 2, 2) == "\u00B3")) return end - 2;
  if (end >= 2 && (text[end - 1] == '2' || text[end - 1] == '3') && util::is_ascii_letter(text[end - 2])) return end - 1;
  return end;
}

// Whether `c` may be part of a unit written in Latin letters ("mL", "µg").
bool is_unit_letter(char32_t c) noexcept {
  return (c < 0x80 && util::is_ascii_letter(static_cast<char>(c))) || c == U'\u00B5' || c == U'\u03BC';
}

// A unit's letters are never longer: a longer run is a word.
constexpr size_t kUnitReach = 12;

// The letters of a unit that starts at `start` and stands alone, its power
// taken off; empty where there is none.
std::string_view unit_at(std::string_view text, size_t start, const SlashWords& words) {
  size_t end = start;
  while (end < text.size() && end - start <= kUnitReach) {
    size_t next = end;
    if (!is_unit_letter(uc::decode_next(text, next))) break;
    end = next;
  }
  if (end == start || end - start > kUnitReach) return {};
  const size_t after = power_end(text, end);
  if (after < text.size()) {
    size_t next = after;
    const char32_t c = uc::decode_next(text, next);
    if (util::unicode::is_letter_or_mark(c) || uc::is_decimal_digit(c)) return {};
  }
  const std::string_view unit = text.substr(start, end - start);
  return words.is_unit(unit) ? unit : std::string_view{};
}

// Whether a unit ends at `end` ("m²" included) after an amount, or after a
// slash and such a unit, the earlier steps of a chain ("mL/kg", up to
// `depth` of them).
bool measure_ends_at(std::string_view text, size_t end, const SlashWords& words, int depth) {
  end = power_start(text, end);
  size_t start = end;
  while (start > 0 && end - start <= kUnitReach) {
    size_t before = start;
    if (!is_unit_letter(uc::decode_prev(text, before))) break;
    start = before;
  }
  if (start == end || end - start > kUnitReach) return false;
  if (start > 0) {
    size_t before = start;
    if (util::unicode::is_letter_or_mark(uc::decode_prev(text, before))) return false;
  }
  if (!words.is_unit(text.substr(start, end - start))) return false;
  const size_t left = util::skip_blanks_back(text, start);
  if (left == 0 || text[left - 1] != '/') return amount_ends_at(text, left, words);
  return depth > 0 && measure_ends_at(text, util::skip_blanks_back(text, left - 1), words, depth - 1);
}

// The field key of `words` written exactly, standing alone, that ends at
// `end` or starts at `start`; empty where none does.
std::string_view key_ending_at(std::string_view text, size_t end, const SlashWords& words) {
  std::string_view best;
  for (const std::string_view key : words.field_keys)
    if (key.size() > best.size() && key.size() <= end && text.substr(end - key.size(), key.size()) == key &&
        stands_alone(text, end - key.size(), end, words.spaced))
      best = key;
  return best;
}
std::string_view key_starting_at(std::string_view text, size_t start, const SlashWords& words) {
  std::string_view best;
  for (const std::string_view key : words.field_keys)
    if (key.size() > best.size() && text.substr(start, key.size()) == key &&
        stands_alone(text, start, start + key.size(), words.spaced))
      best = key;
  return best;
}

// The label of the field that ends at `end`: a label and its number, a
// unit after it ("LT 200 m2", "LB: 90"), or a number and its label ("3KT").
std::string_view field_ending_at(std::string_view text, size_t end, const SlashWords& words) {
  if (const std::string_view key = key_ending_at(text, end, words); !key.empty()) {
    const size_t before = util::skip_blanks_back(text, end - key.size());
    return before > 0 && util::is_ascii_digit(text[before - 1]) ? key : std::string_view{};
  }
  // A unit of area after the number.
  size_t value_end = power_start(text, end);
  size_t letters = value_end;
  while (letters > 0 && value_end - letters < 3 && util::is_ascii_letter(text[letters - 1])) --letters;
  value_end = letters < value_end ? util::skip_blanks_back(text, letters) : end;
  if (value_end == 0 || !util::is_ascii_digit(text[value_end - 1])) return {};
  size_t label_end = util::skip_blanks_back(text, digits_back(text, value_end));
  if (label_end > 0 && text[label_end - 1] == ':') label_end = util::skip_blanks_back(text, label_end - 1);
  return key_ending_at(text, label_end, words);
}

// The label of the field that starts at `start`: a label and its number
// ("LB 180", "KM: 2"), or a number and its label ("2KM", "2 KM").
std::string_view field_starting_at(std::string_view text, size_t start, const SlashWords& words) {
  if (start < text.size() && util::is_ascii_digit(text[start]))
    return key_starting_at(text, util::skip_blanks(text, number_end(text, start)), words);
  const std::string_view key = key_starting_at(text, start, words);
  if (key.empty()) return {};
  size_t value = util::skip_blanks(text, start + key.size());
  if (value < text.size() && text[value] == ':') value = util::skip_blanks(text, value + 1);
  return value < text.size() && util::is_ascii_digit(text[value]) ? key : std::string_view{};
}

}  // namespace

Side left_of(std::string_view text, size_t slash, const SlashWords& words) {
  const size_t end = util::skip_blanks_back(text, slash);
  if (amount_ends_at(text, end, words)) return numbered(text, end, words) ? Side::kNone : Side::kAmount;
  const size_t unit = word_ending_at(text, end, words.amount_units, words.spaced);
  if (unit > 0 && amount_ends_at(text, end - unit, words)) return Side::kUnit;
  if (chained(text, end, words)) return Side::kRate;
  return Side::kNone;
}

Side right_of(std::string_view text, size_t slash, const SlashWords& words) {
  const size_t start = util::skip_blanks(text, slash + 1);
  if (word_starting_at(text, start, words.rate_words, words.spaced) > 0 ||
      word_starting_at(text, start, words.time_words, words.spaced) > 0)
    return Side::kRateWord;
  if (start < text.size() && util::is_ascii_digit(text[start])) {
    const size_t after = util::skip_blanks(text, number_end(text, start));
    if (word_starting_at(text, after, words.time_words, words.spaced) > 0) return Side::kCount;
    if (words.is_unit != nullptr && !unit_at(text, after, words).empty()) return Side::kMeasure;
  }
  return Side::kNone;
}

std::string read_rates(std::string_view text, const SlashWords& words) {
  size_t last_right = std::string_view::npos;  // where the word of the last rate starts
  return walk_slashes(text, [&](size_t slash, size_t copied, std::string& reading) -> std::optional<Span> {
    const size_t left_end = util::skip_blanks_back(text, slash);
    const size_t right_start = util::skip_blanks(text, slash + 1);
    if (left_end < copied || left_end == slash + 1) return std::nullopt;
    const Side right = right_of(text, slash, words);
    Side left = left_of(text, slash, words);
    // The word the last rate is per is the unit of this one ("บาท/คน/คืน").
    if (left == Side::kNone && last_right != std::string_view::npos && last_right < left_end &&
        word_run(text, last_right, left_end))
      left = Side::kRate;
    // A number of hours after a bare number is the second half of a
    // fraction ("1 3/4 jam") unless a currency sign stands before it.
    // A unit after an amount, or at a later step of a chain of units, is
    // given per a number of a unit ("12 g/100 g", "mg/kg/1,73 m²").
    if (left == Side::kNone && right == Side::kMeasure && measure_ends_at(text, left_end, words, 3)) left = Side::kUnit;
    // A bare number over a number of a unit is a fraction ("1/2 kg").
    if (left == Side::kAmount && (right == Side::kCount || right == Side::kMeasure) &&
        !after_prefix(text, left_end, words))
      left = Side::kNone;
    const bool rate = (left != Side::kNone && right != Side::kNone) ||
                      (words.also_rate != nullptr && words.also_rate(text, left_end, right_start));
    if (!rate) return std::nullopt;
    detail::format_to(reading, " {} ", {words.per});
    last_right = right_start;
    return Span{left_end, right_start};
  });
}

std::string read_tyres(std::string_view text, const SlashWords& words) {
  SentenceContext context(text);
  return walk_slashes(text, [&](size_t slash, size_t copied, std::string& out) -> std::optional<Span> {
    size_t start = slash;
    while (start > 0 && slash - start < 4 && util::is_ascii_digit(text[start - 1])) --start;
    const size_t width_digits = slash - start;
    if (start < copied || width_digits < 2 || width_digits > 3 || !free_before(text, start)) return std::nullopt;
    const size_t ratio_end = util::skip_digits(text, slash + 1);
    if (ratio_end - slash - 1 != 2) return std::nullopt;
    size_t pos = ratio_end;
    bool radial = false;
    if (pos < text.size() && text[pos] == '-') {
      ++pos;
    } else {
      pos = util::skip_blanks(text, pos);
      if (pos < text.size() && text[pos] == 'Z') ++pos;
      if (pos >= text.size() || text[pos] != 'R') return std::nullopt;
      pos = util::skip_blanks(text, pos + 1);
      radial = true;
    }
    const size_t rim_end = util::skip_digits(text, pos);
    if (rim_end - pos != 2 || !free_after(text, rim_end)) return std::nullopt;
    if (!radial && !sentence_holds(context, slash, words.tyre_words, words.spaced)) return std::nullopt;
    append_spaced(out, words.n2w(text.substr(start, width_digits)));
    append_spaced(out, words.code_slash);
    append_spaced(out, words.n2w(text.substr(slash + 1, 2)));
    append_spaced(out, radial ? words.radial : words.rim);
    out += words.n2w(text.substr(pos, 2));
    out += ' ';
    return Span{start, rim_end};
  });
}

std::string read_out_of(std::string_view text, const SlashWords& words) {
  SentenceContext context(text);
  return walk_slashes(text, [&](size_t slash, size_t copied, std::string& out) -> std::optional<Span> {
    const size_t score_end = util::skip_blanks_back(text, slash);
    size_t start = score_end;
    while (start > 0 && (util::is_ascii_digit(text[start - 1]) || text[start - 1] == '.' || text[start - 1] == ',')) --start;
    while (start < score_end && !util::is_ascii_digit(text[start])) ++start;
    if (start == score_end || start < copied || !free_before(text, start)) return std::nullopt;
    const std::string_view score = text.substr(start, score_end - start);
    const size_t scale_start = util::skip_blanks(text, slash + 1);
    const size_t whole_end = util::skip_digits(text, scale_start);
    size_t scale_end = whole_end;
    // "4,0" and "10.0" are the scale too.
    if (scale_end + 1 < text.size() && (text[scale_end] == '.' || text[scale_end] == ',') && text[scale_end + 1] == '0')
      scale_end = util::skip_digits(text, scale_end + 1);
    if (whole_end == scale_start || !free_after(text, scale_end)) return std::nullopt;
    const auto scale = small_value(text.substr(scale_start, whole_end - scale_start));
    if (!scale || (*scale != 5 && *scale != 10 && *scale != 100)) return std::nullopt;
    // The score: a whole number or one decimal, no more than the scale.
    const size_t mark = score.find_first_of(".,");
    const auto whole = small_value(score.substr(0, mark));
    if (!whole || *whole > *scale || (mark != std::string_view::npos && (*whole == *scale ||
                                                                         score.find_first_of(".,", mark + 1) != std::string_view::npos)))
      return std::nullopt;
    const bool lead = !words.rating_leads.empty() &&
                      word_ending_at(text, util::skip_blanks_back(text, start), words.rating_leads, words.spaced) > 0;
    if (!lead && !sentence_holds(context, slash, words.rating_words, words.spaced)) return std::nullopt;
    append_spaced(out, mark == std::string_view::npos ? words.n2w(score) : words.decimal(score));
    append_spaced(out, words.out_of);
    out += words.n2w(text.substr(scale_start, whole_end - scale_start));
    out += ' ';
    return Span{start, scale_end};
  });
}

std::string read_value_lists(std::string_view text, const SlashWords& words) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  std::string out;
  size_t copied = 0;
  size_t step = 0;
  for (size_t pos = 0; pos < text.size();) {
    util::cancellation_point(++step);
    if (!util::is_ascii_digit(text[pos]) || !free_before(text, pos)) {
      ++pos;
      continue;
    }
    // The chain of numbers that starts here.
    std::string_view parts[3];
    size_t count = 0, end = util::skip_digits(text, pos);
    bool small = end - pos <= 4;
    size_t last_digits = end - pos;
    parts[count++] = text.substr(pos, end - pos);
    while (end + 1 < text.size() && text[end] == '/' && util::is_ascii_digit(text[end + 1])) {
      const size_t next = util::skip_digits(text, end + 1);
      small = small && next - end - 1 <= 4;
      last_digits = next - end - 1;
      if (count < 3) parts[count] = text.substr(end + 1, next - end - 1);
      ++count;
      end = next;
    }
    const size_t start = pos;
    pos = end;
    if (count < 2 || !small || !free_after(text, end) || last_digits == 4) continue;
    const bool led = !words.list_leads.empty() &&
                     word_ending_at(text, util::skip_blanks_back(text, start), words.list_leads, words.spaced) > 0;
    if (!led) {
      if (count < 3 || numbered(text, start, words)) continue;
      // A day, a month and a year of two or four digits make a date.
      const auto day = small_value(parts[0]), month = small_value(parts[1]);
      const bool date = count == 3 && day && month && *day >= 1 && *day <= 31 && *month >= 1 && *month <= 12 &&
                        (parts[2].size() == 2 || parts[2].size() == 4);
      bool leading_zero = false;
      for (size_t at = start; at < end; at = util::skip_digits(text, at) + 1)
        leading_zero = leading_zero || (text[at] == '0' && at + 1 < end && util::is_ascii_digit(text[at + 1]));
      if (date || leading_zero) continue;
    }
    out.append(text, copied, start - copied);
    out += ' ';
    for (size_t at = start; at < end;) {
      const size_t number_end_at = util::skip_digits(text, at);
      if (at > start) out += words.list_pause;
      out += words.n2w(text.substr(at, number_end_at - at));
      at = number_end_at + 1;
    }
    out += ' ';
    copied = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string read_limits(std::string_view text, const SlashWords& words) {
  if (words.limit_times.empty() || words.limit_distances.empty()) return std::string(text);
  // Which list the word that ends at `end` (right after a number) belongs
  // to: 1 for a time, 2 for a distance, 0 for neither.
  const auto kind_before = [&](size_t end) {
    int kind = 0;
    size_t length = word_ending_at(text, end, words.limit_times, words.spaced);
    if (length > 0) {
      kind = 1;
    } else if ((length = word_ending_at(text, end, words.limit_distances, words.spaced)) > 0) {
      kind = 2;
    }
    return kind != 0 && amount_ends_at(text, end - length, words) ? kind : 0;
  };
  const auto kind_after = [&](size_t start) {
    if (start >= text.size() || !util::is_ascii_digit(text[start])) return 0;
    const size_t word = util::skip_blanks(text, number_end(text, start));
    if (word_starting_at(text, word, words.limit_times, words.spaced) > 0) return 1;
    if (word_starting_at(text, word, words.limit_distances, words.spaced) > 0) return 2;
    return 0;
  };
  return walk_slashes(text, [&](size_t slash, size_t copied, std::string& out) -> std::optional<Span> {
    const size_t left_end = util::skip_blanks_back(text, slash);
    const size_t right_start = util::skip_blanks(text, slash + 1);
    if (left_end < copied) return std::nullopt;
    const int left = kind_before(left_end);
    const int right = kind_after(right_start);
    if (left == 0 || right == 0 || left == right) return std::nullopt;
    detail::format_to(out, " {} ", {words.alternative});
    return Span{left_end, right_start};
  });
}

std::string read_alternatives(std::string_view text, const SlashWords& words) {
  return walk_slashes(text, [&](size_t slash, size_t copied, std::string& out) -> std::optional<Span> {
    const size_t left_end = util::skip_blanks_back(text, slash);
    const size_t right_start = util::skip_blanks(text, slash + 1);
    if (left_end < copied) return std::nullopt;
    // The letters on each side.
    size_t left_start = left_end;
    while (left_start > 0) {
      size_t before = left_start;
      if (!util::unicode::is_letter_or_mark(uc::decode_prev(text, before))) break;
      left_start = before;
    }
    size_t right_end = right_start;
    while (right_end < text.size()) {
      size_t next = right_end;
      if (!util::unicode::is_letter_or_mark(uc::decode_next(text, next))) break;
      right_end = next;
    }
    if (left_start == left_end || right_end == right_start) return std::nullopt;
    // One letter on either side is a code ("S/N", "A/C"); a path, an
    // address or a unit after a number is no pair of words.
    size_t one = left_start, two = right_start;
    uc::decode_next(text, one);
    uc::decode_next(text, two);
    if (one == left_end || two == right_end) return std::nullopt;
    if (left_start > 0) {
      size_t before = left_start;
      const char32_t c = uc::decode_prev(text, before);
      if (c == U'.' || c == U':' || c == U'/' || c == U'@' || c == U'_' || c == U'-' || uc::is_decimal_digit(c))
        return std::nullopt;
    }
    if (right_end < text.size()) {
      const char c = text[right_end];
      if (c == '/' || c == '@' || c == '_' || util::is_ascii_digit(c) ||
          (c == '.' && right_end + 1 < text.size() && util::is_ascii_letter(text[right_end + 1])))
        return std::nullopt;
    }
    if (amount_ends_at(text, left_start, words)) return std::nullopt;
    if (text.substr(left_start, left_end - left_start) == words.alternative ||
        text.substr(right_start, right_end - right_start) == words.alternative)
      return std::nullopt;
    detail::format_to(out, " {} ", {words.alternative});
    return Span{left_end, right_start};
  });
}

std::string read_field_breaks(std::string_view text, const SlashWords& words) {
  if (words.field_keys.empty()) return std::string(text);
  return walk_slashes(text, [&](size_t slash, size_t copied, std::string& out) -> std::optional<Span> {
    const size_t left_end = util::skip_blanks_back(text, slash);
    const size_t right_start = util::skip_blanks(text, slash + 1);
    if (left_end < copied) return std::nullopt;
    const std::string_view left = field_ending_at(text, left_end, words);
    const std::string_view right = field_starting_at(text, right_start, words);
    // "LT 200/LT 300" are two values of one field, no two fields.
    if (left.empty() || right.empty() || left == right) return std::nullopt;
    out += words.field_break;
    return Span{left_end, right_start};
  });
}

}  // namespace core::slashes
