#pragma once
// Geographic coordinates: a degree value, perhaps its minutes and seconds,
// and the hemisphere after it ("6° LU", "10,5°LS", "6°12'30\" LS",
// "8°34'B"), a blank or two perhaps before the sign ("17.5 °N", as typed
// text writes it), the sign perhaps written as a look-alike ("17.5ºN",
// "17.5˚N"). The hemisphere is said as its words, the marks as the units
// they stand for, and a dash between two coordinates of a kind is a range
// ("95° BT – 141° BT"), never a minus sign.
//
// A coordinate is a degree value with minutes or with a hemisphere after
// it; a bare degree value ("45°", "30°C") is one only where a dash joins it
// to a coordinate ("95°–141° BT"), and is otherwise left to the readers of
// angles and temperatures. A decimal value with a hemisphere of two
// letters or more after it is one without its sign ("3,45 LS"). The other
// coordinate of a pair is the one next
// to it in the same sentence, a few words at most between them
// ("vĩ độ 10°45'N, kinh độ 106°40'E"). Minutes take "'", "′" or "’"; seconds "\"",
// "″", "”" or two of the minute marks. A degree value has at most three
// digits before its decimal mark and minutes and seconds at most two, so a
// dot or a comma in one is its decimal mark.
//
// Every language reads them through a record of its own words, as the score
// reader does with `ScoreWords`. Pure functions; any thread; any bytes
// (invalid UTF-8 is copied as it is). Linear in the text: each degree sign
// and each hemisphere word looks back over its own number only.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"

namespace core {

// One way of writing a hemisphere after a coordinate.
struct HemisphereWord {
  // As written, case and all ("LS", "B"); it must end its word.
  std::string_view written;
  std::string_view reading;
  // A single letter, which after a bare degree value may be a scale or
  // another word ("30° B" of a triangle's angles): there it counts glued to
  // the sign ("21°N"), after a decimal value ("10.76° N") or beside another
  // coordinate with a hemisphere ("21° N, 105° E"). After minutes it always
  // counts.
  bool single_letter = false;
  // The notation the way belongs to ('e' for the compass letters N, S, E,
  // W; any other tag for a language's own). One letter written in two
  // notations (the Vietnamese "N" is "nam", the compass "N" north) reads as
  // the notation of the other coordinate of its pair ("10°45'N 106°40'E");
  // alone, or beside one as ambiguous, as its first row, or in the compass
  // notation after a value with a decimal point ("10.76°N").
  char notation = 0;
  // East or west: a dash between a latitude and a longitude
  // ("15.2°N - 112.5°E") parts the two halves of one place, while one
  // between two of a kind is a range.
  bool longitude = false;
};

// What one language says for a coordinate.
struct CoordinateWords {
  std::span<const HemisphereWord> hemispheres;
  std::string_view degree;
  std::string_view minute;
  std::string_view second;
  // Between the two coordinates of a range.
  std::string_view to;
  // The words of a number, handed its digits with a comma as the decimal
  // mark ("10,5").
  ReadFn number = nullptr;
};

namespace coordinates {

// `text` with every coordinate and range of coordinates read, each reading
// between single spaces. `finish`, where given, turns each reading into
// what is written in its place (a language that keeps finished readings
// apart from its later passes). A text without a coordinate comes back as
// it is.
std::string read(std::string_view text, const CoordinateWords& words,
                 const std::function<std::string(std::string)>& finish = {});

}  // namespace coordinates
}  // namespace core
