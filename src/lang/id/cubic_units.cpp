#include "lang/id/cubic_units.hpp"

#include <string_view>
#include <utility>

#include "core/neighbours.hpp"
#include "lang/id/resources.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

constexpr std::string_view kCube = "\u00B3";

// Only lengths have a cube that is a volume: "s³" is a power.
constexpr std::string_view kLengths[] = {"m", "cm", "mm", "dm", "km"};

bool is_length(std::string_view unit) {
  for (const std::string_view length : kLengths)
    if (length == unit) return true;
  return false;
}

}  // namespace

void stage_cubic_units(std::string& text) {
  if (text.find(kCube) == std::string::npos) return;
  std::string out;
  std::size_t copied = 0;
  for (std::size_t sign = text.find(kCube); sign != std::string::npos; sign = text.find(kCube, sign + 1)) {
    // A unit of at most three letters right before the sign.
    const std::string_view letters = core::neighbours::word_before(
        text, sign, {.word = core::neighbours::Word::kAsciiLetters, .gap = core::neighbours::Gap::kNone});
    if (letters.empty() || letters.size() > 3) continue;
    const std::size_t start = static_cast<std::size_t>(letters.data() - text.data());
    const std::string unit = util::unicode::to_lower(letters);
    if (!is_length(unit)) continue;
    const auto word = resources::unit_lookup(unit);
    if (!word) continue;
    out.append(text, copied, start - copied);
    // After a slash the unit stays glued to it, for the reader of rates.
    if (start > 0 && text[start - 1] != '/') out += ' ';
    out += resources::unit_cubic(*word);
    copied = sign + kCube.size();
    // A rate of a volume ("m³/detik"): the slash is its "per".
    if (copied < text.size() && text[copied] == '/') {
      out += " per";
      ++copied;
    }
    out += ' ';
  }
  if (copied == 0) return;
  out.append(text, copied);
  text = std::move(out);
}

}  // namespace lang::id::normalizer
