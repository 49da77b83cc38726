// Thai::phonemize_with: normalize, segment, read each token.
#include <optional>
#include <string>
#include <vector>

#include "core/rewrite.hpp"
#include "lang/th/mod.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/th/rules.hpp"
#include "util/unicode.hpp"

namespace lang::th {

namespace {

using core::detail::trim_white_space;

bool has_alphabetic(std::string_view s) {
  for (size_t pos = 0; pos < s.size();) {
    if (util::unicode::is_alphabetic(util::unicode::decode_next(s, pos))) return true;
  }
  return false;
}

}  // namespace

std::string Thai::phonemize_with(std::string_view text, const core::dict::PhonemeDict& dict,
                                 const EnglishReader& english) const {
  const std::vector<segment::Token> tokens = segment::segment(normalizer::normalize(text), *this);
  std::vector<std::string> pieces;
  std::optional<std::string_view> previous;  // a view of the token, which outlives the loop

  for (size_t i = 0; i < tokens.size(); ++i) {
    const segment::Token& token = tokens[i];
    if (token.text == "ๆ") {
      if (previous) {
        if (auto tail = final_word(*previous, dict)) {
          pieces.push_back(std::move(*tail));
          continue;
        }
      }
      if (!pieces.empty()) pieces.push_back(pieces.back());
      continue;
    }
    if (trim_white_space(token.text) == "ฯ") continue;
    previous = token.text;

    if (!token.known) {
      const std::string_view t = trim_white_space(token.text);
      if (t.empty()) continue;
      if (!has_alphabetic(t)) {
        pieces.emplace_back(t);
        continue;
      }
      std::string reading = english(t);
      if (!trim_white_space(reading).empty()) pieces.push_back(std::move(reading));
      continue;
    }

    std::optional<std::string_view> reading = heteronym(token.text, tokens, i);
    if (!reading) reading = dict.lookup_section(3, token.text);
    if (reading && !trim_white_space(*reading).empty()) {
      pieces.emplace_back(*reading);
      continue;
    }
    const std::vector<std::string> syllables = rules::g2p_word(token.text);
    if (syllables.empty()) continue;
    std::string joined = syllables.front();
    for (size_t k = 1; k < syllables.size(); ++k) {
      joined += ' ';
      joined += syllables[k];
    }
    pieces.push_back(std::move(joined));
  }
  return join_phonemes(pieces);
}

}  // namespace lang::th
