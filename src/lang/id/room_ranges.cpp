#include "lang/id/room_ranges.hpp"

#include "core/rewrite.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {
namespace {

// The same capital at both ends, with or without a full stop before its
// number; the number of the second end no longer than four digits either.
const util::Regex& kRoomRange() {
  static const util::Forever<util::Regex> re(
      R"(\b([A-Z])(\.?+)(\d{2,4}+)[ \t]*+[-–—][ \t]*+\1\.?+(\d{2,4}+)\b(?![.,]\d))");
  return re;
}

}  // namespace

void stage_room_ranges(std::string& text) {
  // A range needs a dash: an ASCII one or the first byte of an en or em dash.
  if (text.find_first_of("-\xE2") == std::string::npos) return;
  core::detail::replace_in(text, kRoomRange(), [](const util::Match& m, std::string& out) {
    core::detail::format_to(out, "{} {} sampai {} {}", {m.group(1), m.group(3), m.group(1), m.group(4)});
    return true;
  });
}

}  // namespace lang::id::normalizer
