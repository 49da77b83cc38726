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
// thread. A regex limit hit throws util::InternalError; no valid text
// reaches one.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::technical {

// A run of ASCII letters or a run of decimal digits.
const util::Regex& RE_SUB_TOKENS();

}  // namespace lang::vi::technical
