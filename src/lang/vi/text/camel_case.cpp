#include "lang/vi/text/camel_case.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/technical/letters.hpp"
#include "lang/vi/units/units.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

const util::Regex& RE_POTENTIAL_CONCAT() {
  static const util::Forever<util::Regex> re(R"(\b[a-zA-Z]{3,}\b)");
  return re;
}

const util::Regex& RE_CAMEL_CASE() {
  static const util::Forever<util::Regex> re(R"((?<=[a-z])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z]))");
  return re;
}

namespace {

// The runs of ASCII letters in the abbreviation table's keys that hold a
// lower-case letter ("TTg" of "QĐ-TTg"): split, such a run would keep its
// key from being found whole, and alone it is spelled as the key spells
// it.
const resources::TextSet& exception_key_pieces() {
  static const util::Forever<resources::TextSet> set = [] {
    std::vector<std::string_view> pieces;
    for (const auto& entry : resources::COMBINED_EXCEPTIONS()) {
      const std::string_view key = entry.first;
      for (size_t pos = 0; pos < key.size();) {
        if (!util::is_ascii_letter(key[pos])) {
          ++pos;
          continue;
        }
        size_t end = pos;
        while (end < key.size() && util::is_ascii_letter(key[end])) ++end;
        const std::string_view piece = key.substr(pos, end - pos);
        if (std::ranges::any_of(piece, util::is_ascii_lower<char>)) pieces.push_back(piece);
        pos = end;
      }
    }
    return resources::TextSet(pieces);
  }();
  return set;
}

// Words that keep their letters together: formulas (NaCl), unit names
// (mAh, kWh, mIU), the pieces of the table's abbreviations (TTg). A word
// without a lower-case letter (an acronym or not) has no place where the
// camel-case split could put a space, so it needs no test of its own.
bool keeps_whole(std::string_view word) {
  if (!std::ranges::any_of(word, util::is_ascii_lower<char>)) return true;
  if (resources::is_chemical_formula(word)) return true;
  if (exception_key_pieces().contains(word)) return true;
  return units::is_unit_word(word);
}

// How many capitals open `word` before a capitalised word glued to them
// ("TPBank", "VPBank"), or 0: those capitals belong to a brand's name.
size_t brand_capitals(std::string_view word) {
  size_t capitals = 0;
  while (capitals < word.size() && util::is_ascii_upper(word[capitals])) ++capitals;
  const bool word_follows = capitals >= 3 && capitals < word.size() && util::is_ascii_lower(word[capitals]);
  return word_follows ? capitals - 1 : 0;
}

// The capitals of a brand are its letters, never the abbreviation they
// spell alone: "TPBank" is a bank's name, not a city's.
std::string split_camel_word(std::string_view word) {
  const size_t head = brand_capitals(word);
  if (head >= 2) {
    const std::optional<core::abbrev::Reading> reading = resources::VI_ABBREV().get(word.substr(0, head));
    if (reading && reading->replaces()) {
      return technical::vi_letter_names(word.substr(0, head)) + " " +
             RE_CAMEL_CASE().replace_all(word.substr(head), " ");
    }
  }
  return RE_CAMEL_CASE().replace_all(word, " ");
}

}  // namespace

// The words of RE_POTENTIAL_CONCAT, found without its look-around.
std::string stage_camel_case(std::string_view text) {
  std::string out;
  size_t copied = 0;
  for (auto [start, end] = util::unicode::find_ascii_word(text, 0, 3); start != std::string_view::npos;
       std::tie(start, end) = util::unicode::find_ascii_word(text, end, 3)) {
    const std::string_view word = text.substr(start, end - start);
    if (keeps_whole(word)) continue;
    out.append(text, copied, start - copied);
    out += split_camel_word(word);
    copied = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi
