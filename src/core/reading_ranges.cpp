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

namespace {

// Like ends: the pieces of "Km12–Km18", "200 SM–100 M", "ke-13–14" and
// "-5–3°C".

bool is_sign_or_dash(char32_t c) noexcept { return util::is_dash(c) || c == U'\u2212'; }

// The start of the number (digits, at most one "." or "," and digits) that
// ends at `end`, or npos.
size_t number_back(std::string_view text, size_t end) {
  size_t start = util::skip_digits_back(text, end);
  if (start == end) return std::string_view::npos;
  if (start >= 2 && (text[start - 1] == '.' || text[start - 1] == ',') && util::is_ascii_digit(text[start - 2]))
    start = util::skip_digits_back(text, start - 1);
  return start;
}

// The end of the number that starts at `pos`, or `pos` when none does.
size_t number_forward(std::string_view text, size_t pos) {
  size_t end = util::skip_digits(text, pos);
  if (end == pos) return pos;
  if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && util::is_ascii_digit(text[end + 1]))
    end = util::skip_digits(text, end + 1);
  return end;
}

// Whether a range's second end may stop at `end`: no Latin letter or digit
// continues it, and no dash chains a third end to it ("A1-A2-A3").
bool end_stands_alone(std::string_view text, size_t end) {
  if (end >= text.size()) return true;
  if (util::is_ascii_alnum(text[end])) return false;
  size_t after = end;
  const char32_t c = uc::decode_next(text, after);
  if (c == U'.' || c == U',') return after >= text.size() || !util::is_ascii_digit(text[after]);
  if (!is_sign_or_dash(c)) return true;
  return after >= text.size() || !util::is_ascii_alnum(text[after]);
}

// The end of the prefix that starts at `pos`: one to four Latin letters,
// one or two digits allowed before them and a full stop after them
// ("10A1", "C.301"), or a dotted abbreviation of another script ("กม.",
// "พ.ศ."); `pos` when none starts there.
size_t prefix_forward(std::string_view text, size_t pos) {
  // A class's grade may lead its letter ("10A1-10A5").
  const size_t letters = util::skip_digits(text, pos) - pos <= 2 ? util::skip_digits(text, pos) : pos;
  size_t end = letters;
  while (end < text.size() && util::is_ascii_letter(text[end])) ++end;
  if (end > letters) {
    if (end - letters > 4) return pos;
    if (end < text.size() && text[end] == '.') ++end;
    return end;
  }
  size_t last_dot = pos;
  bool other = false;
  constexpr size_t kLongest = 32;
  for (size_t at = pos; at < text.size() && at - pos <= kLongest;) {
    const char32_t c = uc::decode_next(text, at);
    if (c == U'.') {
      last_dot = at;
    } else if (c >= 0x80 && uc::is_letter_or_mark(c)) {
      other = true;
    } else {
      break;
    }
  }
  return other ? last_dot : pos;
}

// Whether `text[0, end)` ends with `prefix` (ASCII letters compared in any
// case) at the start of a word: no letter, digit, dot or dash before it,
// except a letter of a script written without spaces before a dotted
// abbreviation.
bool ends_with_prefix(std::string_view text, size_t end, std::string_view prefix) {
  if (end < prefix.size()) return false;
  const size_t start = end - prefix.size();
  for (size_t i = 0; i < prefix.size(); ++i)
    if (util::ascii_lower(text[start + i]) != util::ascii_lower(prefix[i])) return false;
  if (start == 0) return true;
  size_t before = start;
  const char32_t c = uc::decode_prev(text, before);
  if (c == U'.' || c == U'_' || is_sign_or_dash(c) || uc::is_decimal_digit(c)) return false;
  if (c < 0x80) return !util::is_ascii_letter(static_cast<char>(c));
  return !util::is_ascii_letter(prefix[0]) || !uc::is_letter_or_mark(c);
}

// Where a sign that opens a number stands before `start`: at the start of
// the text, after white space or an opening bracket; npos when none does.
size_t opening_sign(std::string_view text, size_t start) {
  if (start == 0) return std::string_view::npos;
  size_t sign = start;
  if (!is_sign_or_dash(uc::decode_prev(text, sign))) return std::string_view::npos;
  if (sign == 0) return sign;
  size_t before = sign;
  const char32_t c = uc::decode_prev(text, before);
  return uc::is_white_space(c) || c == U'(' || c == U'[' || c == U':' ? sign : std::string_view::npos;
}

bool followed_by_degree(std::string_view text, size_t end, const LikeEndWords& words) {
  const std::string_view rest = text.substr(util::skip_blanks(text, end));
  return rest.starts_with("\u00B0") || rest.starts_with("\u2103") || rest.starts_with("\u2109") ||
         neighbours::starts_with_word(rest, words.degree_words);
}

// Whether `text[0, end)` ends with a number and its degree ("-20°C",
// "18 °F", "5℃").
bool ends_with_degree(std::string_view text, size_t end) {
  std::string_view head = text.substr(0, end);
  if (head.ends_with("\u2103") || head.ends_with("\u2109")) {
    head.remove_suffix(3);
  } else {
    if (head.ends_with('C') || head.ends_with('F')) head.remove_suffix(1);
    if (!head.ends_with("\u00B0")) return false;
    head.remove_suffix(2);
  }
  return number_back(text, util::skip_blanks_back(text, head.size())) != std::string_view::npos;
}

// Where the digits of a number that starts at `pos` begin, past one sign
// glued to them ("-18", "−18").
size_t signed_digits(std::string_view text, size_t pos) {
  size_t after = pos;
  if (pos < text.size() && is_sign_or_dash(uc::decode_next(text, after)) && after < text.size() &&
      util::is_ascii_digit(text[after]))
    return after;
  return pos;
}

// How far back a temperature word may stand before a signed range.
constexpr size_t kTemperatureReach = 64;

// How many year words may stand between a count of years and its era
// ("ปี", "ก่อน").
constexpr int kYearWordsBeforeEra = 2;

// Whether `text[0, end)` ends with an era of `words` after a year: blanks
// or year words between them.
bool ends_with_era(std::string_view text, size_t end, const LikeEndWords& words) {
  for (const std::string_view era : words.eras) {
    if (!text.substr(0, end).ends_with(era)) continue;
    const size_t start = end - era.size();
    size_t year = util::skip_blanks_back(text, start);
    for (int n = 0; n < kYearWordsBeforeEra; ++n) {
      const std::string_view word = neighbours::tail_word(text, year, words.year_words, neighbours::Gap::kNone);
      if (word.empty()) break;
      year = util::skip_blanks_back(text, year - word.size());
    }
    if (year < start && year > 0 && util::is_ascii_digit(text[year - 1])) return true;
  }
  return false;
}

// The end of the year after an era written before it that starts at
// `pos` ("ค.ศ. 200"), or `pos` when none does.
size_t era_year_forward(std::string_view text, size_t pos, const LikeEndWords& words) {
  for (const std::string_view era : words.eras_before) {
    if (text.compare(pos, era.size(), era) != 0) continue;
    const size_t year = util::skip_blanks(text, pos + era.size());
    const size_t end = util::skip_digits(text, year);
    if (end > year) return end;
  }
  return pos;
}

}  // namespace

std::string join_like_ends(std::string_view text, const LikeEndWords& words) {
  std::string out;
  size_t copied = 0;
  const auto join = [&](size_t left_end, std::string_view second_lead, size_t resume) {
    out.append(text, copied, left_end - copied);
    detail::format_to(out, " {} {}", {words.to, second_lead});
    copied = resume;
  };
  for (size_t pos = 0; pos < text.size();) {
    const size_t at = pos;
    const char32_t c = uc::decode_next(text, pos);
    if (!util::is_dash(c) || at < copied) continue;
    const size_t left_end = util::skip_blanks_back(text, at);
    const size_t right = util::skip_blanks(text, pos);
    if (left_end == 0 || right >= text.size()) continue;
    const size_t left = number_back(text, left_end);
    if (left == std::string_view::npos) {
      // "200 SM–100 M": an era after the first year; the second year may
      // come after its own era ("300 ปีก่อน ค.ศ.–ค.ศ. 200").
      size_t second = number_forward(text, right);
      // A dash spaced from the era and glued to the number after it signs
      // that number ("609 พ.ศ. -15°C").
      if (second > right && left_end < at && right == pos) continue;
      if (second == right) second = era_year_forward(text, right, words);
      if (second > right && ends_with_era(text, left_end, words) && end_stands_alone(text, second)) {
        join(left_end, "", right);
        pos = right;
      } else if (ends_with_degree(text, left_end)) {
        // "-20°C–-18°C": a temperature at each end, the second signed.
        const size_t digits = signed_digits(text, right);
        const size_t second_end = number_forward(text, digits);
        if (second_end > digits && followed_by_degree(text, second_end, words)) {
          join(left_end, digits > right ? "-" : "", digits);
          pos = digits;
        }
      }
      continue;
    }
    // "ke-13–14": the second end is an ordinal too.
    if (const std::string_view mark = neighbours::tail_word(text, left, words.ordinal_marks, neighbours::Gap::kNone);
        !mark.empty() && !neighbours::word_char_before(text, left - mark.size())) {
      const size_t second = number_forward(text, right);
      if (second > right && end_stands_alone(text, second)) {
        join(left_end, mark, right);
        pos = right;
      }
      continue;
    }
    // "-5–3°C": a signed temperature and another.
    if (const size_t sign = opening_sign(text, left); sign != std::string_view::npos && sign >= copied) {
      size_t second = right;
      if (size_t after = right; is_sign_or_dash(uc::decode_next(text, after)) && after < text.size() &&
                                util::is_ascii_digit(text[after]))
        second = after;
      const size_t second_end = number_forward(text, second);
      if (second_end > second && end_stands_alone(text, second_end) &&
          (followed_by_degree(text, second_end, words) ||
           neighbours::clause_holds(text, sign, words.temperature_words, kTemperatureReach))) {
        out.append(text, copied, sign - copied);
        out += '-';
        out.append(text, left, left_end - left);
        detail::format_to(out, " {} {}", {words.to, second > right ? "-" : ""});
        copied = second;
        pos = second;
      }
      continue;
    }
    // "Km12–Km18", "KM 12 - KM 18": one prefix at both ends, each number a
    // whole one (the amounts of "Rp75.000–Rp100.000" are the money
    // readers').
    if (util::skip_digits_back(text, left_end) != left) continue;
    const size_t prefix_end = prefix_forward(text, right);
    if (prefix_end == right || (!words.script_prefixes && !util::is_ascii_alnum(text[right]))) continue;
    const size_t second = util::skip_blanks(text, prefix_end);
    const size_t second_end = util::skip_digits(text, second);
    if (second_end == second || !end_stands_alone(text, second_end)) continue;
    const std::string_view prefix = text.substr(right, prefix_end - right);
    const size_t first_prefix_end = util::skip_blanks_back(text, left);
    // A lone small letter spaced from its number is as often a variable
    // ("x 5 - x 3").
    if (first_prefix_end < left && prefix.size() < 2 && !util::is_ascii_upper(prefix[0])) continue;
    if (!ends_with_prefix(text, first_prefix_end, prefix)) continue;
    if (words.part_prefix && util::is_ascii_letter(prefix[0])) {
      const std::string_view letters = prefix.substr(0, prefix.find('.'));
      const size_t first_prefix = first_prefix_end - prefix.size();
      if (first_prefix < copied) continue;
      out.append(text, copied, first_prefix - copied);
      detail::format_to(out, "{} {} {} {} {}", {letters, text.substr(left, left_end - left), words.to, letters,
                                               text.substr(second, second_end - second)});
      copied = second_end;
      pos = second_end;
      continue;
    }
    join(left_end, "", right);
    pos = right;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace core::reading_ranges
