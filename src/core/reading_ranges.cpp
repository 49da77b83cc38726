#include "core/reading_ranges.hpp"

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::reading_ranges {
namespace {

namespace uc = util::unicode;

// The dashes that sign a number: the hyphen-minus, the en dash typed for it
// and the minus sign itself.
bool is_sign(char32_t c) noexcept { return c == U'-' || c == U'\u2013' || c == U'\u2212'; }

bool is_token_mark(char32_t c) noexcept { return c == U'.' || c == U',' || c == U':'; }

// What may not stand right before a range's bare token: more of a number,
// or a mark that chains it to one ("1-5-8", "2/5-8").
bool chains_token(char32_t c) noexcept {
  return uc::is_decimal_digit(c) || is_token_mark(c) || util::is_dash(c) || is_sign(c) || c == U'/';
}

// `pos` moved back over white space, never below `floor`.
size_t skip_white_space_back(std::string_view text, size_t floor, size_t pos) {
  while (pos > floor) {
    size_t before = pos;
    if (!uc::is_white_space(uc::decode_prev(text, before))) break;
    pos = before;
  }
  return pos;
}

// The start of the separator that ends at `end` (a dash or the to word), or
// npos.
size_t separator_start(std::string_view text, size_t floor, size_t end, std::string_view to) {
  if (end <= floor) return std::string_view::npos;
  size_t before = end;
  if (util::is_dash(uc::decode_prev(text, before))) return before;
  if (!to.empty() && end - floor >= to.size() && text.substr(0, end).ends_with(to)) return end - to.size();
  return std::string_view::npos;
}

// The start of the token of digits and marks that ends at `end`, or npos
// when none ends there.
size_t token_start(std::string_view text, size_t floor, size_t end) {
  size_t start = end;
  while (start > floor) {
    size_t before = start;
    const char32_t c = uc::decode_prev(text, before);
    if (!uc::is_decimal_digit(c) && !is_token_mark(c)) break;
    start = before;
  }
  if (start == end) return std::string_view::npos;
  size_t first = start;
  size_t last = end;
  if (!uc::is_decimal_digit(uc::decode_next(text, first)) || !uc::is_decimal_digit(uc::decode_prev(text, last)))
    return std::string_view::npos;
  if (start > 0) {
    size_t before = start;
    const char32_t c = uc::decode_prev(text, before);
    // A sign may stand before it ("-5 – -3"); the caller judges it.
    if (chains_token(c) && !(is_sign(c) && (before == 0 || !chains_token(uc::decode_prev(text, before)))))
      return std::string_view::npos;
  }
  return start;
}

// The start of a sign right before `pos`, or npos: a sign at the start of
// the text or after white space or an opening bracket, and where the
// language allows it after a letter of a script written without spaces.
size_t sign_before(std::string_view text, size_t floor, size_t pos, const RangeWords& words) {
  if (words.minus.empty() || pos <= floor) return std::string_view::npos;
  size_t sign = pos;
  if (!is_sign(uc::decode_prev(text, sign)) || sign < floor) return std::string_view::npos;
  if (sign == 0) return sign;
  size_t before = sign;
  const char32_t c = uc::decode_prev(text, before);
  if (uc::is_white_space(c) || c == U'(' || c == U'[') return sign;
  if (words.sign_after_letters && c >= 0x80 && uc::is_letter_or_mark(c)) return sign;
  return std::string_view::npos;
}

}  // namespace

Lead lead_before(std::string_view text, size_t floor, size_t start, bool joined, const RangeWords& words) {
  Lead lead;
  const size_t sign = sign_before(text, floor, start, words);
  lead.minus = sign != std::string_view::npos;
  lead.begin = lead.minus ? sign : start;
  const size_t separator = separator_start(text, floor, skip_white_space_back(text, floor, lead.begin), words.to);
  if (separator == std::string_view::npos) return lead;
  const size_t before_separator = skip_white_space_back(text, floor, separator);
  if (joined && before_separator == floor) {
    lead.kind = Lead::Kind::Joined;
    lead.begin = floor;
    return lead;
  }
  const size_t token = words.read_from ? token_start(text, floor, before_separator) : std::string_view::npos;
  if (token == std::string_view::npos) return lead;
  std::optional<std::string> from = words.read_from(text.substr(token, before_separator - token));
  if (!from) return lead;
  lead.kind = Lead::Kind::From;
  lead.from = std::move(*from);
  const size_t from_sign = sign_before(text, floor, token, words);
  lead.from_minus = from_sign != std::string_view::npos;
  lead.begin = lead.from_minus ? from_sign : token;
  return lead;
}

void write_lead(std::string& out, const Lead& lead, const RangeWords& words) {
  if (lead.kind == Lead::Kind::From) {
    if (lead.from_minus) detail::format_to(out, " {}", {words.minus});
    detail::format_to(out, " {} {} ", {lead.from, words.to});
  } else if (lead.kind == Lead::Kind::Joined) {
    detail::format_to(out, " {} ", {words.to});
  }
  if (lead.minus) detail::format_to(out, " {} ", {words.minus});
}

std::string dash_to_words(std::string_view text, std::span<const std::string_view> end_words, std::string_view to) {
  std::string out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size();) {
    const size_t at = pos;
    if (!util::is_dash(util::unicode::decode_next(text, pos))) continue;
    const size_t before = util::skip_blanks_back(text, at);
    if (before == 0 || !util::is_ascii_digit(text[before - 1])) continue;
    const size_t after = util::skip_blanks(text, pos);
    if (!neighbours::starts_with_word(text.substr(after), end_words)) continue;
    out.append(text, copied, before - copied);
    out += ' ';
    out += to;
    out += ' ';
    copied = after;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace core::reading_ranges
