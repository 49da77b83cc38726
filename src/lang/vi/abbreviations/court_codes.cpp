#include "lang/vi/abbreviations/court_codes.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

#include "util/forever.hpp"

namespace lang::vi {
namespace {

// The parts of a case's kind: its matter and its stage. Longer keys first,
// so that the pattern built from them tries "TLST" before "ST".
constexpr std::pair<std::string_view, std::string_view> kCourtParts[] = {
    {"TLST", "thụ lý sơ thẩm"},
    {"TLPT", "thụ lý phúc thẩm"},
    {"QĐST", "quyết định sơ thẩm"},
    {"QĐPT", "quyết định phúc thẩm"},
    {"HNGĐ", "hôn nhân gia đình"},
    {"KDTM", "kinh doanh thương mại"},
    {"GĐT", "giám đốc thẩm"},
    {"HS", "hình sự"},
    {"DS", "dân sự"},
    {"HC", "hành chính"},
    {"LĐ", "lao động"},
    {"PS", "phá sản"},
    {"ST", "sơ thẩm"},
    {"PT", "phúc thẩm"},
};

std::string court_part_alternatives() {
  std::string out;
  for (const auto& [part, words] : kCourtParts) {
    if (!out.empty()) out += '|';
    out += part;
  }
  return out;
}

}  // namespace

const util::Regex& kCourtCaseCode() {
  // Each part is a fixed word and a dash or the token's end follows it, so
  // the possessive repeat never has to give a part back.
  static const util::Forever<util::Regex> re([] {
    const std::string part = "(?:" + court_part_alternatives() + ")";
    return "(?<![\\w-])(" + part + "(?:-" + part + ")++)(?![\\w-])";
  }());
  return re;
}

std::string read_court_case_codes(std::string_view text) {
  if (text.find('-') == std::string_view::npos) return std::string(text);
  return kCourtCaseCode().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view code = m.group(1);
    for (size_t start = 0; start <= code.size();) {
      const size_t dash = std::min(code.find('-', start), code.size());
      const std::string_view part = code.substr(start, dash - start);
      const auto found = std::ranges::find(kCourtParts, part, &std::pair<std::string_view, std::string_view>::first);
      if (start != 0) out += ' ';
      out += found != std::end(kCourtParts) ? found->second : part;
      start = dash + 1;
    }
  });
}

}  // namespace lang::vi
