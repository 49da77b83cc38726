#pragma once
// Weekday abbreviations without a lead word: "Sen, Rab, Jum", "Sel–Sab",
// "จ. อ. พ.", "T7 8h-12h". An abbreviation is a day where its shape and what
// it joins say so: two or more of them in a list or a range, or one beside
// a schedule word ("buka", "เปิด", "nghỉ") or a clock time. Anywhere else
// the same letters are another word ("Min. 2 tahun", "จ.เชียงใหม่", "sản
// phẩm T2"), and stay for the readers after.
//
// Pure and linear: each position is looked at once, and each question about
// a neighbour looks only as far as its longest word.
#include <span>
#include <string>
#include <string_view>

namespace core {

struct WeekdayAbbrev {
  std::string_view written;  // as text writes it, its dot left out
  std::string_view name;     // the day's full name
  unsigned char day;         // 1 for Monday to 7 for Sunday
};

struct WeekdayWords {
  // Longest first where one starts another ("พฤ" before "พ").
  std::span<const WeekdayAbbrev> days;
  enum class Dot : unsigned char { kNone, kOptional, kRequired };
  Dot dot = Dot::kNone;
  // Whether the dot of an abbreviation may also end the sentence, and is
  // kept after the name there ("Libur Min. Buka ...").
  bool dot_ends_sentence = false;
  // What a dash between two days reads.
  std::string_view to;
  // What a slash between two days reads: they are the days of one
  // schedule, each of them, never a choice ("Sen/Rab/Jum"). Empty: the
  // slash stays for the language's slash reader.
  std::string_view slash = {};
  // Lower-case words that join two days as they are written ("dan",
  // "và", "และ", "s.d."); they stay.
  std::span<const std::string_view> joiners;
  // Lower-case words beside which a lone abbreviation is a day: opening,
  // closing, schedule and time words.
  std::span<const std::string_view> schedule_words;
  // Lower-case words right after a lone abbreviation, past blanks, that
  // make it a day: this one, the next, the last ("อา. นี้", "ศ. ที่แล้ว").
  std::span<const std::string_view> after_words = {};
  // Lower-case words after which the abbreviations name no days ("tầng
  // T2-T5" are floors).
  std::span<const std::string_view> not_after = {};
  // Lower-case words that make the abbreviations something else in their
  // whole sentence ("T3, T4" beside "TSH" are hormones).
  std::span<const std::string_view> not_in_sentence = {};
  // Lower-case month names: a lone abbreviation before a day of one is a
  // day ("Jum. 10 Mei").
  std::span<const std::string_view> months = {};
  // The marks a clock time is written with after its hour: "h" and ":" in
  // Vietnamese ("8h30", where "8.30" is a decimal), "." and ":" elsewhere.
  std::string_view clock_marks = ".:";
  // Whether a day may follow its clock time ("19h T7" in Vietnamese);
  // elsewhere the day comes first and a clock before it ends what went
  // before.
  bool day_after_clock = false;
  // Thai writes words without spaces: a schedule word is then found glued
  // to the abbreviation, and a word of the script may touch a run's edge.
  bool glued_script = false;
};

namespace weekdays {

// Writes out each run of weekday abbreviations that is a list or a range,
// or a lone one beside a schedule word or a clock time; a dash between two
// days reads `to`. Every other character is copied.
std::string read(std::string_view text, const WeekdayWords& words);

}  // namespace weekdays
}  // namespace core
