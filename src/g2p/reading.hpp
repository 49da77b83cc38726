#pragma once
// Dictionary values as readings: the English marker "<en>" is never part of
// a reading, and readings carry no surrounding white space.
#include <string>
#include <string_view>

#include "util/unicode.hpp"

namespace g2p {

using util::unicode::trim_white_space;

// Removes every "<en>", then trims white space.
void clean_reading(std::string& value);
std::string cleaned(std::string_view value);

}  // namespace g2p
