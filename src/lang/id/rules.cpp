#include "lang/id/rules.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::id::rules {

namespace {

// True when the ASCII `letters` stand at word[i], word[i+1], ... Bytes of
// other characters match no letter, so a byte position serves as well as a
// character position.
bool letters_at(std::string_view word, std::size_t i, std::string_view letters) {
  return word.substr(i).starts_with(letters);
}

// Calls `emit` with the position in ID_PHONES of each member that `phones`
// is cut into.
template <typename F>
void cut_phones(std::string_view phones, F&& emit) {
  std::string_view rest = phones;
  while (!rest.empty()) {
    bool found = false;
    for (std::size_t id = 0; id < ID_PHONES.size(); ++id) {
      if (rest.starts_with(ID_PHONES[id])) {
        emit(static_cast<std::uint8_t>(id));
        rest.remove_prefix(ID_PHONES[id].size());
        found = true;
        break;
      }
    }
    if (!found) {
      std::size_t pos = 0;
      util::unicode::decode_next(rest, pos);
      rest.remove_prefix(pos);
    }
  }
}

// `word` in lower case: itself when it has no capital and nothing beyond
// ASCII, else the lower-cased copy in `lowered`.
std::string_view lower_case(std::string_view word, std::string& lowered) {
  if (std::none_of(word.begin(), word.end(), [](char c) { return util::is_ascii_upper(c) || (c & 0x80) != 0; }))
    return word;
  lowered = util::unicode::to_lower(word);
  return lowered;
}

}  // namespace

void push_phones(std::vector<std::string>& out, std::string_view phones) {
  cut_phones(phones, [&out](std::uint8_t id) { out.emplace_back(ID_PHONES[id]); });
}

PhoneIds phone_ids(std::string_view text) {
  std::string lowered;
  const std::string_view word = lower_case(text, lowered);
  const std::size_t n = word.size();
  PhoneIds out;
  out.reserve(n);  // most letters are one phone each
  const auto push = [&out](std::uint8_t id) { out.push_back(id); };
  std::size_t i = 0;
  while (i < n) {
    const LetterGroup* group = nullptr;
    if (i + 2 == n) {
      for (const LetterGroup& row : ID_FINAL_DIPHTHONGS) {
        if (letters_at(word, i, row.letters)) {
          group = &row;
          break;
        }
      }
    }
    if (group == nullptr) {
      for (const LetterGroup& row : ID_MULTIGRAPHS) {
        if (letters_at(word, i, row.letters)) {
          group = &row;
          break;
        }
      }
    }
    if (group != nullptr) {
      cut_phones(group->phones, push);
      i += group->letters.size();
    } else {
      if (word[i] >= 'a' && word[i] <= 'z') cut_phones(ID_LETTER_PHONES[word[i] - 'a'], push);
      ++i;
    }
  }
  return out;
}

std::vector<std::string> g2p_word(std::string_view word) {
  std::vector<std::string> out;
  for (const std::uint8_t id : phone_ids(word)) out.emplace_back(ID_PHONES[id]);
  return out;
}

}  // namespace lang::id::rules
