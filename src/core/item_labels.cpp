/*
 * Turns the colon after an item's number into a comma when an item word stands before that number.
 * Each colon looks back over a gap, up to four digits (with dot-joined parts such as "10.2"),
 * another gap and the item word. A colon with a digit right after it, or one ending a longer
 * number such as "1,2:", is left alone.
 */
#include "core/item_labels.hpp"

#include <cstddef>

#include "core/neighbours.hpp"
#include "util/cancel.hpp"
#include "util/chars.hpp"

namespace core::item_labels {
namespace {

// The most digits an item's number has.
constexpr size_t kLongestNumber = 4;

bool number_mark(char c) { return c == '.' || c == ',' || c == ':'; }

}  // namespace

void read_in_place(std::string& text, const ItemLabelWords& words) {
  size_t step = 0;
  for (size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', colon + 1)) {
    util::cancellation_point(++step);
    if (colon + 1 < text.size() && util::is_ascii_digit(text[colon + 1])) continue;
    const size_t end = neighbours::skip_gap_back(text, colon, {.gap = neighbours::Gap::kLineSpace});
    size_t start = util::skip_digits_back(text, end);
    // No digits, or more than four ("12345:"), is no item number.
    if (start == end || end - start > kLongestNumber) continue;
    // A part of an item numbered by dots ("ข้อ 10.2:").
    while (start >= 2 && text[start - 1] == '.' && util::is_ascii_digit(text[start - 2])) {
      const size_t part = util::skip_digits_back(text, start - 1);
      // A dotted part longer than four digits stops the widening, so `start` stays at the part
      // after it.
      if (start - 1 - part > kLongestNumber) break;
      start = part;
    }
    // The last part of a longer number ("1,2:", "3:45:").
    if (start >= 2 && number_mark(text[start - 1]) && util::is_ascii_digit(text[start - 2])) continue;
    const size_t word_end = neighbours::skip_gap_back(text, start, {.gap = neighbours::Gap::kLineSpace});
    if (!neighbours::cue_before(text, word_end, words.item_words, words.glued)) continue;
    // The one-byte swap keeps the text's length, so the next search from `colon + 1` stays in
    // step.
    text[colon] = ',';
  }
}

}  // namespace core::item_labels
