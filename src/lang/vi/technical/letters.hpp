#pragma once
// Letter chunks of technical tokens and e-mail addresses: the runs of
// letters between separators and digits. A chunk is spelled with the
// Vietnamese letter names, read as a word, split into syllables, or, in
// text that holds no Vietnamese letter, marked for English reading.
//
// Pure functions of their arguments and of process-wide read-only tables
// (the normalization dictionary included); any thread; any UTF-8, invalid
// bytes too.
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/resources/table.hpp"
#include "lang/vi/text/syllable_split.hpp"

namespace lang::vi::technical {

// Lower-case file extensions ("pdf", "docx", "mp3", ...).
const resources::TextSet& FILE_EXTS();

// The reading of one letter chunk of a technical token. `has_vi`: the text
// being normalized holds a letter outside ASCII. `after_dot`: the chunk
// follows a "." of the token, so it may be a file extension.
std::string norm_letter_chunk(std::string_view chunk, bool has_vi, bool after_dot);

// The reading of one letter chunk of an e-mail address.
std::string norm_letter_chunk_email(std::string_view chunk, bool has_vi);

// Every character by its Vietnamese letter name, one space apart; a
// character without a name (a digit, "ă", an accented vowel) stands as its
// lower-case self: "TPd" gives "tê phê đê", "b2" gives "bê 2".
std::string vi_letter_names(std::string_view text);

// The text of a split: syllables as they are, other pieces as words when
// they hold one of a, e, i, o, u and spelled otherwise ("str" and "why" are
// spelled, "the" stays).
std::string render_vi_split(const std::vector<SplitPiece>& pieces);

namespace detail {

// Each character replaced by its own full lower-case mapping.
std::string lower_each(std::string_view text);
// Every character has the Unicode Uppercase property (true for "").
bool all_upper_case(std::string_view text);
// The characters one space apart.
std::string spaced_chars(std::string_view text);

}  // namespace detail

}  // namespace lang::vi::technical
