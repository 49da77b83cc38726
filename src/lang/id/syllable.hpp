#pragma once
// Splits the phones of one Indonesian word into syllables, one per vowel.
// Consonants between two vowels open the later syllable as far as
// Indonesian onsets allow: one always, two only when they form an onset
// cluster. Pure function: no state, no failure, any thread.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lang::id::syllable {

struct OnsetCluster {
  std::string_view first;
  std::string_view second;
};

// Two-consonant onsets; "ɡ" is U+0261, so an ASCII "g" from a dictionary
// never forms one.
inline constexpr std::array<OnsetCluster, 17> ID_ONSET_CLUSTERS = {{
    {"p", "r"}, {"p", "l"}, {"b", "r"}, {"b", "l"}, {"t", "r"}, {"d", "r"},
    {"k", "r"}, {"k", "l"}, {"ɡ", "r"}, {"ɡ", "l"}, {"f", "r"}, {"f", "l"},
    {"s", "p"}, {"s", "t"}, {"s", "k"}, {"s", "w"}, {"s", "r"},
}};

// The syllables of `phones`, each its phones concatenated; together they
// spell all phones in order. A nucleus is a phone that is exactly "a", "e",
// "i", "o", "u" or "ə"; anything else counts as a consonant. Fewer than two
// nuclei give one syllable (an empty list gives [""]).
std::vector<std::string> syllabify(std::span<const std::string_view> phones);
// The same syllables appended to `out` with one blank between them, with
// no list of them on the way.
void append_syllables(std::string& out, std::span<const std::string_view> phones);
// The same for phones given as their positions in rules::ID_PHONES.
void append_syllables(std::string& out, std::span<const std::uint8_t> phone_ids);

// Whether `phones` can be read as Indonesian syllables: at least one
// nucleus, and every syllable opening with at most one consonant or an
// onset cluster and closing with at most one consonant. Letter runs such
// as "npwp", "ojk" or "lte" cannot (nor can a loan word with two closing
// consonants, "ekstra": the test is meant for acronyms).
bool splits_into_syllables(std::span<const std::string_view> phones);
bool splits_into_syllables(std::span<const std::uint8_t> phone_ids);

}  // namespace lang::id::syllable
