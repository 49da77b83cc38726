#pragma once
// The Vietnamese normalizer: raw Vietnamese text, with English words,
// numbers, formulas, codes and symbols mixed in, to lower-case spoken words
// for the phonemizer, with English stretches inside <en>...</en>.
//
// Normalizer::normalize opens with the character passes (sanitize, NFC,
// foreign-letter folding), rewrites ellipsis characters and the word "ln",
// reads <math> blocks, sets the caller's <en> spans aside, runs the cleaning
// pipeline, puts the spans back and cleans up spaces.
#include <string>
#include <string_view>
#include <vector>

#include "util/regex.hpp"

namespace lang::vi {

class Normalizer {
 public:
  explicit Normalizer(std::string lang = "vi") : lang_(std::move(lang)) {}

  // Kept and shown only: normalization is Vietnamese whatever it holds.
  const std::string& lang() const noexcept { return lang_; }

  // Reads no state of the object; safe on any thread. A look-around pass the
  // regex engine gives up on throws util::InternalError.
  static std::string normalize(std::string_view text, bool punc_norm);

 private:
  std::string lang_;
};

// The three opening character passes that normalization and the coverage
// audit share: sanitize_unicode, NFC, fold_foreign_letters.
std::string prepare_text(std::string_view text);

// The outer passes before the pipeline, with what they set aside.
struct PreparedText {
  std::string text;                     // the pipeline's input
  bool math_ctx = false;                // the text held a <math> tag
  std::vector<std::string> kept_spans;  // the caller's <en> spans, in order
};
PreparedText prepare_for_pipeline(std::string_view text);

const util::Regex& RE_ELLIPSIS();
const util::Regex& RE_LN();

// The placeholder of kept span `index`, as written into the pipeline's
// input: a space on each side, so that what stands glued to the span is
// read on its own and can never lengthen the index.
std::string entoken_placeholder(std::size_t index);

// Every lower-case placeholder "entoken" + ASCII digits replaced by the kept
// span of that index, when there is one; one scan, so a span's own text is
// never searched again.
std::string restore_spans(std::string_view text, const std::vector<std::string>& spans);

}  // namespace lang::vi
