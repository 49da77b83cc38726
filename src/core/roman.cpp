#include "core/roman.hpp"

#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstdint>
#include <utility>

#include "core/neighbours.hpp"
#include "util/chars.hpp"

namespace core::roman {

const util::Regex& RE_ROMAN() {
  static const util::Forever<util::Regex> re(R"((?i)\b(M{0,4}(?:CM|CD|D?C{0,3})(?:XC|XL|L?X{0,3})(?:IX|IV|V?I{0,3}))\b)");
  return re;
}

const util::Regex& kRomanAfterName() {
  static const util::Forever<util::Regex> re(R"(\b(\p{Lu}[\p{Ll}\p{M}]++[ \t]++)([IVX]{2,7})\b)");
  return re;
}

const util::Regex& kRankNumeral() {
  static const util::Forever<util::Regex> re(
      R"(\b([IVX]{1,7}+)([a-z])?+)"
      R"((?:[ \t]*+[\-\x{2013}\x{2014}][ \t]*+(?:([IVX]{1,7}+)([a-z])?+|(?=(?:19|20)\d\d\b)))?+\b)");
  return re;
}

const util::Regex& kNumeralRun() {
  static const util::Forever<util::Regex> re(R"(\b[IVX]{1,4}+\b)");
  return re;
}

const util::Regex& kNumeralAfterBlank() {
  static const util::Forever<util::Regex> re(R"((?<=[ \t])([IVX]{1,7}+)(?![\p{L}\p{N}&'_\-]))");
  return re;
}

std::optional<std::uint32_t> value(char32_t letter) {
  switch (letter) {
    case 'I': return 1;
    case 'V': return 5;
    case 'X': return 10;
    case 'L': return 50;
    case 'C': return 100;
    case 'D': return 500;
    case 'M': return 1000;
    default: return std::nullopt;
  }
}

bool is_numeral_letter(char c) noexcept { return value(static_cast<unsigned char>(c)).has_value(); }

namespace {

// Calls f(c) for each character of the full upper-case mapping of `c`.
// The root locale has no upper-case rule that depends on the neighbouring
// characters, so mapping one character at a time equals mapping the whole
// text, without the length limit and the copy of a whole-text mapping.
template <class F>
void for_each_upper(char32_t c, F&& f) {
  if (c < 0x80) {
    f(c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c);
    return;
  }
  UChar src[2];
  int32_t src_len = 0;
  U16_APPEND_UNSAFE(src, src_len, static_cast<UChar32>(c));  // decoding yields scalar values only
  UChar dest[8];  // the longest full mapping is three characters
  UErrorCode status = U_ZERO_ERROR;
  const int32_t len = u_strToUpper(dest, 8, src, src_len, "", &status);
  if (U_FAILURE(status)) {
    f(c);
    return;
  }
  for (int32_t i = 0; i < len;) {
    UChar32 out;
    U16_NEXT(dest, i, len, out);
    f(static_cast<char32_t>(out));
  }
}

// The largest value a standard numeral spells.
constexpr std::int32_t kLargest = 3999;
// MMMDCCCLXXXVIII, the longest standard numeral.
constexpr size_t kLongest = 15;

// Whether a blank and two of the capitals I, V, X stand in a row.
bool may_hold_numeral_after_blank(std::string_view text) {
  const auto numeral = [](char c) { return c == 'I' || c == 'V' || c == 'X'; };
  for (size_t pos = 1; pos + 1 < text.size(); ++pos)
    if (numeral(text[pos]) && numeral(text[pos + 1]) && util::is_blank(text[pos - 1])) return true;
  return false;
}

// Whether a numeral may be read: in capitals always; with a small letter
// only when it is made of I, V and X ("abad xxi"), since L, C, D and M in
// small letters spell common words ("kelas di sekolah", "kelas mi").
bool readable_case(std::string_view numeral) {
  for (const char c : numeral)
    if (c >= 'a' && c <= 'z') return numeral.find_first_not_of("IVXivx") == std::string_view::npos;
  return true;
}

}  // namespace

std::int32_t value_of(std::string_view numeral) {
  // Unsigned, so that a long run of M wraps around instead of overflowing.
  std::uint32_t total = 0;
  std::uint32_t pending = 0;  // the value waiting for its right neighbour
  bool has_pending = false;
  const auto visit = [&](char32_t c) {
    const std::uint32_t v = value(c).value_or(0);
    if (has_pending) total = pending < v ? total - pending : total + pending;
    pending = v;
    has_pending = true;
  };
  for (size_t pos = 0; pos < numeral.size();) for_each_upper(util::unicode::decode_next(numeral, pos), visit);
  if (has_pending) total += pending;
  return static_cast<std::int32_t>(total);
}

std::string standard_form(std::int32_t value) {
  static constexpr std::pair<std::int32_t, std::string_view> kParts[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},   {4, "IV"},   {1, "I"},
  };
  std::string out;
  if (value < 1 || value > kLargest) return out;
  for (const auto& [part, letters] : kParts) {
    for (; value >= part; value -= part) out += letters;
  }
  return out;
}

std::int32_t standard_value(std::string_view word) {
  if (word.empty() || word.size() > kLongest || !std::ranges::all_of(word, is_numeral_letter)) return 0;
  const std::int32_t v = value_of(word);
  return standard_form(v) == word ? v : 0;
}

bool may_hold_readable_numeral(std::string_view text) {
  constexpr std::string_view kLetters = "IVXLCDMivxlcdm";
  const auto letter = [&](char c) { return kLetters.find(c) != std::string_view::npos; };
  for (size_t pos = 0; pos < text.size();) {
    if (!letter(text[pos])) {
      ++pos;
      continue;
    }
    const size_t start = pos;
    while (pos < text.size() && letter(text[pos])) ++pos;
    if (pos - start >= 2 && readable_case(text.substr(start, pos - start))) return true;
  }
  return false;
}

std::string expand_after_names(std::string_view text, ReadFn n2w) {
  if (!may_hold_numeral_after_blank(text)) return std::string(text);
  std::optional<std::string> out = detail::replace_matches(text, kRomanAfterName(), [&](const util::Match& m, std::string& r) {
    // Only the standard form counts: "IIII" or "VX" is no numeral.
    const std::int32_t sum = standard_value(m.group(2));
    if (sum <= 0 || sum >= 40) return false;
    r += m.group(1);
    r += n2w(std::to_string(sum));
    r += ' ';
    return true;
  });
  return out ? std::move(*out) : std::string(text);
}

std::string expand_after_script_words(std::string_view text, bool (*script_letter)(char32_t), ReadFn n2w) {
  if (!may_hold_numeral_after_blank(text) && text.find(" I") == std::string_view::npos &&
      text.find("\tI") == std::string_view::npos)
    return std::string(text);
  std::optional<std::string> out = detail::replace_matches(text, kNumeralAfterBlank(), [&](const util::Match& m, std::string& r) {
    const std::string_view numeral = m.group(1);
    if (numeral.size() == 1 && numeral != "I") return false;
    const std::int32_t sum = standard_value(numeral);
    if (sum <= 0 || sum >= 40) return false;
    size_t before = util::skip_blanks_back(text, m.start());
    if (before == 0 || !script_letter(util::unicode::decode_prev(text, before))) return false;
    const size_t after = util::skip_blanks(text, m.end());
    if (after < text.size() && util::is_ascii_letter(text[after])) return false;
    r += n2w(std::to_string(sum));
    r += ' ';
    return true;
  });
  return out ? std::move(*out) : std::string(text);
}

namespace {

// The word of `words` that ends right before `end`, after a word edge;
// empty where none does.
std::string_view rank_word_before(std::string_view text, std::size_t end, std::span<const std::string_view> words) {
  if (words.empty()) return {};
  const std::string_view word = neighbours::tail_word(text, end, words);
  if (word.empty() || neighbours::word_char_before(text, static_cast<std::size_t>(word.data() - text.data())))
    return {};
  return word;
}

// Whether a rank word, or a titled one written with a capital, ends right
// before `end`.
bool rank_before(std::string_view text, std::size_t end, const RomanWords& words) {
  if (!rank_word_before(text, end, words.ranks).empty()) return true;
  const std::string_view titled = rank_word_before(text, end, words.titled);
  return !titled.empty() && util::is_ascii_upper(titled.front());
}

}  // namespace

std::string expand_ranks(std::string_view text, const RomanWords& words, ReadFn n2w) {
  if ((words.ranks.empty() && words.titled.empty()) || text.find_first_of("IVX") == std::string_view::npos)
    return std::string(text);
  const auto standard = [](std::string_view numeral) {
    const std::int32_t sum = standard_value(numeral);
    return sum > 0 && sum < 40 ? sum : 0;
  };
  std::optional<std::string> out = detail::replace_matches(text, kRankNumeral(), [&](const util::Match& m, std::string& r) {
    const std::int32_t first = standard(m.group(1));
    const std::int32_t second = m.matched(3) ? standard(m.group(3)) : 0;
    if (first == 0 || (m.matched(3) && second == 0)) return false;
    if (!words.lettered && (m.matched(2) || m.matched(4))) return false;
    if (!rank_before(text, m.start(), words)) return false;
    detail::format_to(r, "{} ", {n2w(std::to_string(first))});
    if (m.matched(2)) detail::format_to(r, "{} ", {m.group(2)});
    if (m.matched(3)) {
      detail::format_to(r, "{} {} ", {words.range_word, n2w(std::to_string(second))});
      if (m.matched(4)) detail::format_to(r, "{} ", {m.group(4)});
    }
    return true;
  });
  return out ? std::move(*out) : std::string(text);
}

namespace {

// The end of a second numeral joined by a dash to the one that ends at
// `end` ("IV–V", "XIX - XX"): a standard numeral in capitals, greater than
// `first`, that no letter or digit continues; npos when none is.
size_t range_end(std::string_view text, size_t end, std::int32_t first, std::int32_t& second) {
  size_t pos = util::skip_blanks(text, end);
  if (pos >= text.size()) return std::string_view::npos;
  if (!util::is_dash(util::unicode::decode_next(text, pos))) return std::string_view::npos;
  pos = util::skip_blanks(text, pos);
  size_t stop = pos;
  while (stop < text.size() && is_numeral_letter(text[stop])) ++stop;
  if (stop == pos || (stop < text.size() && neighbours::word_char_at(text, stop))) return std::string_view::npos;
  second = standard_value(text.substr(pos, stop - pos));
  return second > first ? stop : std::string_view::npos;
}

constexpr std::string_view kCodeJoints = "/.-";

std::size_t part_end(std::string_view text, std::size_t pos) {
  while (pos < text.size() && util::is_ascii_alnum(text[pos])) ++pos;
  return pos;
}

// Whether a year of four digits stands as a whole part of the token that
// holds [from, to), and the token is no address ("//"): the token runs to
// white space on either side, and a document number is short, so only so
// far is looked at.
bool token_holds_year(std::string_view text, std::size_t from, std::size_t to) {
  constexpr std::size_t kReach = 40;  // "No. 045/KEP/DIR-SDM/XII/2024"
  const std::size_t floor = from > kReach ? from - kReach : 0;
  const std::size_t ceiling = std::min(text.size(), to + kReach);
  std::size_t start = from;
  while (start > floor && !util::is_blank(text[start - 1]) && text[start - 1] != '\n') --start;
  std::size_t end = to;
  while (end < ceiling && !util::is_blank(text[end]) && text[end] != '\n') ++end;
  if (text.substr(start, end - start).find("//") != std::string_view::npos) return false;
  for (std::size_t pos = start; pos < end;) {
    const std::size_t stop = part_end(text, pos);
    if (stop == pos) {
      ++pos;
      continue;
    }
    const std::string_view part = text.substr(pos, stop - pos);
    // A year of the common era, or of the Buddhist one Thai writes ("2567").
    if (part.size() == 4 && (part.starts_with("19") || part.starts_with("20") || part.starts_with("25")) &&
        std::ranges::all_of(part, util::is_ascii_digit<char>))
      return true;
    pos = stop;
  }
  return false;
}

}  // namespace

std::string months_in_codes(std::string_view text) {
  if (text.find_first_of("IVX") == std::string_view::npos || text.find_first_of(kCodeJoints) == std::string_view::npos)
    return std::string(text);
  std::optional<std::string> out = detail::replace_matches(text, kNumeralRun(), [&](const util::Match& m, std::string& r) {
    const std::int32_t month = standard_value(m.group());
    if (month < 1 || month > 12 || m.start() < 2 || m.end() + 1 >= text.size()) return false;
    const char joint = text[m.start() - 1];
    if (kCodeJoints.find(joint) == std::string_view::npos || text[m.end()] != joint) return false;
    // A part on each side, letters or digits ("QĐ/XII"): no edge of a
    // sentence, no dotted abbreviation ("Tr. IV.").
    if (!neighbours::word_char_before(text, m.start() - 1) || !neighbours::word_char_at(text, m.end() + 1))
      return false;
    if (!token_holds_year(text, m.start(), m.end())) return false;
    r += std::to_string(month);
    return true;
  });
  return out ? std::move(*out) : std::string(text);
}

std::string expand(std::string_view text, const RomanWords& words, ReadFn n2w) {
  if (!may_hold_readable_numeral(text)) return std::string(text);
  const neighbours::GluedWords context(words.context);
  std::string out;
  size_t copied = 0;
  RE_ROMAN().for_each(text, [&](const util::Match& m) {
    const std::string_view numeral = m.group(1);
    // Empty matches and single letters ("I" in "Perang Dunia I") stay.
    if (m.start() < copied || numeral.size() < 2 || !readable_case(numeral) || !context.end_before(text, m.start()))
      return;
    const std::int32_t sum = value_of(numeral);
    if (sum <= 0) return;
    out.append(text, copied, m.start() - copied);
    out += n2w(std::to_string(sum));
    out += ' ';
    copied = m.end();
    // A second numeral after a dash ends a range, one letter too ("IV–V").
    std::int32_t second = 0;
    if (const size_t end = words.range_word.empty() ? std::string_view::npos : range_end(text, m.end(), sum, second);
        end != std::string_view::npos) {
      detail::format_to(out, "{} {} ", {words.range_word, n2w(std::to_string(second))});
      copied = end;
    }
  });
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace core::roman
