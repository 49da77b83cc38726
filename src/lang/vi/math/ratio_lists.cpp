#include "lang/vi/math/ratio_lists.hpp"

#include <utility>

#include "core/neighbours.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "util/forever.hpp"

namespace lang::vi {
namespace {

// Lower case: the words that name a ratio before its terms.
constexpr std::string_view kRatioWords[] = {"tỉ lệ", "tỷ lệ"};
// How far back in its clause a ratio's word may stand («tỉ lệ pha 1:1:1:4»).
constexpr size_t kRatioWordReach = 40;
// The longest term of a ratio named by its form alone.
constexpr size_t kPlainTermDigits = 3;

bool after_ratio_word(std::string_view text, size_t pos) {
  return core::neighbours::clause_holds(text, pos, kRatioWords, kRatioWordReach);
}

// Terms as a mixture's shares are written: no leading zero, at most three
// digits.
bool plain_terms(std::string_view chain) {
  size_t start = 0;
  while (start <= chain.size()) {
    size_t end = chain.find(':', start);
    if (end == std::string_view::npos) end = chain.size();
    const std::string_view term = chain.substr(start, end - start);
    if (term.size() > kPlainTermDigits || (term.size() > 1 && term.front() == '0')) return false;
    start = end + 1;
  }
  return true;
}

// A share is said without the zeros a table pads it with: «01:02» is one
// to two.
std::string without_leading_zeros(std::string_view chain) {
  std::string out;
  for (size_t pos = 0; pos < chain.size(); ++pos) {
    const bool term_start = pos == 0 || chain[pos - 1] == ':';
    if (term_start) {
      while (pos + 1 < chain.size() && chain[pos] == '0' && chain[pos + 1] != ':') ++pos;
    }
    out += chain[pos];
  }
  return out;
}

bool has_colon_run(std::string_view text) {
  const size_t colon = text.find(':');
  return colon != std::string_view::npos && text.find(':', colon + 1) != std::string_view::npos;
}

}  // namespace

const util::Regex& RE_RATIO_LIST() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}_.,:])\d{1,4}+(?::\d{1,4}+){3,}+(?![\p{L}\p{N}_:]|[.,]\d))");
  return re;
}

std::string read_ratio_lists(std::string_view text, Masks* masks) {
  if (!has_colon_run(text)) return std::string(text);
  return RE_RATIO_LIST().replace_all(text, [&](const util::Match& m, std::string& out) {
    const std::string_view chain = m.group();
    if (!plain_terms(chain) && !after_ratio_word(text, m.start())) {
      out += chain;
      return;
    }
    std::string words = symbols::expand_ratio_chains(without_leading_zeros(chain));
    out += ' ';
    out += masks == nullptr ? words : masks->mask(std::move(words));
    out += ' ';
  });
}

}  // namespace lang::vi
