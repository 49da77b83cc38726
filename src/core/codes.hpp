#pragma once
// Codes that people read out character by character: lot, account, order,
// tracking and record numbers, booking codes, one-time passwords, short
// numbers to call or text, and star codes dialled on a phone ("*123#").
// Their digits are never an amount: «Số lô: 240517» is six digits, not two
// hundred and forty thousand.
//
// A code is found by the word before it (its cue: «mã», «số lô», «รหัส»,
// «kode», ...), then read group by group as the writer grouped it (dashes
// and spaces): each digit by the language's digit word, each run of letters
// by the language's letter reading, so that no digit word is ever glued to
// a letter. A short number the cue announces may be followed by others of
// a list («gọi 113 hoặc 115», «Giải ba: 25617 - 80342»), read the same way;
// a dash set apart by blanks between two of them is the group pause.
//
// Pure functions of their text, safe on any thread and on invalid UTF-8.
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "util/regex.hpp"

namespace core {

// The `min_digits` of a cue whose number is never a code: a longer cue
// that overrides a shorter one («mã lỗi 404» is an error's number).
constexpr unsigned char kNeverCode = 255;

// One cue word and what it announces.
struct CodeCue {
  // Lower case; a space stands for any run of blanks.
  std::string_view word;
  // How many words without a digit may stand between the cue and its code
  // («mã đặt chỗ: K7XQ2P», «Kode pembayaran Virtual Account: 8808 ...»).
  unsigned char gap = 0;
  // The fewest digits a code after this cue holds: a shorter number is a
  // count («gọi 3 lần»).
  unsigned char min_digits = 3;
  // The most digits a code after it holds; 0 for no limit.
  unsigned char max_digits = 0;
  // Only a code with a letter or with groups counts: after the cue a bare
  // number is a count, a house or a seat («ห้อง 204», «เลขที่ 7»).
  bool needs_groups = false;
  // Lower case: a word that must stand shortly before the cue for it to
  // count («soạn KT gửi 191»: «gửi» alone also sends money and parcels).
  std::string_view lead = {};
  // The code is a number after a run of capitals set apart by a blank, a
  // variety's name («lúa IR 50404»): only such a number counts, and the
  // capitals stay for the letter readers.
  bool after_capitals = false;
};

// The words of one language for its codes.
struct CodeWords {
  std::span<const CodeCue> cues;
  // The language's cue pattern, built once by `codes::cue_pattern(cues)`.
  const util::Regex& (*cue_pattern)();
  // Lower case: the words between two numbers of one list.
  std::span<const std::string_view> list_words;
  // Lower case: a word right before a number that makes it a year.
  std::span<const std::string_view> year_words;
  ReadFn digits;   // one digit word per digit
  ReadFn letters;  // a run of letters inside a code
  std::string_view group_join;  // between two groups the writer set apart
  // Between two groups set apart by a dot or a space in a number that is
  // no amount («1903.2456.7788», «915 2746 3380»): a pause, never the dot's
  // word. Empty: `group_join`.
  std::string_view group_pause = {};
  // The group lengths of the identity number the country writes with its
  // groups set apart by blanks («3 1005 02147 68 1»): digits of that shape
  // are the number wherever they stand. Empty where it has none.
  std::span<const unsigned char> id_shape = {};
  std::string_view star;        // "*" of a dialled code
  std::string_view hash;        // "#" of a dialled code
  // Whether the text right after a number makes it an amount (a unit, a
  // currency, a counter): «mã giảm 50000 đồng».
  bool (*amount_follows)(std::string_view after);
  // The script is written without spaces (Thai): a cue or a code may touch
  // the letters around it («โทร1669»).
  bool glued_script = false;
};

namespace codes {

// The pattern of `cues`, longest first, each whole where it starts with a
// Latin letter; a language keeps it process-wide.
util::Regex cue_pattern(std::span<const CodeCue> cues);

// A dialled code: "*", digits, more "*digits" groups, "#".
const util::Regex& RE_STAR_CODE();

// Letters of a code as written, for a language whose later readers spell
// a run of capitals standing alone.
std::string as_written(std::string_view letters);

// What a caller does with the words of each run of digits it reads, before
// they go into the text: a pipeline whose later passes would take digit
// words for something else (a doubled year label in «năm năm») hides them.
using SealFn = std::function<std::string(std::string)>;

// Each star code read; then each cued code (and the numbers of its list).
// Everything else stays as written.
std::string read(std::string_view text, const CodeWords& words, const SealFn& seal = {});

// Whether digit groups of these lengths, joined by one mark, make an
// amount with grouped thousands: one to three digits, then groups of
// exactly three («1.200.000», «1 500 000»).
bool is_grouped_amount(std::span<const size_t> lengths) noexcept;

// Every run of digit groups joined by dots or by single spaces that no
// cue announces and that is no amount, date, version, address, list of
// years or telephone number, read digit by digit with `group_pause`
// between the groups: «1903.2456.7788», «0071.00.456», «915 2746 3380».
// Such a run has three groups or more and seven digits or more; dots need
// a group of four digits or more, spaces groups of three or more (the
// last of two or more), or the groups of `id_shape`; after a cue, spaced
// groups of any length. Runs
// joined by dashes are left to each language's phone and dashed-group
// readers.
std::string read_digit_groups(std::string_view text, const CodeWords& words, const SealFn& seal = {});

}  // namespace codes
}  // namespace core
