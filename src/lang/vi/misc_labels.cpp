#include "lang/vi/misc_labels.hpp"

#include <string>
#include <string_view>

namespace lang::vi::misc {

// Each pattern meets a white space run from one start only (after its lead
// word or weekday name), so the passes are linear as written.

const util::Regex& RE_WEEKDAY_LEAD() {
  static const util::Regex re(
      R"((?i)\b(sáng|trưa|chiều|tối|đêm|hôm|ngày|từ|đến|tới|vào|mỗi|hằng|nghỉ)\s+(?:T([2-7])|CN)\b)");
  return re;
}

const util::Regex& RE_WEEKDAY_CHAIN() {
  static const util::Regex re(R"((thứ (?:hai|ba|tư|năm|sáu|bảy))(\s*(?:,|và|-|–|đến|tới)\s*)(?:T([2-7])|CN)\b)");
  return re;
}

namespace {

// T2 to T7, by the digit after the T.
constexpr std::string_view kWeekdayNames[] = {"thứ hai", "thứ ba", "thứ tư", "thứ năm", "thứ sáu", "thứ bảy"};
constexpr std::string_view kSunday = "chủ nhật";

// The name of the day whose digit is group `g` of `m`; Sunday when the
// match took the CN alternative.
std::string_view weekday_name(const util::Match& m, std::size_t g) {
  if (!m.matched(g)) return kSunday;
  return kWeekdayNames[m.group(g).front() - '2'];
}

// A list of a written-out weekday and six more days reaches a whole week.
constexpr int kMaxChainPasses = 6;

}  // namespace

std::string expand_weekday_abbr(std::string_view text) {
  if (text.find('T') == std::string_view::npos && text.find("CN") == std::string_view::npos) {
    return std::string(text);
  }
  std::string current = RE_WEEKDAY_LEAD().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.group(1);
    out += ' ';
    out += weekday_name(m, 2);
  });
  // A name written by one pass starts the next match only in the next pass.
  for (int pass = 0; pass < kMaxChainPasses; ++pass) {
    bool changed = false;
    std::string next = RE_WEEKDAY_CHAIN().replace_all(current, [&](const util::Match& m, std::string& out) {
      out += m.group(1);
      out += m.group(2);
      out += weekday_name(m, 3);
      changed = true;
    });
    if (!changed) break;
    current = std::move(next);
  }
  return current;
}

}  // namespace lang::vi::misc
