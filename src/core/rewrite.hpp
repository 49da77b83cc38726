#pragma once
// What the language-neutral readers (numeric, units, spans, roman) share: the
// type of the reading functions that the language records carry, and the
// few text operations each reader is built from.
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace core {

// A reading function of a language: number words, digit-by-digit words,
// letter spelling. A plain function without captured state, so that the
// records that hold one are constants shared by every thread.
using ReadFn = std::string (*)(std::string_view);

namespace detail {

// Appends `fmt` with each "{}" taking the next of `args`; every other
// character, spaces included, is literal.
inline void format_to(std::string& out, std::string_view fmt, std::initializer_list<std::string_view> args) {
  const std::string_view* arg = args.begin();
  size_t pos = 0;
  for (size_t hole; (hole = fmt.find("{}", pos)) != std::string_view::npos; pos = hole + 2) {
    out.append(fmt, pos, hole - pos);
    if (arg != args.end()) out += *arg++;
  }
  out.append(fmt, pos);
}

// One replace-all pass of `re` over `text`: each match for which
// read(match, reading) returns true is replaced by what it appended to
// `reading`; every other match stays as written. Empty when nothing was
// replaced, so that a pass without a reading copies nothing.
template <class F>
std::optional<std::string> replace_matches(std::string_view text, const util::Regex& re, F&& read) {
  std::optional<std::string> out;
  std::string reading;
  size_t copied = 0;
  re.for_each(text, [&](const util::Match& m) {
    reading.clear();
    if (!read(m, reading)) return;
    if (!out) {
      out.emplace();
      out->reserve(text.size() + text.size() / 8 + reading.size());
    }
    out->append(text, copied, m.start() - copied);
    *out += reading;
    copied = m.end();
  });
  if (out) out->append(text, copied);
  return out;
}

// The same pass over an owned text, rewritten in place.
template <class F>
void replace_in(std::string& text, const util::Regex& re, F&& read) {
  if (auto out = replace_matches(text, re, std::forward<F>(read))) text = std::move(*out);
}

// The language normalizers trim their output through this name.
using util::unicode::trim_white_space;

// `text` without its leading and trailing white space, trimmed where it
// stands: a long result is not copied once more at the end.
inline std::string trimmed(std::string text) {
  const std::string_view kept = trim_white_space(text);
  const auto begin = static_cast<std::size_t>(kept.data() - text.data());
  text.erase(begin + kept.size());
  text.erase(0, begin);
  return text;
}

// Whether `s` holds a decimal digit of any script (\d). Most rules need one,
// and a scan for it is far cheaper than a failed search.
inline bool has_decimal_digit(std::string_view s) noexcept {
  for (size_t pos = 0; pos < s.size();) {
    const auto byte = static_cast<unsigned char>(s[pos]);
    if (byte < 0x80) {
      if (byte >= '0' && byte <= '9') return true;
      ++pos;
    } else if (util::unicode::is_decimal_digit(util::unicode::decode_next(s, pos))) {
      return true;
    }
  }
  return false;
}

}  // namespace detail
}  // namespace core
