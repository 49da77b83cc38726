#include "lang/id/ratios.hpp"

#include "core/rewrite.hpp"
#include "lang/id/num2id.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;

// Minutes and seconds per kilometre or mile.
const util::Regex& kPace() {
  static const util::Forever<util::Regex> re(R"((?i)\b(\d{1,2}+):([0-5]\d)[ \t]*+/[ \t]*+(km|mi)\b)");
  return re;
}

// A word that makes the two numbers after it a ratio: fuel use, a mix, a
// scale.
const util::Regex& kRatio() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(bbm|rasio|perbandingan|skala|takaran|campuran)([ \t]++)(\d{1,3}+)[ \t]*+:[ \t]*+(\d{1,3}+)\b(?![:.,]\d))");
  return re;
}

// Seconds are said as written: "05" is "nol lima".
std::string seconds_words(std::string_view seconds) {
  if (seconds.front() != '0') return num2id::n2w(seconds);
  return "nol " + num2id::n2w(seconds.substr(1));
}

}  // namespace

void stage_paces_and_ratios(std::string& text) {
  if (text.find(':') == std::string::npos) return;
  if (text.find('/') != std::string::npos) {
    core::detail::replace_in(text, kPace(), [](const util::Match& m, std::string& out) {
      const bool miles = m.group(3).size() == 2 && (m.group(3)[0] | 0x20) == 'm';
      format_to(out, " {} {} per {} ",
                {num2id::n2w(m.group(1)), seconds_words(m.group(2)), miles ? std::string_view("mil")
                                                                          : std::string_view("kilometer")});
      return true;
    });
  }
  core::detail::replace_in(text, kRatio(), [](const util::Match& m, std::string& out) {
    format_to(out, "{}{}{} banding {} ", {m.group(1), m.group(2), num2id::n2w(m.group(3)), num2id::n2w(m.group(4))});
    return true;
  });
}

}  // namespace lang::id::normalizer
