// The phonemizer engine, or a dictionary, over one of the dictionary
// fixtures; a fixture that fails to load throws, which fails the test that
// asked for it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "g2p/mod.hpp"

namespace tests {

inline std::unique_ptr<g2p::G2PEngine> fixture_engine(std::string_view name) {
  auto loaded = g2p::G2PEngine::load(std::string(TARVEK_FIXTURE_DIR) + "/" + std::string(name));
  if (auto* error = std::get_if<core::dict::LoadError>(&loaded)) {
    throw std::runtime_error(std::string(name) + " failed to load: " + error->message);
  }
  return std::move(std::get<std::unique_ptr<g2p::G2PEngine>>(loaded));
}

// A dictionary fixture, loaded once for the whole test binary.
inline const core::dict::PhonemeDict& fixture_dict(const std::string& name) {
  static std::vector<std::pair<std::string, std::unique_ptr<core::dict::PhonemeDict>>> loaded;
  for (const auto& [n, d] : loaded)
    if (n == name) return *d;
  auto result = core::dict::PhonemeDict::load(std::string(TARVEK_FIXTURE_DIR) + "/" + name);
  if (auto* error = std::get_if<core::dict::LoadError>(&result)) throw std::runtime_error(error->message);
  loaded.emplace_back(name, std::make_unique<core::dict::PhonemeDict>(std::move(std::get<core::dict::PhonemeDict>(result))));
  return *loaded.back().second;
}

}  // namespace tests
