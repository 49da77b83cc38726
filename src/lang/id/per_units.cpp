#include "lang/id/per_units.hpp"

#include "core/rewrite.hpp"
#include "lang/id/resources.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

// "per", then a short run of small Latin letters standing as a word of its
// own (capitals are an acronym said by its letters, "per GB"):
// a unit is never longer. A power, a slash or a dash after it makes it
// another form, left to its own reader.
const util::Regex& kPerShortWord() {
  static const util::Forever<util::Regex> re(R"((?i)\bper([ \t]++)((?-i:[a-z]{1,4}+))\b(?![²³/\-]))");
  return re;
}

}  // namespace

void stage_units_after_per(std::string& text) {
  // Most texts hold no "per " at all.
  if (text.find("per ") == std::string::npos && text.find("Per ") == std::string::npos &&
      text.find("PER ") == std::string::npos)
    return;
  core::detail::replace_in(text, kPerShortWord(), [](const util::Match& m, std::string& out) {
    const std::string_view written = m.group(2);
    auto word = resources::unit_lookup_cased(written);
    if (!word) word = resources::unit_lookup(util::unicode::to_lower(written));
    // A unit that is its own word ("per jam") reads the same either way.
    if (!word || *word == util::unicode::to_lower(written)) return false;
    out += m.group().substr(0, 3);
    out += m.group(1);
    out += *word;
    return true;
  });
}

}  // namespace lang::id::normalizer
