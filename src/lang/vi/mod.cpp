#include "lang/vi/mod.hpp"

#include <array>
#include <charconv>

#include "core/compat_forms.hpp"
#include "lang/vi/english/english.hpp"
#include "lang/vi/math/math.hpp"
#include "lang/vi/pipeline.hpp"
#include "lang/vi/text/marks.hpp"
#include "lang/vi/text/sanitize.hpp"
#include "lang/vi/text/tags.hpp"
#include "lang/vi/text/text.hpp"
#include "punc/punc.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

namespace u = util::unicode;

// <math> and </math> tags that no block took, a space each, wherever they
// stand: inside a caller's <en> span too, which would otherwise hand them to
// the phonemizer to read.
std::string drop_math_tags(std::string_view text) {
  constexpr std::array<std::string_view, 2> kTags = {"<math>", "</math>"};
  std::string out;
  size_t copied = 0;
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    for (std::string_view tag : kTags) {
      const size_t end = match_marker(text, at, tag);
      if (end == std::string_view::npos) continue;
      out.append(text, copied, at - copied);
      out += ' ';
      copied = end;
      at = end - 1;
      break;
    }
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

// Steps 11 and 13 of the outer normalization: runs of spaces, tabs and
// no-break spaces to one space, white space trimmed.
std::string tidy_spaces(std::string_view text) {
  std::string out = collapse_spaces(text);
  trim_in_place(out);
  return out;
}

// Whether a <math> tag stands anywhere, in any letter case: what the
// lower-cased text would show, without a lower-cased copy of it.
bool has_math_tag(std::string_view text) {
  for (size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
    if (match_marker(text, at, "<math>") != std::string_view::npos) return true;
  }
  return false;
}

// A caller's span with its words as written and its numbers and signs
// read in English, so that no digit reaches the phonemizer: "<en>2 cats &
// 3 dogs</en>" is "<en>two cats and three dogs</en>".
std::string read_span(std::string_view span) {
  const std::string_view open = kEnTag[0].open;
  const std::string_view close = kEnTag[0].close;
  const size_t inner = match_marker(span, 0, open) == open.size() ? open.size() : 0;
  const size_t inner_end = span.size() >= inner + close.size() ? span.size() - close.size() : span.size();
  std::string out(span.substr(0, inner));
  out += num2en::read_caller_span(span.substr(inner, inner_end - inner));
  out += span.substr(inner_end);
  return out;
}

// Each kept span replaced by its placeholder.
std::string set_spans_aside(std::string_view text, std::vector<std::string>& kept) {
  const std::vector<TagSpan> spans = en_tag_spans(text);
  if (spans.empty()) return std::string(text);
  std::string out;
  size_t copied = 0;
  for (const TagSpan& span : spans) {
    out.append(text, copied, span.start - copied);
    out += entoken_placeholder(kept.size());
    kept.push_back(read_span(text.substr(span.start, span.end - span.start)));
    copied = span.end;
  }
  out.append(text, copied);
  return out;
}

}  // namespace

const util::Regex& RE_ELLIPSIS() {
  static const util::Forever<util::Regex> re(R"([\u{2024}\u{2025}\u{2026}])");
  return re;
}

const util::Regex& RE_LN() {
  static const util::Forever<util::Regex> re(R"(\bln\b)");
  return re;
}

std::string entoken_placeholder(std::size_t index) {
  std::string out = " ";
  out += kSpanPlaceholder;
  out += std::to_string(index);
  out += ' ';
  return out;
}

std::string restore_spans(std::string_view text, const std::vector<std::string>& spans) {
  std::string out;
  size_t copied = 0;
  constexpr std::string_view kMark = kSpanPlaceholderLower;
  for (size_t at = text.find(kMark); at != std::string_view::npos; at = text.find(kMark, at + 1)) {
    size_t end = at + kMark.size();
    while (end < text.size() && util::is_ascii_digit(text[end])) ++end;
    size_t index = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + at + kMark.size(), text.data() + end, index);
    if (end == at + kMark.size() || ec != std::errc() || ptr != text.data() + end || index >= spans.size()) {
      continue;
    }
    out.append(text, copied, at - copied);
    out += spans[index];
    copied = end;
    at = end - 1;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string prepare_text(std::string_view text) {
  std::string t = sanitize_unicode(core::compat::fold_forms(text, &translit::read_as_is));
  t = u::nfc(t);
  return translit::fold_foreign_letters(translit::read_diameter_signs(t));
}

PreparedText prepare_for_pipeline(std::string_view text) {
  PreparedText prepared;
  std::string t = prepare_text(text);
  t = RE_ELLIPSIS().replace_all(t, ".");
  t = RE_LN().replace_all(t, "log");
  prepared.math_ctx = has_math_tag(t);
  if (prepared.math_ctx) t = expand_math_blocks(t);
  t = set_spans_aside(drop_math_tags(t), prepared.kept_spans);
  prepared.text = drop_stray_tags(t);
  return prepared;
}

std::string Normalizer::normalize(std::string_view text, bool punc_norm) {
  if (text.empty()) return {};
  const PreparedText prepared = prepare_for_pipeline(text);
  std::string out = tidy_spaces(clean_vietnamese_text_ctx(prepared.text, prepared.math_ctx));
  if (!prepared.kept_spans.empty()) {
    std::string restored = restore_spans(out, prepared.kept_spans);
    std::string().swap(out);  // one long text at a time beside its next form
    out = tidy_spaces(restored);
  }
  if (punc_norm) out = punc::apply_punc_norm(out);
  return out;
}

}  // namespace lang::vi
