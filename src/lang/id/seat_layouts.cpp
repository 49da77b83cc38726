// The seat layout of a bus, a train car or a plane: "2-2" is two seats on
// each side of the aisle, "2-1" two on one side and one on the other. In a
// sentence about seats the two small numbers are said one after the other;
// read as a range ("dua sampai dua") they mean nothing.
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/sentences.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/stages.hpp"
#include "util/chars.hpp"

namespace lang::id::normalizer {
namespace {

constexpr std::string_view kSeatWords[] = {
    "kursi", "seat", "seater", "konfigurasi", "formasi", "bangku", "tempat duduk", "susunan", "sleeper",
};
constexpr core::WordSet kSeatWordSet{.words = kSeatWords, .edge = core::WordEdge::kWordStart};

// Whether a counter, a unit or a seat word follows: "2-3 orang", "2-3
// kursi" count, and are a range.
bool counted(std::string_view after) {
  return counter_follows(after) || core::neighbours::starts_with_any(after, 0, kSeatWords);
}

// Words after which two numbers are a range of seat numbers or rows
// ("Kursi nomor 1–4").
constexpr std::string_view kNumberWords[] = {"nomor", "no", "no.", "baris", "row", "deret", "blok"};

bool after_number_word(std::string_view text, size_t pos) {
  return core::neighbours::ends_with_word(text, pos, kNumberWords, core::neighbours::Gap::kWhiteSpace);
}

}  // namespace

// Two numbers from one to three that differ by at most one ("2-2", "2-1",
// "3-3": a layout has as many seats on each side, or one fewer), joined by
// one dash, glued to no further number, dash, decimal or unit; a comma or
// full stop may close them.
const util::Regex& kSeatLayout() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w.,/:\-–])([1-3])[ \t]?+[-–][ \t]?+([1-3])(?![\w/:\-–%]|[.,]\d))");
  return re;
}

void stage_seat_layouts(std::string& text) {
  if (!util::has_dash(text)) return;
  core::SentenceContext sentences(text);
  if (!sentences.text_holds(kSeatWordSet)) return;
  core::detail::replace_in(text, kSeatLayout(), [&](const util::Match& m, std::string& r) {
    const int left = m.group(1)[0] - '0';
    const int right = m.group(2)[0] - '0';
    if (left - right > 1 || right - left > 1) return false;
    if (counted(std::string_view(text).substr(m.end())) || after_number_word(text, m.start()) ||
        !sentences.holds(m.start(), kSeatWordSet))
      return false;
    core::detail::format_to(r, " {} {} ", {num2id::n2w(m.group(1)), num2id::n2w(m.group(2))});
    return true;
  });
}

}  // namespace lang::id::normalizer
