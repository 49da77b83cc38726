#include "core/slash_values.hpp"

#include <optional>
#include <utility>
#include <vector>

#include "core/neighbours.hpp"
#include "core/slash_scan.hpp"
#include "util/cancel.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::slashes {
namespace {

namespace uc = util::unicode;

// Memory sizes have at most four digits ("1024/2048MB"); a longer number
// is something else.
constexpr size_t kMemoryDigits = 4;
// The units a memory size is written in, lower case.
constexpr std::string_view kMemoryUnits[] = {"gb", "tb", "mb"};
// The decimals of a quoted price, and so the most digits of its ask.
constexpr size_t kQuoteDecimalsMin = 2;
constexpr size_t kQuoteDecimalsMax = 4;

using namespace scan;  // the byte scans every slash reader shares

size_t digit_run_start(std::string_view text, size_t end) noexcept {
  while (end > 0 && util::is_ascii_digit(text[end - 1])) --end;
  return end;
}

// The length of the memory unit at `pos`, or 0.
size_t memory_unit_at(std::string_view text, size_t pos) noexcept {
  for (const std::string_view unit : kMemoryUnits) {
    if (pos + unit.size() > text.size()) continue;
    bool same = true;
    for (size_t i = 0; i < unit.size() && same; ++i) same = util::ascii_lower(text[pos + i]) == unit[i];
    if (same && (pos + unit.size() == text.size() || !util::is_ascii_letter(text[pos + unit.size()]))) return unit.size();
  }
  return 0;
}

// Whether a letter or mark ends at `end` (a word's last character), or a
// letter starts at `pos`.
bool letter_before(std::string_view text, size_t end) {
  return end > 0 && uc::is_letter_or_mark(uc::decode_prev(text, end));
}
bool letter_at(std::string_view text, size_t pos) {
  return pos < text.size() && uc::is_alphabetic(uc::decode_next(text, pos));
}

// The start of the word without white space that ends at `end`, and the end
// of the one that starts at `pos`.
constexpr neighbours::Look kTouchingToken = {.word = neighbours::Word::kToken, .gap = neighbours::Gap::kNone};
size_t word_start(std::string_view text, size_t end) {
  return static_cast<size_t>(neighbours::word_before(text, end, kTouchingToken).data() - text.data());
}
size_t word_end(std::string_view text, size_t pos) {
  const std::string_view word = neighbours::word_after(text, pos, kTouchingToken);
  return static_cast<size_t>(word.data() - text.data()) + word.size();
}

// A label: a word that starts and ends with a letter and holds no digit or
// slash ("Multi-Core", "แพ้").
bool is_label(std::string_view text, size_t start, size_t end) {
  if (start >= end || !letter_at(text, start) || !letter_before(text, end)) return false;
  for (size_t i = start; i < end; ++i)
    if (util::is_ascii_digit(text[i]) || text[i] == '/') return false;
  return true;
}

void append_word(std::string& out, std::string_view word) {
  out += ' ';
  out += word;
  out += ' ';
}

// A joint that is a word stands between spaces; a mark of a pause (", ")
// stands against the number before it, as a list's pause does.
void append_joint(std::string& out, std::string_view joint) {
  if (letter_at(joint, 0)) {
    append_word(out, joint);
    return;
  }
  out += joint;
  if (joint.empty() || !util::is_blank(joint.back())) out += ' ';
}

// One pass over the slashes of `text`: `read(slash, copied, out)` appends
// to `out` the text up to the span it replaces and its reading, and
// returns where the span ends; 0 for a slash it leaves.
template <class Read>
std::string walk(std::string_view text, Read read) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  std::string out;
  size_t copied = 0;
  size_t step = 0;
  for (size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', slash + 1)) {
    util::cancellation_point(++step);
    if (slash < copied) continue;
    const size_t end = read(slash, copied, out);
    if (end != 0) copied = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace

std::string read_memory_options(std::string_view text, const SlashWords& words) {
  if (words.memory_pair.empty() || words.n2w == nullptr) return std::string(text);
  // The end of the last chain scanned: a slash inside it starts no chain of
  // its own (its first number is not free), so a long chain is walked once.
  size_t chain_end = 0;
  return walk(text, [&](size_t slash, size_t copied, std::string& out) -> size_t {
    if (slash < chain_end) return 0;
    const size_t first_end = util::skip_blanks_back(text, slash);
    const size_t first = digit_run_start(text, first_end);
    if (first == first_end || first < copied || first_end - first > kMemoryDigits || !free_before(text, first))
      return 0;
    // The numbers of the chain, the slash of each after the first.
    std::vector<std::pair<size_t, size_t>> numbers{{first, first_end}};
    size_t at = slash;
    while (at < text.size() && text[at] == '/') {
      const size_t start = util::skip_blanks(text, at + 1);
      const size_t end = util::skip_digits(text, start);
      if (end == start || end - start > kMemoryDigits) return 0;
      numbers.emplace_back(start, end);
      at = util::skip_blanks(text, end);
    }
    chain_end = at;
    if (at - numbers.back().second > 1 || memory_unit_at(text, at) == 0) return 0;
    const std::string_view joint =
        numbers.size() > 2 && !words.memory_options.empty() ? words.memory_options : words.memory_pair;
    out.append(text, copied, first - copied);
    for (size_t i = 0; i + 1 < numbers.size(); ++i) {
      out += ' ';
      out += words.n2w(text.substr(numbers[i].first, numbers[i].second - numbers[i].first));
      append_joint(out, joint);
    }
    return numbers.back().first;
  });
}

std::string read_bid_asks(std::string_view text, const SlashWords& words) {
  if (words.quote_to.empty() || words.decimal == nullptr || words.digits == nullptr) return std::string(text);
  std::optional<bool> quoted;  // asked once, at the first quote-shaped slash
  return walk(text, [&](size_t slash, size_t copied, std::string& out) -> size_t {
    const size_t decimals = digit_run_start(text, slash);
    const size_t places = slash - decimals;
    if (places < kQuoteDecimalsMin || places > kQuoteDecimalsMax || decimals == 0 || text[decimals - 1] != '.')
      return 0;
    const size_t whole = digit_run_start(text, decimals - 1);
    if (whole == decimals - 1 || whole < copied || !free_before(text, whole)) return 0;
    const size_t ask_end = util::skip_digits(text, slash + 1);
    const size_t ask = ask_end - (slash + 1);
    if (ask == 0 || ask > places) return 0;
    if (ask_end < text.size() && (util::is_ascii_letter(text[ask_end]) || text[ask_end] == '/' ||
                                  ((text[ask_end] == '.' || text[ask_end] == ',') && ask_end + 1 < text.size() &&
                                   util::is_ascii_digit(text[ask_end + 1]))))
      return 0;
    if (!quoted) {
      const std::string lower = uc::to_lower(text);
      quoted = false;
      for (const std::string_view w : words.quote_words) quoted = *quoted || lower.find(w) != std::string::npos;
    }
    if (!*quoted) return 0;
    out.append(text, copied, whole - copied);
    out += ' ';
    out += words.decimal(text.substr(whole, slash - whole));
    append_word(out, words.quote_to);
    out += words.digits(text.substr(slash + 1, ask));
    out += ' ';
    return ask_end;
  });
}

std::string read_label_breaks(std::string_view text, const SlashWords& words) {
  return walk(text, [&](size_t slash, size_t copied, std::string& out) -> size_t {
    if (slash == 0 || slash + 1 >= text.size() || !util::is_blank(text[slash - 1]) || !util::is_blank(text[slash + 1])) return 0;
    // Left: a label, blanks, a number.
    const size_t number_end = util::skip_blanks_back(text, slash);
    const size_t number_start = word_start(text, number_end);
    if (number_start < copied || number_start == number_end || !util::is_ascii_digit(text[number_start]) ||
        !util::is_ascii_digit(text[number_end - 1]))
      return 0;
    for (size_t i = number_start; i < number_end; ++i)
      if (!util::is_ascii_digit(text[i]) && text[i] != ',' && text[i] != '.') return 0;
    const size_t label_end = util::skip_blanks_back(text, number_start);
    if (label_end == number_start || !is_label(text, word_start(text, label_end), label_end)) return 0;
    // Right: a label, blanks, a digit.
    const size_t right = util::skip_blanks(text, slash + 1);
    const size_t right_end = word_end(text, right);
    if (!is_label(text, right, right_end)) return 0;
    const size_t next = util::skip_blanks(text, right_end);
    if (next == right_end || next >= text.size() || !util::is_ascii_digit(text[next])) return 0;
    out.append(text, copied, number_end - copied);
    out += ' ';
    for (const char c : words.field_break)
      if (!util::is_blank(c)) out += c;
    out += ' ';
    return right;
  });
}

}  // namespace core::slashes
