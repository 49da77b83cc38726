#include "core/restated.hpp"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/neighbours.hpp"
#include "util/unicode.hpp"

namespace core::restated {
namespace {

// Lower case, single spaces, no blanks at either end.
std::string folded(std::string_view words) {
  std::string out;
  for (const char c : util::unicode::to_lower(words)) {
    const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// The readings a number may be said with: as written, and without a
// decimal part of only zeros ("1.000,00" is also "seribu").
std::vector<std::string> readings_of(std::string_view number, ReadFn read) {
  std::vector<std::string> readings{folded(read(number))};
  const std::size_t comma = number.find(',');
  if (comma != std::string_view::npos) {
    const std::string_view decimals = number.substr(comma + 1);
    if (std::all_of(decimals.begin(), decimals.end(), [](char c) { return c == '0'; }))
      readings.push_back(folded(read(number.substr(0, comma))));
  }
  return readings;
}

bool says_number(std::string_view words, std::string_view number, const RestatedWords& record) {
  const std::string said = folded(words);
  for (const std::string& reading : readings_of(number, record.read)) {
    if (reading.empty()) continue;
    if (said == reading) return true;
    for (const std::string_view trailing : record.trailing) {
      if (said.size() == reading.size() + 1 + trailing.size() && said.starts_with(reading) &&
          said[reading.size()] == ' ' && std::string_view(said).ends_with(trailing))
        return true;
    }
  }
  return false;
}

// Whether the words before `end` (blanks skipped) end with the number's
// reading, a whole word.
bool words_before_say(std::string_view text, std::size_t end, std::string_view number, ReadFn read) {
  end = neighbours::skip_gap_back(text, end, {.gap = neighbours::Gap::kWhiteSpace});
  for (const std::string& reading : readings_of(number, read)) {
    if (reading.empty()) continue;
    // The reading's words, each compared case-blind, with any blanks between.
    std::size_t pos = end;
    std::size_t r = reading.size();
    bool same = true;
    while (r > 0 && same) {
      const std::size_t word_start = reading.rfind(' ', r - 1) == std::string::npos ? 0 : reading.rfind(' ', r - 1) + 1;
      const std::string_view word = std::string_view(reading).substr(word_start, r - word_start);
      pos = neighbours::skip_gap_back(text, pos, {.gap = neighbours::Gap::kWhiteSpace});
      same = pos >= word.size() && util::unicode::to_lower(text.substr(pos - word.size(), word.size())) == word;
      if (same) pos -= word.size();
      r = word_start == 0 ? 0 : word_start - 1;
    }
    if (!same) continue;
    std::size_t before = pos;
    if (pos == 0 || !util::unicode::is_alphabetic(util::unicode::decode_prev(text, before))) return true;
  }
  return false;
}

}  // namespace

// The digit run starts where no digit, dot or comma stands before it, so
// each run is tried once; the bracket holds no digit and no bracket.
const util::Regex& kNumberThenWords() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,])(\d[\d.]*+(?:,\d++)?+)(,-|%)?+([ \t]*+)\(([^()\d]{1,200}+)\))");
  return re;
}

const util::Regex& kBracketedNumber() {
  static const util::Forever<util::Regex> re(R"([ \t]*+\([ \t]*+(\d[\d.]*+(?:,\d++)?+)[ \t]*+\))");
  return re;
}

std::string drop_restated(std::string_view text, const RestatedWords& words) {
  if (text.find('(') == std::string_view::npos || !detail::has_decimal_digit(text)) return std::string(text);
  std::string out(text);
  detail::replace_in(out, kNumberThenWords(), [&](const util::Match& m, std::string& r) {
    if (!says_number(m.group(4), m.group(1), words)) return false;
    // The dash of a sum of money (",-") goes with its words.
    r += m.group(1);
    if (m.group(2) == "%") r += '%';
    return true;
  });
  detail::replace_in(out, kBracketedNumber(), [&](const util::Match& m, std::string&) {
    return words_before_say(m.subject(), m.start(), m.group(1), words.read);
  });
  return out;
}

}  // namespace core::restated
