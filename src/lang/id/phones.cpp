#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/stages.hpp"
#include "util/chars.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

// A group of two or more digits that begins with 0, or a number written
// with +62, and the digit groups joined to it by "-", "." or one space.
// The possessive items give back nothing: a joiner is never a digit.
const util::Regex& phone_rule() {
  static const util::Forever<util::Regex> re(R"((?:\+62|\b0[0-9])[0-9]*+(?:[-. ][0-9]++)*+)");
  return re;
}

// ASCII punctuation and symbols: the marks that join the parts of one number
// ("1.050", "0,05", "32/01", "24:00", "2024-05").
bool is_ascii_mark_at(std::string_view text, std::size_t pos) {
  const char c = text[pos];
  return (c > ' ' && c < '0') || (c > '9' && c < 'A') || (c > 'Z' && c < 'a') || (c > 'z' && c < 0x7F);
}

// A group joined by such a mark to a digit before or after it belongs to
// another number: a fraction, a ratio, a decimal, thousands or a date that
// its own reader reads.
bool inside_another_number(std::string_view text, std::size_t start, std::size_t end) {
  if (start >= 2 && is_ascii_mark_at(text, start - 1) && util::is_ascii_digit(text[start - 2])) return true;
  return end + 1 < text.size() && is_ascii_mark_at(text, end) && util::is_ascii_digit(text[end + 1]);
}

}  // namespace

std::string stage_phone_numbers(std::string_view text) {
  return phone_rule().replace_all(text, [&](const util::Match& m, std::string& out) {
    std::string_view number = m.group();
    if (inside_another_number(text, m.start(), m.end())) {
      out += number;
      return;
    }
    out += ' ';
    if (number.starts_with('+')) {
      // The plus sign stays for the symbol stage to say.
      out += "+ ";
      number.remove_prefix(1);
    }
    bool first = true;
    for (std::size_t pos = 0; pos < number.size();) {
      std::size_t end = number.find_first_of("-. ", pos);
      if (end == std::string_view::npos) end = number.size();
      if (!first) out += ", ";
      out += num2id::n2w_single(number.substr(pos, end - pos));
      first = false;
      pos = end + 1;
    }
    out += ' ';
  });
}

// Three or more digit groups joined by dashes, after a character that
// joins no number and with no decimal or slash after them.
const util::Regex& kDashedGroups() {
  static const util::Forever<util::Regex> re(R"((^|[^0-9A-Za-z.,/-])(\d++(?:-\d++){2,}+)(?![.,/]?\d))");
  return re;
}

// A capitalised word, perhaps a comma, blanks and five digits that no
// digit, decimal or slash follows: the postal code that ends an address.
const util::Regex& kPostalCode() {
  static const util::Forever<util::Regex> re(R"(\b([A-Z][a-z]++),?+[ \t]++([1-9]\d{4})\b(?![.,/]?\d))");
  return re;
}

namespace {

// Words of addresses, as written and as the short forms are read; a text
// that holds one holds an address.
constexpr std::string_view kAddressWords[] = {
    "jl", "jln", "jalan", "kec", "kecamatan", "kab", "kabupaten", "kota", "kel", "kelurahan", "rt", "rw",
    "er te", "er we", "gg", "gang", "blok", "no", "nomor", "alamat",
};

// Words that a number follows inside an address, and "Rp": the number
// after them is no postal code.
constexpr std::string_view kNumberedWords[] = {"jalan", "gang", "blok", "kav", "kaveling", "lantai",
                                               "nomor", "no", "rp", "kota", "kode"};

// Whether the address ends after the number: a mark that closes it, then
// the end of the text or anything but a word in small letters.
bool address_ends(std::string_view after) {
  if (!after.empty() && (after[0] == '.' || after[0] == ',' || after[0] == ';' || after[0] == ')'))
    after.remove_prefix(1);
  const std::size_t pos =
      core::neighbours::skip_gap(after, 0, {.gap = core::neighbours::Gap::kBlanks, .marks = "\n"});
  return pos == after.size() || !util::is_ascii_lower(after[pos]);
}

}  // namespace

namespace {

// Whether a run of exactly five ASCII digits stands in the text: the cheap
// test before the address words are looked for.
bool has_five_digit_run(std::string_view text) {
  size_t run = 0;
  for (const char c : text) {
    if (util::is_ascii_digit(c)) {
      ++run;
    } else {
      if (run == 5) return true;
      run = 0;
    }
  }
  return run == 5;
}

}  // namespace

void stage_postal_codes(std::string& text) {
  if (!has_five_digit_run(text)) return;
  if (!core::neighbours::holds_word(text, kAddressWords, true)) return;
  core::detail::replace_in(text, kPostalCode(), [&](const util::Match& m, std::string& out) {
    if (core::neighbours::holds_word(m.group(1), kNumberedWords, true) ||
        !address_ends(std::string_view(text).substr(m.end())))
      return false;
    out.append(text, m.start(), m.start(2) - m.start());
    core::detail::format_to(out, " {} ", {num2id::n2w_single(m.group(2))});
    return true;
  });
}

namespace {

// "2024-05-12": a year, a month and a day, a date for its own reader.
bool iso_date(std::string_view groups) {
  if (groups.size() != 10 || groups[4] != '-' || groups[7] != '-') return false;
  const auto month = parse_ascii(groups.substr(5, 2));
  const auto day = parse_ascii(groups.substr(8, 2));
  return month && day && *month >= 1 && *month <= 12 && *day >= 1 && *day <= 31;
}

}  // namespace

void stage_dashed_groups(std::string& text) {
  if (!dash_between(text, util::is_ascii_digit<char>, util::is_ascii_digit<char>)) return;
  core::detail::replace_in(text, kDashedGroups(), [](const util::Match& m, std::string& out) {
    const std::string_view number = m.group(2);
    if (iso_date(number)) return false;
    out += m.group(1);
    out += ' ';
    for (std::size_t pos = 0; pos < number.size();) {
      std::size_t end = number.find('-', pos);
      if (end == std::string_view::npos) end = number.size();
      if (pos > 0) out += ", ";
      out += num2id::n2w_single(number.substr(pos, end - pos));
      pos = end + 1;
    }
    out += ' ';
    return true;
  });
}

}  // namespace lang::id::normalizer

namespace lang::id::normalizer {
namespace {

// Digit groups joined by one "-", "." or space, from `pos` (a digit); the
// groups are appended to `groups` and the end is returned.
std::size_t digit_groups(std::string_view s, std::size_t pos, std::vector<std::string_view>& groups) {
  std::size_t end = util::skip_digits(s, pos);
  groups.push_back(s.substr(pos, end - pos));
  while (end + 1 < s.size() && (s[end] == '-' || s[end] == '.' || s[end] == ' ') && util::is_ascii_digit(s[end + 1])) {
    const std::size_t next = util::skip_digits(s, end + 1);
    groups.push_back(s.substr(end + 1, next - end - 1));
    end = next;
  }
  return end;
}

// A bracketed area code "(021)" at `pos`: the end after it, or npos.
std::size_t area_code_end(std::string_view s, std::size_t pos, std::vector<std::string_view>& groups) {
  if (pos >= s.size() || s[pos] != '(' || pos + 1 >= s.size() || s[pos + 1] != '0') return std::string_view::npos;
  const std::size_t end = util::skip_digits(s, pos + 1);
  if (end - pos - 1 < 2 || end - pos - 1 > 4 || end >= s.size() || s[end] != ')') return std::string_view::npos;
  groups.push_back(s.substr(pos + 1, end - pos - 1));
  return end + 1;
}

struct Announced {
  std::size_t start, end;
  std::vector<std::string_view> groups;
};

// The end of a label's last word that starts at `end` (after the word's
// letters): its colon, perhaps after a number joined by a dash
// ("Covid-19:"); npos when no colon closes the label there.
std::size_t label_colon_end(std::string_view s, std::size_t end) {
  if (end + 1 < s.size() && s[end] == '-' && util::is_ascii_digit(s[end + 1])) end = util::skip_digits(s, end + 1);
  return end < s.size() && s[end] == ':' ? end + 1 : std::string_view::npos;
}

// The number that the word ending at `pos` announces: after a colon or a
// full stop, at most `max_words` words of letters (the letter names of a
// spelled name, "pe el en", count as one), the last of which may close a
// label with a colon ("Hotline Covid-19: 119"), and an area code.
std::optional<Announced> announced_number(std::string_view s, std::size_t pos, std::size_t max_words) {
  pos = util::skip_blanks(s, pos);
  if (pos < s.size() && (s[pos] == ':' || s[pos] == '.')) pos = util::skip_blanks(s, pos + 1);
  for (std::size_t words = 0, names = 0; pos < s.size() && util::is_ascii_letter(s[pos]);) {
    std::size_t end = pos;
    while (end < s.size() && util::is_ascii_letter(s[end])) ++end;
    const std::size_t label_end = label_colon_end(s, end);
    if (label_end == std::string_view::npos && end < s.size() && !util::is_blank(s[end]))
      return std::nullopt;
    if (end - pos <= 3 && ++names <= 6) {
      if (names == 1) ++words;
    } else {
      ++words;
      names = 0;
    }
    if (words > max_words) return std::nullopt;
    if (label_end != std::string_view::npos) {
      pos = util::skip_blanks(s, label_end);
      break;
    }
    pos = util::skip_blanks(s, end);
  }
  Announced a{pos, pos, {}};
  if (const std::size_t after = area_code_end(s, pos, a.groups); after != std::string_view::npos)
    pos = util::skip_blanks(s, after);
  if (pos >= s.size() || !util::is_ascii_digit(s[pos])) return std::nullopt;
  if (pos > 0 && (util::is_ascii_digit(s[pos - 1]) || s[pos - 1] == '.' || s[pos - 1] == ',')) return std::nullopt;
  a.end = digit_groups(s, pos, a.groups);
  // Part of a decimal or another number, or glued to a word. A slash
  // after a number in groups parts it from a second one ("0812-1111-2222/
  // 0813-3333-4444").
  if (a.end < s.size() && (s[a.end] == ',' || (s[a.end] == '/' && a.groups.size() < 2)) && a.end + 1 < s.size() &&
      util::is_ascii_digit(s[a.end + 1]))
    return std::nullopt;
  if (a.end < s.size() && util::is_ascii_letter(s[a.end])) return std::nullopt;
  return a;
}

// Whether one to three capitals stand right before the number at `pos`
// (two to five digits): a plate or code that the identifier reader spells
// ("kode AB 123").
bool plate_before(std::string_view s, std::size_t pos, std::size_t digits) {
  if (digits < 2 || digits > 5) return false;
  const std::string_view letters =
      core::neighbours::word_before(s, pos, {.word = core::neighbours::Word::kAsciiLetters, .gap = core::neighbours::Gap::kBlanks});
  return !letters.empty() && letters.size() <= 3 && std::all_of(letters.begin(), letters.end(), util::is_ascii_upper<char>);
}

std::size_t digit_count(const std::vector<std::string_view>& groups) {
  std::size_t n = 0;
  for (const std::string_view g : groups) n += g.size();
  return n;
}

// Whether a word begins like one that announces a number, or "(0" stands:
// the cheap test before the pattern.
bool may_announce(std::string_view s) {
  static constexpr std::string_view kStems[] = {"tel", "tlp", "hub", "cal", "hot", "fax", "fak", "kod", "kot", "po ", "p.o", "po."};
  if (s.find("(0") != std::string_view::npos) return true;
  for (std::size_t pos = 0; pos + 3 <= s.size(); ++pos) {
    if (!util::is_ascii_letter(s[pos]) || (pos > 0 && util::is_ascii_letter(s[pos - 1]))) continue;
    const char stem[3] = {static_cast<char>(s[pos] | 0x20), static_cast<char>(s[pos + 1] | 0x20),
                          static_cast<char>(s[pos + 2] | 0x20)};
    for (const std::string_view k : kStems)
      if (k == std::string_view(stem, 3)) return true;
  }
  return false;
}

}  // namespace

// A word that announces a telephone number, a code or a postal code
// (group 1), or a bracketed area code that is one.
const util::Regex& kAnnouncingWord() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(telepon|telp|tlp|hubungi|call[ \t]?cent(?:er|re)|hotline|fax|faks|kode(?:[ \t]++pos)?|kotak[ \t]++pos|p\.?[ \t]?o\.?[ \t]++box)\b|\(0\d{1,3}\)[ \t]*+\d)");
  return re;
}

void stage_announced_numbers(std::string& text) {
  if (!may_announce(text) || !core::detail::has_decimal_digit(text)) return;
  std::string out;
  std::size_t copied = 0;
  std::size_t resume = 0;
  kAnnouncingWord().for_each(text, [&](const util::Match& m) {
    if (m.start() < resume) return;
    // A postal code is five digits anywhere in its sentence's next words;
    // another code ("kode OTP 123456") is read like a telephone number.
    const std::string word = m.matched(1) ? util::unicode::to_lower(m.group(1)) : std::string();
    // A post-office box ("Kotak Pos 1234", "PO Box 7788") is a number of
    // any length, read digit by digit as a code is.
    const bool box = word.starts_with("kotak") || word.ends_with("box");
    const bool postal = word.ends_with("pos") && !box;
    const bool is_code = word == "kode";
    const std::size_t from = m.matched(1) ? m.end() : m.start();
    const auto number = announced_number(text, from, m.matched(1) ? (postal ? 4 : 3) : 0);
    if (!number) return;
    const std::size_t digits = digit_count(number->groups);
    if (postal ? number->groups.size() != 1 || digits != 5 : digits < 3) return;
    if (is_code && plate_before(text, number->start, digits)) return;
    // «kode promo hemat 100 ribu» is an amount, not a code.
    if (is_code && counter_follows(std::string_view(text).substr(number->end))) return;
    out.append(text, copied, number->start - copied);
    out += ' ';
    for (std::size_t i = 0; i < number->groups.size(); ++i) {
      if (i > 0) out += ", ";
      out += num2id::n2w_single(number->groups[i]);
    }
    out += ' ';
    copied = resume = number->end;
  });
  if (copied == 0) return;
  out.append(text, copied);
  text = std::move(out);
}

}  // namespace lang::id::normalizer
