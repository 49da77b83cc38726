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

constexpr std::string_view kVi = "vi";
constexpr std::string_view kEn = "en";
constexpr std::string_view kCommon = "common";
constexpr std::string_view kPunct = "punct";

// Separates the two readings of a word that only the common table holds.
constexpr char kUnitSeparator = '\x1f';

// The 67 lower-case letters whose presence makes an out-of-dictionary word Vietnamese.
constexpr std::u32string_view kVietnameseLetters =
    U"àáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵđ";
static_assert(kVietnameseLetters.size() == 67);

template <class Map>
Map reserved(std::size_t room) {
  Map map;
  map.reserve(room);
  return map;
}

bool has_vietnamese_letter(std::string_view lowered) {
  for (std::size_t pos = 0; pos < lowered.size();) {
    if (static_cast<unsigned char>(lowered[pos]) < 0x80) {
      ++pos;
      continue;
    }
    if (kVietnameseLetters.find(util::unicode::decode_next(lowered, pos)) != std::u32string_view::npos) return true;
  }
  return false;
}

// U+2018 and U+2019 (E2 80 98, E2 80 99) become "'". 0xE2 never continues
// a sequence, so a byte match is a character match.
std::string fold_quotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 3, "\xE2\x80\x98") == 0 || text.compare(i, 3, "\xE2\x80\x99") == 0) {
      out += '\'';
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool needs_folding(std::string_view text) {
  return text.find("\xE2\x80\x98") != std::string_view::npos || text.find("\xE2\x80\x99") != std::string_view::npos;
}

// A common word's phon: U+001F, the Vietnamese reading, U+001F, the
// English reading, U+001F.
std::string common_reading(std::string_view vi, std::string_view en) {
  std::string out;
  const std::string en_clean = cleaned(en);
  const std::string_view vi_trimmed = trim_white_space(vi);
  out.reserve(vi_trimmed.size() + en_clean.size() + 3);
  out += kUnitSeparator;
  out += vi_trimmed;
  out += kUnitSeparator;
  out += en_clean;
  out += kUnitSeparator;
  return out;
}

bool is_common_form(std::string_view phon) {
  return !phon.empty() && phon.front() == kUnitSeparator && phon.back() == kUnitSeparator;
}

// What a mark contributes to the output, if anything.
std::string_view mapped_mark(std::string_view mark) {
  if (mark == "." || mark == "\u2024" || mark == "\u2025" || mark == "\u2026") return ".";
  if (mark == "," || mark == ":" || mark == ";") return ",";
  if (mark == "!") return "!";
  if (mark == "?") return "?";
  return {};
}

bool is_boundary(std::string_view text) {
  return text.size() == 1 && std::string_view(".!?;:()[]{}").find(text[0]) != std::string_view::npos;
}

bool one_character(std::string_view text) {
  std::size_t pos = 0;
  util::unicode::decode_next(text, pos);
  return !text.empty() && pos == text.size();
}

// Removes the blank before each . , ! ? ; : and collapses runs of "." and
// of ",". Equal to applying " ." → "." … " :" → ":" one after another and
// then repeating ".." → "." and ",," → ",": no removal makes a new blank
// precede a mark, and collapsing one kind of run never joins the other.
void tidy_punctuation(std::string& out) {
  std::size_t w = 0;
  for (std::size_t r = 0; r < out.size(); ++r) {
    const char c = out[r];
    if (c == ' ' && r + 1 < out.size() && std::string_view(".,!?;:").find(out[r + 1]) != std::string_view::npos) {
      continue;
    }
    if ((c == '.' || c == ',') && w > 0 && out[w - 1] == c) continue;
    out[w++] = c;
  }
  out.resize(w);
}

struct Side {
  std::string_view lang;  // empty: no neighbour found
  std::size_t distance = 0;
};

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

// ---- language of common words ----------------------------------------------

void propagate_language(std::vector<Token>& tokens) {
  const bool any_vi = std::any_of(tokens.begin(), tokens.end(), [](const Token& t) { return t.lang == kVi; });
  propagate_language(tokens, any_vi ? kVi : kEn);
}

void propagate_language(std::span<Token> tokens, std::string_view fallback) {
  // The right-hand walk of a run passes later runs that are still unresolved,
  // so its answer from each position is computed once, from the end:
  // right[k] is what a walk starting at token k finds.
  std::vector<Side> right;
  const auto first_common = std::find_if(tokens.begin(), tokens.end(), [](const Token& t) { return t.lang == kCommon; });
  if (first_common == tokens.end()) return;
  right.resize(tokens.size() + 1);
  for (std::size_t k = tokens.size(); k-- > 0;) {
    const Token& t = tokens[k];
    if (is_boundary(t.text)) {
      right[k] = {};
    } else if (t.lang == kPunct) {
      right[k] = right[k + 1];
    } else if (t.lang == kVi || t.lang == kEn) {
      right[k] = {t.lang == kVi ? kVi : kEn, 1};
    } else {
      right[k] = right[k + 1];
      if (!right[k].lang.empty()) ++right[k].distance;
    }
  }

  for (std::size_t begin = static_cast<std::size_t>(first_common - tokens.begin()); begin < tokens.size();) {
    if (tokens[begin].lang != kCommon) {
      ++begin;
      continue;
    }
    std::size_t end = begin;
    while (end < tokens.size() && tokens[end].lang == kCommon) ++end;

    // Everything left of the run is resolved by now, so the walk ends at the
    // first token that is neither a boundary nor a mark.
    Side left;
    std::size_t counted = 0;
    for (std::size_t k = begin; k-- > 0;) {
      const Token& t = tokens[k];
      if (is_boundary(t.text)) break;
      if (t.lang == kPunct) continue;
      ++counted;
      if (t.lang == kVi || t.lang == kEn) {
        left = {t.lang == kVi ? kVi : kEn, counted};
        break;
      }
    }
    const Side& right_side = right[end];

    std::string_view chosen;
    if (!left.lang.empty() && !right_side.lang.empty()) {
      if (left.distance != right_side.distance) {
        chosen = left.distance < right_side.distance ? left.lang : right_side.lang;
      } else if (std::all_of(tokens.begin() + static_cast<std::ptrdiff_t>(begin),
                             tokens.begin() + static_cast<std::ptrdiff_t>(end),
                             [](const Token& t) { return one_character(t.text); })) {
        chosen = right_side.lang;
      } else {
        chosen = left.lang == kEn || right_side.lang == kEn ? kEn : right_side.lang;
      }
    } else if (!left.lang.empty()) {
      chosen = left.lang;
    } else if (!right_side.lang.empty()) {
      chosen = right_side.lang;
    } else {
      chosen = fallback;
    }
    for (std::size_t k = begin; k < end; ++k) tokens[k].lang = chosen;
    begin = end;
  }
}

// ---- phonemize -------------------------------------------------------------

std::string G2PEngine::phonemize(std::string_view text) const { return read(text, Road::mixed); }

std::string G2PEngine::read(std::string_view input, Road road) const {
  std::string folded;
  std::string_view text = input;
  if (needs_folding(input)) {
    folded = fold_quotes(input);
    text = folded;
  }

  // Words and marks, each read from the dictionary.
  std::vector<Token> parsed;
  const auto add_mark = [&parsed](std::string_view mark, bool in_span) {
    parsed.push_back({std::string(kPunct), std::string(mark), std::string(mark), in_span});
  };
  const auto add_span = [&](std::string_view span) {
    const std::string rest = tokens::strip_en_tags(span);
    if (trim_white_space(rest).empty()) return;
    tokens::Scanner inner(rest, false);
    for (tokens::Raw raw; inner.next(raw);) {
      const std::string_view piece = std::string_view(rest).substr(raw.start, raw.end - raw.start);
      if (raw.kind == tokens::Kind::mark) {
        add_mark(piece, true);
        continue;
      }
      const std::string key = util::unicode::to_lower(piece);
      std::optional<std::string> phon = cached_lookup_merged(key);
      if (phon) {
        clean_reading(*phon);
      } else if (auto pair = cached_lookup_common(key); pair && !pair->second.empty()) {
        phon = std::move(pair->second);
        clean_reading(*phon);
      }
      parsed.push_back({std::string(kEn), std::string(piece), std::move(phon), true});
    }
  };
  // Whether either table holds `key`; the word's token is added if so.
  const auto add_known = [&](std::string_view word, std::string_view key) {
    if (std::optional<std::string> value = cached_lookup_merged(key)) {
      const bool english = value->find("<en>") != std::string::npos;
      clean_reading(*value);
      parsed.push_back({std::string(english ? kEn : kVi), std::string(word), std::move(value), false});
      return true;
    }
    if (auto pair = cached_lookup_common(key)) {
      parsed.push_back({std::string(kCommon), std::string(word), common_reading(pair->first, pair->second), false});
      return true;
    }
    return false;
  };
  const auto add_word = [&](std::string_view word) {
    const std::string key = util::unicode::to_lower(word);
    if (road == Road::english) {
      if (std::optional<Token> token = english_token(word, key)) return parsed.push_back(std::move(*token));
    } else {
      if (add_known(word, key)) return;
      // Only on a miss: the tone mark of oa, oe, uy in its other place.
      if (const std::optional<std::string> twin = other_tone_placement(key); twin && add_known(word, *twin)) return;
    }
    parsed.push_back({std::string(has_vietnamese_letter(key) ? kVi : kEn), std::string(word), std::nullopt, false});
  };

  // One part per token, joined with blanks.
  std::string out;
  out.reserve(text.size() * 2);
  bool first = true;
  const auto add_part = [&](std::string_view reading) {
    if (!first) out += ' ';
    first = false;
    out += trim_white_space(reading);
  };
  const auto read_token = [&](const Token& token) {
    util::cancellation_point();
    if (token.lang == kPunct) {
      if (const std::string_view mark = mapped_mark(token.text); !mark.empty()) add_part(mark);
      return;
    }
    const bool english = token.lang == kEn;
    // The English article, outside spans only.
    const auto article = [&](std::string_view reading) -> std::string_view {
      if (!token.in_en_tag && token.text.size() <= 4 && util::unicode::to_lower(token.text) == "a") return "\u0250";
      return reading;
    };
    if (!token.phon) {
      const std::string lowered = util::unicode::to_lower(token.text);
      std::string key = lowered;
      key += '_';
      key += token.lang;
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
        cached = segment_oov(lowered, token.lang);
        if (cacheable) {
          std::optional<std::string> stored = *cached;
          oov_cache_.write([&](auto& map) {
            if (map.size() >= kOovCacheLimit) map.clear();
            map.insert_or_assign(std::move(key), std::move(stored));
          });
        }
      }
      if (*cached) {
        add_part(**cached);
      } else {
        add_part(char_fallback(token.text, token.lang));
      }
      return;
    }
    const std::string_view phon = *token.phon;
    if (is_common_form(phon)) {
      const std::string_view inside = phon.size() >= 2 ? phon.substr(1, phon.size() - 2) : std::string_view{};
      const std::size_t split = inside.find(kUnitSeparator);
      if (english) {
        add_part(article(split == std::string_view::npos ? std::string_view{} : inside.substr(split + 1)));
      } else {
        add_part(inside.substr(0, split));
      }
    } else {
      add_part(english ? article(phon) : phon);
    }
  };

  // A long text is read a batch of tokens at a time, so that its tokens do
  // not all stand in memory at once. A batch ends at a token that no walk
  // of propagate_language passes (a boundary, or a Vietnamese or English
  // word): the runs of common words before it have both their neighbours,
  // and one after it looks no further back than it, so it stays as the
  // first token of the next batch, read already. A batch with common words
  // is read only once the text is known to hold a Vietnamese word, which
  // settles the language of a run without neighbours.
  constexpr std::size_t kBatch = 4'096;
  std::size_t read = 0;             // parsed[0, read) are read
  std::size_t settled = 0;          // parsed[0, settled) end at such a token
  std::size_t first_common = SIZE_MAX;  // the first common word not read
  bool any_vi = false;
  std::size_t seen = 0;  // parsed[0, seen) are looked at
  const auto look = [&] {
    for (; seen < parsed.size(); ++seen) {
      const Token& t = parsed[seen];
      if (t.lang == kVi) any_vi = true;
      if (t.lang == kCommon && first_common == SIZE_MAX) first_common = seen;
      if (is_boundary(t.text) || t.lang == kVi || t.lang == kEn) settled = seen + 1;
    }
  };
  const auto read_batch = [&](std::size_t end, std::string_view fallback) {
    propagate_language(std::span<Token>(parsed).first(end), fallback);
    for (std::size_t k = read; k < end; ++k) read_token(parsed[k]);
    const std::size_t keep = end - 1;  // the last token read stays as context
    parsed.erase(parsed.begin(), parsed.begin() + static_cast<std::ptrdiff_t>(keep));
    read = 1;
    seen -= keep;
    settled -= keep;
    first_common = first_common == SIZE_MAX || first_common < end ? SIZE_MAX : first_common - keep;
    if (first_common == SIZE_MAX) {
      for (std::size_t k = read; k < seen; ++k) {
        if (parsed[k].lang == kCommon) {
          first_common = k;
          break;
        }
      }
    }
  };

  tokens::Scanner scanner(text, true);
  for (tokens::Raw raw; scanner.next(raw);) {
    util::cancellation_point();
    const std::string_view piece = text.substr(raw.start, raw.end - raw.start);
    switch (raw.kind) {
      case tokens::Kind::span:
        add_span(piece);
        break;
      case tokens::Kind::word:
        add_word(piece);
        break;
      case tokens::Kind::mark:
        add_mark(piece, false);
        break;
    }
    if (parsed.size() - read < kBatch) continue;
    look();
    if (first_common == SIZE_MAX) {
      // No common word waits: every token is read, and only the last
      // boundary or word stays, the one a later run's left walk stops at
      // (the marks after it are passed over).
      for (std::size_t k = read; k < parsed.size(); ++k) read_token(parsed[k]);
      const std::size_t keep = settled > 0 ? settled - 1 : parsed.size();
      parsed.erase(parsed.begin() + static_cast<std::ptrdiff_t>(std::min(keep + 1, parsed.size())), parsed.end());
      parsed.erase(parsed.begin(), parsed.begin() + static_cast<std::ptrdiff_t>(std::min(keep, parsed.size())));
      read = seen = settled = parsed.size();
    } else if (settled > read && (any_vi || first_common >= settled)) {
      read_batch(settled, kVi);
    }
  }
  look();
  if (parsed.size() > read) {
    propagate_language(parsed, any_vi ? kVi : kEn);
    for (std::size_t k = read; k < parsed.size(); ++k) read_token(parsed[k]);
  }
  tidy_punctuation(out);
  return out;
}

}  // namespace g2p
