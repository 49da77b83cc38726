// What a listener hears of the Thai and Indonesian normalizers' whole
// readings, for the tables that state only the words: the Indonesian
// reading heard as the Vietnamese one is (vi_readings.hpp), the Thai one
// also without its spaces, since where a reader pads a word says nothing.
#pragma once

#include <string>

#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "vi_readings.hpp"

namespace tests {

inline std::string without_spaces(const std::string& text) {
  std::string out;
  for (const char c : heard(text))
    if (c != ' ') out += c;
  return out;
}

inline std::string id_heard(const std::string& text) { return heard(lang::id::normalizer::normalize(text)); }
inline std::string th_heard(const std::string& text) { return without_spaces(lang::th::normalizer::normalize(text)); }

}  // namespace tests
