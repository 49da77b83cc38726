#pragma once
// Minutes and seconds written with prime marks: a runner's pace
// ("5'33\"/km", "6’05”/km"), a lap or a finishing time ("4'50\""). The
// marks are those of feet and inches too ("5'11\"" is a height), so a time
// is read only where the text says it is one: a slash to the distance it
// is per right after it, or a word of running, swimming or timing in its
// sentence. Every language reads the form through its own words.
//
// A pure function of its arguments; any thread; any bytes (invalid UTF-8
// is copied as it is). Linear in the text.
#include <span>
#include <string>
#include <string_view>

namespace core {

struct PrimeTimeWords {
  std::string_view minute;  // "phút"
  std::string_view second;  // "giây"
  // Lower-case words that make a sentence one about a time or a pace.
  std::span<const std::string_view> time_words = {};
};

namespace prime_times {

// Every "M'SS\"" (one to three digits of minutes, two of seconds below 60;
// the minute mark ' ’ ′, the second mark " ” ″ or two minute marks) that
// no digit, letter or degree sign touches, in a time sentence or before a
// "/", becomes "M minute SS second" with its digits kept for the number
// readers. Before a "/" the second mark may be missing ("5'33/km").
std::string read(std::string_view text, const PrimeTimeWords& words);

}  // namespace prime_times
}  // namespace core
