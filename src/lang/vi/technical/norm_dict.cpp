/*
 * Holds the normalizer's process-wide phoneme dictionary, published once through an atomic
 * pointer, and answers word questions against it. init_norm_dict loads a file and races to install
 * it with a compare-and-swap; readers use NORM_DICT and see nullptr until it is set. The three
 * queries differ only in how they treat a merged reading that starts with "<en>"; a common entry
 * counts for all of them. en_marked re-spaces text and wraps runs of one-character words in
 * English marks.
 */
#include "lang/vi/technical/norm_dict.hpp"

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

#include "lang/vi/text/marks.hpp"
#include "util/unicode.hpp"

namespace lang::vi::technical {
namespace {

using core::dict::PhonemeDict;

// The path is kept with the dictionary, so a later call can compare paths without opening the held
// file again.
struct Held {
  PhonemeDict dict;
  std::string path;
};

// Published once with a compare-and-swap and never freed: the mapping lives
// until the process ends, and readers hold plain pointers into it.
std::atomic<const Held*> g_held{nullptr};

bool begins_en(std::string_view value) { return value.size() >= 4 && value.substr(0, 4) == "<en>"; }

// Whether `held` and `wanted` name one file: the same text, or two paths
// to one existing file. Asks the file system about the names only.
bool same_file(const std::string& held, std::string_view wanted) {
  if (held == wanted) return true;
  std::error_code ec;
  // The error-code overload returns false instead of throwing when either path does not exist.
  return std::filesystem::equivalent(held, std::filesystem::path(wanted), ec) && !ec;
}

}  // namespace

const PhonemeDict* NORM_DICT() noexcept {
  const Held* held = g_held.load(std::memory_order_acquire);
  return held != nullptr ? &held->dict : nullptr;
}

NormDictInit init_norm_dict(std::string_view path) {
  NormDictInit result;
  const Held* held = g_held.load(std::memory_order_acquire);
  if (held != nullptr) result.held_path = held->path;
  // A path with the exact same text returns before any load. A different spelling of the same file
  // is loaded first and only then compared by same_file.
  if (held != nullptr && held->path == path) {
    result.outcome = NormDictInit::Outcome::same_held;
    return result;
  }
  auto loaded = PhonemeDict::load_checked(path);
  if (auto* err = std::get_if<core::dict::LoadError>(&loaded)) {
    result.outcome = NormDictInit::Outcome::failed;
    result.error = std::move(*err);
    return result;
  }
  if (held == nullptr) {
    auto* mine = new Held{std::move(std::get<PhonemeDict>(loaded)), std::string(path)};
    // Succeeds only while the cell is still null. If another thread published first, the exchange
    // writes the winner into `held`.
    if (g_held.compare_exchange_strong(held, mine, std::memory_order_acq_rel, std::memory_order_acquire)) {
      result.outcome = NormDictInit::Outcome::loaded;
      result.held_path = mine->path;
      return result;
    }
    delete mine;  // unmaps the copy that lost; `held` is the winner
  }
  // `held` is non-null here: either it was set before this call, or it is the winner of the lost
  // exchange.
  result.outcome = same_file(held->path, path) ? NormDictInit::Outcome::same_held : NormDictInit::Outcome::other_held;
  result.held_path = held->path;
  return result;
}

bool dict_has_en(std::string_view word) {
  const PhonemeDict* dict = NORM_DICT();
  if (dict == nullptr) return false;
  // When the merged reading is not English, the word still counts as English if it has a common
  // entry.
  if (auto merged = dict->lookup_merged(word); merged && begins_en(*merged)) return true;
  return dict->lookup_common(word).has_value();
}

bool dict_knows(std::string_view word) {
  const PhonemeDict* dict = NORM_DICT();
  if (dict == nullptr) return false;
  return dict->lookup_merged(word).has_value() || dict->lookup_common(word).has_value();
}

bool dict_has_non_en(std::string_view word) {
  const PhonemeDict* dict = NORM_DICT();
  if (dict == nullptr) return false;
  if (auto merged = dict->lookup_merged(word); merged && !begins_en(*merged)) return true;
  return dict->lookup_common(word).has_value();
}

std::string en_marked(std::string_view text) {
  namespace u = util::unicode;
  struct Word {
    std::string_view text;
    bool single;
  };
  std::vector<Word> words;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t next = pos;
    // Leading and repeated whitespace is skipped, so words are joined back with exactly one space.
    if (u::is_white_space(u::decode_next(text, next))) {
      pos = next;
      continue;
    }
    const size_t start = pos;
    size_t chars = 0;
    while (pos < text.size()) {
      next = pos;
      if (u::is_white_space(u::decode_next(text, next))) break;
      pos = next;
      ++chars;
    }
    // `chars` counts code points, not bytes, so "đ" counts as a one-character word.
    words.push_back({text.substr(start, pos - start), chars == 1});
  }
  if (words.empty()) return std::string(text);

  std::string out;
  out.reserve(text.size() + 32);
  bool in_run = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const Word& w = words[i];
    // A run opens with kEnStart and no space after it. Further single characters join with spaces,
    // and a longer word closes the run. "a b cd e" gives kEnStart "a b" kEnEnd " cd " kEnStart "e"
    // kEnEnd.
    if (w.single && !in_run) {
      if (!out.empty()) out += ' ';
      out += kEnStart;
      in_run = true;
    } else if (w.single) {
      out += ' ';
    } else {
      if (in_run) {
        out += kEnEnd;
        in_run = false;
      }
      if (!out.empty()) out += ' ';
    }
    out += w.text;
  }
  if (in_run) out += kEnEnd;
  return out;
}

}  // namespace lang::vi::technical
