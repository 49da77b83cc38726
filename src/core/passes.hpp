#pragma once
// A normalizer as ordered tables of named passes, and the one driver that
// walks them. The Thai and Indonesian normalizers are each one record of
// this shape:
//
//   normalize(t) = drop_unreadable(after_formula_numbers(formula_numbers(
//                  before_formula_numbers(t))))
//
// The readers before the formula reader take the digits that are theirs
// (dates, clock times, money, codes...); the formula reader reads what is
// left of the formulas; the passes after it read plain numbers, letters and
// symbols; the last table removes what no pass read, settles spaces and
// punctuation runs and trims. The coverage audit (core/audit.hpp) looks
// between these parts of the same record.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "util/regex.hpp"

namespace core::passes {

// One pass over the whole text, which it rewrites where it stands. A pass
// that builds a new text drops the old one as soon as the new one is built,
// so that no more than two texts are alive at any time.
using Pass = void (*)(std::string& text);

// A row of a table of passes. A table runs in row order, and the comments
// on its rows say what that order defends.
struct Step {
  std::string_view name;
  Pass run;
};

// A reader that builds a new text from the one it reads, as a pass.
template <std::string (*F)(std::string_view)>
void rebuilt(std::string& text) {
  text = F(text);
}

// A reader that takes the text over and gives back the one it builds, as a
// pass.
template <std::string (*F)(std::string)>
void taken(std::string& text) {
  text = F(std::move(text));
}

// A pass run only where a cheap test says it could change the text: a test
// that is true whenever the pass would change something, so that skipping
// it on false gives the same text.
template <bool (*MayChange)(std::string_view), Pass F>
void when(std::string& text) {
  if (MayChange(text)) F(text);
}

// What the coverage audit asks of a language besides its passes.
struct AuditRules {
  // Characters whose removal as unreadable loses nothing spoken (quotes,
  // brackets, invisible spaces): never reported.
  std::u32string_view silent_marks;
  // The digits a dash left by the formula reader is reported beside.
  bool (*is_digit)(char32_t);
  // The first prime or quotation mark after a digit that the unit readers
  // leave unread, if any.
  std::optional<char32_t> (*unhandled_prime)(std::string_view text);
  // How the first passes rewrite one character before any reading
  // (compatibility forms, accents): a character is judged as what it
  // becomes. Null where they keep every character.
  std::string (*fold)(std::string_view text);
};

// One language's normalizer.
struct Normalizer {
  std::span<const Step> before_formula_numbers;
  Pass formula_numbers;
  std::span<const Step> after_formula_numbers;
  std::span<const Step> drop_unreadable;
  // What drop_unreadable turns into spaces, one character a match.
  const util::Regex& (*unreadable)();
  AuditRules audit;
};

// The parts of `normalizer`, each rewriting the text where it stands, and
// the whole: any thread, any bytes (invalid UTF-8 included).
void before_formula_numbers(const Normalizer& normalizer, std::string& text);
void after_formula_numbers(const Normalizer& normalizer, std::string& text);
void drop_unreadable(const Normalizer& normalizer, std::string& text);
std::string normalize(const Normalizer& normalizer, std::string_view input);

}  // namespace core::passes
