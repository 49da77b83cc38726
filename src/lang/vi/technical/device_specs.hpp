#pragma once
// The numbers of a device's spec sheet read as buyers say them: a camera's
// aperture "f/1.7", whose slash is no division and whose dot is the decimal
// mark; a graphics card's model number "RTX 4060", said in pieces; and a kind of
// memory "LPDDR5X", whose "X" is a letter.
//
// Pure functions of their argument; any thread; any UTF-8.
#include <string>
#include <string_view>

namespace lang::vi::device_specs {

// "f/1.7" read «f một chấm bảy», "f/2.0" «f hai chấm không», "f/11"
// «f mười một»: a lone "f" (either case) right before the slash.
std::string read_apertures(std::string_view text);

// A kind of memory, "DDR5", "LPDDR5X", "GDDR6X": its letters, the
// generation's number, and a final "X" as a letter, never a times sign
// («l p d d r năm x»).
std::string read_memory_kinds(std::string_view text);

// A graphics card's model of four digits after "RTX" or "RX": its
// series and tier digit by digit, its last two as a number ("RTX 4060" is
// «RTX bốn không sáu mươi», "RX 6650" «RX sáu sáu năm mươi»). A model
// ending in "00" ("RX 7900") is left to the number reader, and so is an
// older "GTX 1060", as often said as its whole number.
std::string read_gpu_models(std::string_view text);

}  // namespace lang::vi::device_specs
