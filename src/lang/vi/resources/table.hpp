#pragma once
// The container types of the Vietnamese word tables: hash look-ups over
// entries kept in the order they were written. Stages build patterns and
// passes by walking a table, and a hash table's own seeded order would make
// the same text come out differently from one process to the next.
//
// Tables are built once and then only read, so neither type offers any way
// to change one after construction.
#include <cstddef>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace lang::vi::resources {

namespace detail {
// Owned text is looked up and handed out as a view of itself.
template <class T>
struct View {
  using type = T;
};
template <>
struct View<std::string> {
  using type = std::string_view;
};
}  // namespace detail

template <class K, class V>
class OrderedMap {
 public:
  using Key = typename detail::View<K>::type;
  using Value = typename detail::View<V>::type;
  using Entry = std::pair<K, V>;

  // Entries in written order. A key written again takes the later value and
  // keeps its first place. When K or V is a view, what it views must outlive
  // the map (the tables view constant text).
  template <std::ranges::sized_range R>
  explicit OrderedMap(const R& entries) {
    // Reserved up front: the index views the stored keys, so the entries
    // must never move while it is built.
    entries_.reserve(std::ranges::size(entries));
    index_.reserve(std::ranges::size(entries));
    for (const auto& [key, value] : entries) {
      entries_.emplace_back(key, value);
      const auto [it, added] = index_.try_emplace(Key(entries_.back().first), entries_.size() - 1);
      if (!added) {
        entries_[it->second].second = std::move(entries_.back().second);
        entries_.pop_back();
      }
    }
  }
  // Moving keeps the entries' storage, and with it what the index views.
  OrderedMap(OrderedMap&&) = default;
  OrderedMap(const OrderedMap&) = delete;
  OrderedMap& operator=(const OrderedMap&) = delete;
  OrderedMap& operator=(OrderedMap&&) = delete;

  std::optional<Value> get(Key key) const {
    const auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    return Value(entries_[it->second].second);
  }
  bool contains(Key key) const { return index_.contains(key); }
  std::size_t size() const { return entries_.size(); }

  // Every entry once, in written order.
  const std::vector<Entry>& entries() const { return entries_; }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<Key, std::size_t> index_;  // key to its entry
};

// A set of views of constant text.
class TextSet {
 public:
  // Items in written order; an item written again is kept once.
  template <std::ranges::sized_range R>
  explicit TextSet(const R& items) {
    items_.reserve(std::ranges::size(items));
    index_.reserve(std::ranges::size(items));
    for (std::string_view item : items) {
      if (index_.insert(item).second) items_.push_back(item);
    }
  }
  TextSet(TextSet&&) = default;
  TextSet(const TextSet&) = delete;
  TextSet& operator=(const TextSet&) = delete;
  TextSet& operator=(TextSet&&) = delete;

  bool contains(std::string_view item) const { return index_.contains(item); }
  std::size_t size() const { return items_.size(); }

  // Every item once, in written order.
  const std::vector<std::string_view>& items() const { return items_; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<std::string_view> items_;
  std::unordered_set<std::string_view> index_;
};

using TextMap = OrderedMap<std::string_view, std::string_view>;
using OwnedTextMap = OrderedMap<std::string, std::string>;
using CharMap = OrderedMap<char32_t, std::string_view>;

}  // namespace lang::vi::resources
