#include "core/word_ratios.hpp"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "core/neighbours.hpp"
#include "core/sentences.hpp"
#include "util/cancel.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::word_ratios {
namespace {

namespace uc = util::unicode;

// How far back a Thai ratio word may stand before the parts.
constexpr size_t kThaiCueReach = 64;

// A colon with the blanks around it, to be written as the ratio word.
using Span = std::pair<size_t, size_t>;

// A colon to rewrite, and whether it joins two parts or two amounts.
struct Joint {
  Span span;
  bool parts;
};

bool letter_before(std::string_view text, size_t pos) {
  if (pos == 0) return false;
  return uc::is_letter_or_mark(uc::decode_prev(text, pos));
}

bool letter_at(std::string_view text, size_t pos) {
  if (pos >= text.size()) return false;
  return uc::is_letter_or_mark(uc::decode_next(text, pos));
}

// The start of the run of letters that ends at `pos`.
size_t letters_start(std::string_view text, size_t pos) {
  while (pos > 0) {
    size_t prev = pos;
    if (!uc::is_letter_or_mark(uc::decode_prev(text, prev))) break;
    pos = prev;
  }
  return pos;
}

// The end of the run of letters that starts at `pos`.
size_t letters_end(std::string_view text, size_t pos) {
  while (pos < text.size()) {
    size_t next = pos;
    if (!uc::is_letter_or_mark(uc::decode_next(text, next))) break;
    pos = next;
  }
  return pos;
}

// The colon at `colon` with its blanks when words stand on both sides of
// it, glued to both or spaced from both; nothing otherwise.
std::optional<Span> joining_colon(std::string_view text, size_t colon) {
  const size_t before = util::skip_blanks_back(text, colon);
  const size_t after = util::skip_blanks(text, colon + 1);
  if ((before == colon) != (after == colon + 1)) return std::nullopt;
  if (!letter_before(text, before) || !letter_at(text, after)) return std::nullopt;
  return Span{before, after};
}

// The end of the number at `pos` (digits, with the dots and commas of its
// groups or decimal part); `pos` itself when none starts there.
size_t number_end(std::string_view text, size_t pos) {
  if (pos >= text.size() || !util::is_ascii_digit(text[pos])) return pos;
  size_t end = util::skip_digits(text, pos);
  while (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && util::is_ascii_digit(text[end + 1]))
    end = util::skip_digits(text, end + 1);
  return end;
}

// The end of the equals sign or the word of `words` that starts at `pos`;
// `pos` itself when none does.
size_t equals_end(std::string_view text, size_t pos, const WordRatioWords& words) {
  if (pos < text.size() && text[pos] == '=') return pos + 1;
  for (const std::string_view w : words.equals_words) {
    if (w.empty() || text.size() - pos < w.size() || uc::to_lower(text.substr(pos, w.size())) != w) continue;
    if (!words.glued && letter_at(text, pos + w.size())) continue;
    return pos + w.size();
  }
  return pos;
}

// The colons of the amounts that start, past blanks and an equals sign or
// its word, at `pos`, when there are exactly `terms` of them.
std::vector<Span> amounts_after(std::string_view text, size_t pos, size_t terms, const WordRatioWords& words) {
  pos = util::skip_blanks(text, pos);
  pos = util::skip_blanks(text, equals_end(text, pos, words));
  std::vector<Span> colons;
  size_t end = number_end(text, pos);
  if (end == pos || (pos > 0 && util::is_ascii_digit(text[pos - 1]))) return {};
  while (true) {
    const size_t colon = util::skip_blanks(text, end);
    if (colon >= text.size() || text[colon] != ':') break;
    const size_t next = util::skip_blanks(text, colon + 1);
    const size_t next_end = number_end(text, next);
    if (next_end == next) break;
    colons.push_back({end, next});
    end = next_end;
    if (colons.size() >= terms) break;
  }
  if (colons.size() + 1 != terms) return {};
  // A further colon or a digit makes the amounts part of something longer.
  if (end < text.size() && (text[end] == ':' || util::is_ascii_digit(text[end]))) return {};
  return colons;
}

// Whether a decimal mark stands in either amount around `colon`: "1:1.5"
// is neither a score nor a time.
bool decimal_amount(std::string_view text, const Span& colon) {
  const size_t second_end = number_end(text, colon.second);
  if (text.substr(colon.second, second_end - colon.second).find_first_of(".,") != std::string_view::npos) return true;
  for (size_t pos = colon.first; pos > 1 && !util::is_blank(text[pos - 1]); --pos) {
    const char c = text[pos - 1];
    if ((c == '.' || c == ',') && util::is_ascii_digit(text[pos - 2])) return true;
    if (!util::is_ascii_digit(c)) return false;
  }
  return false;
}

// Whether an equals sign or its word stands between `from` and `to`.
bool equals_between(std::string_view text, size_t from, size_t to, const WordRatioWords& words) {
  const size_t pos = util::skip_blanks(text, from);
  return equals_end(text, pos, words) != pos && pos < to;
}

}  // namespace

void read_in_place(std::string& text, const WordRatioWords& words) {
  if (text.find(':') == std::string::npos) return;
  std::vector<Joint> spans;
  std::optional<SentenceContext> context;
  size_t step = 0;
  for (size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', colon + 1)) {
    util::cancellation_point(++step);
    auto first = joining_colon(text, colon);
    if (!first) continue;
    // The chain of parts: each colon after a part's letters joins the next.
    std::vector<Span> parts{*first};
    size_t end = letters_end(text, first->second);
    while (end < text.size()) {
      const size_t next = util::skip_blanks(text, end);
      if (next >= text.size() || text[next] != ':') break;
      auto joined = joining_colon(text, next);
      if (!joined || joined->first != end) break;
      parts.push_back(*joined);
      end = letters_end(text, joined->second);
    }
    colon = end > 0 ? end - 1 : 0;
    std::vector<Span> amounts = amounts_after(text, end, parts.size() + 1, words);
    // A ratio word right before the first part ("tỷ lệ nước:gạo"), or,
    // in Thai, in the phrase run together with it or a few words back
    // ("อัตราส่วนแป้ง:น้ำ", "อัตราส่วน ข้าว:น้ำ").
    const auto cue = [&] {
      if (words.glued)
        return neighbours::holds_word(neighbours::phrase_before(text, first->first), words.ratio_words, false) ||
               neighbours::cue_in_clause(text, first->first, words.ratio_words, kThaiCueReach, true);
      return neighbours::cue_before(text, letters_start(text, first->first), words.ratio_words, false);
    };
    // Without amounts, only glued parts after a ratio word: spaced ones
    // after a ratio's amounts list what they measure ("1:1:4 (mắm : đường :
    // nước)"). Two parts need an equals sign, a ratio word or a decimal
    // amount: two names and two numbers are as often a match and its score
    // ("MU:Chelsea 2:1") or a label and a time ("Mở cửa:Thứ Hai 8:30").
    const bool glued_parts = first->first == first->second - 1;
    if (amounts.empty() && (!glued_parts || !cue())) continue;
    if (amounts.size() == 1 && !equals_between(text, end, amounts[0].first, words) &&
        !decimal_amount(text, amounts[0]) && !cue())
      continue;
    if (words.match != nullptr) {
      if (!context) context.emplace(text);
      if (scores::in_match_sentence(*context, first->first, *words.match)) continue;
    }
    for (const Span& s : parts) spans.push_back({s, true});
    for (const Span& s : amounts) spans.push_back({s, false});
    if (!amounts.empty()) colon = amounts.back().second;
  }
  if (spans.empty()) return;
  std::string out;
  out.reserve(text.size() + spans.size() * (words.ratio.size() + 2));
  size_t copied = 0;
  for (const Joint& joint : spans) {
    out.append(text, copied, joint.span.first - copied);
    if (joint.parts && !words.between_parts.empty()) {
      out += words.between_parts;
    } else {
      out += ' ';
      out += words.ratio;
      out += ' ';
    }
    copied = joint.span.second;
  }
  out.append(text, copied);
  text = std::move(out);
}

}  // namespace core::word_ratios
