#pragma once
// The mask store of one cleaning-pipeline call: finished readings are swapped
// for keys that no later step can read or change, and swapped back at the
// end.
//
// A key is the kra of the marks (marks.hpp), "mask", the pair's index in decimal
// with at least four digits, each digit written as the letter at that place
// in "abcdefghij", and "mask" again: index 0 is "\u0138maskaaaamask", 12
// "\u0138maskaabcmask", 10000 "\u0138maskbaaaamask". Past the kra, keys
// hold lower-case ASCII letters only, so the stages take a key for one long
// word and leave it alone; no key lies inside another, two keys side by side
// never form a third, and no caller's text holds one.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lang::vi {

// The key of the pair at `index`.
std::string mask_key(std::size_t index);

class Masks {
 public:
  // Appends (key, saved) and returns the key to write in place of `saved`.
  std::string mask(std::string saved);

  // Every key in `text` replaced by its saved text, the latest pair first:
  // a saved text may hold the keys of earlier pairs (an English span masked
  // late can enclose an address masked early), and those are restored in
  // turn, so no key is left behind.
  std::string restore(std::string_view text) const;

  std::size_t size() const noexcept { return ends_.size(); }
  // The key and the saved text of pair `i`; the view lives as long as the
  // store and its pairs.
  std::pair<std::string, std::string_view> operator[](std::size_t i) const { return {mask_key(i), saved(i)}; }

  // Drops every pair and the memory they held.
  void clear() noexcept;

 private:
  // Hands `take` the pieces of `text` with the keys of the pairs below
  // `below` expanded, in order.
  template <class Take>
  void expand(std::string_view text, std::size_t below, Take&& take) const;

  std::string_view saved(std::size_t i) const;

  // The saved texts one after another, as if in one string, and where each
  // ends in it: a text of a million short masked spans costs a few bytes a
  // pair beyond the spans themselves, and keys are spelled from their index
  // when needed. The string is cut into chunks that never grow past their
  // first capacity, so that no saved text is ever copied again: short texts
  // share chunks, a long one is a chunk of its own, taken as it is.
  std::vector<std::string> chunks_;
  std::vector<std::size_t> starts_;  // where each chunk starts
  std::vector<std::size_t> ends_;    // where each pair's saved text ends
  std::size_t total_ = 0;
};

}  // namespace lang::vi
