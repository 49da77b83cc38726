#pragma once
// Dictionary values as readings: the English marker "<en>" is never part of
// a reading, and readings carry no surrounding white space.
#include <string>
#include <string_view>

namespace g2p {

// `s` without leading and trailing White_Space.
std::string_view trim_white_space(std::string_view s) noexcept;

// Removes every "<en>", then trims white space.
void clean_reading(std::string& value);
std::string cleaned(std::string_view value);

}  // namespace g2p
