#pragma once
// The clean-up at the end of the Thai and Indonesian normalizers, once their
// own readers have said what they read: mark-up runs, pauses and ellipses
// become plain punctuation, what no reader took becomes a space, white space
// and punctuation runs are settled and the ends trimmed.
//
// Each pass rewrites the text where it stands, and copies nothing where
// nothing matches; any bytes, any thread.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace core::clean_up {

// The patterns the passes below run on, process-wide and built on first use.
const util::Regex& RE_MARKUP_RUN();
const util::Regex& RE_PAUSE();
const util::Regex& RE_ELLIPSIS();
const util::Regex& RE_SPACES();

// Each RE_MARKUP_RUN a space: a run such as "==" is no row of symbols.
void markup_runs(std::string& text);
// Each RE_PAUSE a comma.
void pauses(std::string& text);
// Each RE_ELLIPSIS one full stop.
void ellipses(std::string& text);
// Each RE_SPACES one U+0020: the text is one line.
void spaces(std::string& text);
// Each run of punctuation marks its strongest mark.
void punctuation_runs(std::string& text);
// No blank before a mark that ends a word ("lima ." is "lima."): a reader
// writes its words between blanks, and a mark after them would otherwise
// stand alone. A mark that starts a word (".NET") keeps its blank. Run after
// `spaces`, on single blanks.
void blanks_before_marks(std::string& text);
// No white space at either end.
void trim(std::string& text);

// Each match of `re` replaced by `with`, in place.
void replace_each(std::string& text, const util::Regex& re, std::string_view with);

// Each match of a language's pattern of unreadable characters a space.
template <const util::Regex& (*Unreadable)()>
void unreadable(std::string& text) {
  replace_each(text, Unreadable(), " ");
}

}  // namespace core::clean_up
