#pragma once
// A unit written short after the word "per" with no number before it
// ("Rp25.000 per kg", "Ongkos kirim per kg berikutnya") is said whole, as
// it is after a number.
#include <string>

namespace lang::id::normalizer {

void stage_units_after_per(std::string& text);

}  // namespace lang::id::normalizer
