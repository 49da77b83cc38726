#include "lang/vi/symbols/item_marks.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "util/chars.hpp"

namespace lang::vi::symbols {

namespace {

constexpr std::string_view kMiddleDot = "\u00B7";
constexpr std::string_view kStars[] = {"\u2605", "\u2606", "\u2B50"};

}  // namespace

std::string read_item_marks(std::string_view text) {
  // Every mark read here is outside ASCII and starts with one of these
  // lead bytes.
  if (text.find_first_of("\xC2\xE2") == std::string_view::npos) return std::string(text);
  std::string out;
  std::size_t copied = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const std::string_view rest = text.substr(pos);
    if (rest.starts_with(kMiddleDot)) {
      const std::size_t end = pos + kMiddleDot.size();
      if (pos == 0 || end >= text.size() || !util::is_blank(text[pos - 1]) || !util::is_blank(text[end])) continue;
      out.append(text, copied, pos - copied);
      out += ',';
      copied = end;
      continue;
    }
    for (const std::string_view star : kStars) {
      if (!rest.starts_with(star)) continue;
      const std::size_t before = util::skip_blanks_back(text, pos);
      if (before == 0 || !util::is_ascii_digit(text[before - 1])) break;
      out.append(text, copied, pos - copied);
      out += " sao ";
      copied = pos + star.size();
      break;
    }
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace lang::vi::symbols
