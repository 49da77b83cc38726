#include "lang/vi/codes/code_numbers.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/neighbours.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/counters.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::codes {
namespace {

namespace uc = util::unicode;

// How many words may stand between a code word and its code.
constexpr int kWordsBetween = 5;
constexpr std::size_t kShortestCode = 4;
constexpr std::size_t kLongestCode = 12;

// Marks that may open a word before the digits: "mã (482915)".
constexpr std::string_view kOpeners = "(\"'[";
// Marks that join one digit group to the next: "1.250", "12-34", "12/34".
constexpr std::string_view kJoiners = ".,-/:";
// Signs of money or a share right after the digits.
constexpr std::u32string_view kAmountSigns = U"%$€£¥₫";

// The words before a number that make it a year.
constexpr std::string_view kYearWords[] = {"năm"};

struct Code {
  std::size_t start;
  std::size_t end;
};

// Whether the digits [start, end) stand alone as a code: nothing glued
// after them, and no amount after them.
bool stands_alone(std::string_view text, std::size_t end) {
  if (end < text.size()) {
    std::size_t next = end;
    const char32_t c = uc::decode_next(text, next);
    if (uc::is_word_char(c)) return false;
    if (kJoiners.find(text[end]) != std::string_view::npos && next < text.size() && util::is_ascii_digit(text[next])) {
      return false;
    }
  }
  const std::size_t after = uc::skip_horizontal_space(text, end);
  if (after < text.size()) {
    std::size_t next = after;
    if (kAmountSigns.find(uc::decode_next(text, next)) != std::u32string_view::npos) return false;
  }
  return !unit_or_counter_follows(text.substr(end));
}

// Whether the word before the piece at `start` makes its number a year.
bool after_year_word(std::string_view text, std::size_t start) {
  namespace nb = core::neighbours;
  return nb::before_is(text, start, kYearWords, {.word = nb::Word::kToken, .gap = nb::Gap::kLineSpace});
}

// The code that the code word ending at `pos` announces, if any.
std::optional<Code> code_after(std::string_view text, std::size_t pos) {
  for (int words = 0; words <= kWordsBetween; ++words) {
    const std::size_t start = uc::skip_horizontal_space(text, pos);
    if (start == pos && words > 0) return std::nullopt;
    // The end of the piece, at white space.
    const std::size_t end = run_end(text, start, [](char32_t c) { return !uc::is_white_space(c); });
    if (end == start) return std::nullopt;
    std::size_t digits = start;
    while (digits < end && kOpeners.find(text[digits]) != std::string_view::npos) ++digits;
    if (digits < end && util::is_ascii_digit(text[digits])) {
      std::size_t stop = digits;
      while (stop < text.size() && util::is_ascii_digit(text[stop])) ++stop;
      const std::size_t length = stop - digits;
      if (length < kShortestCode || length > kLongestCode || after_year_word(text, start) ||
          !stands_alone(text, stop)) {
        return std::nullopt;
      }
      return Code{digits, stop};
    }
    const std::string_view piece = text.substr(start, end - start);
    // Another number between them, or the end of the clause: a code word
    // does not reach past it.
    for (const char c : piece) {
      if (util::is_ascii_digit(c)) return std::nullopt;
    }
    if (core::neighbours::is_clause_mark(piece.back())) return std::nullopt;
    pos = end;
  }
  return std::nullopt;
}

}  // namespace

const util::Regex& kCodeWord() {
  static const util::Forever<util::Regex> re(R"((?i:\b(?:mã|otp)\b)|\bPIN\b)");
  return re;
}

std::string read_code_numbers(std::string_view text) {
  if (!has_ascii_digit_run(text, kShortestCode)) return std::string(text);
  std::vector<Code> codes;
  kCodeWord().for_each(text, [&](const util::Match& m) {
    if (!codes.empty() && m.start() < codes.back().end) return;
    if (const std::optional<Code> code = code_after(text, m.end())) codes.push_back(*code);
  });
  if (codes.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8 * (codes.size() + 1));
  std::size_t copied = 0;
  for (const Code& code : codes) {
    if (code.start < copied) continue;
    out.append(text, copied, code.start - copied);
    out += ' ';
    out += num2vi::n2w_single(text.substr(code.start, code.end - code.start));
    out += ' ';
    copied = code.end;
  }
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi::codes
