#pragma once
// Punctuation operations shared by every language: they look only at white
// space, alphanumeric characters and a few marks, so they serve normalized
// text and phoneme strings alike. Any bytes are accepted, invalid UTF-8
// included; nothing here reports an error.
#include <cstddef>
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace punc {

// The two patterns the operations below run on.
const util::Regex& RE_PUNCT_RUN();
const util::Regex& RE_SENTENCE_DOT();

// Maximal stretches of non-white-space characters that hold at least one
// alphanumeric character (Alphabetic, or a number of category Nd, Nl or No).
std::size_t word_count(std::string_view text);

// A full stop that closes a stretch of one or two words becomes a comma when
// more text follows; the end gets exactly one full stop (fewer than five
// words) or a full stop where it has no final mark (five words or more).
// Trailing white space is dropped, leading white space kept.
std::string apply_punc_norm(std::string_view text);

// Each run of two or more of . , ! ? ; : (only spaces and tabs between them)
// becomes its strongest mark: ? over ! over . over , ; : and the first of
// equals.
std::string collapse_punct_runs(std::string_view text);

}  // namespace punc
