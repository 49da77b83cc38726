#pragma once
// A capital letter after a number that is a unit only where its sentence
// says so: "T" is the tonne of a vehicle or a load ("xe tải 3.5T", "cầu
// tải trọng 10 T"); anywhere else it is a letter, or a model's or a
// code's ("Redmi 10T"). "HL" is the nautical mile of a sea notice ("tầm
// hiệu lực 3,0 HL"), a hectolitre elsewhere; "min" in small letters is a
// minute in any sentence.
//
// Pure function, safe on any thread and on invalid UTF-8.
#include <string>
#include <string_view>

namespace lang::vi::units {

// "3.5T" -> "3.5 tấn", "10 T" -> "10 tấn" in a sentence that holds a word
// of a vehicle or a load, "12 HL" -> "12 hải lý" in one of the sea; the
// number is left for the number readers.
std::string read_letter_units(std::string_view text);

}  // namespace lang::vi::units
