#include "lang/vi/abbreviations/shorthand.hpp"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "lang/vi/abbreviations/tables.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::abbreviations {
namespace {

namespace uni = util::unicode;

// The keys in the order they are applied, each with the table key whose
// reading it takes. The order matters only where two keys overlap
// ("v/v.v"); fixing it makes every run read such text alike.
struct AbbrevKey {
  std::string_view written;
  std::string_view table_key;
};
constexpr AbbrevKey kAbbrevOrder[] = {
    {"v.v", "v.v"},
    {"v/v", "v/v"},
    {"V/v", "v/v"},  // a sentence or a subject line starts with it
    {"đ/c", "đ/c"},
    // Capitalised at a line start ("Đ/c: ...") or wholly ("Đ/C"): the same word.
    {"Đ/c", "đ/c"},
    {"Đ/C", "đ/c"},
    {"đ/C", "đ/c"},
};

// Before a name, "đ/c" is the title "comrade", not "address".
constexpr std::string_view kComrade = "đồng chí";
constexpr std::string_view kAddressKey = "đ/c";

// How far past "đ/c" white space may run before the name: enough for any
// spacing a writer uses, without scanning the rest of a long text.
constexpr int kMaxGapBeforeName = 8;

// Whether a capitalised word (an upper-case letter, then a lower-case one)
// follows `pos` after one to kMaxGapBeforeName white space characters.
bool name_follows(std::string_view text, std::size_t pos) {
  int gap = 0;
  while (pos < text.size() && gap <= kMaxGapBeforeName) {
    std::size_t next = pos;
    const char32_t c = uni::decode_next(text, next);
    if (!uni::is_white_space(c)) break;
    pos = next;
    ++gap;
  }
  if (gap == 0 || gap > kMaxGapBeforeName || pos >= text.size()) return false;
  if (!uni::is_uppercase(uni::decode_next(text, pos))) return false;
  return pos < text.size() && uni::is_lowercase(uni::decode_next(text, pos));
}

// Every whole-token occurrence of `key` replaced, left to right.
template <class Reading>
std::string replace_token(std::string_view text, std::string_view key, Reading reading) {
  std::string out;
  std::size_t copied = 0;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(key, from);
    if (at == std::string_view::npos) break;
    const std::size_t end = at + key.size();
    if (uni::is_word_char(core::neighbours::char_before(text, at, core::neighbours::Gap::kNone)) ||
        uni::is_word_char(core::neighbours::char_after(text, end, core::neighbours::Gap::kNone))) {
      // The key's first byte starts a character; the next search starts
      // one byte on, which no key can match inside a character.
      from = at + 1;
      continue;
    }
    out.append(text, copied, at - copied);
    out += reading(end);
    copied = end;
    from = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

// "ĐC" is an address only where a colon and a number follow it ("ĐC: 12
// Lê Lợi", "ĐC: Số 2 ..."); elsewhere it may be anything else and is left
// to be spelled.
constexpr std::string_view kAddressCapitals = "ĐC";
constexpr std::string_view kAddress = "địa chỉ";

// The word that may stand before the number of an address.
constexpr std::string_view kNumberWords[] = {"số"};

// Whether `text` from `pos` holds blanks, a colon, blanks and a number,
// "số" (in any case) and blanks allowed before it.
bool colon_and_number_follow(std::string_view text, std::size_t pos) {
  pos = util::skip_blanks(text, pos);
  if (pos >= text.size() || text[pos] != ':') return false;
  pos = util::skip_blanks(text, pos + 1);
  if (core::neighbours::after_is(text, pos, kNumberWords)) {
    pos = util::skip_blanks(text, pos + core::neighbours::word_after(text, pos).size());
  }
  return pos < text.size() && util::is_ascii_digit(text[pos]);
}

}  // namespace

std::string expand_abbreviations(std::string_view text) {
  const auto& table = resources::ABBRS();
  std::string current(text);
  if (current.find(kAddressCapitals) != std::string::npos) {
    const std::string_view view = current;
    current = replace_token(view, kAddressCapitals, [&](std::size_t end) {
      return colon_and_number_follow(view, end) ? kAddress : kAddressCapitals;
    });
  }
  for (const AbbrevKey& key : kAbbrevOrder) {
    if (current.find(key.written) == std::string::npos) continue;
    const std::string_view value = table.get(key.table_key).value_or(key.written);
    const std::string_view view = current;
    current = replace_token(view, key.written, [&](std::size_t end) {
      return key.table_key == kAddressKey && name_follows(view, end) ? kComrade : value;
    });
  }
  return current;
}

}  // namespace lang::vi::abbreviations
