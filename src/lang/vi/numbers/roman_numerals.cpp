#include "lang/vi/numbers/roman_numerals.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/roman.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/text/text.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace lang::vi::roman {

using num2vi::n2w;
namespace {

// The longest keyword, in characters: a longer word is no keyword, however
// it lower-cases (full lower-casing never joins two characters into one).
std::size_t longest_roman_keyword() {
  static const std::size_t longest = [] {
    std::size_t n = 0;
    for (const std::string_view word : resources::ROMAN_KEYWORDS()) n = std::max(n, util::unicode::char_count(word));
    return n;
  }();
  return longest;
}

}  // namespace

bool has_roman_context(std::string_view prefix) {
  const std::string_view word = core::neighbours::trimmed_word_before(prefix, prefix.size(), longest_roman_keyword());
  return !word.empty() && resources::ROMAN_KEYWORDS().contains(util::unicode::to_lower(word));
}

// ---- The single-numeral passes of the symbol clean-up ------------------------

namespace {

// Whether two Roman letters stand side by side, as RE_ROMAN_NUMBER's
// look-ahead needs.
bool has_roman_pair(std::string_view text) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (core::roman::is_numeral_letter(text[i - 1]) && core::roman::is_numeral_letter(text[i])) return true;
  }
  return false;
}

}  // namespace

// Each run is followed by something it cannot hold, so none is given back.
const util::Regex& RE_ROMAN_LIST_MARKER() {
  static const util::Forever<util::Regex> re(R"((?m)^([ \t]*+)([IVXLCDM]++)(\.[ \t]++)(?=(\p{Lu}+)))");
  return re;
}

const util::Regex& RE_ROMAN_NUMBER() {
  static const util::Forever<util::Regex> re(
      R"(\b(?=[IVXLCDM]{2,})(?:M{0,4}(?:CM|CD|D?C{0,3})(?:XC|XL|L?X{0,3})(?:IX|IV|V?I{0,3}))(?<=[IVXLCDM])\b)");
  return re;
}

const util::Regex& RE_ROMAN_SINGLE() {
  static const util::Forever<util::Regex> re(R"(\b[IVX]\b(?!['’]))");
  return re;
}

std::string expand_roman_list_markers(std::string_view text) {
  return RE_ROMAN_LIST_MARKER().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::int32_t value = core::roman::value_of(m.group(2));
    // One letter is a list marker only before a word of two capitals or more.
    const bool marker =
        value >= 1 && value <= 30 && (m.group(2).size() > 1 || util::unicode::char_count(m.group(4)) >= 2);
    if (!marker) {
      out += m.group();
      return;
    }
    out += m.group(1);
    out += n2w(std::to_string(value));
    out += m.group(3);
  });
}

std::string expand_roman_numbers(std::string_view text) {
  if (!has_roman_pair(text)) return std::string(text);
  return RE_ROMAN_NUMBER().replace_all(text, [text](const util::Match& m, std::string& out) {
    const std::int32_t value = core::roman::value_of(m.group());
    if (value == 0 || !has_roman_context(text.substr(0, m.start()))) {
      out += m.group();
      return;
    }
    out += ' ';
    out += n2w(std::to_string(value));
    out += ' ';
  });
}

namespace {

// Whether a dash or a dot and a letter follow `end`: the letter begins a
// name ("V-League", "V.League"), not a numeral.
bool name_goes_on(std::string_view text, std::size_t end) {
  if (end + 1 >= text.size() || (text[end] != '-' && text[end] != '.')) return false;
  std::size_t next = end + 1;
  return util::unicode::is_alphabetic(util::unicode::decode_next(text, next));
}

}  // namespace

namespace {

// Words of a stage, a region, a degree or a kind, numbered in I, V and X
// only ("pha III", "vùng I", "bậc II", "loại IV"); the words of
// resources::ROMAN_KEYWORDS take their numerals first.
constexpr std::string_view kRankWords[] = {"pha", "vùng", "bậc", "loại", "mức", "chặng"};

constexpr core::RomanWords kRanks = {
    .context = {}, .ranks = kRankWords, .range_word = "đến", .titled = core::roman::ENGLISH_RANK_WORDS};

}  // namespace

std::string expand_ranks(std::string_view text) { return core::roman::expand_ranks(text, kRanks, n2w); }

std::string expand_roman_letters(std::string_view text) {
  if (!has_lone_ascii_letter(text, "IVX")) return std::string(text);
  return RE_ROMAN_SINGLE().replace_all(text, [text](const util::Match& m, std::string& out) {
    if (name_goes_on(text, m.end()) || !has_roman_context(text.substr(0, m.start()))) {
      out += m.group();
      return;
    }
    out += n2w(std::to_string(core::roman::value_of(m.group())));
  });
}

}  // namespace lang::vi::roman
