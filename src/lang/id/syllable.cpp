#include "lang/id/syllable.hpp"

#include <algorithm>
#include <cstddef>

namespace lang::id::syllable {

namespace {

bool is_nucleus(std::string_view phone) {
  return phone == "a" || phone == "e" || phone == "i" || phone == "o" || phone == "u" || phone == "ə";
}

bool is_onset_cluster(std::string_view first, std::string_view second) {
  return std::any_of(ID_ONSET_CLUSTERS.begin(), ID_ONSET_CLUSTERS.end(),
                     [&](const OnsetCluster& row) { return row.first == first && row.second == second; });
}

std::string concat(std::span<const std::string_view> phones) {
  std::string out;
  for (std::string_view phone : phones) out += phone;
  return out;
}

}  // namespace

namespace {

// Calls `take` with the phones of each syllable in order. The syllable of
// a nucleus starts where its consonants before it are cut: all of them
// after the previous nucleus when none or one stand between, else the last
// one, or the last two when they form an onset cluster.
template <typename F>
void for_each_syllable(std::span<const std::string_view> phones, F&& take) {
  std::size_t start = 0;
  std::size_t previous = phones.size();  // the last nucleus seen; none yet
  for (std::size_t p = 0; p < phones.size(); ++p) {
    if (!is_nucleus(phones[p])) continue;
    if (previous != phones.size()) {
      const std::size_t between = p - previous - 1;
      std::size_t next = p;
      if (between == 1) {
        next = p - 1;
      } else if (between > 1) {
        next = is_onset_cluster(phones[p - 2], phones[p - 1]) ? p - 2 : p - 1;
      }
      take(phones.subspan(start, next - start));
      start = next;
    }
    previous = p;
  }
  take(phones.subspan(start));
}

}  // namespace

std::vector<std::string> syllabify(std::span<const std::string_view> phones) {
  std::vector<std::string> out;
  for_each_syllable(phones, [&out](std::span<const std::string_view> syllable) { out.push_back(concat(syllable)); });
  return out;
}

void append_syllables(std::string& out, std::span<const std::string_view> phones) {
  bool first = true;
  for_each_syllable(phones, [&](std::span<const std::string_view> syllable) {
    if (!first) out += ' ';
    first = false;
    for (const std::string_view phone : syllable) out += phone;
  });
}

bool splits_into_syllables(std::span<const std::string_view> phones) {
  std::size_t consonants = 0;  // since the last nucleus, or since the start
  bool nucleus_seen = false;
  for (std::size_t i = 0; i < phones.size(); ++i) {
    if (!is_nucleus(phones[i])) {
      ++consonants;
      continue;
    }
    // Before the first nucleus only an onset; between two nuclei a coda
    // and an onset.
    const std::size_t coda = nucleus_seen ? 1 : 0;
    if (consonants > coda + 1 && !(consonants == coda + 2 && is_onset_cluster(phones[i - 2], phones[i - 1])))
      return false;
    nucleus_seen = true;
    consonants = 0;
  }
  return nucleus_seen && consonants <= 1;
}

}  // namespace lang::id::syllable
