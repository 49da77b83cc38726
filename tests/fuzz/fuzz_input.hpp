#pragma once
// What every fuzz target shares: the layout of an input, a UTF-8 check of
// its own (so that a fault in the library's decoder cannot hide one in its
// output), the batch-equals-single check, and the failures that count as
// findings.
//
// A text input is one control byte, then the text. Control bit 0 is the
// entry point's flag (punc_norm and the like), bit 1 asks for the batch
// check, bit 2 for a target's extra step. Texts that are not valid UTF-8
// are skipped: the Python layer only ever hands over the UTF-8 of a str,
// which cannot hold a lone surrogate.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "g2p/mod.hpp"
#include "util/error.hpp"
#include "util/pool.hpp"

namespace fuzz {

struct Input {
  bool flag = false;
  bool batch = false;
  bool extra = false;
  std::string_view text;
};

inline Input decode(const std::uint8_t* data, std::size_t size) {
  Input in;
  if (size == 0) return in;
  in.flag = (data[0] & 1) != 0;
  in.batch = (data[0] & 2) != 0;
  in.extra = (data[0] & 4) != 0;
  in.text = std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1);
  return in;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
inline bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len;
    std::uint32_t cp;
    if (c < 0x80) { ++i; continue; }
    if (c >= 0xC2 && c <= 0xDF) { len = 2; cp = c & 0x1F; }
    else if (c >= 0xE0 && c <= 0xEF) { len = 3; cp = c & 0x0F; }
    else if (c >= 0xF0 && c <= 0xF4) { len = 4; cp = c & 0x07; }
    else return false;
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += len;
  }
  return true;
}

inline bool valid_scalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

[[noreturn]] inline void fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "fuzz invariant failed: %s\n", what);
  if (!detail.empty()) std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size()), detail.data());
  std::abort();
}

inline void require(bool ok, const char* what, std::string_view detail = {}) {
  if (!ok) fail(what, detail);
}

// Runs `body`. The one failure a text entry point may document is the
// regex engine giving up on a look-around pass (util::InternalError "regex:
// matching failed"); it abandons the call and is not a finding. Any other
// exception is, and so is every exception of an entry point documented as
// never failing (`total`). Returns false when the call was abandoned.
template <class Body>
bool run_text(const Body& body, bool total = false) {
  try {
    body();
    return true;
  } catch (const util::InternalError& e) {
    if (!total && std::string_view(e.what()).starts_with("regex: matching failed")) return false;
    fail("unexpected internal error", e.what());
  } catch (const std::exception& e) {
    fail("unexpected exception", e.what());
  }
}

template <class Body>
void run_total(const Body& body) {
  run_text(body, true);
}

// An audit's result: each character once, each a Unicode scalar value (the
// Python list is made of one-character strings).
inline void require_chars(const std::vector<char32_t>& found, const char* what) {
  for (std::size_t i = 0; i < found.size(); ++i) {
    require(valid_scalar(found[i]), what, "reports a value that is not a Unicode scalar");
    for (std::size_t j = 0; j < i; ++j) require(found[j] != found[i], what, "reports a character twice");
  }
}

// A result documented as one line with single spaces, none at either end.
inline void require_one_line(std::string_view out, const char* what) {
  require(out.find('\n') == std::string_view::npos, what, "holds a line break");
  require(out.find("  ") == std::string_view::npos, what, "holds two spaces in a row");
  require(out.empty() || (out.front() != ' ' && out.back() != ' '), what, "has a space at an end");
}

// The text cut at each line break: the items of a batch.
inline std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\n') {
      out.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// The batch methods' run (util::parallel_for_index over the items) must
// give each item what the single call gives it.
template <class Work>
void check_batch(std::string_view text, const Work& work) {
  const std::vector<std::string> items = split_lines(text);
  std::vector<std::string> batch(items.size());
  const std::exception_ptr failure =
      util::parallel_for_index(items.size(), [&](std::size_t i) { batch[i] = work(std::string_view(items[i])); });
  if (failure) {
    run_text([&] { std::rethrow_exception(failure); });
    return;
  }
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string single;
    if (!run_text([&] { single = work(std::string_view(items[i])); })) continue;
    require(batch[i] == single, "batch item differs from the single call", items[i]);
  }
}

// What every text target checks of one call and its batch form: the result
// is valid UTF-8 (else `invalid` is reported) and each batch item equals its
// single call. Returns the result, or nothing when the call was abandoned.
template <class Work>
std::optional<std::string> check_text(std::string_view text, bool batch, const char* invalid, const Work& work) {
  std::string out;
  if (!run_text([&] { out = work(text); })) return std::nullopt;
  require(valid_utf8(out), invalid, out);
  if (batch) check_batch(text, work);
  return out;
}

inline const char* dict_path() { return TARVEK_FUZZ_DICT; }

// The engine of a G2P object made on the targets' dictionary, loaded once.
inline const g2p::G2PEngine& engine() {
  static const std::unique_ptr<g2p::G2PEngine> loaded = [] {
    auto result = g2p::G2PEngine::load(dict_path());
    if (auto* error = std::get_if<core::dict::LoadError>(&result)) fail("cannot load the fuzz dictionary", error->message);
    return std::move(std::get<0>(result));
  }();
  return *loaded;
}

// The reader G2P hands to the Thai and Indonesian phonemizers.
inline std::string english(std::string_view text) { return engine().phonemize(text); }

}  // namespace fuzz
