#include "lang/vi/text/mask.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "lang/vi/text/marks.hpp"

namespace lang::vi {
namespace {

constexpr std::string_view kDigitLetters = "abcdefghij";
constexpr std::size_t kMinDigits = 4;
constexpr std::size_t kMaxDigits = 18;  // far beyond any list a text can fill
constexpr std::size_t kChunk = 64 * 1024;

bool is_digit_letter(char c) { return c >= 'a' && c <= 'j'; }

struct FoundKey {
  std::size_t index;
  std::size_t end;  // one past the key
};

// The key that begins at `at`, if one does: the fences, the digit letters,
// and exactly the spelling mask_key gives its index (no extra leading "a").
std::optional<FoundKey> key_at(std::string_view text, std::size_t at) {
  if (text.compare(at, kMaskOpen.size(), kMaskOpen) != 0) return std::nullopt;
  std::size_t pos = at + kMaskOpen.size();
  const std::size_t digits_start = pos;
  std::size_t index = 0;
  while (pos < text.size() && is_digit_letter(text[pos]) && pos - digits_start < kMaxDigits) {
    index = index * 10 + static_cast<std::size_t>(text[pos] - 'a');
    ++pos;
  }
  const std::size_t digits = pos - digits_start;
  if (digits < kMinDigits || text.compare(pos, kMaskClose.size(), kMaskClose) != 0) return std::nullopt;
  if (digits > kMinDigits && text[digits_start] == 'a') return std::nullopt;
  return FoundKey{index, pos + kMaskClose.size()};
}

}  // namespace

std::string mask_key(std::size_t index) {
  std::string digits;
  do {
    digits += kDigitLetters[index % 10];
    index /= 10;
  } while (index > 0);
  while (digits.size() < kMinDigits) digits += kDigitLetters[0];
  std::reverse(digits.begin(), digits.end());
  std::string key(kMaskOpen);
  key += digits;
  key += kMaskClose;
  return key;
}

std::string Masks::mask(std::string saved) {
  const bool fits = !chunks_.empty() && chunks_.back().capacity() - chunks_.back().size() >= saved.size();
  if (!fits && saved.size() >= kChunk) {
    starts_.push_back(total_);
    chunks_.push_back(std::move(saved));
    total_ += chunks_.back().size();
  } else {
    if (!fits) {
      starts_.push_back(total_);
      chunks_.emplace_back().reserve(kChunk);
    }
    chunks_.back() += saved;
    total_ += saved.size();
  }
  ends_.push_back(total_);
  return mask_key(ends_.size() - 1);
}

std::string_view Masks::saved(std::size_t i) const {
  const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
  if (begin == ends_[i]) return {};
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), begin);
  const std::size_t chunk = static_cast<std::size_t>(after - starts_.begin()) - 1;
  return std::string_view(chunks_[chunk]).substr(begin - starts_[chunk], ends_[i] - begin);
}

void Masks::clear() noexcept {
  std::vector<std::string>().swap(chunks_);
  std::vector<std::size_t>().swap(starts_);
  std::vector<std::size_t>().swap(ends_);
  total_ = 0;
}

// Restoring pair by pair from the last down to the first, each key replaced
// wherever it stands, comes to one left-to-right scan in which a key of
// pair i expands to its saved text with the keys of pairs below i expanded
// in turn (a pair restored later cannot reach text restored before it). The
// scan costs one pass over the text and the saved texts, whatever the
// number of pairs.
// The result is measured first and built in a buffer of its size: growing
// it as it fills would, at each step, hold the old buffer beside a new one
// twice its size, and restored texts can be many times the text of keys.
std::string Masks::restore(std::string_view text) const {
  std::size_t size = 0;
  expand(text, ends_.size(), [&size](std::string_view piece) { size += piece.size(); });
  std::string out;
  out.reserve(size);
  expand(text, ends_.size(), [&out](std::string_view piece) { out += piece; });
  return out;
}

template <class Take>
void Masks::expand(std::string_view text, std::size_t below, Take&& take) const {
  // An explicit stack: a saved text may hold keys whose saved texts hold
  // keys in turn, and crafted input must not run the call stack out.
  struct Frame {
    std::string_view text;
    std::size_t below;
    std::size_t pos;
  };
  std::vector<Frame> stack{{text, below, 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    std::size_t at = f.text.find(kMaskOpen, f.pos);
    std::optional<FoundKey> key;
    while (at != std::string_view::npos) {
      key = key_at(f.text, at);
      if (key && key->index < f.below) break;
      at = f.text.find(kMaskOpen, at + 1);
    }
    if (at == std::string_view::npos) {
      take(f.text.substr(f.pos));
      stack.pop_back();
      continue;
    }
    take(f.text.substr(f.pos, at - f.pos));
    f.pos = key->end;
    const std::size_t index = key->index;
    stack.push_back({saved(index), index, 0});  // may move `f`; not used after
  }
}

}  // namespace lang::vi
