#pragma once
// Numbers of vehicle listings, camera specs and electricity bills that a
// dotted or slashed form would read wrong.
#include <string>

namespace lang::id::normalizer {

// The engine size of a car or a motorbike ("Avanza 1.3 G MT", "Pick Up 1.5
// tahun 2016", "2.4 V diesel") in a sentence about a vehicle is a decimal,
// "satu koma tiga"; the trim letters after it stay letters, never a gram
// or a volt.
void stage_engine_sizes(std::string& text);

// The aperture of a lens ("f/1.8", "F/2.2"; "f/2" beside a camera word) is
// "f" and the number, "f satu koma delapan": no slash is said.
void stage_apertures(std::string& text);

// The tariff class of an electricity connection before its power ("R1/900
// VA", "R-1/TR 1.300 VA", "B2/5.500 VA"): the class, then the power; no
// slash is said.
void stage_tariff_classes(std::string& text);

}  // namespace lang::id::normalizer
