#pragma once
// Technical spans read with the words of one language: inline tags become
// spaces, e-mail addresses and URLs are read piece by piece, and plate-like
// identifiers (letters, digits, an optional letter suffix) are spelled when
// one of the caller's keywords stands before them.
#include <span>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "util/regex.hpp"

namespace core {

// The words of one language for the pieces of an address.
struct SpanWords {
  std::string_view at;          // between the local part and the host of an e-mail address
  std::string_view dot;         // a "." inside a label, and between host labels
  std::string_view slash;       // a "/" inside a label, twice after a scheme, before each path segment
  std::string_view dash;        // a "-" inside a label
  std::string_view underscore;  // a "_" inside a label
  std::string_view colon;       // the ":" of a recognised URL scheme
  ReadFn spell;                 // letter by letter
};

namespace spans {

// Tags <math>, </math>, <en>, </en> (any case) become one space each; then
// e-mail addresses, then URLs, are read.
std::string expand(std::string_view text, const SpanWords& words);

// Reads each plate-like identifier whose preceding text, without trailing
// white space and lower-cased, ends with one of `keywords` (compared byte for
// byte, so a keyword with a capital never matches): its letters and suffix
// through `spell`, its digits through `n2w_single`. When `letters_ok` is
// given, an identifier whose leading letters it refuses stays as written
// (a language whose plates are written in capitals refuses a common word,
// "Kode pos 40115").
std::string expand_identifiers(std::string_view text, const SpanWords& words, ReadFn n2w_single,
                               std::span<const std::string_view> keywords,
                               bool (*letters_ok)(std::string_view letters) = nullptr);

// One piece of an address: a host label, a path segment or a local part.
std::string read_label(std::string_view label, const SpanWords& words);
// A host: its non-empty labels read and joined by the dot word.
std::string read_host(std::string_view host, const SpanWords& words);

// The rules, process-wide and built on first use.
const util::Regex& RE_TAG();
const util::Regex& RE_EMAIL();
const util::Regex& RE_URL();
const util::Regex& RE_PLATE();

}  // namespace spans
}  // namespace core
