#pragma once
// Lengths and clock times written with colons: "3:45" is a video's length
// or the time a quarter to four, "2:05:33" a runner's time or a moment of
// the day with its seconds. The digits alone seldom say which; the words
// around them do: a length word ("thời lượng", "durasi", "ความยาว") or a
// race before it, a unit after it ("3:45 นาที"), a clock word right before
// it ("lúc", "pukul", "เวลา") or a part of the day after it. Where no
// word says, the shape decides what it can: an hour of a single "0"
// ("0:37") is no time of day, nor is an hour past 23 with its seconds; a
// two-digit hour with its seconds ("14:30:15") is the time of an event.
// Minutes and seconds without a word stay for the clock reader.
//
// A pure function of its arguments; any thread; any bytes (invalid UTF-8
// is copied as it is). Linear in the text: each candidate looks at most a
// fixed number of bytes around it.
#include <span>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"

namespace core {

struct DurationWords {
  // The units of a length, in the order of the fields.
  std::string_view hours;    // "giờ"
  std::string_view minutes;  // "phút"
  std::string_view seconds;  // "giây"
  // Lower-case words that make the figures after them, in their clause with
  // no other number between, a length: "thời lượng", "durasi", "ใช้เวลา".
  std::span<const std::string_view> length_words;
  // Lower-case words that make a length only right before the figures: a
  // minute word before a place in a video or a match ("menit 12:08").
  std::span<const std::string_view> length_leads = {};
  // Lower-case words that, right before the figures, make them a time of
  // day: "lúc", "pukul", "เวลา". A length word that ends with one ("ใช้เวลา")
  // is asked first.
  std::span<const std::string_view> clock_words;
  // Lower-case words right after the figures that name their first field:
  // "3:45 phút" is minutes and seconds, "1:30 ชั่วโมง" hours and minutes.
  // They are read as part of the length.
  std::span<const std::string_view> hour_units = {};
  std::span<const std::string_view> minute_units = {};
  // Lower-case words right after the figures that make them a time of day:
  // a part of the day, a time zone ("sáng", "WIB"). They stay as written.
  std::span<const std::string_view> day_words = {};
  // Words right after the figures that say "o'clock" ("นาฬิกา"): a time
  // of day, the word read as part of it.
  std::span<const std::string_view> clock_units = {};
  // The reading of a time of day with its seconds, given the digit texts of
  // its fields and whether a clock word that the reading would begin with
  // ("pukul") stands right before it. Null: the language's clock reader
  // reads every time of day, and this one leaves them as written.
  std::string (*clock)(std::string_view hours, std::string_view minutes, std::string_view seconds,
                       bool lead_said) = nullptr;
  // The words of `clock_words` that a clock reading begins with.
  std::span<const std::string_view> clock_leads = {};
  // The words of seconds with a decimal part, given the digits on each side
  // of the point ("8", "45"): a stopwatch's "2:08.45". Null: figures with a
  // decimal part are left to the language's other readers.
  std::string (*decimal)(std::string_view whole, std::string_view fraction) = nullptr;
  // Whether words are written without spaces around them (Thai): a word
  // counts glued to what stands around it.
  bool glued = false;
};

namespace durations {

// Every "M:SS" and "H:MM:SS" (one to three digits, then two-digit fields
// below 60) that no word, digit or colon touches and that the words around
// it make a length becomes its fields with their unit words, the fields
// that are zero left out ("3:00" is three minutes, "0:37" thirty-seven
// seconds); one that they make a time of day with its seconds becomes the
// record's clock reading. Seconds with a decimal part ("2:08.45",
// "1:02:03,5") are a stopwatch's, a length whatever word stands before
// them, unless a part of the day or "o'clock" follows; three digits after
// the mark, which may be a group of thousands ("1:25.000"), only after a
// length word. They are read where the record has `decimal`. Numbers go to `n2w` without their leading
// zeros.
std::string read(std::string_view text, const DurationWords& words, ReadFn n2w);

// The same on `text` itself, left as it is when nothing is read.
void read_in_place(std::string& text, const DurationWords& words, ReadFn n2w);

}  // namespace durations
}  // namespace core
