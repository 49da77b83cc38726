#pragma once
// Numbers of sports results whose reading the sentence decides: a points
// total written "22đ" in a league table is «điểm», not money, and a race
// time "1:00.78" is minutes, seconds and hundredths, not a clock time.
//
// Pure functions of their argument; any thread; any UTF-8.
#include <string>
#include <string_view>

namespace lang::vi::sport_results {

// "22đ", "19 đ" of at most three digits in a sentence of a league table or
// a ranking ("bảng xếp hạng", "BXH", "điểm", numbered ranks "1. ... 2.")
// read as «22 điểm»; an amount elsewhere stays money.
std::string read_standings_points(std::string_view text);

// "1:00.78" read «một phút không giây bảy mươi tám», and after a result's
// word ("thời gian", "thành tích", "kỷ lục") "58.42" «năm mươi tám giây bốn
// mươi hai», in a sentence of a race (swimming, running, a race's words).
std::string read_race_times(std::string_view text);

}  // namespace lang::vi::sport_results
