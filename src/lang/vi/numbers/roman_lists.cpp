#include "lang/vi/numbers/roman_lists.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/roman.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/numbers/roman_numerals.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::roman {
namespace {

namespace uni = util::unicode;

// The words that join two items of a list, each followed by white space.
constexpr std::string_view kJoinerWords[] = {"và", "hoặc", "đến", "tới"};

struct Item {
  std::size_t start, end;
  std::int32_t value;
  bool after_dash = false;  // a dash joins it to the item before
};

// The numeral that starts at `pos` as a whole word, if one does. A word
// that an apostrophe follows is a contraction's I, not a numeral.
std::optional<Item> numeral_at(std::string_view text, std::size_t pos) {
  if (pos >= text.size() || !core::roman::is_numeral_letter(text[pos])) return std::nullopt;
  if (pos > 0) {
    std::size_t before = pos;
    if (uni::is_word_char(uni::decode_prev(text, before))) return std::nullopt;
  }
  std::size_t end = pos;
  while (end < text.size() && core::roman::is_numeral_letter(text[end])) ++end;
  if (end < text.size()) {
    std::size_t next = end;
    const char32_t c = uni::decode_next(text, next);
    if (uni::is_word_char(c) || c == U'\'' || c == U'\u2019') return std::nullopt;
  }
  const std::int32_t value = core::roman::standard_value(text.substr(pos, end - pos));
  if (value == 0) return std::nullopt;
  return Item{pos, end, value};
}

// Where the joiner at `pos` (after the spaces that follow an item) ends,
// and whether it is a dash; npos when no joiner stands there.
std::size_t joiner_end(std::string_view text, std::size_t pos, bool& dash) {
  dash = false;
  if (pos >= text.size()) return std::string_view::npos;
  std::size_t next = pos;
  const char32_t c = uni::decode_next(text, next);
  if (c == U',' || c == U'&') return next;
  if (util::is_dash(c)) {
    dash = true;
    return next;
  }
  for (const std::string_view word : kJoinerWords) {
    const std::size_t end = pos + word.size();
    if (text.substr(pos, word.size()) == word && end < text.size() && uni::skip_horizontal_space(text, end) > end) {
      return end;
    }
  }
  return std::string_view::npos;
}

// The items of the run that starts with `first`.
void collect_run(std::string_view text, const Item& first, std::vector<Item>& items) {
  items.assign(1, first);
  while (true) {
    bool dash = false;
    const std::size_t after = joiner_end(text, uni::skip_horizontal_space(text, items.back().end), dash);
    if (after == std::string_view::npos) return;
    std::optional<Item> next = numeral_at(text, uni::skip_horizontal_space(text, after));
    if (!next) return;
    next->after_dash = dash;
    items.push_back(*next);
  }
}

// The numeral that ends at `end` as a whole word, if one does.
std::optional<Item> numeral_before(std::string_view text, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && core::roman::is_numeral_letter(text[start - 1])) --start;
  if (start == end) return std::nullopt;
  std::optional<Item> item = numeral_at(text, start);
  if (!item || item->end != end) return std::nullopt;
  return item;
}

// Where the joiner that ends at `end` (after the spaces before an item)
// starts; npos when none ends there.
std::size_t joiner_start(std::string_view text, std::size_t end) {
  if (end == 0) return std::string_view::npos;
  std::size_t before = end;
  const char32_t c = uni::decode_prev(text, before);
  if (c == U',' || c == U'&' || util::is_dash(c)) return before;
  for (const std::string_view word : kJoinerWords) {
    if (end < word.size() || text.substr(end - word.size(), word.size()) != word) continue;
    const std::size_t start = end - word.size();
    if (start > 0 && uni::skip_horizontal_space_back(text, start) < start) return start;
  }
  return std::string_view::npos;
}

// How many items back a dash looks for the start of its run: far more
// than any list holds, and a bound on the work one dash costs.
constexpr int kMostItemsBack = 16;

}  // namespace

bool dash_joins_roman_run(std::string_view text, std::size_t start, std::size_t end) {
  if (!numeral_at(text, uni::skip_horizontal_space(text, end))) return false;
  std::optional<Item> first = numeral_before(text, uni::skip_horizontal_space_back(text, start));
  if (!first) return false;
  for (int i = 0; i < kMostItemsBack; ++i) {
    const std::size_t joiner = joiner_start(text, uni::skip_horizontal_space_back(text, first->start));
    if (joiner == std::string_view::npos) break;
    const std::optional<Item> previous = numeral_before(text, uni::skip_horizontal_space_back(text, joiner));
    if (!previous) break;
    first = previous;
  }
  return has_roman_context(text.substr(0, first->start));
}

std::string expand_roman_lists(std::string_view text) {
  std::string out;
  std::size_t copied = 0;
  std::vector<Item> items;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const std::optional<Item> first = numeral_at(text, pos);
    if (!first) continue;
    collect_run(text, *first, items);
    // The next run starts after this one's last item.
    pos = items.back().end - 1;
    if (items.size() < 2 || !has_roman_context(text.substr(0, first->start))) continue;
    out.append(text, copied, first->start - copied);
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (items[i].after_dash) {
        out += " đến ";
      } else if (i > 0) {
        out.append(text, items[i - 1].end, items[i].start - items[i - 1].end);
      }
      out += num2vi::n2w(std::to_string(items[i].value));
    }
    copied = items.back().end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi::roman
