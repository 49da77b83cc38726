#pragma once
// The Vietnamese/English phonemizer behind one G2P object. It owns the
// object's phoneme dictionary for the object's whole life.
#include <memory>
#include <string_view>
#include <variant>

#include "core/dict.hpp"

namespace g2p {

class G2PEngine {
 public:
  // Loads the dictionary; a load error passes through unchanged.
  static std::variant<std::unique_ptr<G2PEngine>, core::dict::LoadError> load(std::string_view path);

  const core::dict::PhonemeDict& dict() const { return dict_; }

 private:
  explicit G2PEngine(core::dict::PhonemeDict dict) : dict_(std::move(dict)) {}

  core::dict::PhonemeDict dict_;
};

}  // namespace g2p
