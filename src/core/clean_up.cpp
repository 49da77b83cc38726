/*
 * Each clean-up pass rewrites the text in place. The four pattern passes go through replace_each,
 * which gives every match of a pattern a fixed replacement through detail::replace_in; each
 * pattern is built once, on first use, and kept for the life of the process. blanks_before_marks
 * compacts the string with separate read and write positions.
 */
#include "core/clean_up.hpp"

#include <utility>

#include "core/rewrite.hpp"
#include "punc/punc.hpp"

namespace core::clean_up {

const util::Regex& RE_MARKUP_RUN() {
  static const util::Forever<util::Regex> re(R"([=\-*_#]{2,})");
  return re;
}

const util::Regex& RE_PAUSE() {
  static const util::Forever<util::Regex> re(R"([;:])");
  return re;
}

const util::Regex& RE_ELLIPSIS() {
  static const util::Forever<util::Regex> re(R"([…‥․]+|\.{2,})");
  return re;
}

const util::Regex& RE_SPACES() {
  static const util::Forever<util::Regex> re(R"(\s+)");
  return re;
}

void replace_each(std::string& text, const util::Regex& re, std::string_view with) {
  detail::replace_in(text, re, [with](const util::Match&, std::string& r) {
    r += with;
    return true;
  });
}

void markup_runs(std::string& text) { replace_each(text, RE_MARKUP_RUN(), " "); }
void pauses(std::string& text) { replace_each(text, RE_PAUSE(), ","); }
void ellipses(std::string& text) { replace_each(text, RE_ELLIPSIS(), "."); }
void spaces(std::string& text) { replace_each(text, RE_SPACES(), " "); }
void punctuation_runs(std::string& text) { text = punc::collapse_punct_runs(text); }
namespace {

bool is_mark(char c) { return c == ',' || c == '.' || c == '!' || c == '?' || c == ';' || c == ':'; }

}  // namespace

void blanks_before_marks(std::string& text) {
  size_t kept = 0;
  // The write position never passes the read one, so a blank can be dropped in place. Example: in
  // "lima ." the blank at 4 is followed by '.', which ends the text, so it is skipped and "lima."
  // remains. In " .NET" the '.' is followed by 'N', so the blank stays; a blank at the very start
  // also stays, because kept is still 0.
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == ' ' && kept > 0 && at + 1 < text.size() && is_mark(text[at + 1]) &&
        (at + 2 == text.size() || text[at + 2] == ' ' || is_mark(text[at + 2])))
      continue;
    text[kept++] = text[at];
  }
  text.resize(kept);
}

void trim(std::string& text) { text = detail::trimmed(std::move(text)); }

}  // namespace core::clean_up
