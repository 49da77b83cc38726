#include "lang/vi/text/sanitize.hpp"

#include <array>
#include <utility>

#include "core/latin_letters.hpp"
#include "lang/vi/resources/resources.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

namespace u = util::unicode;

// What sanitizing does with one character.
enum class Clean { keep, space, drop, replace };

struct Rewrite {
  char32_t from;
  std::string_view to;
};

// Characters written as other, plainer ones. The kra composes with no mark,
// while "k" composes with hundreds: folded here, before composition, "ĸ́a"
// reads as "ḱa" does; folded after it, the mark would be left alone.
constexpr Rewrite kRewrites[] = {
    {U'\u2010', "-"},      {U'\u2011', "-"},      {U'\u2018', "'"}, {U'\u2019', "'"},
    {U'\u2103', "\u00B0C"}, {U'\u2109', "\u00B0F"}, {U'\u27E8', "("}, {U'\u27E9', ")"},
    {U'\u0138', "k"},
};

// Invisible characters that only join or separate glyphs. The soft hyphen
// is a line-break hint inside a word, so it goes without a trace rather
// than splitting the word.
constexpr char32_t kDropped[] = {U'\u00AD', U'\u034F', U'\u180E', U'\u200D', U'\u2060', U'\uFEFF'};

// Not white space, but they stand between words.
constexpr char32_t kSpaced[] = {U'\u200B', U'\u200C'};

bool is_control(char32_t c) { return c <= 0x1F || (c >= 0x7F && c <= 0x9F); }

Clean classify(char32_t c) {
  if (c == U'\t' || c == U'\n' || c == U'\r' || c == U' ') return Clean::keep;
  for (char32_t d : kDropped) {
    if (c == d) return Clean::drop;
  }
  for (char32_t s : kSpaced) {
    if (c == s) return Clean::space;
  }
  if (u::is_white_space(c)) return Clean::space;
  // A control character stands where the writer's tool broke the text: it
  // parts the words on each side as a blank does, never joins them.
  if (is_control(c)) return Clean::space;
  for (const Rewrite& r : kRewrites) {
    if (c == r.from) return Clean::replace;
  }
  return Clean::keep;
}

std::string_view rewrite_of(char32_t c) {
  for (const Rewrite& r : kRewrites) {
    if (c == r.from) return r.to;
  }
  return {};
}

}  // namespace

std::string sanitize_unicode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const char32_t c = u::decode_next(text, pos);
    if (c > U' ' && c < 0x7F) {  // printable ASCII, the common case
      out += static_cast<char>(c);
      continue;
    }
    switch (classify(c)) {
      case Clean::keep:
        u::append_utf8(out, c);  // an invalid byte comes out as U+FFFD
        break;
      case Clean::space:
        // Between two digits a blank would group thousands ("100 200" is
        // one number): a control character there parts two numbers.
        if (is_control(c) && !out.empty() && util::is_ascii_digit(out.back()) && pos < text.size() &&
            util::is_ascii_digit(text[pos])) {
          out += ", ";
        } else {
          out += ' ';
        }
        break;
      case Clean::drop:
        break;
      case Clean::replace:
        out += rewrite_of(c);
        break;
    }
  }
  return out;
}

namespace translit {
namespace {

// Lower case first, then the same letters in upper case, in one order.
constexpr std::string_view kViLettersLower =
    "àáảãạăắằẳẵặâấầẩẫậèéẻẽẹêếềểễệìíỉĩịòóỏõọôốồổỗộơớờởỡợùúủũụưứừửữựỳýỷỹỵđ";
constexpr std::string_view kViLettersUpper =
    "ÀÁẢÃẠĂẮẰẲẴẶÂẤẦẨẪẬÈÉẺẼẸÊẾỀỂỄỆÌÍỈĨỊÒÓỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢÙÚỦŨỤƯỨỪỬỮỰỲÝỶỸỴĐ";

// Eth is what a wrong code page makes of the Vietnamese stroked D, so it
// folds to that letter rather than to a plain D.
constexpr core::latin::LetterForm kOwnForms[] = {{U'ð', "đ"}, {U'Ð', "Đ"}};

bool is_vi_letter(char32_t c) { return VI_LETTER_SET().contains(c); }

constexpr core::latin::LetterFolds kViFolds = {
    .keeps = is_vi_letter,
    .own_forms = kOwnForms,
    .ascii_only = false,
};

}  // namespace

const std::unordered_set<char32_t>& VI_LETTER_SET() {
  static const util::Forever<std::unordered_set<char32_t>> set = [] {
    std::unordered_set<char32_t> s;
    for (std::string_view letters : {kViLettersLower, kViLettersUpper}) {
      for (char32_t c : u::decode_utf8(letters)) s.insert(c);
    }
    return s;
  }();
  return set;
}

const resources::OrderedMap<char32_t, std::string_view>& IRREDUCIBLE() {
  static const util::Forever<resources::OrderedMap<char32_t, std::string_view>> map = [] {
    std::vector<core::latin::LetterForm> forms(core::latin::irreducible_letters().begin(),
                                               core::latin::irreducible_letters().end());
    forms.insert(forms.end(), std::begin(kOwnForms), std::end(kOwnForms));
    return resources::OrderedMap<char32_t, std::string_view>(forms);
  }();
  return map;
}

bool read_as_is(char32_t c) {
  return resources::SYMBOLS_MAP().contains(c) || resources::SUPERSCRIPTS_MAP().contains(c) ||
         resources::SUBSCRIPTS_MAP().contains(c) || IRREDUCIBLE().contains(c);
}

bool is_combining_block(char32_t c) noexcept { return core::latin::is_combining_block(c); }

std::string fold_letter(char32_t c) { return core::latin::fold_letter(c); }

std::string fold_foreign_letters(std::string_view text) { return core::latin::fold(text, kViFolds); }

std::string read_diameter_signs(std::string_view text) {
  // The signs' first bytes: "Ø" and "ø" start with C3, "Φ" with CE, "φ"
  // with CF, "⌀" with E2.
  if (text.find_first_of("\xC3\xCE\xCF\xE2") == std::string_view::npos) return std::string(text);
  static constexpr std::u32string_view kSigns = U"\u00D8\u00F8\u03A6\u03C6\u2300";
  std::string out;
  out.reserve(text.size());
  char32_t before = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    const char32_t c = u::decode_next(text, pos);
    size_t digit = pos;
    if (digit < text.size() && text[digit] == ' ') ++digit;
    if (kSigns.find(c) != std::u32string_view::npos && !u::is_alnum(before) && digit < text.size() &&
        util::is_ascii_digit(text[digit])) {
      out += "phi ";
      pos = digit;
    } else {
      out.append(text, start, pos - start);
    }
    before = c;
  }
  return out;
}

}  // namespace translit
}  // namespace lang::vi
