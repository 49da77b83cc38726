#pragma once
// Which characters of a text the Vietnamese normalizer would drop without
// reading them.
//
// The audit runs the normalizer's opening passes and its cleaning pipeline
// up to the symbol clean-up, where every character that no earlier step has
// read and that no table reads is blanked; the characters of the input that
// meet that fate somewhere are the ones reported. So a character is judged
// where it stands: "|x|" is read as an absolute value while a lone "|" is
// blanked, "5µm" is read as a unit while a lone "µ" is blanked, and a
// letter of a script the normalizer has no reading for is reported.
#include <string_view>
#include <unordered_set>
#include <vector>

namespace lang::vi::audit {

// Characters that a pass of the pipeline reads.
const std::unordered_set<char32_t>& READ_BY_PASS();
// Characters dropped without a reading on purpose: sentence punctuation,
// quotation marks, brackets, dashes, invisible characters, leaders.
const std::unordered_set<char32_t>& INTENTIONALLY_DROPPED();

// The characters of `text` that normalization would drop unread, each once,
// in the order of their first occurrence in the text as the opening passes
// leave it. Never fails.
std::vector<char32_t> audit_unmapped(std::string_view text);

}  // namespace lang::vi::audit
