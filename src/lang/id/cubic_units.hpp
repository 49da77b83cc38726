#pragma once
// A unit of length with the cube sign ("20 m³", "Rp5.500/m³", "cm³") is a
// volume, said with "kubik" ("meter kubik") wherever it stands; the sign is
// otherwise a power, read by the formula reader.
#include <string>

namespace lang::id::normalizer {

void stage_cubic_units(std::string& text);

}  // namespace lang::id::normalizer
