// The symbol clean-up, passes 24 to 28: dotted numbers, ratios, colons and
// semicolons, and the final blanking of characters no later stage reads.
#include <bitset>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "lang/vi/text/marks.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi::symbols {

using num2vi::n2w;

namespace {

// The 134 Vietnamese letters that carry a diacritic or a stroke, lower case
// then upper case.
constexpr std::string_view VI_DIACRITIC_LETTERS =
    "àáảãạăắằẳẵặâấầẩẫậèéẻẽẹêếềểễệìíỉĩịòóỏõọôốồổỗộơớờởỡợùúủũụưứừửữựỳýỷỹỵđ"
    "ÀÁẢÃẠĂẮẰẲẴẶÂẤẦẨẪẬÈÉẺẼẸÊẾỀỂỄỆÌÍỈĨỊÒÓỎÕỌÔỐỒỔỖỘƠỚỜỞỠỢÙÚỦŨỤƯỨỪỬỮỰỲÝỶỸỴĐ";

constexpr std::string_view kMinusSign = "\u2212";

// Calls f(piece) for each piece of `s` between the separators `sep`.
template <class F>
void for_each_piece(std::string_view s, char sep, F&& f) {
  for (std::size_t start = 0;;) {
    const std::size_t end = s.find(sep, start);
    f(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

// Whether ASCII digits, a dot, digits, a dot and a digit follow each other
// somewhere in `text`, as a match of RE_VERSION needs when its digits are
// ASCII ones.
bool has_dotted_triple(std::string_view text) {
  for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
    if (dot == 0 || !util::is_ascii_digit(text[dot - 1])) continue;
    std::size_t i = dot + 1;
    while (i < text.size() && util::is_ascii_digit(text[i])) ++i;
    if (i > dot + 1 && i + 1 < text.size() && text[i] == '.' && util::is_ascii_digit(text[i + 1])) return true;
  }
  return false;
}

}  // namespace

// ---- Patterns ----------------------------------------------------------------

// Shrinking a digit run leaves a digit next, which neither a dot nor the
// closing boundary accepts, so no run is given back. Each further group is
// taken only where a boundary or another dot and digit follows it: exactly
// where \b(\d+(?:\.\d+){2,})\b can end, so no group is given back either and
// the engine's stack stays flat on a chain of millions of groups. A dash
// before the number (the minus sign U+2212 too) makes it a signed number.
const util::Regex& RE_VERSION() {
  static const util::Forever<util::Regex> re(R"((?<![-\u2013\u2014\u2212])\b(\d++(?:\.\d++(?=\.\d|\b)){2,}+)\b)");
  return re;
}

// A shorter chain would end before a digit or a colon, which the first
// look-ahead refuses: nothing is ever given back.
const util::Regex& RE_RATIO_MULTI() {
  static const util::Forever<util::Regex> re(R"((?<![.,\d:])\d++(?::\d++){2,}+(?![\d:])(?![.,]\d))");
  return re;
}

// Giving back digits leaves a digit next; giving back the decimal part
// leaves a dot and a digit next: the look-aheads refuse both.
const util::Regex& RE_STANDARD_COLON() {
  static const util::Forever<util::Regex> re(R"((?<![.,\d])\b(\d++):(\d++(?:\.\d++)?+)\b(?!\d)(?![.,]\d))");
  return re;
}

const util::Regex& RE_COLON_SEMICOLON() {
  static const util::Forever<util::Regex> re("[:;]");
  return re;
}

const util::Regex& RE_CLEAN_OTHERS() {
  static const util::Forever<util::Regex> re(std::string(R"([^a-zA-Z0-9\s)") + std::string(VI_DIACRITIC_LETTERS) +
                              R"(.,!?_\'\'-])");
  return re;
}

// ---- Passes 24 to 28 ----------------------------------------------------------

std::string expand_versions(std::string_view text) {
  if (!has_dotted_triple(text) && !has_non_ascii_digit(text)) return std::string(text);
  return RE_VERSION().replace_all(text, [](const util::Match& m, std::string& out) {
    bool first_piece = true;
    for_each_piece(m.group(1), '.', [&](std::string_view piece) {
      if (!first_piece) out += " chấm ";
      first_piece = false;
      bool first_digit = true;
      for (std::size_t pos = 0; pos < piece.size();) {
        const std::size_t at = pos;
        util::unicode::decode_next(piece, pos);
        if (!first_digit) out += ' ';
        first_digit = false;
        out += num2vi::n2w_single(piece.substr(at, pos - at));
      }
    });
  });
}

namespace {

// Both colon patterns need a colon between two digits.
bool may_hold_colon_numbers(std::string_view text) {
  return has_ascii_digits_around(text, ":") || has_non_ascii_digit(text);
}

}  // namespace

std::string expand_ratio_chains(std::string_view text) {
  if (!may_hold_colon_numbers(text)) return std::string(text);
  return RE_RATIO_MULTI().replace_all(text, [](const util::Match& m, std::string& out) {
    out += ' ';
    bool first = true;
    for_each_piece(m.group(), ':', [&](std::string_view piece) {
      if (!first) out += " trên ";
      first = false;
      out += n2w(piece);
    });
    out += ' ';
  });
}

std::string expand_colon_pairs(std::string_view text) {
  if (!may_hold_colon_numbers(text)) return std::string(text);
  return RE_STANDARD_COLON().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view first = m.group(1);
    const std::string_view second = m.group(2);
    std::uint64_t value = 0;
    const auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), value);
    const bool large = ec == std::errc() && end == first.data() + first.size() && value >= 1000;
    if (large || second.find('.') != std::string_view::npos) {
      out += first;
      out += ", ";
      out += second;
      return;
    }
    out += ' ';
    out += first;
    out += " trên ";
    out += second;
    out += ' ';
  });
}

std::string replace_colons_semicolons(std::string_view text) { return RE_COLON_SEMICOLON().replace_all(text, ", "); }

namespace {

// Whether RE_CLEAN_OTHERS leaves `c` alone: ASCII letters and digits, white
// space, the Vietnamese letters and ".,!?_'-".
bool kept_by_clean(char32_t c) {
  if (c < 0x80) {
    const auto a = static_cast<char>(c);
    return util::is_ascii_letter(a) || util::is_ascii_digit(a) || a == ' ' ||
           (a >= '\t' && a <= '\r') || std::string_view(".,!?_'-").find(a) != std::string_view::npos;
  }
  // Every Vietnamese letter with a mark lies below U+1F00: one bit each.
  constexpr char32_t kEnd = 0x1F00;
  static const util::Forever<std::bitset<kEnd>> letters = [] {
    std::bitset<kEnd> out;
    for (std::size_t pos = 0; pos < VI_DIACRITIC_LETTERS.size();) out.set(util::unicode::decode_next(VI_DIACRITIC_LETTERS, pos));
    return out;
  }();
  return (c < kEnd && letters->test(c)) || util::unicode::is_white_space(c);
}

}  // namespace

// The minus sign is kept as the hyphen-minus that the number reader takes
// for a sign; the kra that opens the pipeline's own marks stays, or a mask key or
// an English-span marker would lose what sets it apart from caller text;
// every other character of RE_CLEAN_OTHERS becomes a space. A scan, not the
// pattern: its class of 134 letters is tried letter by letter for every
// character of a Vietnamese text. An invalid byte is no character and
// stays, as the pattern never matches one.
std::string clean_others(std::string_view text) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    char32_t c = 0;
    const std::size_t length = util::unicode::detail::decode_sequence(text, pos, c);
    if (length == 0) {
      ++pos;
      continue;
    }
    pos += length;
    if (kept_by_clean(c) || mark_at(text, start)) continue;
    out.append(text, copied, start - copied);
    if (text.substr(start, length) == kMinusSign) {
      out += '-';
    } else {
      out += ' ';
    }
    copied = pos;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi::symbols
