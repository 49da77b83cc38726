#include "lang/id/rules.hpp"

#include <cstddef>

#include "util/unicode.hpp"

namespace lang::id::rules {

namespace {

// True when the ASCII `letters` stand at c[i], c[i+1], ... inside the word.
bool letters_at(std::u32string_view c, std::size_t i, std::string_view letters) {
  if (c.size() - i < letters.size()) return false;
  for (std::size_t k = 0; k < letters.size(); ++k) {
    if (c[i + k] != static_cast<char32_t>(letters[k])) return false;
  }
  return true;
}

}  // namespace

namespace {

// Calls `emit` with each member of ID_PHONES that `phones` is cut into, as
// a view of the table.
template <typename F>
void cut_phones(std::string_view phones, F&& emit) {
  std::string_view rest = phones;
  while (!rest.empty()) {
    bool found = false;
    for (std::string_view phone : ID_PHONES) {
      if (rest.starts_with(phone)) {
        emit(phone);
        rest.remove_prefix(phone.size());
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

}  // namespace

void push_phones(std::vector<std::string>& out, std::string_view phones) {
  cut_phones(phones, [&out](std::string_view phone) { out.emplace_back(phone); });
}

std::vector<std::string_view> phones_of(std::string_view word) {
  const std::u32string c = util::unicode::decode_utf8(util::unicode::to_lower(word));
  const std::size_t n = c.size();
  std::vector<std::string_view> out;
  out.reserve(n);  // most letters are one phone each
  const auto push = [&out](std::string_view phone) { out.push_back(phone); };
  std::size_t i = 0;
  while (i < n) {
    const LetterGroup* group = nullptr;
    if (i + 2 == n) {
      for (const LetterGroup& row : ID_FINAL_DIPHTHONGS) {
        if (letters_at(c, i, row.letters)) {
          group = &row;
          break;
        }
      }
    }
    if (group == nullptr) {
      for (const LetterGroup& row : ID_MULTIGRAPHS) {
        if (letters_at(c, i, row.letters)) {
          group = &row;
          break;
        }
      }
    }
    if (group != nullptr) {
      cut_phones(group->phones, push);
      i += group->letters.size();
    } else {
      if (c[i] >= U'a' && c[i] <= U'z') cut_phones(ID_LETTER_PHONES[c[i] - U'a'], push);
      ++i;
    }
  }
  return out;
}

std::vector<std::string> g2p_word(std::string_view word) {
  const std::vector<std::string_view> phones = phones_of(word);
  return {phones.begin(), phones.end()};
}

}  // namespace lang::id::rules
