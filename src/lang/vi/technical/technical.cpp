#include "lang/vi/technical/technical.hpp"

#include <array>
#include <utility>

#include "lang/vi/english/num2en.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/technical/letters.hpp"
#include "lang/vi/technical/norm_dict.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::technical {
namespace {

namespace u = util::unicode;

constexpr std::string_view kAlternatives[] = {
    // An address with the scheme http, https or ftp.
    R"(\b(?:https?|ftp)://[\p{L}0-9.\-_~:/?#\[\]@!$&\'()*+,;=]+\b)",
    // An address whose first label is www.
    R"(\b(?:www\.)[\p{L}0-9.\-_~:/?#\[\]@!$&\'()*+,;=]+\b)",
    // A bare domain with one of 30 top-level domains, and a path, query or
    // fragment.
    R"(\b[A-Za-z0-9.\-]+(?:\.com|\.vn|\.net|\.org|\.gov|\.edu|\.io|\.biz|\.info|\.dev|\.shop|\.app|\.tech|)"
    R"(\.studio|\.online|\.store|\.ai|\.ly|\.me|\.gle|\.cc|\.co|\.tv|\.xyz|\.site|\.link|\.page|\.blog|\.news|)"
    R"(\.pro)(?:[/?#][\p{L}0-9.\-_~:/?#\[\]@!$&\'()*+,;=]*)?\b)",
    // A network share: two backslashes, a host and further components.
    R"((?<![\w\\])\\\\[a-zA-Z0-9._\-]+(?:\\[\p{L}0-9._\-]+)*+\\?)",
    // A path from one backslash with at least two components.
    R"((?<![\w\\])\\[a-zA-Z0-9._\-]+(?:\\[\p{L}0-9._\-]+)++\\?)",
    // A slash path.
    R"((?<!\w)/[a-zA-Z0-9._\-/]{2,}\b)",
    // A drive-letter path.
    R"(\b[a-zA-Z]:\\[a-zA-Z0-9._\\\-]+\b)",
    // A file name with one of 23 extensions.
    R"(\b[a-zA-Z0-9._\-]+\.(?:txt|log|tar|gz|zip|sh|py|js|cpp|h|json|xml|yaml|yml|md|csv|pdf|docx|xlsx|exe|dll|)"
    R"(so|config)\b)",
    // An identifier of three or more parts joined by ".", "_" or "-". The
    // parts repeat possessively (no engine stack per part on a long run);
    // parts joined by "_" go together, since no word boundary falls inside
    // them, and the last part is kept only when a boundary follows it.
    R"(\b[a-zA-Z][a-zA-Z0-9]*[._\-][a-zA-Z0-9]+(?:[._\-][a-zA-Z0-9]+(?:_[a-zA-Z0-9]+)*+(?=[.\-][a-zA-Z0-9]|\b))++\b)",
    // Four to eight groups of hexadecimal digits joined by ":".
    R"(\b[a-fA-F0-9]{1,4}(?::[a-fA-F0-9]{1,4}){3,7}\b)",
};

std::string technical_pattern() {
  std::string pattern = "(?ix)";
  for (std::string_view alternative : kAlternatives) {
    if (pattern.size() > 5) pattern += "\n| ";
    pattern += alternative;
  }
  return pattern;
}

struct Flags {
  bool has_vi;
  bool english_ctx;
};

// The words of the one-character separators: in English context, in text
// with Vietnamese letters, and in neither. "." has its own rule.
struct SeparatorWords {
  char separator;
  std::string_view english, vietnamese, plain;
};

constexpr SeparatorWords kSeparatorWords[] = {
    {'/', "slash", "gạch chéo", "gạch"},
    {'\\', "slash", "gạch chéo", "gạch"},
    {'-', "dash", "gạch nối", "gạch ngang"},
    {'_', "underscore", "gạch dưới", "gạch dưới"},
    {':', "colon", "hai chấm", "hai chấm"},
    {'#', "hash", "thăng", "thăng"},
    {'&', "and", "và", "và"},
    {'=', "equals", "bằng", "bằng"},
    {'?', "question mark", "hỏi chấm", "hỏi chấm"},
    {'@', "at", "a còng", "a còng"},
};

// The word of a separator piece; empty for any other piece.
std::string_view separator_word(std::string_view piece, Flags f) {
  if (piece.size() != 1) return {};
  for (const SeparatorWords& words : kSeparatorWords) {
    if (words.separator != piece[0]) continue;
    return f.english_ctx ? words.english : f.has_vi ? words.vietnamese : words.plain;
  }
  return {};
}

// Passed over between a dot and the piece that may be a top-level domain.
bool is_passed_over(std::string_view piece) {
  constexpr std::string_view kPassedOver = "./:?&=_ -\\";
  return piece.empty() || (piece.size() == 1 && kPassedOver.find(piece[0]) != std::string_view::npos);
}

// The characters RE_TECH_SPLIT matches, each a piece of its own.
bool is_split_char(char c) {
  constexpr std::string_view kSplit = "./:?&=_ -\\#@";
  return kSplit.find(c) != std::string_view::npos;
}

// The piece of `text` that starts at `pos`, as detail::split_pieces(text,
// RE_TECH_SPLIT()) cuts it, less the empty pieces between two separators:
// one separator, or the run up to the next one. Empty at the end.
std::string_view piece_at(std::string_view text, size_t pos) {
  if (pos >= text.size()) return {};
  if (is_split_char(text[pos])) return text.substr(pos, 1);
  size_t end = pos;
  while (end < text.size() && !is_split_char(text[end])) ++end;
  return text.substr(pos, end - pos);
}

bool has_non_ascii_letter(std::string_view piece) {
  for (size_t pos = 0; pos < piece.size();) {
    const char32_t c = u::decode_next(piece, pos);
    if (c >= 0x80 && u::is_alphabetic(c)) return true;
  }
  return false;
}

// The scheme before "://".
std::string read_scheme(std::string_view scheme, Flags f) {
  const std::string lower = detail::lower_each(scheme);
  if (f.has_vi) return vi_letter_names(lower) + " hai chấm gạch chéo gạch chéo";
  const bool spelled = scheme.size() < 4 || (scheme.size() == 4 && detail::all_upper_case(scheme));
  std::string out = en_marked(spelled ? detail::spaced_chars(lower) : lower);
  if (f.english_ctx) out += " colon slash slash";
  return out;
}

// A piece of ASCII letters and digits: digit runs digit by digit, letter
// runs by the letter-chunk reader, each with the same `after_dot`.
std::string read_alnum_piece(std::string_view piece, Flags f, bool after_dot) {
  const std::vector<util::Match> runs = RE_SUB_TOKENS().find_all(piece);
  if (runs.size() < 2) return norm_letter_chunk(piece, f.has_vi, after_dot);
  std::string out;
  for (const util::Match& run : runs) {
    if (!out.empty()) out += ' ';
    const std::string_view text = run.group();
    out += util::is_ascii_digit(text[0]) ? read_digit_run(text, f.english_ctx)
                                   : norm_letter_chunk(text, f.has_vi, after_dot);
  }
  return out;
}

// Any piece that is no separator.
std::string read_piece(std::string_view piece, Flags f, bool after_dot) {
  if (has_non_ascii_letter(piece)) return detail::lower_each(piece);
  if (!f.english_ctx) {
    if (const auto suffix = resources::DOMAIN_SUFFIX_MAP().get(detail::lower_each(piece))) return std::string(*suffix);
  }
  bool digits = true, alnum = true;
  for (const char c : piece) {
    digits = digits && util::is_ascii_digit(c);
    alnum = alnum && (util::is_ascii_digit(c) || util::is_ascii_letter(c));
  }
  if (digits) return read_digit_run(piece, f.english_ctx);
  if (alnum) return read_alnum_piece(piece, f, after_dot);
  return detail::spell_characters(piece);
}

}  // namespace

const util::Regex& RE_SUB_TOKENS() {
  static const util::Forever<util::Regex> re(R"([a-zA-Z]+|\d+)");
  return re;
}

const util::Regex& RE_TECH_SPLIT() {
  static const util::Forever<util::Regex> re(R"(([./:?&=/_ \-\\#@]))");
  return re;
}

const util::Regex& RE_TECHNICAL() {
  static const util::Forever<util::Regex> re(technical_pattern());
  return re;
}

std::string read_digit_run(std::string_view digits, bool english_ctx) {
  if (english_ctx) return num2en::n2w_en_digits(digits);
  std::string out;
  for (const char c : digits) {
    if (!util::is_ascii_digit(c)) continue;
    if (!out.empty()) out += ' ';
    out += num2vi::n2w_single(std::string_view(&c, 1));
  }
  return out;
}

namespace {

// Hands each word of the token's reading to `add`, in order.
template <typename Add>
void for_each_reading_word(std::string_view token, Flags f, Add&& add) {
  std::string_view rest = token;
  if (const size_t scheme = token.find("://"); scheme != std::string_view::npos) {
    add(read_scheme(token.substr(0, scheme), f));
    rest = token.substr(scheme + 3);
  }
  bool after_dot = false;
  for (size_t pos = 0; pos < rest.size();) {
    const std::string_view piece = piece_at(rest, pos);
    pos += piece.size();
    if (piece == ".") {
      size_t next = pos;
      std::string_view ahead = piece_at(rest, next);
      while (!ahead.empty() && is_passed_over(ahead)) {
        next += ahead.size();
        ahead = piece_at(rest, next);
      }
      if (!ahead.empty() && !f.english_ctx) {
        if (const auto suffix = resources::DOMAIN_SUFFIX_MAP().get(detail::lower_each(ahead))) {
          add("chấm");
          add(*suffix);
          pos = next + ahead.size();
          continue;
        }
      }
      add(f.english_ctx ? "dot" : "chấm");
      after_dot = true;
      continue;
    }
    if (const std::string_view word = separator_word(piece, f); !word.empty()) {
      add(word);
    } else {
      add(read_piece(piece, f, after_dot));
    }
    after_dot = false;
  }
}

// Tokens from this length on are read twice, once to size the reading: a
// reading many times the token's length that grew by doubling would stand
// twice over at its last step, old buffer and new.
constexpr size_t kSizedFirst = 4096;

}  // namespace

std::string read_technical_token(std::string_view token, bool has_vi, bool english_ctx) {
  const Flags f{has_vi, english_ctx};
  // Words go straight into the reading: a token megabytes long keeps no list
  // of its pieces or of their words.
  std::string joined;
  if (token.size() >= kSizedFirst) {
    size_t length = 0;
    for_each_reading_word(token, f, [&](std::string_view word) { length += word.size() + 1; });
    joined.reserve(length);
  }
  bool first = true;
  for_each_reading_word(token, f, [&](std::string_view word) {
    if (!first) joined += ' ';
    first = false;
    joined += word;
  });
  return tidy_reading(std::move(joined));
}

std::string normalize_technical(std::string_view text, bool has_vi, bool english_ctx) {
  return replace_technical_tokens(
      text, [&](std::string_view token) { return read_technical_token(token, has_vi, english_ctx); });
}

namespace detail {

std::span<const std::string_view> technical_alternatives() { return kAlternatives; }

std::vector<std::string_view> split_pieces(std::string_view text, const util::Regex& separator) {
  std::vector<std::string_view> pieces;
  size_t copied = 0;
  separator.for_each(text, [&](const util::Match& m) {
    pieces.push_back(text.substr(copied, m.start() - copied));
    pieces.push_back(m.group());
    copied = m.end();
  });
  pieces.push_back(text.substr(copied));
  return pieces;
}

std::string spell_characters(std::string_view piece) {
  const std::string lower = u::to_lower(piece);
  const resources::TextMap& names = resources::VI_LETTER_NAMES();
  std::string out;
  for (size_t pos = 0; pos < lower.size();) {
    const size_t start = pos;
    u::decode_next(lower, pos);
    const std::string_view ch = std::string_view(lower).substr(start, pos - start);
    if (!out.empty()) out += ' ';
    if (ch.size() == 1 && util::is_ascii_digit(ch[0])) {
      out += num2vi::n2w_single(ch);
    } else if (const auto name = names.get(ch)) {
      out += *name;
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace detail

}  // namespace lang::vi::technical
