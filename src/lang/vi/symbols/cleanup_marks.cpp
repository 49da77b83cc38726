// The symbol clean-up, passes 15 to 22: powers of units, quotes, symbols,
// brackets, temperatures and degrees.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "util/unicode.hpp"

namespace lang::vi::symbols {

using num2vi::n2w;

// ---- Patterns ----------------------------------------------------------------

// The exponent's sign may be the minus sign U+2212 as well as "-" and "+".
const util::Regex& RE_UNIT_POWERS() {
  static const util::Forever<util::Regex> re(R"(\b([a-zA-Z]++)\^([-+\u2212]?\d++)\b)");
  return re;
}

const util::Regex& RE_CLEAN_QUOTES() {
  static const util::Forever<util::Regex> re(R"([“”„])");
  return re;
}

// Written as (^|[\s.,!?;:])[‘’']+|[‘’']+($|[\s.,!?;:]). A run either ends
// before one of those characters or fails from every position inside it,
// and no match ends inside a run: the second way starts only where a run
// starts, and neither gives back quotes.
const util::Regex& RE_CLEAN_QUOTES_EDGES() {
  static const util::Forever<util::Regex> re(
      R"((^|[\s.,!?;:])[\u2018\u2019']++|(?<![\u2018\u2019'])[\u2018\u2019']++($|[\s.,!?;:]))");
  return re;
}

const util::Regex& RE_BRACKETS() {
  static const util::Forever<util::Regex> re(R"([\(\[\{]\s*(.*?)\s*[\)\]\}])");
  return re;
}

const util::Regex& RE_STRIP_BRACKETS() {
  static const util::Forever<util::Regex> re(R"([\[\]\(\)\{\}])");
  return re;
}

// The temperatures are written (?i)-(\d+(?:[.,]\d+)?)\s*°\s*c\b and alike.
// A number's digits are never given back (what follows them is never a
// digit), and a number is entered at its first digit only: from inside a
// run the pattern sees the same tail that already failed. The minus may be
// U+2212 as well as "-".
const util::Regex& RE_TEMP_C_NEG() {
  static const util::Forever<util::Regex> re(R"((?i)[-\u2212](\d++(?:[.,]\d++)?+)\s*+°\s*+c\b)");
  return re;
}

const util::Regex& RE_TEMP_F_NEG() {
  static const util::Forever<util::Regex> re(R"((?i)[-\u2212](\d++(?:[.,]\d++)?+)\s*+°\s*+f\b)");
  return re;
}

const util::Regex& RE_TEMP_C() {
  static const util::Forever<util::Regex> re(R"((?i)(?<!\d)(\d++(?:[.,]\d++)?+)\s*+°\s*+c\b)");
  return re;
}

const util::Regex& RE_TEMP_F() {
  static const util::Forever<util::Regex> re(R"((?i)(?<!\d)(\d++(?:[.,]\d++)?+)\s*+°\s*+f\b)");
  return re;
}

const util::Regex& RE_DEGREE() {
  static const util::Forever<util::Regex> re("°");
  return re;
}

// ---- Pass 15: powers of units -------------------------------------------------

std::string expand_unit_powers(std::string_view text) {
  return RE_UNIT_POWERS().replace_all(text, [](const util::Match& m, std::string& out) {
    std::string_view exponent = m.group(2);
    std::string exponent_words;
    if (exponent.starts_with('-') || exponent.starts_with("\u2212")) {
      exponent.remove_prefix(exponent.starts_with('-') ? 1 : std::string_view("\u2212").size());
      exponent_words = "trừ " + n2w(exponent);
    } else {
      std::string unsigned_digits;
      for (const char c : exponent) {
        if (c != '+') unsigned_digits += c;
      }
      exponent_words = n2w(unsigned_digits);
    }
    const std::string base = util::unicode::to_lower(m.group(1));
    auto reading = resources::MEASUREMENT_KEY_VI().get(base);
    if (!reading) reading = resources::CURRENCY_KEY().get(base);
    out += ' ';
    out += reading ? *reading : m.group(1);
    out += " mũ ";
    out += exponent_words;
    out += ' ';
  });
}

// ---- Passes 16 and 17: quotes -------------------------------------------------

std::string remove_double_quotes(std::string_view text) { return RE_CLEAN_QUOTES().replace_all(text, ""); }

std::string clean_quote_edges(std::string_view text) {
  // Both ways need a quote: ', U+2018 or U+2019.
  if (text.find('\'') == std::string_view::npos && text.find("\u2018") == std::string_view::npos &&
      text.find("\u2019") == std::string_view::npos) {
    return std::string(text);
  }
  return RE_CLEAN_QUOTES_EDGES().replace_all(text, "$1 $2");
}

// ---- Pass 19: symbols ---------------------------------------------------------

std::string expand_symbols(std::string_view text) {
  std::string unequal;
  unequal.reserve(text.size());
  for (std::size_t pos = 0;;) {
    const std::size_t at = text.find("<>", pos);
    unequal.append(text, pos, at == std::string_view::npos ? std::string_view::npos : at - pos);
    if (at == std::string_view::npos) break;
    unequal += " khác ";
    pos = at + 2;
  }
  const auto& symbols = resources::SYMBOLS_MAP();
  const auto& superscripts = resources::SUPERSCRIPTS_MAP();
  const auto& subscripts = resources::SUBSCRIPTS_MAP();
  // Most characters of a text are ASCII that no map reads: those are copied
  // a run at a time, with no look-up each.
  static const std::array<bool, 128> ascii_read = [&] {
    std::array<bool, 128> read{};
    for (char32_t c = 0; c < 128; ++c) read[c] = symbols.get(c) || superscripts.get(c) || subscripts.get(c);
    return read;
  }();
  const auto plain_ascii = [&](char byte) {
    const auto b = static_cast<unsigned char>(byte);
    return b < 0x80 && !ascii_read[b];
  };
  std::string out;
  out.reserve(unequal.size());
  for (std::size_t pos = 0; pos < unequal.size();) {
    if (plain_ascii(unequal[pos])) {
      const std::size_t run = pos;
      while (pos < unequal.size() && plain_ascii(unequal[pos])) ++pos;
      out.append(unequal, run, pos - run);
      continue;
    }
    const std::size_t at = pos;
    char32_t c;
    const std::size_t len = util::unicode::detail::decode_sequence(unequal, pos, c);
    pos += len == 0 ? 1 : len;
    std::optional<std::string_view> reading;
    if (len != 0) {
      reading = symbols.get(c);
      if (!reading) reading = superscripts.get(c);
      if (!reading) reading = subscripts.get(c);
    }
    if (reading) {
      out += *reading;
    } else {
      out.append(unequal, at, pos - at);  // an invalid byte stays as it is
    }
  }
  return out;
}

// ---- Passes 20 and 21: brackets -----------------------------------------------

namespace detail {

namespace {

enum class Kind : std::uint8_t { other, open, close, space, newline, invalid };

Kind kind_of(char32_t c) {
  switch (c) {
    case U'(':
    case U'[':
    case U'{':
      return Kind::open;
    case U')':
    case U']':
    case U'}':
      return Kind::close;
    case U'\n':
      return Kind::newline;
    default:
      return util::unicode::is_white_space(c) ? Kind::space : Kind::other;
  }
}

bool is_space(Kind k) { return k == Kind::space || k == Kind::newline; }

bool is_open_bracket(char c) { return c == '(' || c == '[' || c == '{'; }

}  // namespace

// Every opening bracket before the first closing bracket ends its match
// there (no white space run passes a bracket), so one scan to that bracket
// decides them all. The content (.*?) holds neither a line feed nor an
// invalid byte, while the white space around it may hold line feeds: an
// opening bracket matches when no line feed of the content and no invalid
// byte stands between the end of its leading white space and the trailing
// white space before the closing bracket. The leftmost such bracket is the
// first one after the last blocker, or the one right before the white space
// run that holds a blocking line feed. The scan keeps only those few
// places, not one entry per character: a text with no closing bracket for
// megabytes costs no memory.
std::optional<BracketMatch> find_bracketed(std::string_view text, std::size_t from) {
  constexpr std::size_t npos = std::string_view::npos;
  std::size_t pos = from;
  while (pos < text.size()) {
    const std::size_t segment = pos;
    std::size_t close = npos;
    std::size_t last_invalid = npos;  // the last invalid byte
    std::size_t blocking_nl = npos;   // the last line feed of a white space run that has ended
    std::size_t blocking_run = npos;  // where that run starts
    std::size_t run = npos;           // the white space run the scan stands in, if any
    std::size_t run_nl = npos;        // its last line feed
    std::size_t first_open = npos;    // the first opening bracket after the last blocker
    while (pos < text.size()) {
      const std::size_t at = pos;
      char32_t c;
      const std::size_t len = util::unicode::detail::decode_sequence(text, pos, c);
      pos += len == 0 ? 1 : len;
      const Kind kind = len == 0 ? Kind::invalid : kind_of(c);
      if (kind == Kind::close) {
        close = at;
        break;
      }
      if (is_space(kind)) {
        if (run == npos) run = at;
        if (kind == Kind::newline) run_nl = at;
        continue;
      }
      if (run != npos && run_nl != npos) {  // a line feed before this character blocks
        blocking_nl = run_nl;
        blocking_run = run;
        first_open = npos;
      }
      run = run_nl = npos;
      if (kind == Kind::invalid) {
        last_invalid = at;
        first_open = npos;
      } else if (kind == Kind::open && first_open == npos) {
        first_open = at;
      }
    }
    if (close == npos) return std::nullopt;
    const std::size_t trailing = run != npos ? run : close;  // the white space before `close`
    std::size_t open = npos;
    if (blocking_nl != npos && (last_invalid == npos || blocking_nl > last_invalid) && blocking_run > segment &&
        is_open_bracket(text[blocking_run - 1])) {
      open = blocking_run - 1;
    }
    if (open == npos) open = first_open;
    if (open != npos) {
      std::size_t content = open + 1;
      while (content < close) {
        std::size_t next = content;
        char32_t c;
        const std::size_t len = util::unicode::detail::decode_sequence(text, next, c);
        if (len == 0 || !is_space(kind_of(c))) break;
        content += len;
      }
      BracketMatch m;
      m.start = open;
      m.end = close + 1;
      m.content_start = content;
      m.content_end = std::max(m.content_start, trailing);
      return m;
    }
  }
  return std::nullopt;
}

}  // namespace detail

std::string expand_brackets(std::string_view text) {
  std::string out;
  std::size_t copied = 0;
  std::size_t from = 0;
  while (const auto m = detail::find_bracketed(text, from)) {
    if (out.empty()) out.reserve(text.size() + text.size() / 8);
    out.append(text, copied, m->start - copied);
    out += ", ";
    out.append(text, m->content_start, m->content_end - m->content_start);
    out += ", ";
    copied = from = m->end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string strip_brackets(std::string_view text) { return RE_STRIP_BRACKETS().replace_all(text, " "); }

// ---- Pass 22: temperatures and degrees ----------------------------------------

std::string expand_temperatures(std::string_view text) {
  if (text.find("°") == std::string_view::npos) return std::string(text);  // every pattern needs one
  std::string out = RE_TEMP_C_NEG().replace_all(text, "âm $1 độ xê");
  out = RE_TEMP_F_NEG().replace_all(out, "âm $1 độ ép");
  out = RE_TEMP_C().replace_all(out, "$1 độ xê");
  out = RE_TEMP_F().replace_all(out, "$1 độ ép");
  return RE_DEGREE().replace_all(out, " độ ");
}

}  // namespace lang::vi::symbols
