/*
 * Implements AbbrevTable as two structures that stay in step: a vector of entries in insertion
 * order and a hash index from each key to its position there. Lookups go through the index, and
 * listings walk the vector, so keys always come out in the order they were inserted.
 */
#include "core/abbrev.hpp"

namespace core::abbrev {

void AbbrevTable::insert(std::string_view key, Reading reading) {
  // The index stores the next free slot only when the key is new; a duplicate key keeps its old
  // slot and place in the order, and only its reading is overwritten.
  const auto [it, added] = index_.try_emplace(key, entries_.size());
  if (added) {
    entries_.push_back({key, reading});
  } else {
    entries_[it->second].reading = reading;
  }
}

std::optional<Reading> AbbrevTable::get(std::string_view key) const {
  const auto it = index_.find(key);
  if (it == index_.end()) return std::nullopt;
  return entries_[it->second].reading;
}

std::vector<std::string_view> AbbrevTable::keys() const {
  std::vector<std::string_view> out;
  out.reserve(entries_.size());
  for (const Entry& e : entries_) out.push_back(e.key);
  return out;
}

std::vector<std::string_view> AbbrevTable::replacement_keys() const {
  std::vector<std::string_view> out;
  for (const Entry& e : entries_) {
    if (e.reading.replaces()) out.push_back(e.key);
  }
  return out;
}

std::unordered_map<std::string, std::string> AbbrevTable::replacement_map() const {
  std::unordered_map<std::string, std::string> out;
  for (const Entry& e : entries_) {
    if (e.reading.replaces()) out.emplace(e.key, e.reading.text);
  }
  return out;
}

}  // namespace core::abbrev
