#include "g2p/mod.hpp"

namespace g2p {

std::variant<std::unique_ptr<G2PEngine>, core::dict::LoadError> G2PEngine::load(std::string_view path) {
  auto loaded = core::dict::PhonemeDict::load(path);
  if (auto* err = std::get_if<core::dict::LoadError>(&loaded)) return std::move(*err);
  return std::unique_ptr<G2PEngine>(new G2PEngine(std::get<core::dict::PhonemeDict>(std::move(loaded))));
}

}  // namespace g2p
