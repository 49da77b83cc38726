#include "core/roman.hpp"

#include <cstdint>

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
      R"(\b([IVX]{1,7}+)([a-z])?+(?:[ \t]*+[\-\x{2013}\x{2014}][ \t]*+([IVX]{1,7}+)([a-z])?+)?+\b)");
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

namespace {

// The subtractive value of a numeral, or 0 when a letter has none. Only
// ASCII letters can match the case-insensitive Roman letters (no other
// character folds to one of them), so upper-casing ASCII is upper-casing.
std::int64_t numeral_value(std::string_view numeral) {
  std::int64_t sum = 0;
  std::uint32_t prev = 0;  // the value of the letter before, not yet added
  for (const char c : numeral) {
    const std::optional<std::uint32_t> v = value(c >= 'a' && c <= 'z' ? char32_t(c - 'a' + 'A') : char32_t(c));
    if (!v) return 0;
    sum += prev < *v ? -std::int64_t(prev) : std::int64_t(prev);
    prev = *v;
  }
  return sum + prev;
}

// The standard spelling of 1 to 39 in I, V and X.
std::string standard_numeral(std::int64_t n) {
  static constexpr std::string_view kUnits[] = {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
  return std::string(n / 10, 'X') + std::string(kUnits[n % 10]);
}

// Whether a blank and two of the capitals I, V, X stand in a row.
bool may_hold_numeral_after_blank(std::string_view text) {
  const auto numeral = [](char c) { return c == 'I' || c == 'V' || c == 'X'; };
  for (size_t pos = 1; pos + 1 < text.size(); ++pos)
    if (numeral(text[pos]) && numeral(text[pos + 1]) && (text[pos - 1] == ' ' || text[pos - 1] == '\t')) return true;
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
    const std::string_view numeral = m.group(2);
    const std::int64_t sum = numeral_value(numeral);
    // Only the standard form counts: "IIII" or "VX" is no numeral.
    if (sum <= 0 || sum >= 40 || standard_numeral(sum) != numeral) return false;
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
    const std::int64_t sum = numeral_value(numeral);
    if (sum <= 0 || sum >= 40 || standard_numeral(sum) != numeral) return false;
    size_t before = m.start();
    while (before > 0 && (text[before - 1] == ' ' || text[before - 1] == '\t')) --before;
    if (before == 0 || !script_letter(util::unicode::decode_prev(text, before))) return false;
    size_t after = m.end();
    while (after < text.size() && (text[after] == ' ' || text[after] == '\t')) ++after;
    if (after < text.size()) {
      const char c = text[after];
      if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
    }
    r += n2w(std::to_string(sum));
    r += ' ';
    return true;
  });
  return out ? std::move(*out) : std::string(text);
}

std::string expand_ranks(std::string_view text, const RomanWords& words, ReadFn n2w) {
  if (words.ranks.empty() || text.find_first_of("IVX") == std::string_view::npos) return std::string(text);
  const detail::ContextWords ranks(words.ranks);
  const auto standard = [](std::string_view numeral) {
    const std::int64_t sum = numeral_value(numeral);
    return sum > 0 && sum < 40 && standard_numeral(sum) == numeral ? sum : 0;
  };
  std::optional<std::string> out = detail::replace_matches(text, kRankNumeral(), [&](const util::Match& m, std::string& r) {
    const std::int64_t first = standard(m.group(1));
    const std::int64_t second = m.matched(3) ? standard(m.group(3)) : 0;
    if (first == 0 || (m.matched(3) && second == 0) || !ranks.precede(text, m.start())) return false;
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

std::string expand(std::string_view text, const RomanWords& words, ReadFn n2w) {
  if (!may_hold_readable_numeral(text)) return std::string(text);
  const detail::ContextWords context(words.context);
  std::optional<std::string> out = detail::replace_matches(text, RE_ROMAN(), [&](const util::Match& m, std::string& r) {
    const std::string_view numeral = m.group(1);
    // Empty matches and single letters ("I" in "Perang Dunia I") stay.
    if (numeral.size() < 2 || !readable_case(numeral) || !context.precede(text, m.start())) return false;
    const std::int64_t sum = numeral_value(numeral);
    if (sum <= 0) return false;
    r += n2w(std::to_string(sum));
    r += ' ';
    return true;
  });
  return out ? std::move(*out) : std::string(text);
}

}  // namespace core::roman
