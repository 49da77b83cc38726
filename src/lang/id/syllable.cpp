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

std::vector<std::string> syllabify(std::span<const std::string_view> phones) {
  std::vector<std::size_t> nuclei;
  for (std::size_t i = 0; i < phones.size(); ++i) {
    if (is_nucleus(phones[i])) nuclei.push_back(i);
  }
  if (nuclei.size() < 2) return {concat(phones)};

  // starts[k] is where the syllable of nucleus k begins.
  std::vector<std::size_t> starts(nuclei.size(), 0);
  for (std::size_t k = 1; k < nuclei.size(); ++k) {
    const std::size_t p = nuclei[k];
    const std::size_t between = p - nuclei[k - 1] - 1;
    if (between == 0) {
      starts[k] = p;
    } else if (between == 1) {
      starts[k] = p - 1;
    } else {
      starts[k] = is_onset_cluster(phones[p - 2], phones[p - 1]) ? p - 2 : p - 1;
    }
  }

  std::vector<std::string> out;
  out.reserve(starts.size());
  for (std::size_t k = 0; k < starts.size(); ++k) {
    const std::size_t end = k + 1 < starts.size() ? starts[k + 1] : phones.size();
    out.push_back(concat(phones.subspan(starts[k], end - starts[k])));
  }
  return out;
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
