/*
 * Reads the marks of a listing line in two calls. read_item_marks first reads the rating stars
 * through core::signs::stars with the Vietnamese words below, then turns each middle dot standing
 * between blanks into a comma. read_number_signs reads the en dashes that sign a number, then the
 * arrows of a change.
 */
#include "lang/vi/symbols/item_marks.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "core/signs.hpp"
#include "util/chars.hpp"

namespace lang::vi::symbols {

namespace {

constexpr std::string_view kMiddleDot = "\u00B7";

constexpr std::string_view kDegreeWords[] = {"độ"};

// A rating's point is said «phẩy», as in every other decimal.
constexpr core::SignWords kSigns = {
    .rise = "tăng", .fall = "giảm", .star = "sao", .rating_point = ',', .degree_words = kDegreeWords};

}  // namespace

std::string read_item_marks(std::string_view text_in) {
  const std::string starred = core::signs::stars(text_in, kSigns);
  const std::string_view text = starred;
  if (text.find(kMiddleDot) == std::string_view::npos) return starred;
  std::string out;
  std::size_t copied = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    if (!text.substr(pos).starts_with(kMiddleDot)) continue;
    const std::size_t end = pos + kMiddleDot.size();
    // A dot at the start or end of the text, or one touching a non-blank, stays as it is. For
    // example, "a · b" becomes "a , b", keeping both blanks.
    if (pos == 0 || end >= text.size() || !util::is_blank(text[pos - 1]) || !util::is_blank(text[end])) continue;
    out.append(text, copied, pos - copied);
    out += ',';
    copied = end;
  }
  // copied stays 0 only when no dot was replaced, so the starred text is returned whole.
  if (copied == 0) return starred;
  out.append(text, copied);
  return out;
}

std::string read_number_signs(std::string_view text) {
  return core::signs::change_arrows(core::signs::minus_dashes(text, kSigns), kSigns);
}

}  // namespace lang::vi::symbols
