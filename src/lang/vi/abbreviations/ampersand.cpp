#include "lang/vi/abbreviations/ampersand.hpp"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <string>
#include <string_view>

#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/technical/norm_dict.hpp"
#include "lang/vi/text/spelling.hpp"
#include "util/forever.hpp"

namespace lang::vi::abbreviations {
namespace {

// Full upper-case mapping in the root locale. The case-insensitive letter
// class also takes the long s and the Kelvin sign, which are no ASCII
// letters: the long s upper-cases to "S", the Kelvin sign stays itself.
std::string to_upper(std::string_view text) {
  std::string out;
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toUpper(icu::Locale::getRoot())
      .toUTF8String(out);
  return out;
}

}  // namespace

const util::Regex& RE_AMPERSAND_ACRONYM() {
  static const util::Forever<util::Regex> re(R"((?i)\b([a-z]{1,4})\s*&\s*([a-z]{1,4})\b)");
  return re;
}

std::string expand_english_ampersand(std::string_view text) {
  if (text.find('&') == std::string_view::npos) return std::string(text);
  return RE_AMPERSAND_ACRONYM().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view a = m.group(1), b = m.group(2);
    if (!resources::ENGLISH_AMPERSAND().contains(to_upper(a) + to_upper(b))) {
      out += m.group();
      return;
    }
    out += ' ';
    out += technical::en_marked(spelling::letters_as_words(a) + " and " + spelling::letters_as_words(b));
    out += ' ';
  });
}

}  // namespace lang::vi::abbreviations
