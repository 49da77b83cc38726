#pragma once
// Ratings of electrical goods. "A" after a number is the ampere where the
// text speaks of a current (a current word or a voltage or power figure
// nearby), and "~" right after a voltage is the mark of alternating
// current, never "about". Every language reads them the same way through
// its own record.
#include <span>
#include <string>
#include <string_view>

namespace core {

struct ElectricWords {
  std::string_view ampere;  // the word for "A" after a current
  // Lower-case words that name a current, a fuse or a power rating.
  std::span<const std::string_view> current_words;
  // Whether a current word must stand between non-letters; false for
  // scripts written without spaces between words.
  bool whole_words = true;
  // What stands for the "~" after a voltage: a pause or a word.
  std::string_view alternating;
};

namespace electrical {

// Reads "230V~" (the "~" becomes `alternating`) and "16A", "16 A" near a
// current word or a figure in volts, watts or volt-amperes (the "A"
// becomes the ampere word; the number stays digits for the caller's later
// stages). The cues are looked for in a bounded window around each
// candidate, so the scan stays linear. Every other character is copied.
std::string read(std::string_view text, const ElectricWords& words);

}  // namespace electrical
}  // namespace core
