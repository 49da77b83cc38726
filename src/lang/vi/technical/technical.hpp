#pragma once
// Technical tokens inside Vietnamese text read aloud piece by piece: web
// addresses, bare domains, network shares and backslash paths, slash paths,
// drive paths, file names, dotted, dashed or underscored identifiers, and
// colon-separated hexadecimal groups. Separators become words, known
// top-level domains their readings, letter runs go to the letter-chunk
// reader, digit runs are read digit by digit, and any other character by
// its letter name or as itself.
//
// Two per-text flags choose the words: `has_vi` (the text holds a letter
// outside ASCII) and `english_ctx` (the text reads as English). Pure
// functions of their arguments and process-wide read-only tables; any
// thread; any bytes, invalid UTF-8 included.
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/regex.hpp"

namespace lang::vi::technical {

// A run of ASCII letters or a run of decimal digits.
const util::Regex& RE_SUB_TOKENS();
// One separator of a token: . / : ? & = _ space - \ # @. Group 1 the
// separator.
const util::Regex& RE_TECH_SPLIT();

// The token finder as written: ten alternatives, case-insensitive, tried in
// order at each position. Search it with find_technical_tokens or
// replace_technical_tokens, which give exactly its matches in time linear
// in the text. Searched directly, it retries a long run of address
// characters from each word boundary inside it ("1.1.1.…", "/././…"): time
// quadratic in the run (about a minute for 64 KB).
const util::Regex& RE_TECHNICAL();

struct TokenSpan {
  std::size_t start = 0;
  std::size_t end = 0;
  bool operator==(const TokenSpan&) const = default;
};

// The matches of RE_TECHNICAL in `text`, left to right, without overlap.
std::vector<TokenSpan> find_technical_tokens(std::string_view text);

// `text` with each match of RE_TECHNICAL replaced by what `read` returns
// for it; the text between matches is kept exactly, with nothing added.
std::string replace_technical_tokens(std::string_view text, const std::function<std::string(std::string_view)>& read);

// Every token in the text replaced by its reading.
std::string normalize_technical(std::string_view text, bool has_vi, bool english_ctx);

// The reading of one token, without white space at either end.
std::string read_technical_token(std::string_view token, bool has_vi, bool english_ctx);

// A run of ASCII digits read digit by digit: English digit names with
// `english_ctx`, Vietnamese digit words otherwise. Never a number: "2024"
// reads four words.
std::string read_digit_run(std::string_view digits, bool english_ctx);

namespace detail {

// The alternatives of RE_TECHNICAL, in order, each as written.
std::span<const std::string_view> technical_alternatives();

// The text before the first separator, the separator, the text before the
// next one, and so on, ending with the text after the last separator;
// empty pieces included. `separator` matches one separator at a time.
std::vector<std::string_view> split_pieces(std::string_view text, const util::Regex& separator);

// A piece lower-cased, then each character by its word: an ASCII digit by
// its Vietnamese digit word, a letter by its Vietnamese name, any other
// character as itself; one space apart.
std::string spell_characters(std::string_view piece);

}  // namespace detail

}  // namespace lang::vi::technical
