#pragma once
// The words around a position. Most readings hang on a word right next to
// the candidate ("mã 05" is a code, "tòa T2" a tower, "tahun 1293" a year),
// and every reader used to find that word its own way. Here is the one
// way: the word before or after a position, of a stated kind, past a stated
// gap, compared case-folded with a word set; and the one definition of a
// clause, for the readers whose cue may stand a few words away but not in
// another clause.
//
// Each question looks only at the word next to the position and at most as
// far back or forward as the longest word of the set: a reader that asks it
// once per candidate stays linear in its text.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace core::neighbours {

// What a word is made of.
enum class Word : unsigned char {
  // Letters and marks: a word of any script, without digits.
  kLetters,
  // The rules' \w: letters, marks, decimal digits, "_" and the joiners.
  kWordChars,
  // ASCII letters only.
  kAsciiLetters,
  // Anything but white space: a word with its glued marks ("no.", "T2").
  kToken,
};

// What may stand between the position and the word next to it.
enum class Gap : unsigned char {
  // Nothing: the word touches the position.
  kNone,
  // Spaces and tabs: the word stands on the same line.
  kBlanks,
  // Any white space, line breaks too.
  kWhiteSpace,
  // The white space of one line: spaces, tabs, no-break and the other wide
  // spaces, never a line break.
  kLineSpace,
  // Spaces, tabs and no-break spaces: what a writer puts between a number
  // and the word that counts it.
  kBlanksOrNbsp,
  // U+0020 spaces only: a tab parts the word from the position.
  kSpaces,
};

struct Look {
  Word word = Word::kLetters;
  Gap gap = Gap::kBlanks;
  // ASCII marks the gap may also hold: "(" before a bracketed value, ":"
  // after a label.
  std::string_view marks = {};
};

// The word that ends where the gap before `pos` begins, as written (a view
// into `text`, so its start is known); empty when a character of another
// kind stands there.
std::string_view word_before(std::string_view text, std::size_t pos, const Look& look = {});

// The word that starts where the gap after `pos` ends; empty when none.
std::string_view word_after(std::string_view text, std::size_t pos, const Look& look = {});

// Whether the word before `pos`, lower-cased, is one of `words` (lower
// case). An entry of several words separated by single spaces ("kỹ năng")
// names as many words before `pos`, each separated from the next by blanks.
bool before_is(std::string_view text, std::size_t pos, std::span<const std::string_view> words,
               const Look& look = {});

// The same for the word, or the words, after `pos`.
bool after_is(std::string_view text, std::size_t pos, std::span<const std::string_view> words,
              const Look& look = {});

// Whether `text[0, end)`, past the `gap` that ends it, ends with one of
// `words` (lower case) that no word character precedes: a cue written
// with its own marks ("hr.", "ke-") or of several words.
bool ends_with_word(std::string_view text, std::size_t end, std::span<const std::string_view> words,
                    Gap gap = Gap::kBlanks);

// Whether `span`, lower-cased, holds one of `words` (lower case): anywhere,
// or only where no word character touches it on either side (`whole`).
bool holds_word(std::string_view span, std::span<const std::string_view> words, bool whole);

// A clause ends at a line break and at ".", ",", ";", "!" and "?": a cue
// word before one of them says nothing about what follows it. Brackets
// hold an aside inside the clause and end none.
bool is_clause_mark(char c) noexcept;

// The start of the clause that holds byte `pos`: the byte after the last
// clause mark before `pos`, looking back at most `reach` bytes (the start
// of the look when no mark stands there, moved to a character boundary).
std::size_t clause_start(std::string_view text, std::size_t pos, std::size_t reach);

// Whether the clause before `pos`, at most `reach` bytes of it, holds one
// of `words` (lower case) anywhere, inside a longer word too.
bool clause_holds(std::string_view text, std::size_t pos, std::span<const std::string_view> words,
                  std::size_t reach);

// ---- Words as running text writes them, and cues a few words away ----

// The word before `pos` as running text writes it: the piece of `text`
// that white space ends before `pos` (its part before `pos` when `pos`
// stands inside one), without the characters at either end that are
// neither letters nor digits, so "(chương" and "II," give "chương" and
// "II"; the characters inside stay ("lu-i"). Empty when nothing is left,
// or when what is left holds more than `most` characters: the look back
// stops there, so a reader that asks once per candidate stays linear.
std::string_view trimmed_word_before(std::string_view text, std::size_t pos, std::size_t most);

// The same for the piece that starts where the white space after `pos`
// ends.
std::string_view trimmed_word_after(std::string_view text, std::size_t pos, std::size_t most);

// Whether the trimmed word before `pos`, lower-cased, is one of `words`
// (lower case). An entry of several words separated by single spaces
// ("quảng trường") names as many trimmed words, each the trimmed word
// before the start of the one after it.
bool trimmed_before_is(std::string_view text, std::size_t pos, std::span<const std::string_view> words);

// Whether one of the `count` words before `pos`, lower-cased, is one of
// `words` (single words, lower case): a cue that may stand a few words
// before its candidate ("vàng nhẫn trơn 9999"). The words are of
// `look.word`, with a gap of `look.gap` before each; anything else between
// them ends the look.
bool among_words_before(std::string_view text, std::size_t pos, std::span<const std::string_view> words,
                        std::size_t count, const Look& look = {});

// The character that ends where the `gap` before `pos` begins, and the one
// that starts where the gap after `pos` ends; 0 when the text ends there.
char32_t char_before(std::string_view text, std::size_t pos, Gap gap = Gap::kBlanks);
char32_t char_after(std::string_view text, std::size_t pos, Gap gap = Gap::kBlanks);

// Where the gap before `pos` begins, and where the gap after it ends:
// `pos` itself when none stands there.
std::size_t skip_gap_back(std::string_view text, std::size_t pos, const Look& look);
std::size_t skip_gap(std::string_view text, std::size_t pos, const Look& look);

// Whether a word character (the rules' \w) starts at byte `pos`, or ends
// there: whether a word touches the position on that side.
bool word_char_at(std::string_view text, std::size_t pos);
bool word_char_before(std::string_view text, std::size_t pos);

// Words as suffixes and prefixes. Thai runs its words together
// ("ประชุมวันที่ 5/4"), so the word before a position is a suffix of the
// text before it, with no edge to find, and the word after it a prefix of
// the text after it.

// Words that may be glued to what stands around them, lower case: the
// suffix of the text before a position, or the prefix of the text after
// it, past the stated gap and lower-cased, no word edge needed. Only as
// many characters as the longest word has take part: lower-casing never
// maps a character to nothing, so the lower-cased tail ends like the
// lower-cased whole (only a capital sigma's form depends on what stands
// before it, and no word here holds one). A text with many candidates
// stays linear.
class GluedWords {
 public:
  explicit GluedWords(std::span<const std::string_view> words, Gap gap = Gap::kWhiteSpace);

  // Whether `text[0, end)` (`end` a character boundary) ends with a word.
  bool end_before(std::string_view text, std::size_t end) const;
  // Whether the text after `pos` (a character boundary) starts with one.
  bool start_after(std::string_view text, std::size_t pos) const;

 private:
  std::span<const std::string_view> words_;
  Gap gap_;
  std::size_t longest_ = 0;
};

// Each test asked once: whether `text[0, end)`, past the `gap` that ends
// it, ends with one of `words` (lower case), no word edge needed; whether
// the text after `pos`, past the `gap` that follows it, starts with one.
bool ends_with_any(std::string_view text, std::size_t end, std::span<const std::string_view> words,
                   Gap gap = Gap::kWhiteSpace);
bool starts_with_any(std::string_view text, std::size_t pos, std::span<const std::string_view> words,
                     Gap gap = Gap::kWhiteSpace);

// The longest of `words` (lower case) that `text[0, end)`, past the `gap`
// that ends it, ends with, no word edge needed: the word as written (a view
// into `text`, so what stands before it is known); empty when none.
std::string_view tail_word(std::string_view text, std::size_t end, std::span<const std::string_view> words,
                           Gap gap = Gap::kWhiteSpace);

// The run of text without white space that ends where the white space
// before `end` begins: the phrase Thai writes in one piece before a number
// ("สายด่วนประกันสังคม", "วัดความดันได้"). Only its last 256 bytes are
// taken, so that asking before every number of a text stays linear.
std::string_view phrase_before(std::string_view text, std::size_t end);

// Whether `text[0, end)`, its trailing white space set aside, ends with
// `word` in any case: a lead word a reading would write, already said
// ("ประชุมวันที่ 5/4" needs no second "วันที่"). An empty word never is.
bool said_before(std::string_view text, std::size_t end, std::string_view word);

// Whether `text` starts with one of `words` (lower case, compared with the
// text lower-cased) that no letter continues. An entry is compared as
// written, marks and digits too, where `after_is` takes a word of one kind.
bool starts_with_word(std::string_view text, std::span<const std::string_view> words);

// Whether `text[0, end)` ends with one of `words` (lower case, compared with
// the text lower-cased) that no letter precedes: the mirror of
// `starts_with_word`. A digit may touch it, as a number glued to the cue
// word after it does ("8011berlaku 7/7/08").
bool ends_with_lone_word(std::string_view text, std::size_t end, std::span<const std::string_view> words);

// Whether one of `words` (lower case) ends where the blanks and a label's
// colon before `pos` begin ("lúc 7:30", "Pukul: 14:30"): glued to what
// precedes it for a script written without spaces (`glued`), otherwise with
// no letter before it.
bool cue_before(std::string_view text, std::size_t pos, std::span<const std::string_view> words, bool glued);

// Whether one of `words` (lower case) stands in the clause before `pos`,
// at most `reach` bytes back, with no digit between it and `pos`: a cue a
// few words before the number it names ("thời lượng video là 3:45", not
// "phim dài 120 phút chiếu 19:30"). Unless `glued`, no letter touches it.
bool cue_in_clause(std::string_view text, std::size_t pos, std::span<const std::string_view> words,
                   std::size_t reach, bool glued);

}  // namespace core::neighbours
