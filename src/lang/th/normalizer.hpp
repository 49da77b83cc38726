#pragma once
// The Thai normalizer: raw Thai text to the Thai words a speaker would say,
// on one line with single spaces. Runs of two or more Latin letters stay as
// written for the English reader, and "ๆ" stays for the phonemizer, which
// repeats the word before it.
//
// Pure and total: any text, invalid UTF-8 included, gives a well-formed
// UTF-8 result; any thread. The patterns and tables are built once, on
// first use.
#include <string>
#include <string_view>

#include "core/passes.hpp"
#include "lang/th/patterns.hpp"

namespace lang::th::normalizer {

std::string normalize(std::string_view text);

// The normalizer as the tables of its passes, which the shared driver walks
// and the coverage audit looks between.
extern const core::passes::Normalizer kPasses;

}  // namespace lang::th::normalizer
