#pragma once
// A range of rooms, seats or stands named by one letter and a number
// ("ruang C.301–C.305", "A12-A15") is read with "sampai", each end a room:
// the dash is neither a minus nor a joint of a code.
#include <string>

namespace lang::id::normalizer {

void stage_room_ranges(std::string& text);

}  // namespace lang::id::normalizer
