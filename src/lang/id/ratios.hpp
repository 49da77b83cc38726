#pragma once
// Two numbers joined by a colon that are no clock time: a running pace
// ("6:30/km" is "enam tiga puluh per kilometer", minutes and seconds), a
// ratio after a word of ratios ("BBM 1:12", "skala 1 : 50.000" are "1
// banding 12", "1 banding 50.000"), a division in a calculation ("Hitung
// 45 : 9" is "45 dibagi 9"), and the time of a race.
#include <string>

namespace lang::id::normalizer {

void stage_paces_and_ratios(std::string& text);

// "12 : 4 = ?" asks: "berapa" is said where the result is left blank.
void stage_unknown_results(std::string& text);

// A race or lap time with its fraction of a second ("41:23,456",
// "1:32.105"), in a sentence about a race, is minutes, seconds and the
// fraction said digit by digit: "empat puluh satu menit dua puluh tiga koma
// empat lima enam detik".
void stage_race_times(std::string& text);

// The colon after the number of an exercise or a chapter ("Soal 3 : 15 :
// 3") is a pause.
void stage_item_labels(std::string& text);

}  // namespace lang::id::normalizer
