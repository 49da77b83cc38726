#pragma once
// A dash between two ends of one kind is a range read with "sampai": rooms,
// seats and stands named by a prefix and a number ("ruang C.301–C.305",
// "A12-A15", "KM 12–KM 18"), a year with its era and another ("200
// SM–100 M"), an ordinal and a bare number ("abad ke-13–14"), a signed
// temperature and another ("-5–3°C"). The dash is neither a minus nor a
// joint of a code.
#include <string>

namespace lang::id::normalizer {

void stage_like_ranges(std::string& text);

}  // namespace lang::id::normalizer
