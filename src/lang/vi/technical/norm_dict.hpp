#pragma once
// The Vietnamese normalizer's own, optional copy of the phoneme dictionary,
// and the English-span marking its readers share.
//
// The dictionary is process-wide and set at most once: the first successful
// init_norm_dict keeps its file mapped until the process ends; a later file
// is only checked, never used. Readers never wait: until the cell is set
// it reads as an empty dictionary, so every question below answers no.
#include <string>
#include <string_view>

#include "core/dict.hpp"

namespace lang::vi::technical {

// The loaded dictionary, or nullptr while none is. One acquire load.
const core::dict::PhonemeDict* NORM_DICT() noexcept;

// What init_norm_dict did.
struct NormDictInit {
  enum class Outcome {
    loaded,      // this call's file is now the process's dictionary
    same_held,   // the held dictionary is this very file
    other_held,  // the file loads, but a dictionary from another file is
                 // held and stays; this call's copy was released
    failed       // the file cannot be loaded, or an entry of it lies outside
                 // it; nothing changed
  };
  Outcome outcome = Outcome::failed;
  core::dict::LoadError error{};  // why, when the outcome is failed
  std::string held_path;          // the path of the held dictionary, if any
};

// Loads the dictionary at `path` and, when none is held yet, makes it the
// process's one. A file is published only once every entry it holds is
// known to lie inside it (PhonemeDict::check_entries), so no later look-up
// can fail on it. A file that cannot be loaded fails the same way whether
// a dictionary is held or not; the path of the held one is not opened
// again. When two threads load at once, the first to publish wins and the
// other copy is released. Never throws for a bad file: the result says what
// happened, and callers that only want the dictionary may ignore it.
NormDictInit init_norm_dict(std::string_view path);

// True when the dictionary holds `word` as English: a merged reading that
// begins with "<en>", or else any common entry. False without a dictionary.
bool dict_has_en(std::string_view word);

// Whether the dictionary can read `word` at all: any merged entry, or else
// any common entry. False without a dictionary.
bool dict_knows(std::string_view word);

// Whether the dictionary holds `word` as a non-English word: a merged
// reading that does not begin with "<en>", or else any common entry. False
// without a dictionary.
bool dict_has_non_en(std::string_view word);

// Re-joins the words of `text` (split at White_Space) with single spaces
// and wraps each run of consecutive one-character words as
// kEnStart + "a b c" + kEnEnd (marks.hpp). Longer words are never wrapped. A text
// without words comes back unchanged.
std::string en_marked(std::string_view text);

}  // namespace lang::vi::technical
