// Codes whose parts a slash joins, which no other reading of the slash
// fits: a letter's or a decree's number ("127/UND/III/2026", "001/SDN-3/
// VII/2025"), whose slashes are said, and a civil servant's grade
// ("golongan III/a"), a rank and its letter said one after the other.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "core/roman.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/resources.hpp"
#include "lang/id/stages.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;

// Three or more parts of letters, digits, dots and dashes joined by single
// slashes, standing alone.
const util::Regex& kSlashChain() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w/.])(?:[0-9A-Za-z][0-9A-Za-z.\-]*+/){2,}+[0-9A-Za-z][0-9A-Za-z.\-]*+(?![\w/]))");
  return re;
}

// A rank of I to IV and the letter of its step, a to e.
const util::Regex& kGrade() {
  static const util::Forever<util::Regex> re(R"((?<![\w/])(I{1,3}+|IV)/([a-eA-E])(?![\w/]))");
  return re;
}

bool all_digits(std::string_view part) {
  if (part.empty()) return false;
  for (const char c : part)
    if (!util::is_ascii_digit(c)) return false;
  return true;
}

// Whether `part` is a code in capitals: two capitals or more ("UND",
// "SDN-3"), where a month cut short has one ("5/Agu/2025").
bool is_capital_code(std::string_view part) {
  size_t capitals = 0;
  for (const char c : part) capitals += util::is_ascii_upper(c) ? 1 : 0;
  return capitals >= 2;
}

// Whether the parts of `chain` make a document number: a number among them,
// a code in capitals among them, and no part in lower case, which a rate's
// units and a choice's words are.
bool is_document_number(std::string_view chain) {
  bool number = false, code = false;
  for (size_t pos = 0; pos <= chain.size();) {
    size_t end = chain.find('/', pos);
    if (end == std::string_view::npos) end = chain.size();
    const std::string_view part = chain.substr(pos, end - pos);
    if (all_digits(part)) {
      number = true;
    } else if (util::is_ascii_upper(part[0])) {
      code = code || is_capital_code(part);
    } else if (!util::is_ascii_digit(part[0])) {
      return false;
    }
    pos = end + 1;
  }
  return number && code;
}

}  // namespace

void stage_slash_codes(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  core::detail::replace_in(text, kSlashChain(), [](const util::Match& m, std::string& r) {
    const std::string_view chain = m.group(0);
    if (!is_document_number(chain)) return false;
    r += ' ';
    for (const char c : chain) {
      if (c == '/')
        r += " garis miring ";
      else
        r += c;
    }
    r += ' ';
    return true;
  });
  core::detail::replace_in(text, kGrade(), [](const util::Match& m, std::string& r) {
    const auto name = resources::ID_LETTER_NAMES().find(static_cast<char32_t>(util::ascii_lower(m.group(2)[0])));
    if (name == resources::ID_LETTER_NAMES().end()) return false;
    format_to(r, " {} {} ", {num2id::n2w(std::to_string(core::roman::value_of(m.group(1)))), name->second});
    return true;
  });
}

}  // namespace lang::id::normalizer
