#pragma once
// The table type in which each language keeps its abbreviations and acronyms
// with the way each is read aloud. Keys and texts are views of constant text
// that lives for the whole process; the table copies neither.
//
// Iteration is in insertion order: patterns are built from a table's keys in
// table order, and the same text must give the same output in every process.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core::abbrev {

struct Reading {
  enum class Kind : std::uint32_t {
    Expand = 0,       // the key is replaced by the text
    Term = 1,         // likewise; every table operation treats it as Expand
    Word = 2,         // the key is read as a word
    Spell = 3,        // spelled with the language's letter names
    SpellEnglish = 4  // spelled with English letter names
  };

  static constexpr Reading expand(std::string_view text) { return {Kind::Expand, text}; }
  static constexpr Reading term(std::string_view text) { return {Kind::Term, text}; }
  static constexpr Reading word() { return {Kind::Word, {}}; }
  static constexpr Reading spell() { return {Kind::Spell, {}}; }
  static constexpr Reading spell_english() { return {Kind::SpellEnglish, {}}; }

  // Kinds 0 and 1: the key is replaced by `text`.
  constexpr bool replaces() const { return kind == Kind::Expand || kind == Kind::Term; }

  Kind kind;
  std::string_view text;  // empty for kinds 2 to 4

  bool operator==(const Reading&) const = default;
};

class AbbrevTable {
 public:
  // Stores `reading` under `key`, replacing the reading of a key already
  // present (which keeps its place in the order).
  void insert(std::string_view key, Reading reading);

  std::optional<Reading> get(std::string_view key) const;
  bool contains(std::string_view key) const { return index_.count(key) != 0; }
  std::size_t size() const { return entries_.size(); }

  // Every key once, in insertion order.
  std::vector<std::string_view> keys() const;
  // The keys whose reading replaces them (kinds 0 and 1), in insertion order.
  std::vector<std::string_view> replacement_keys() const;
  // Key to replacement text for every key of replacement_keys(), copied byte
  // for byte.
  std::unordered_map<std::string, std::string> replacement_map() const;

 private:
  struct Entry {
    std::string_view key;
    Reading reading;
  };
  std::vector<Entry> entries_;
  std::unordered_map<std::string_view, std::size_t> index_;  // key to its entry
};

}  // namespace core::abbrev
