#include "lang/vi/money/gold_purity.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

namespace uc = util::unicode;

constexpr std::string_view kGold[] = {"vàng"};
// How many words may stand between «vàng» and the nines («vàng nhẫn trơn
// 9999»).
constexpr std::size_t kWordsBetween = 3;

// The end of a purity that starts at `start`: three or four nines, one dot
// between two of them at most; npos for anything else.
size_t purity_end(std::string_view text, size_t start, size_t& nines) {
  nines = 0;
  size_t pos = start;
  bool dot = false;
  while (pos < text.size()) {
    if (text[pos] == '9') {
      ++nines;
    } else if (text[pos] == '.' && !dot && nines >= 2 && pos + 1 < text.size() && text[pos + 1] == '9') {
      dot = true;
    } else {
      break;
    }
    ++pos;
  }
  if (nines < 3 || nines > 4) return std::string_view::npos;
  if (pos < text.size()) {
    size_t next = pos;
    const char32_t c = uc::decode_next(text, next);
    const bool decimal = (c == U'.' || c == U',') && next < text.size() && util::is_ascii_digit(text[next]);
    if (uc::is_word_char(c) || c == U'%' || decimal) return std::string_view::npos;
  }
  return pos;
}

// Whether «vàng» stands within kWordsBetween words before `start`, with
// only words between.
bool after_gold(std::string_view text, size_t start) {
  return core::neighbours::among_words_before(text, start, kGold, kWordsBetween + 1);
}

}  // namespace

std::string read_gold_purity(std::string_view text) {
  if (text.find("999") == std::string_view::npos && text.find("9.99") == std::string_view::npos &&
      text.find("99.9") == std::string_view::npos)
    return std::string(text);
  std::string out;
  size_t copied = 0;
  for (size_t pos = text.find('9'); pos != std::string_view::npos; pos = text.find('9', pos + 1)) {
    if (pos > 0 && (util::is_ascii_digit(text[pos - 1]) || text[pos - 1] == '.' || text[pos - 1] == ',')) continue;
    size_t nines = 0;
    const size_t end = purity_end(text, pos, nines);
    if (end == std::string_view::npos || !after_gold(text, pos)) continue;
    out.append(text, copied, pos - copied);
    out += nines == 4 ? "bốn số chín" : "ba số chín";
    copied = end;
    pos = end - 1;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi
