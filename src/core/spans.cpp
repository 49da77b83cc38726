#include "core/spans.hpp"

#include <array>
#include <optional>

#include "core/neighbours.hpp"
#include "util/unicode.hpp"

namespace core::spans {

const util::Regex& RE_TAG() {
  static const util::Forever<util::Regex> re(R"((?i)</?(?:math|en)>)");
  return re;
}

// The address pattern "(?i)\b[a-z0-9._%+-]+@[a-z0-9.-]+\.[a-z]{2,}\b" with
// (*SKIP) after the local part. A run of local-part characters has a word
// boundary at many of its positions (a.a.a.…), and a start at each would
// scan the run again: quadratic. Every start inside the same run reaches the
// same run end and the same "@" and host, so once one has failed they all
// fail: skipping to the run end changes no match.
const util::Regex& RE_EMAIL() {
  static const util::Forever<util::Regex> re(R"((?i)\b[a-z0-9._%+-]+(*SKIP)@[a-z0-9.-]+\.[a-z]{2,}\b)");
  return re;
}

const util::Regex& RE_URL() {
  static const util::Forever<util::Regex> re(R"((?i)\b(?:https?://|www\.)[a-z0-9.\-/_%?=&#]+)");
  return re;
}

const util::Regex& RE_PLATE() {
  static const util::Forever<util::Regex> re(R"((?i)([A-Za-z\u{0E01}-\u{0E4E}]{1,3})\s?(\d{2,5})(?:\s?([A-Za-z]{1,3}))?\b)");
  return re;
}

namespace {

using detail::format_to;
using detail::replace_in;

// Labels read as the word they are, always in lower case.
constexpr std::array<std::string_view, 20> kKnownLabels = {
    "com", "net", "org", "edu", "gov",  "biz",  "io",   "co",   "id",  "th",
    "vn",  "my",  "sg",  "ph",  "info", "asia", "shop", "site", "app", "dev",
};

bool is_known_label(std::string_view lower) {
  for (const std::string_view known : kKnownLabels)
    if (lower == known) return true;
  return false;
}

// Splits `s` at every `sep`, calling f on each non-empty piece in order.
template <class F>
void for_each_piece(std::string_view s, char sep, F&& f) {
  size_t pos = 0;
  while (pos <= s.size()) {
    size_t next = s.find(sep, pos);
    if (next == std::string_view::npos) next = s.size();
    if (next > pos) f(s.substr(pos, next - pos));
    pos = next + 1;
  }
}

void read_url(std::string_view url, const SpanWords& w, std::string& r) {
  // Of these, only "." and "?" can end a match; they read as nothing.
  while (!url.empty() && std::string_view(".,!?)").find(url.back()) != std::string_view::npos) url.remove_suffix(1);

  // Only a lower-case scheme is read as one; any other stays in the host.
  std::string scheme;
  std::string_view rest = url;
  for (const std::string_view name : {std::string_view("https"), std::string_view("http")}) {
    if (rest.starts_with(name) && rest.substr(name.size()).starts_with("://")) {
      format_to(scheme, "{} {} {} {} ", {w.spell(name), w.colon, w.slash, w.slash});
      rest.remove_prefix(name.size() + 3);
      break;
    }
  }

  const size_t slash = rest.find('/');
  const std::string_view host = rest.substr(0, slash);
  format_to(r, " {}{} ", {scheme, read_host(host, w)});
  if (slash == std::string_view::npos) return;
  for_each_piece(rest.substr(slash + 1), '/', [&](std::string_view segment) {
    format_to(r, "{} {} ", {w.slash, read_label(segment, w)});
  });
}

}  // namespace

std::string read_label(std::string_view label, const SpanWords& w) {
  const std::string lower = util::unicode::to_lower(label);
  if (is_known_label(lower)) return lower;
  if (lower == "www") return w.spell("www");

  std::string out;
  out.reserve(label.size() + 16);
  // The separators are ASCII; every other byte, non-ASCII ones included, is
  // copied in the label's own letter case.
  for (const char c : label) {
    switch (c) {
      case '#': case '%': case '&': case '+': case '=': case '?':
        out += ' ';
        break;
      case '-': format_to(out, " {} ", {w.dash}); break;
      case '.': format_to(out, " {} ", {w.dot}); break;
      case '/': format_to(out, " {} ", {w.slash}); break;
      case '_': format_to(out, " {} ", {w.underscore}); break;
      default: out += c;
    }
  }
  const std::string_view trimmed = detail::trim_white_space(out);
  if (trimmed.size() == out.size()) return out;
  return std::string(trimmed);
}

std::string read_host(std::string_view host, const SpanWords& w) {
  std::string out;
  bool first = true;
  for_each_piece(host, '.', [&](std::string_view label) {
    if (!first) format_to(out, " {} ", {w.dot});
    first = false;
    out += read_label(label, w);
  });
  return out;
}

std::string expand(std::string_view text, const SpanWords& w) {
  std::string out(text);

  replace_in(out, RE_TAG(), [](const util::Match&, std::string& r) {
    r += ' ';
    return true;
  });

  replace_in(out, RE_EMAIL(), [&](const util::Match& m, std::string& r) {
    const std::string_view address = m.group();
    const size_t at = address.find('@');
    format_to(r, " {} {} {} ", {read_label(address.substr(0, at), w), w.at, read_host(address.substr(at + 1), w)});
    return true;
  });

  replace_in(out, RE_URL(), [&](const util::Match& m, std::string& r) {
    read_url(m.group(), w, r);
    return true;
  });
  return out;
}

std::string expand_identifiers(std::string_view text, const SpanWords& w, ReadFn n2w_single,
                               std::span<const std::string_view> keywords,
                               bool (*letters_ok)(std::string_view letters)) {
  if (keywords.empty() || !detail::has_decimal_digit(text)) return std::string(text);
  const neighbours::GluedWords context(keywords);
  std::optional<std::string> out = detail::replace_matches(text, RE_PLATE(), [&](const util::Match& m, std::string& r) {
    // The context is always the input text, never readings already written.
    if (!context.end_before(text, m.start())) return false;
    if (letters_ok != nullptr && !letters_ok(m.group(1))) return false;
    const std::string letters = w.spell(m.group(1));
    const std::string digits = n2w_single(m.group(2));
    if (m.matched(3))
      format_to(r, " {} {} {} ", {letters, digits, w.spell(m.group(3))});
    else
      format_to(r, " {} {} ", {letters, digits});
    return true;
  });
  return out ? std::move(*out) : std::string(text);
}

}  // namespace core::spans
