#include "lang/vi/text/bigrams.hpp"

#include <span>

#include "util/forever.hpp"

namespace lang::vi::vi_bigrams {
namespace {

// Generated from data/vi_bigrams.txt by tools/gen_bigrams.py, in ascending
// byte order.
constexpr std::string_view kPairs[] = {
#include "lang/vi/text/bigrams_data.inc"
};

// The set holds views of the literals above and copies no bytes; reserving
// for every pair up front means the build never rehashes.
std::unordered_set<std::string_view> build(std::span<const std::string_view> pairs) {
  std::unordered_set<std::string_view> set;
  set.reserve(pairs.size());
  for (std::string_view pair : pairs) set.insert(pair);
  return set;
}

}  // namespace

const std::unordered_set<std::string_view>& VI_BIGRAMS() {
  static const util::Forever<std::unordered_set<std::string_view>> set = build(kPairs);
  return set;
}

}  // namespace lang::vi::vi_bigrams
