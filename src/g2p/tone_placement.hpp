#pragma once
// The two ways of placing the tone mark on the open rhymes oa, oe and uy.
// The old style marks the first vowel ("hòa", "khỏe", "tùy"), the new style
// the second ("hoà", "khoẻ", "tuỳ"); both are common, and a dictionary
// usually holds one. With a final consonant or a third vowel the mark has
// one place only ("hoàn", "khuyến", "ngoài"), and in "quy" the "u" belongs
// to the onset, so "quý" has one place too.
#include <optional>
#include <string>
#include <string_view>

namespace g2p {

// The same syllable (composed, either case) with its tone mark in the other
// place, or nothing when the placement cannot differ.
std::optional<std::string> other_tone_placement(std::string_view syllable);

}  // namespace g2p
