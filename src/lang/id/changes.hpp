#pragma once
// Signs of a change written in patch notes and chat: an ASCII arrow
// between two values ("40s -> 36s") is "menjadi", one between words the
// direction "ke" of the arrow sign; a percentage with the suffix "-an"
// ("cuan 10%an") is a rough share, "sepuluh persenan".
#include <string>

namespace lang::id::normalizer {

void stage_changes(std::string& text);

}  // namespace lang::id::normalizer
