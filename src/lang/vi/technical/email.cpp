#include "lang/vi/technical/email.hpp"

#include <cstddef>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "lang/vi/english/num2en.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/technical/letters.hpp"
#include "lang/vi/technical/technical.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::technical {
namespace {

struct Flags {
  bool has_vi;
  bool english_ctx;
};

std::string_view at_word(Flags f) { return f.english_ctx ? "at" : "a còng"; }

// The word of one separator piece: ".", "_", "-" or "+".
std::string_view separator_word(char sep, Flags f) {
  switch (sep) {
    case '.':
      return f.english_ctx ? "dot" : "chấm";
    case '_':
      return f.english_ctx ? "underscore" : "gạch dưới";
    case '-':
      if (f.english_ctx) return "dash";
      return f.has_vi ? "gạch nối" : "gạch ngang";
    default:
      return f.english_ctx ? "plus" : "cộng";
  }
}

bool is_separator(std::string_view piece) {
  return piece.size() == 1 && (piece[0] == '.' || piece[0] == '_' || piece[0] == '-' || piece[0] == '+');
}

bool all_of_ascii(std::string_view s, bool with_letters) {
  for (const char c : s) {
    const bool digit = util::is_ascii_digit(c);
    const bool letter = util::is_ascii_letter(c);
    if (!digit && !(with_letters && letter)) return false;
  }
  return true;
}

// A digit run of an address is one whole number.
std::string read_number(std::string_view digits, Flags f) {
  return f.english_ctx ? num2en::n2w_en(digits) : num2vi::n2w(digits);
}

// A piece of ASCII letters and digits, cut into runs when it holds both.
std::string read_alnum_piece(std::string_view piece, Flags f) {
  const std::vector<util::Match> runs = RE_SUB_TOKENS().find_all(piece);
  if (runs.size() < 2) return norm_letter_chunk_email(piece, f.has_vi);
  std::string out;
  for (const util::Match& run : runs) {
    if (!out.empty()) out += ' ';
    const std::string_view text = run.group();
    out += all_of_ascii(text, false) ? read_number(text, f) : norm_letter_chunk_email(text, f.has_vi);
  }
  return out;
}

std::string read_address(std::string_view address, Flags f) {
  const size_t at = address.find('@');
  const std::string_view local = address.substr(0, at);
  const std::string_view domain = address.substr(at + 1);
  std::string out = read_email_part(local, false, f.has_vi, f.english_ctx);
  out += ' ';
  out += at_word(f);
  out += ' ';
  const auto provider =
      f.english_ctx ? std::nullopt : resources::COMMON_EMAIL_DOMAINS().get(util::unicode::to_lower(domain));
  out += provider ? std::string(*provider) : read_email_part(domain, true, f.has_vi, f.english_ctx);
  return tidy_reading(std::move(out));
}

}  // namespace

const util::Regex& RE_EMAIL() {
  // (*SKIP) after the local part. A run of local-part characters has a word
  // boundary at many of its positions (a.a.a.…), and a start at each would
  // scan the run again: quadratic. Every start inside the same run reaches
  // the same run end and needs an "@" there (no local-part character is
  // one), so once one start has failed they all fail: skipping to the run
  // end changes no match.
  static const util::Forever<util::Regex> re(R"((?i)\b[A-Za-z0-9._%+-]+(*SKIP)@[A-Za-z0-9.-]+\.[A-Z|a-z]{2,}\b)");
  return re;
}

const util::Regex& RE_EMAIL_SPLIT() {
  static const util::Forever<util::Regex> re(R"(([._\-+]))");
  return re;
}

std::string read_email_part(std::string_view part, bool is_domain, bool has_vi, bool english_ctx) {
  const Flags f{has_vi, english_ctx};
  const std::vector<std::string_view> pieces = detail::split_pieces(part, RE_EMAIL_SPLIT());
  std::vector<std::string> words;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string_view piece = pieces[i];
    if (piece.empty()) continue;
    if (piece == ".") {
      if (is_domain) {
        size_t next = i + 1;
        while (next < pieces.size() && (pieces[next].empty() || is_separator(pieces[next]))) ++next;
        if (next < pieces.size() && !english_ctx) {
          if (const auto suffix = resources::DOMAIN_SUFFIX_MAP().get(util::unicode::to_lower(pieces[next]))) {
            words.emplace_back("chấm");
            words.emplace_back(*suffix);
            i = next;
            continue;
          }
        }
      }
      words.emplace_back(separator_word('.', f));
    } else if (is_separator(piece)) {
      words.emplace_back(separator_word(piece[0], f));
    } else if (all_of_ascii(piece, false)) {
      words.push_back(read_number(piece, f));
    } else if (all_of_ascii(piece, true)) {
      words.push_back(read_alnum_piece(piece, f));
    } else {
      words.push_back(detail::spell_characters(piece));
    }
  }
  std::string out;
  for (const std::string& word : words) {
    if (&word != &words.front()) out += ' ';
    out += word;
  }
  return out;
}

std::string normalize_emails(std::string_view text, bool has_vi, bool english_ctx) {
  if (text.find('@') == std::string_view::npos) return std::string(text);
  const Flags f{has_vi, english_ctx};
  return RE_EMAIL().replace_all(text, [&](const util::Match& m, std::string& out) { out += read_address(m.group(), f); });
}

}  // namespace lang::vi::technical
