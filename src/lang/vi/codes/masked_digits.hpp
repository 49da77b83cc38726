#pragma once
// Numbers with some digits hidden behind "x", "X" or "*": "0987xxx456",
// "09xx.xxx.123", "0912 xxx 345", "19xx". They are codes, read one
// character at a time; read as numbers, an "x" between digits would be
// taken for a product and the digits after it for a quantity.
//
// A pure function, safe on any thread and on invalid UTF-8; it cannot fail.
#include <string>
#include <string_view>

namespace lang::vi::codes {

// Reads each masked number: groups of ASCII digits and mask characters
// ("x", "X", "*") glued together, joined by "." or "-", or by one space or
// tab, standing as a whole (no word character glued to either end, nor
// "*", "." or "-" before it). It must hold a digit and two mask characters in a row; a number
// with "*" masks must hold six characters or more (not "2**3"), and one
// whose groups are joined by spaces seven or more (not "XX 2024"). Each
// digit reads as its digit word, each "x" or "X" as the letter's name and
// each "*" as "sao", one word apart; a "." between groups is silent and a
// "-" or a space reads as a pause (", "), as in a telephone number. The
// reading has a space at each end.
std::string read_masked_digits(std::string_view text);

// A card's mask read as its last digits alone, one by one: the stars and
// the dots that hide the others go unsaid ("****1234", "**** **** 1234",
// "•••• 5678"). Four masks or more before three to six digits; a mask
// between digits ("0912***456") and a mask of "x" ("xxxx5678") are left to
// read_masked_digits. The reading has a space at each end.
std::string read_card_masks(std::string_view text);

}  // namespace lang::vi::codes
