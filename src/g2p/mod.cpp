#include "g2p/mod.hpp"

#include <algorithm>

#include "g2p/reading.hpp"
#include "g2p/tokens.hpp"
#include "g2p/tone_placement.hpp"
#include "util/cancel.hpp"
#include "util/unicode.hpp"

namespace g2p {
namespace {

constexpr std::size_t kMergedCacheLimit = 10'000;
constexpr std::size_t kCommonCacheLimit = 5'000;
constexpr std::size_t kMissSetLimit = 50'000;
constexpr std::size_t kOovCacheLimit = 5'000;
// Longer words are looked up and read every time, never stored: the limits
// above count entries, so without this a few megabyte-long words would hold
// gigabytes, and every look-up that walked past one would hash it again.
// Real words that repeat are far shorter.
constexpr std::size_t kLongestCachedKey = 1'024;

template <class Map>
Map reserved(std::size_t room) {
  Map map;
  map.reserve(room);
  return map;
}

}  // namespace

// ---- construction and cached look-ups --------------------------------------

G2PEngine::G2PEngine(core::dict::PhonemeDict dict)
    : dict_(std::move(dict)),
      merged_cache_(reserved<Map<std::string>>(2'048)),
      common_cache_(reserved<Map<std::pair<std::string, std::string>>>(1'024)),
      oov_cache_(reserved<Map<std::optional<std::string>>>(512)) {}

std::variant<std::unique_ptr<G2PEngine>, core::dict::LoadError> G2PEngine::load(std::string_view path) {
  auto loaded = core::dict::PhonemeDict::load_checked(path);
  if (auto* err = std::get_if<core::dict::LoadError>(&loaded)) return std::move(*err);
  return over(std::get<core::dict::PhonemeDict>(std::move(loaded)));
}

std::unique_ptr<G2PEngine> G2PEngine::over(core::dict::PhonemeDict dict) {
  return std::unique_ptr<G2PEngine>(new G2PEngine(std::move(dict)));
}

// The look-up both tables share: cache, miss set, then the dictionary with
// no lock held, then one insertion into the cache or the miss set.
// `search` returns the dictionary's answer as owned values.
template <class Cache, class Misses, class Search>
auto cached_lookup(Cache& cache, Misses& misses, std::size_t cache_limit, std::string_view key,
                   std::atomic<std::uint64_t>& searches, Search search) -> decltype(search()) {
  using Result = decltype(search());
  if (key.size() > kLongestCachedKey) {
    searches.fetch_add(1, std::memory_order_relaxed);
    return search();
  }
  Result hit = cache.read([key](const auto& map) -> Result {
    const auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
  });
  if (hit) return hit;
  // Whether the set was already full is learnt under the same read lock: a
  // miss set never shrinks, so a full one needs no write lock later.
  const auto [known_absent, full] = misses.read([key](const auto& set) {
    return std::pair{set.contains(key), set.size() >= kMissSetLimit};
  });
  if (known_absent) return std::nullopt;

  searches.fetch_add(1, std::memory_order_relaxed);
  Result found = search();
  if (!found) {
    if (!full) {
      std::string absent(key);
      misses.write([&](auto& set) {
        if (set.size() < kMissSetLimit) set.insert(std::move(absent));
      });
    }
    return found;
  }
  // Copies made before the lock, so that it is held for the insertion only.
  std::string stored_key(key);
  auto stored = *found;
  cache.write([&](auto& map) {
    if (map.size() >= cache_limit) map.clear();
    map.insert_or_assign(std::move(stored_key), std::move(stored));
  });
  return found;
}

std::optional<std::string> G2PEngine::cached_lookup_merged(std::string_view key) const {
  return cached_lookup(merged_cache_, merged_misses_, kMergedCacheLimit, key, dict_searches_,
                       [&]() -> std::optional<std::string> {
                         const auto found = dict_.lookup_merged(key);
                         if (!found) return std::nullopt;
                         return std::string(*found);
                       });
}

std::optional<std::pair<std::string, std::string>> G2PEngine::cached_lookup_common(std::string_view key) const {
  return cached_lookup(common_cache_, common_misses_, kCommonCacheLimit, key, dict_searches_,
                       [&]() -> std::optional<std::pair<std::string, std::string>> {
                         const auto found = dict_.lookup_common(key);
                         if (!found) return std::nullopt;
                         return std::pair<std::string, std::string>(found->first, found->second);
                       });
}

G2PEngine::CacheSizes G2PEngine::cache_sizes() const {
  const auto size = [](const auto& container) { return container.size(); };
  return {merged_cache_.read(size), common_cache_.read(size), merged_misses_.read(size), common_misses_.read(size),
          oov_cache_.read(size)};
}


std::string G2PEngine::unknown_reading(std::string_view word, std::string_view lang) const {
  const std::string lowered = util::unicode::to_lower(word);
  std::string key = lowered;
  key += '_';
  key += lang;
  const bool cacheable = key.size() <= kLongestCachedKey;
  std::optional<std::optional<std::string>> cached;
  if (cacheable) {
    cached = oov_cache_.read([&key](const auto& map) -> std::optional<std::optional<std::string>> {
      const auto it = map.find(key);
      if (it == map.end()) return std::nullopt;
      return it->second;
    });
  }
  if (!cached) {
    cached = segment_oov(lowered, lang);
    if (cacheable) {
      std::optional<std::string> stored = *cached;
      oov_cache_.write([&](auto& map) {
        if (map.size() >= kOovCacheLimit) map.clear();
        map.insert_or_assign(std::move(key), std::move(stored));
      });
    }
  }
  if (*cached) return std::move(**cached);
  return char_fallback(word, lang);
}

}  // namespace g2p
