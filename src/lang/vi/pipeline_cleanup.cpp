// Steps 45 to 52 of the cleaning pipeline: English spans masked, masks
// restored, markers turned into tags, and the final clean-up of dashes,
// punctuation, spaces and letter case.
#include <array>

#include "lang/vi/pipeline.hpp"
#include "lang/vi/text/marks.hpp"
#include "punc/punc.hpp"
#include "util/chars.hpp"
#include "util/text.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

namespace u = util::unicode;

constexpr std::array<TagPair, 2> kInternalEnTags{{
    {kEnStart, kEnEnd},
    {"<en>", "</en>"},
}};

// `text` without the characters of `chars` at either end.
std::string_view trim_chars(std::string_view text, char c) {
  const size_t first = text.find_first_not_of(c);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(c) - first + 1);
}

}  // namespace

const util::Regex& RE_MULTI_DOT() {
  static const util::Forever<util::Regex> re(R"(\.[\s.]*\.)");
  return re;
}

const util::Regex& RE_MULTI_BANG() {
  static const util::Forever<util::Regex> re(R"(([!?])[!?\s]*[!?])");
  return re;
}

const util::Regex& RE_EXTRA_SPACES() {
  static const util::Forever<util::Regex> re(R"([ \t\xA0]+)");
  return re;
}

const util::Regex& RE_EXTRA_COMMAS() {
  static const util::Forever<util::Regex> re(R"(,\s*,)");
  return re;
}

const util::Regex& RE_COMMA_BEFORE_PUNCT() {
  static const util::Forever<util::Regex> re(R"(,\s*([.!?;]))");
  return re;
}

const util::Regex& RE_SPACE_BEFORE_PUNCT() {
  static const util::Forever<util::Regex> re(R"((?<!\s)\s++([,.!?;:]))");
  return re;
}

const util::Regex& RE_MISSING_SPACE_AFTER_PUNCT() {
  static const util::Forever<util::Regex> re(R"(([.,!?;:])([^\s\d<]))");
  return re;
}

std::string collapse_spaces(std::string_view text) {
  // The pattern's matches are the maximal runs of space, tab and U+00A0
  // (C2 A0; a lone A0 byte is invalid UTF-8 and never matches): one scan
  // writes each run as one space, as its search at every space would.
  std::string out;
  out.reserve(text.size());
  bool in_run = false;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t width = util::is_blank(text[i]) ? 1 : 0;
    if (width == 0 && text.compare(i, 2, "\u00A0") == 0) width = 2;
    if (width == 0) {
      out += text[i];
      in_run = false;
      continue;
    }
    if (!in_run) out += ' ';
    in_run = true;
    i += width - 1;
  }
  return out;
}

std::vector<TagSpan> internal_en_spans(std::string_view text) { return find_tag_spans(text, kInternalEnTags); }

std::string step_english_spans(std::string text, PipelineState& state) {
  const std::vector<TagSpan> spans = internal_en_spans(text);
  if (spans.empty()) return text;
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (const TagSpan& span : spans) {
    out.append(text, copied, span.start - copied);
    out += state.masks.mask(text.substr(span.start, span.end - span.start));
    copied = span.end;
  }
  out.append(text, copied);
  return out;
}

// The pairs are dropped once restored: no later step needs them, and they
// hold as much text again as the working text.
std::string step_unmask(std::string text, PipelineState& state) {
  std::string out = state.masks.restore(text);
  state.masks.clear();
  return out;
}

std::string step_en_markers(std::string text, PipelineState&) {
  text = util::replace_literal(text, kEnStart, "<en>");
  return util::replace_literal(text, kEnEnd, "</en>");
}

std::string step_dashes(std::string text, PipelineState&) {
  for (char& c : text) {
    if (c == '_' || c == '-') c = ' ';
  }
  return text;
}

namespace {

// Whether a white space character stands right before one of , . ! ? ; :
// as every match of RE_SPACE_BEFORE_PUNCT needs.
bool has_space_before_punct(std::string_view text) {
  for (size_t at = text.find_first_of(",.!?;:", 1); at != std::string_view::npos;
       at = text.find_first_of(",.!?;:", at + 1)) {
    size_t before = at;
    if (u::is_white_space(u::decode_prev(text, before))) return true;
  }
  return false;
}

}  // namespace

std::string step_punctuation(std::string text, PipelineState&) {
  text = RE_MULTI_DOT().replace_all(text, ".");
  text = RE_MULTI_BANG().replace_all(text, "$1");
  text = collapse_spaces(text);
  text = RE_EXTRA_COMMAS().replace_all(text, ",");
  text = RE_COMMA_BEFORE_PUNCT().replace_all(text, "$1");
  if (has_space_before_punct(text)) text = RE_SPACE_BEFORE_PUNCT().replace_all(text, "$1");
  text = punc::collapse_punct_runs(text);
  return RE_MISSING_SPACE_AFTER_PUNCT().replace_all(text, "$1 $2");
}

std::string step_result(std::string text, PipelineState&) {
  return u::to_lower(trim_chars(u::trim_white_space(text), ','));
}

}  // namespace lang::vi
