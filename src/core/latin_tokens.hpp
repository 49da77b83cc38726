#pragma once
// How a token of Latin letters is said inside the text of a language that
// writes its own words otherwise: said as a word of the language, spelled
// with the language's letter names, or read as English. A careful reader
// decides from the token's shape: a short run of capitals that is no word
// of the language is an acronym and is spelled ("HP", "DM"); a hyphenated
// compound of English words is English whole ("log-in", "top-up",
// "e-money"). The language answers what only its dictionaries know.
#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

namespace core::latin_tokens {

enum class Reading : unsigned char {
  // The language's own reading: its dictionary or its letter rules.
  kWord,
  // Letter by letter, with the language's letter names.
  kSpelled,
};

// What one language needs to decide.
struct LatinWords {
  // Capitals said as a word though no dictionary word ("SIM", "HAM",
  // "Polri", "Pemilu"), as written in capitals.
  std::span<const std::string_view> said_as_words;
  // The longest run of capitals spelled whatever its letters could carry.
  std::size_t spelled_up_to;
};

// A question about a word, lower case: whether the language's dictionary
// holds it, whether it is an English word.
using WordTest = std::function<bool(std::string_view)>;

// Whether `token` is one to many ASCII capitals and nothing else.
bool is_capitals(std::string_view token) noexcept;

// How a token of capitals is said: the language's own word when its
// dictionary or its said-as-word list holds it, spelled when it is two to
// `spelled_up_to` letters; a longer one is left to the caller (kWord).
Reading read_capitals(std::string_view token, const LatinWords& words, const WordTest& own_word);

// The parts of a hyphenated compound of ASCII letters ("log-in",
// "e-money", "e-KTP"): two or more parts of letters joined by single
// hyphens, one of them at least two letters long; empty for any other
// token ("A-B" is a pair of letters, "COVID-19" holds digits).
std::vector<std::string_view> compound_parts(std::string_view token);

// Whether a compound is English whole: every part an English word or a
// single small letter before one ("e-money", "e-book"), and no
// reduplication or compound of the language's own words ("main-main",
// "kupu-kupu"). A capital letter is a letter said by its name ("A-Level",
// "O-NET"), and capitals beside it an acronym ("e-KTP").
bool english_compound(std::span<const std::string_view> parts, const WordTest& own_word,
                      const WordTest& english);

// The compound of Latin letters around the ASCII letter at `pos` of `text`
// ("e-money" around its "e"), as `compound_parts` takes it; empty where the
// letter stands in none.
std::string_view compound_around(std::string_view text, std::size_t pos) noexcept;

}  // namespace core::latin_tokens
