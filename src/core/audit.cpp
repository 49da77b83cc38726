#include "core/audit.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "core/numeric.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace core::audit {
namespace {

using Fold = decltype(passes::AuditRules::fold);

// The characters of `text` that `drop` matches (one character per match),
// apart from the `silent` ones: punctuation whose removal loses nothing
// spoken.
std::unordered_set<char32_t> dropped_characters(std::string_view text, const util::Regex& drop,
                                                std::u32string_view silent) {
  std::unordered_set<char32_t> dropped;
  drop.for_each(text, [&](const util::Match& m) {
    const std::string_view piece = m.group();
    for (std::size_t pos = 0; pos < piece.size();) {
      const char32_t c = util::unicode::decode_next(piece, pos);
      if (silent.find(c) == std::u32string_view::npos) dropped.insert(c);
    }
  });
  return dropped;
}

// Whether a dash ("-", U+2013 or U+2014) stands next to a character that
// `digit` takes, in the text the formula reader gives: one it left unread.
bool dash_next_to_digit(std::string_view expanded, bool (*digit)(char32_t)) {
  // Walked character by character: the expanded text is many times the
  // input, and a copy of it in code points four times that.
  const auto is_dash = [](char32_t c) { return c == U'-' || c == U'\u2013' || c == U'\u2014'; };
  bool after_digit = false;
  for (std::size_t pos = 0; pos < expanded.size();) {
    const char32_t c = util::unicode::decode_next(expanded, pos);
    if (is_dash(c)) {
      if (after_digit) return true;
      std::size_t next = pos;
      if (next < expanded.size() && digit(util::unicode::decode_next(expanded, next))) return true;
    }
    after_digit = digit(c);
  }
  return false;
}

bool removed(char32_t c, const std::unordered_set<char32_t>& dropped, Fold fold) {
  if (fold == nullptr || c < 0x80) return dropped.contains(c);
  std::string one;
  util::unicode::append_utf8(one, c);
  const std::string folded = fold(one);
  for (std::size_t pos = 0; pos < folded.size();)
    if (dropped.contains(util::unicode::decode_next(folded, pos))) return true;
  return false;
}

// Appends to `found`, unless already there, each character of `text` that
// the normalizer removes unread: one that (after `fold`) is in `dropped`,
// and a superscript minus that no superscript digit follows.
void append_unread(std::string_view text, const std::unordered_set<char32_t>& dropped, Fold fold,
                   std::vector<char32_t>& found) {
  // The formula reader turns a superscript minus without digits into a
  // space, before the removal that `dropped` comes from.
  constexpr char32_t kSuperscriptMinus = U'\u207B';
  std::unordered_set<char32_t> reported(found.begin(), found.end());
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t c = util::unicode::decode_next(text, pos);
    bool unread;
    if (c == kSuperscriptMinus) {
      std::size_t next = pos;
      unread = pos == text.size() || !numeric::is_superscript_digit(util::unicode::decode_next(text, next));
    } else {
      unread = removed(c, dropped, fold);
    }
    if (unread && reported.insert(c).second) found.push_back(c);
  }
}

}  // namespace

std::vector<char32_t> unmapped(const passes::Normalizer& normalizer, std::string_view text) {
  std::vector<char32_t> found;
  // The formula reader sees the text as the normalizer hands it over, after
  // the readers before it have taken their digits.
  std::string read(text);
  passes::before_formula_numbers(normalizer, read);
  normalizer.formula_numbers(read);
  if (dash_next_to_digit(read, normalizer.audit.is_digit)) found.push_back(U'-');
  if (const std::optional<char32_t> prime = normalizer.audit.unhandled_prime(text)) found.push_back(*prime);
  passes::after_formula_numbers(normalizer, read);
  const std::unordered_set<char32_t> dropped =
      dropped_characters(read, normalizer.unreadable(), normalizer.audit.silent_marks);
  append_unread(text, dropped, normalizer.audit.fold, found);
  return found;
}

}  // namespace core::audit
