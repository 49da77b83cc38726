// A processor's model number after its brand line ("Core i7-13700H",
// "Ryzen 7 7840HS") is said the way its buyers say it: the generation and
// the rest as two numbers ("tiga belas tujuh ratus"), never as one amount.
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/stages.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;

// The line and tier ("Core i7-", "Ryzen 7 "), a model of four or five
// digits and its suffix letters.
const util::Regex& kProcessorModel() {
  static const util::Forever<util::Regex> re(
      R"(\b(Core[ \t]++i[3579]-|i[3579]-|Ryzen[ \t]++[3579][ \t]++)(\d{4,5}+)([A-Z]{0,3}+)\b)");
  return re;
}

// One part of a model number: its leading zeros are said ("1205" is "dua
// belas nol lima", "1000G" "sepuluh nol nol G").
std::string model_part(std::string_view digits) {
  std::string out;
  while (digits.size() > 1 && digits.front() == '0') {
    out += "nol ";
    digits.remove_prefix(1);
  }
  return out + num2id::n2w(digits);
}

}  // namespace

void stage_processor_models(std::string& text) {
  if (text.find('-') == std::string::npos && text.find("Ryzen") == std::string::npos) return;
  core::detail::replace_in(text, kProcessorModel(), [](const util::Match& m, std::string& r) {
    const std::string_view model = m.group(2);
    // The generation is its first two digits ("13700", "1240"); a four-digit
    // model of Ryzen or of an older Core pairs its digits the same way.
    const size_t split = 2;
    std::string line(m.group(1));
    if (line.back() == '-') line.back() = ' ';
    format_to(r, "{}{} {} {} ", {line, model_part(model.substr(0, split)), model_part(model.substr(split)),
                                 m.group(3)});
    return true;
  });
}

}  // namespace lang::id::normalizer
