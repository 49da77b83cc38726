#include "lang/vi/abbreviations/address_dots.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace lang::vi::abbreviations {
namespace {

namespace uni = util::unicode;

struct AddressAbbrev {
  std::string_view written;
  std::string_view reading;
  bool only_in_address;
};

constexpr AddressAbbrev kAddressAbbrevs[] = {
    {"TP", "thành phố", false}, {"Tp", "thành phố", false}, {"tp", "thành phố", false},
    {"TX", "thị xã", false},    {"Tx", "thị xã", false},    {"KP", "khu phố", false},
    {"Kp", "khu phố", false},   {"TT", "thị trấn", true},   {"Tt", "thị trấn", true},
    {"H", "huyện", true},       {"X", "xã", true},          {"Đ", "đường", true},
};

// The longest abbreviation, in bytes ("Đ" is two, as are "TP" and the rest).
constexpr std::size_t kLongest = 2;

const AddressAbbrev* find_abbrev(std::string_view word) {
  for (const AddressAbbrev& a : kAddressAbbrevs) {
    if (a.written == word) return &a;
  }
  return nullptr;
}

// The start of the word that ends at `end` (right before a dot): the ASCII
// letters and "Đ" before it, at most kLongest bytes of them.
std::size_t word_start(std::string_view text, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && end - start < kLongest) {
    std::size_t before = start;
    const char32_t c = uni::decode_prev(text, before);
    const bool letter = util::is_ascii_letter(c) || c == U'Đ';
    if (!letter || end - before > kLongest) break;
    start = before;
  }
  return start;
}

// Whether an address part ends right before `pos`: one of , ; : ( or a
// dash stands before it, spaces aside. A line start is none: a headline
// may begin with a title ("TT. Trump").
bool after_address_break(std::string_view text, std::size_t pos) {
  const char32_t c = core::neighbours::char_before(text, pos, core::neighbours::Gap::kLineSpace);
  return c == U',' || c == U';' || c == U':' || c == U'(' || c == U'-' || c == U'\u2013' || c == U'\u2014';
}

// Where the name after the dot at `dot` starts, past spaces and tabs, if a
// capital or an ASCII digit starts it; npos otherwise.
std::size_t name_after(std::string_view text, std::size_t dot) {
  std::size_t pos = uni::skip_horizontal_space(text, dot + 1);
  if (pos >= text.size()) return std::string_view::npos;
  std::size_t next = pos;
  const char32_t c = uni::decode_next(text, next);
  const bool starts_name = util::is_ascii_digit(c) || uni::is_uppercase(c);
  return starts_name ? pos : std::string_view::npos;
}

}  // namespace

std::string expand_address_dots(std::string_view text) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t dot = text.find('.'); dot != std::string_view::npos; dot = text.find('.', dot + 1)) {
    const std::size_t start = word_start(text, dot);
    if (start == dot || start < copied || uni::is_word_char(core::neighbours::char_before(text, start, core::neighbours::Gap::kNone))) continue;
    const AddressAbbrev* abbrev = find_abbrev(text.substr(start, dot - start));
    if (abbrev == nullptr) continue;
    const std::size_t name = name_after(text, dot);
    if (name == std::string_view::npos) continue;
    if (abbrev->only_in_address && !after_address_break(text, start)) continue;
    out.append(text, copied, start - copied);
    out += abbrev->reading;
    out += ' ';
    copied = name;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

// White space before a capital or a digit is never given back: what follows
// it is no white space.
const util::Regex& RE_TITLE_DOT() {
  static const util::Forever<util::Regex> re(R"(\b(TS|GS|BS|ThS|PGS|KS|ĐH)\.\s++(?=\p{Lu}))");
  return re;
}

const util::Regex& RE_DISTRICT_DOT() {
  static const util::Forever<util::Regex> re(R"(\bQ\.\s*+(?=\d|\p{Lu}\p{Ll}))");
  return re;
}

const util::Regex& RE_WARD_DOT() {
  static const util::Forever<util::Regex> re(R"(\bP\.\s*+(?=\d|\p{Lu}\p{Ll}))");
  return re;
}

std::string drop_title_dots(std::string_view text) {
  // Every title ends in S or H, right before its dot.
  if (text.find("S.") == std::string_view::npos && text.find("H.") == std::string_view::npos) return std::string(text);
  return RE_TITLE_DOT().replace_all(text, "$1 ");
}

std::string expand_district_ward(std::string_view text) {
  return RE_WARD_DOT().replace_all(RE_DISTRICT_DOT().replace_all(text, "quận "), "phường ");
}

}  // namespace lang::vi::abbreviations
