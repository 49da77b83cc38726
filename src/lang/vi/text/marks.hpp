#pragma once
// The marks the Vietnamese normalizer writes into its own working text: the
// placeholder of a caller's <en> span, the mask keys and the English-span
// markers of the readings.
//
// Each mark opens with U+0138 LATIN SMALL LETTER KRA, which the sanitizing
// pass of the outer normalization turns into "k" wherever the caller wrote
// it: whatever a caller writes ("ENTOKEN0", "maskaaaamask",
// "__start_en__"), it reaches the pipeline as plain text and is read as the
// words it is. Being a letter, the kra keeps a mark what its ASCII body
// always was to the stages: a word, glued to the letters and digits around
// it, inside an address or a path as a letter would be. Only classes that
// name ASCII letters alone leave it out.
//
// The readings in the word tables are constant text, so they spell the
// markers out: "\u0138__start_en__" and "\u0138__end_en__".
#include <cstddef>
#include <string_view>

namespace lang::vi {

inline constexpr std::string_view kMarkLead = "\u0138";

// English-span markers, turned into <en> and </en> at the end of the pipeline.
inline constexpr std::string_view kEnStart = "\u0138__start_en__";
inline constexpr std::string_view kEnEnd = "\u0138__end_en__";

// The placeholder of kept span i is kSpanPlaceholder followed by i in
// decimal; the pipeline hands it back lower-cased.
inline constexpr std::string_view kSpanPlaceholder = "\u0138ENTOKEN";
inline constexpr std::string_view kSpanPlaceholderLower = "\u0138entoken";

// A mask key opens with kMaskOpen and closes with kMaskClose (see mask.hpp).
inline constexpr std::string_view kMaskOpen = "\u0138mask";
inline constexpr std::string_view kMaskClose = "mask";

// Whether one of the marks above begins at byte `pos` of `text`.
inline bool mark_at(std::string_view text, std::size_t pos) {
  if (text.compare(pos, kMarkLead.size(), kMarkLead) != 0) return false;
  for (std::string_view mark : {kEnStart, kEnEnd, kSpanPlaceholder, kSpanPlaceholderLower, kMaskOpen}) {
    if (text.compare(pos, mark.size(), mark) == 0) return true;
  }
  return false;
}

}  // namespace lang::vi
