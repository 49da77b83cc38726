// The phonemizer engine over one of the dictionary fixtures; a fixture
// that fails to load throws, which fails the test that asked for it.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "g2p/mod.hpp"

namespace tests {

inline std::unique_ptr<g2p::G2PEngine> fixture_engine(std::string_view name) {
  auto loaded = g2p::G2PEngine::load(std::string(TARVEK_FIXTURE_DIR) + "/" + std::string(name));
  if (auto* error = std::get_if<core::dict::LoadError>(&loaded)) {
    throw std::runtime_error(std::string(name) + " failed to load: " + error->message);
  }
  return std::move(std::get<std::unique_ptr<g2p::G2PEngine>>(loaded));
}

}  // namespace tests
