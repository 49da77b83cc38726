#include "lang/id/syllable.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "lang/id/rules.hpp"

namespace lang::id::syllable {

namespace {

bool is_nucleus(std::string_view phone) {
  return phone == "a" || phone == "e" || phone == "i" || phone == "o" || phone == "u" || phone == "ə";
}

bool is_onset_cluster(std::string_view first, std::string_view second) {
  return std::any_of(ID_ONSET_CLUSTERS.begin(), ID_ONSET_CLUSTERS.end(),
                     [&](const OnsetCluster& row) { return row.first == first && row.second == second; });
}

// Phones as their text, or as their positions in the rules' inventory, a
// byte each, which a long word's phones are kept as.
struct Views {
  std::span<const std::string_view> phones;
  std::size_t size() const { return phones.size(); }
  std::string_view operator[](std::size_t i) const { return phones[i]; }
};

struct Ids {
  std::span<const std::uint8_t> ids;
  std::size_t size() const { return ids.size(); }
  std::string_view operator[](std::size_t i) const { return rules::ID_PHONES[ids[i]]; }
};

// Calls `take` with the bounds [first, last) of each syllable's phones in
// order. The syllable of a nucleus starts where its consonants before it
// are cut: all of them after the previous nucleus when none or one stand
// between, else the last one, or the last two when they form an onset
// cluster.
template <typename Phones, typename F>
void for_each_syllable(const Phones& phones, F&& take) {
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
      take(start, next);
      start = next;
    }
    previous = p;
  }
  take(start, phones.size());
}

template <typename Phones>
void append_each(std::string& out, const Phones& phones) {
  bool first = true;
  for_each_syllable(phones, [&](std::size_t from, std::size_t to) {
    if (!first) out += ' ';
    first = false;
    for (std::size_t i = from; i < to; ++i) out += phones[i];
  });
}

template <typename Phones>
bool splits(const Phones& phones) {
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

}  // namespace

std::vector<std::string> syllabify(std::span<const std::string_view> phones) {
  std::vector<std::string> out;
  for_each_syllable(Views{phones}, [&](std::size_t from, std::size_t to) {
    std::string syllable;
    for (std::size_t i = from; i < to; ++i) syllable += phones[i];
    out.push_back(std::move(syllable));
  });
  return out;
}

void append_syllables(std::string& out, std::span<const std::string_view> phones) { append_each(out, Views{phones}); }

void append_syllables(std::string& out, std::span<const std::uint8_t> phone_ids) { append_each(out, Ids{phone_ids}); }

bool splits_into_syllables(std::span<const std::string_view> phones) { return splits(Views{phones}); }

bool splits_into_syllables(std::span<const std::uint8_t> phone_ids) { return splits(Ids{phone_ids}); }

}  // namespace lang::id::syllable
