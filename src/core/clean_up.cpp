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

namespace {

std::string replaced(std::string text, const util::Regex& re, std::string_view with) {
  replace_each(text, re, with);
  return text;
}

}  // namespace

std::string markup_runs(std::string text) { return replaced(std::move(text), RE_MARKUP_RUN(), " "); }
std::string pauses(std::string text) { return replaced(std::move(text), RE_PAUSE(), ","); }
std::string ellipses(std::string text) { return replaced(std::move(text), RE_ELLIPSIS(), "."); }
std::string spaces(std::string text) { return replaced(std::move(text), RE_SPACES(), " "); }
std::string punctuation_runs(std::string text) { return punc::collapse_punct_runs(text); }

std::string trim(std::string text) { return detail::trimmed(std::move(text)); }

}  // namespace core::clean_up
