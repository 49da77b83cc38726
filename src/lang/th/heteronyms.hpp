#pragma once
// Thai words written alike but read differently, told apart by a context
// word standing near them.
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lang::th::resources {

// One alternative reading of a written word, chosen when one of `contexts`
// is a neighbouring token.
struct Heteronym {
  std::string_view reading;  // IPA syllables separated by a blank, each with its tone letters
  std::span<const std::string_view> contexts;
};

// Written word to its alternative readings; built on the first call (from
// any thread) and only read afterwards.
const std::unordered_map<std::string_view, std::vector<Heteronym>>& TH_HETERONYMS();

}  // namespace lang::th::resources
