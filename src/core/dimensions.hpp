#pragma once
// The times sign of sizes and doses. A letter "x" between two counts is
// multiplication ("hộp 10 vỉ x 10 viên", "10 เม็ด x 10 แผง"), and between
// the letters that name the sides of a box it joins their names
// ("(D x R x C)" is length times width times height). Read aloud as the
// letter, both lose their meaning. Every language reads them the same way
// through its own record.
#include <span>
#include <string>
#include <string_view>

#include "core/electrical.hpp"

namespace core {

// One letter (or word) that names a side of a box, and its word.
struct DimensionLetter {
  // A single letter matches in its own case only ("D", not "d"); a longer
  // key is a lower-case word and matches in any case ("Dài", "DÀI").
  std::string_view key;
  std::string_view word;
};

// What one language needs to read its sizes and doses.
struct DimensionWords {
  std::span<const DimensionLetter> letters;
  std::string_view times;  // the multiplication word
};

namespace dimensions {

// Reads every chain of two or more side letters joined by "x", "X" or "×"
// ("D x R x C", "กxลxส", "P x L x T"): each letter becomes its word and
// each sign the times word. A chain stands alone: no letter or digit is
// glued to its ends. A letter x spaced on one side only is no sign: "L XL"
// is two sizes. Every other character, invalid UTF-8 included, is
// copied as it is. Linear in the length of `text`.
std::string read_letter_chains(std::string_view text, const DimensionWords& words);

// Reads the sign between a count and a number as the times word: "x", "X"
// or "×" with white space on both sides (the "×" also glued), a number
// right after it, and before it a number, alone or followed by at most two
// short words of letters (its noun, a unit, "lần/ngày", a "%"). The count is looked for
// in a bounded window before the sign, so the scan stays linear.
std::string read_counted_times(std::string_view text, std::string_view times);

// The side letters, the electrical ratings, then the times sign between
// counts: the readers of a product sheet, in the order a language that has
// no earlier use for them runs them.
std::string read_product_sheet(std::string_view text, const DimensionWords& words, const ElectricWords& electric);

}  // namespace dimensions
}  // namespace core
