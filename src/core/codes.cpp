#include "core/codes.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/neighbours.hpp"
#include "util/cancel.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::codes {
namespace {

namespace uc = util::unicode;

// No code is longer; a longer run of letters and digits is something else
// (a hash, a key), and the scan of one candidate stays short.
constexpr size_t kLongestCode = 48;
// How far before a cue its lead word may stand.
constexpr size_t kLeadReach = 60;
// A run of this many letters or more that holds a vowel is a word
// («FREESHIP50» is a promotion's name with a number), not letters to spell.
constexpr size_t kWordLetters = 4;
// The fewest digits and hidden ones of a number that ends in a group of
// hidden digits («0912 345 xxx»).
constexpr size_t kLeastHiddenNumber = 7;
// The fewest digits, and the fewest characters, of a code with letters.
constexpr size_t kMixedDigits = 2;
constexpr size_t kMixedLength = 5;
// The digits of a telephone number with its leading zero.
constexpr size_t kPhoneDigitsMin = 10;
constexpr size_t kPhoneDigitsMax = 11;
// The digits a code starts with that make it a serial, whatever letters
// follow them.
constexpr size_t kSerialDigits = 6;
// The longest word of the gap, in characters: a longer run is a phrase of
// a script written without spaces, which takes the cue far from any code
// («รหัสนี้ใช้ได้กับสินค้าทุกชิ้น... 250»).
constexpr size_t kGapWordChars = 12;

bool is_vowel(char c) { return std::string_view("aeiouyAEIOUY").find(c) != std::string_view::npos; }

// Marks that may stand between a cue and its code: a label's colon, an
// abbreviation's full stop, brackets and quotes around a label, "#" of a
// number, and the mask of a card number («**** 4821»).
bool is_label_mark(char c) { return std::string_view(":.([)]\"'#*").find(c) != std::string_view::npos; }

// The character at `pos`, or 0 at the end.
char32_t char_at(std::string_view s, size_t pos) {
  if (pos >= s.size()) return 0;
  return uc::decode_next(s, pos);
}

// Whether the first character of `word` is of a script written with spaces
// between words (Latin, Vietnamese): such a cue stands as a whole word.
bool spaced_script(std::string_view word) { return char_at(word, 0) < 0x0E00; }

std::string fold_blanks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (const char c : s) {
    if (util::is_blank(c)) {
      if (out.empty() || out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

struct Token {
  size_t start = 0;
  size_t end = 0;
  std::vector<std::string_view> groups;
  // Whether each group follows a dot or a blank that set it apart: said as
  // a pause.
  std::vector<bool> paused;
  size_t digits = 0;
  size_t letter_count = 0;
  bool letters = false;
};

bool all_digits(std::string_view s) { return std::ranges::all_of(s, util::is_ascii_digit<char>); }

// The width of a dash joining two groups at `pos` ("-", or an en dash
// between letters and digits of one code), or 0.
size_t joiner_width(std::string_view s, size_t pos) {
  if (pos < s.size() && s[pos] == '-') return 1;
  if (s.substr(pos).starts_with("\u2013") || s.substr(pos).starts_with("\u2011")) return 3;
  return 0;
}

bool identifier_run(std::span<const std::string_view> groups, char mark, bool cued);

// Whether the digit groups joined by `mark` from `pos` are an identifier a
// cue announces: dots that make no amount, date or version
// («1903.2456.7788»), or single blanks, its last group perhaps shorter
// («1234 5678 90»).
bool joined_identifier(std::string_view s, size_t pos, char mark) {
  std::vector<std::string_view> groups;
  size_t end = util::skip_digits(s, pos);
  groups.push_back(s.substr(pos, end - pos));
  while (end + 1 < s.size() && s[end] == mark && util::is_ascii_digit(s[end + 1])) {
    const size_t next = util::skip_digits(s, end + 1);
    groups.push_back(s.substr(end + 1, next - end - 1));
    end = next;
  }
  // A sign after the last group makes it a measure ("80%", "30°").
  if (end < s.size() && (s[end] == '%' || s.substr(end).starts_with("\u00B0"))) return false;
  return identifier_run(groups, mark, true);
}

// The letters and digits from `pos`, in the groups the writer made: dashes
// join any groups; dots join digit groups that make no amount
// («1903.2456.7788»); one blank joins digit groups when the number is
// spaced like a telephone's (a leading zero), every group has three digits
// or more («1903 5566 7788»), or but the last («1234 5678 90»).
std::optional<Token> scan_token(std::string_view s, size_t pos) {
  Token t;
  t.start = pos;
  size_t q = pos;
  std::optional<bool> dots_join;    // asked at the first dot
  std::optional<bool> blanks_join;  // asked at the first blank
  bool pause_before = false;
  while (true) {
    const size_t g = q;
    while (q < s.size() && util::is_ascii_alnum(s[q]) && q - pos < kLongestCode) ++q;
    if (q == g || (q < s.size() && util::is_ascii_alnum(s[q]))) return std::nullopt;
    const std::string_view group = s.substr(g, q - g);
    t.groups.push_back(group);
    t.paused.push_back(pause_before);
    pause_before = false;
    for (const char c : group) {
      t.digits += util::is_ascii_digit(c);
      t.letter_count += util::is_ascii_letter(c);
      t.letters = t.letters || util::is_ascii_letter(c);
    }
    const size_t dash = joiner_width(s, q);
    if (dash > 0 && q + dash < s.size() && util::is_ascii_alnum(s[q + dash])) {
      q += dash;
      continue;
    }
    if (q + 1 < s.size() && s[q] == '.' && util::is_ascii_digit(s[q + 1]) && all_digits(group)) {
      if (!dots_join) dots_join = joined_identifier(s, g, '.');
      if (*dots_join) {
        ++q;
        pause_before = true;
        continue;
      }
    }
    if (q + 1 < s.size() && util::is_blank(s[q]) && util::is_ascii_digit(s[q + 1]) && all_digits(group)) {
      const size_t next_end = util::skip_digits(s, q + 1);
      if (!blanks_join) blanks_join = joined_identifier(s, g, ' ');
      const bool spaced = t.groups.front().front() == '0' || (group.size() >= 3 && next_end - (q + 1) >= 3) ||
                          *blanks_join;
      const bool whole = next_end >= s.size() || !util::is_ascii_alnum(s[next_end]);
      if (spaced && whole) {
        ++q;
        continue;
      }
    }
    break;
  }
  t.end = q;
  return t;
}

// Whether a number-like mark joins the token to more: "1.250", "12,5",
// "3/4", "10:30" are other numbers, "0936.xxx.215" a number partly hidden.
bool joined_to_number(std::string_view s, size_t end) {
  return end + 1 < s.size() && std::string_view(".,/:").find(s[end]) != std::string_view::npos && util::is_ascii_alnum(s[end + 1]);
}

bool is_mask_letter(char c) { return c == 'x' || c == 'X'; }

// Whether a group of hidden digits follows the token of digits (some of
// them hidden already) past one blank or a dash, and more digits follow
// it («0912 xxx 345», «09xx *** 345»), or it ends a number of telephone
// length («0912 345 xxx»): the token is the start of a number partly
// hidden, which the mask reader says whole. A code with other letters is
// no such start, nor a short number before two letters («113 xx»).
bool hidden_group_follows(std::string_view s, const Token& t) {
  const size_t end = t.end;
  const std::string_view written = s.substr(t.start, t.end - t.start);
  if (!std::ranges::all_of(written, [](char c) { return !util::is_ascii_letter(c) || is_mask_letter(c); })) return false;
  if (end >= s.size() || !(util::is_blank(s[end]) || s[end] == '-')) return false;
  size_t q = end + 1;
  while (q < s.size() && (is_mask_letter(s[q]) || s[q] == '*')) ++q;
  const size_t hidden = q - (end + 1);
  if (hidden < 2) return false;
  if (q + 1 < s.size() && (util::is_blank(s[q]) || s[q] == '-' || s[q] == '.') && util::is_ascii_digit(s[q + 1]))
    return true;
  const size_t symbols = t.digits + static_cast<size_t>(std::ranges::count_if(written, is_mask_letter)) + hidden;
  return symbols >= kLeastHiddenNumber && (q >= s.size() || !util::is_ascii_alnum(s[q]));
}

// Whether more digits follow the token past a bracket and blanks: an area
// code «(0274) 512345» or a number the token is only the start of.
bool number_goes_on(std::string_view s, size_t end) {
  while (end < s.size() && (util::is_blank(s[end]) || s[end] == ')')) ++end;
  return end < s.size() && util::is_ascii_digit(s[end]);
}

size_t leading_digits(std::string_view group) {
  size_t n = 0;
  while (n < group.size() && util::is_ascii_digit(group[n])) ++n;
  return n;
}

bool holds_word(const Token& t) {
  // A long run of digits first is a serial with letters after it
  // («250312ABCD»), whatever those letters spell.
  if (!t.groups.empty() && leading_digits(t.groups.front()) >= kSerialDigits) return false;
  for (const std::string_view g : t.groups) {
    size_t run = 0;
    bool vowel = false;
    for (const char c : g) {
      if (util::is_ascii_letter(c)) {
        ++run;
        vowel = vowel || is_vowel(c);
        if (run >= kWordLetters && vowel) return true;
      } else {
        run = 0;
        vowel = false;
      }
    }
  }
  return false;
}

// "3-5", "12-15": a range, not a code; "3-201", "64-001234" are codes.
bool is_range(const Token& t) {
  if (t.letters || t.groups.size() != 2) return false;
  for (const std::string_view g : t.groups)
    if (g.size() >= 3 || (g.size() > 1 && g.front() == '0')) return false;
  return true;
}

// "12-08-2567", "2024-05-12": a date for the date readers.
bool is_date(const Token& t) {
  if (t.letters || t.groups.size() != 3) return false;
  const size_t a = t.groups[0].size(), b = t.groups[1].size(), c = t.groups[2].size();
  return (a <= 2 && b <= 2 && (c == 2 || c == 4)) || (a == 4 && b <= 2 && c <= 2);
}

bool is_year_word(std::string_view word, const CodeWords& w) {
  const std::string lower = uc::to_lower(word);
  return std::ranges::find(w.year_words, std::string_view(lower)) != w.year_words.end();
}

// Whether `t` is a code that `cue` announces.
bool accepts(std::string_view s, const Token& t, const CodeCue& cue, const CodeWords& w, std::string_view before) {
  // A code of letters and digits needs fewer digits than a bare number
  // («K7WQ2M»), but is no code when short («E4», «A12» read as numbers).
  const bool mixed_code = t.letters && t.digits >= kMixedDigits && t.digits + t.letter_count >= kMixedLength;
  if ((t.digits < cue.min_digits && !mixed_code) || (cue.max_digits > 0 && t.digits > cue.max_digits)) return false;
  if (joined_to_number(s, t.end) || hidden_group_follows(s, t) || number_goes_on(s, t.end) || holds_word(t) ||
      is_range(t) || is_date(t))
    return false;
  if (t.end < s.size() && !w.glued_script && uc::is_word_char(char_at(s, t.end))) return false;
  const bool bare = !t.letters && t.groups.size() == 1;
  if (bare && cue.needs_groups) return false;
  if (bare && !before.empty() && is_year_word(before, w)) return false;
  // One to three capitals right before the digits make a plate or a code
  // whose letters the identifier readers spell with them («kode AB 123»),
  // but where the cue announces a variety's name.
  const bool capitals_before = !before.empty() && before.size() <= 3 && std::ranges::all_of(before, util::is_ascii_upper<char>);
  if (cue.after_capitals != (bare && capitals_before)) return false;
  return w.amount_follows == nullptr || !w.amount_follows(s.substr(t.end));
}

std::string digit_words(std::string_view digits, const CodeWords& w, const SealFn& seal) {
  return seal ? seal(w.digits(digits)) : w.digits(digits);
}

std::string_view pause(const CodeWords& w) { return w.group_pause.empty() ? w.group_join : w.group_pause; }

void append_reading(std::string& out, const Token& t, const CodeWords& w, const SealFn& seal) {
  out += ' ';
  for (size_t i = 0; i < t.groups.size(); ++i) {
    const std::string_view g = t.groups[i];
    if (i > 0) out += t.paused[i] ? pause(w) : w.group_join;
    for (size_t pos = 0; pos < g.size();) {
      const bool digit = util::is_ascii_digit(g[pos]);
      size_t end = pos;
      while (end < g.size() && util::is_ascii_digit(g[end]) == digit) ++end;
      if (pos > 0) out += ' ';
      const std::string_view run = g.substr(pos, end - pos);
      out += digit ? digit_words(run, w, seal) : w.letters(run);
      pos = end;
    }
  }
  out += ' ';
}

// The code that the cue ending at `pos` announces: after at most `cue.gap`
// words without a digit; the first word with a digit is the code or
// nothing.
std::optional<Token> code_after(std::string_view s, size_t pos, const CodeCue& cue, const CodeWords& w) {
  std::string_view before;
  for (unsigned words = 0;; ++words) {
    while (pos < s.size() && (util::is_blank(s[pos]) || is_label_mark(s[pos]))) ++pos;
    if (pos >= s.size() || neighbours::is_clause_mark(s[pos])) return std::nullopt;
    size_t end = pos;
    bool digit = false;
    while (end < s.size() && !uc::is_white_space(char_at(s, end)) && end - pos < kLongestCode * 2) {
      digit = digit || util::is_ascii_digit(s[end]);
      ++end;
    }
    if (digit) {
      size_t start = pos;
      if (w.glued_script) {
        while (start < end && !util::is_ascii_alnum(s[start])) ++start;
      }
      if (start > 0 && util::is_ascii_alnum(s[start - 1])) return std::nullopt;
      if (!util::is_ascii_alnum(s[start])) return std::nullopt;
      const std::optional<Token> t = scan_token(s, start);
      if (!t || !accepts(s, *t, cue, w, before)) return std::nullopt;
      return t;
    }
    if (words >= cue.gap) return std::nullopt;
    // A word that ends its clause ends the search: a cue does not reach
    // past it.
    if (neighbours::is_clause_mark(s[end - 1])) return std::nullopt;
    if (util::unicode::char_count(s.substr(pos, end - pos)) > kGapWordChars) return std::nullopt;
    // The word as written: "SP:" ends a label, "AB" may be a plate's letters.
    before = s.substr(pos, end - pos);
    pos = end;
  }
}

// The next number of the list that ends at `pos` («113, 114 hoặc 115»,
// «25617 - 80342»). `dashed` tells whether a dash set apart by blanks
// joined it: a pause between two codes, never a range, in a language that
// has a pause between groups.
std::optional<Token> list_item_after(std::string_view s, size_t pos, const CodeCue& cue, const CodeWords& w,
                                     bool& dashed) {
  const size_t end = pos;
  pos = util::skip_blanks(s, pos);
  bool joined = false;
  dashed = false;
  if (pos < s.size() && (s[pos] == ',' || s[pos] == '/')) {
    pos = util::skip_blanks(s, pos + 1);
    joined = true;
  } else if (pos > end && !w.group_pause.empty()) {
    for (const std::string_view dash : {"-", "\u2013", "\u2014"}) {
      if (!s.substr(pos).starts_with(dash)) continue;
      const size_t after = pos + dash.size();
      if (after >= s.size() || !util::is_blank(s[after])) break;
      pos = util::skip_blanks(s, after);
      joined = dashed = true;
      break;
    }
  }
  const std::string window = uc::to_lower(s.substr(pos, 24));
  for (const std::string_view word : w.list_words) {
    if (!std::string_view(window).starts_with(word)) continue;
    const char32_t next = char_at(window, word.size());
    if (!w.glued_script && uc::is_word_char(next)) continue;
    pos = util::skip_blanks(s, pos + word.size());
    joined = true;
    break;
  }
  if (!joined || pos >= s.size() || !util::is_ascii_digit(s[pos])) return std::nullopt;
  const std::optional<Token> t = scan_token(s, pos);
  if (!t || t->letters || !accepts(s, *t, cue, w, {})) return std::nullopt;
  return t;
}

const CodeCue* find_cue(std::string_view matched, const CodeWords& w) {
  const std::string key = fold_blanks(uc::to_lower(matched));
  for (const CodeCue& cue : w.cues)
    if (cue.word == key) return &cue;
  return nullptr;
}

bool lead_stands(std::string_view s, size_t start, const CodeCue& cue) {
  if (cue.lead.empty()) return true;
  size_t from = start > kLeadReach ? start - kLeadReach : 0;
  while (from < start && (static_cast<unsigned char>(s[from]) & 0xC0) == 0x80) ++from;
  return uc::to_lower(s.substr(from, start - from)).find(cue.lead) != std::string::npos;
}

std::string read_cued(std::string_view text, const CodeWords& w, const SealFn& seal) {
  std::string out;
  size_t copied = 0;
  size_t step = 0;
  w.cue_pattern().for_each(text, [&](const util::Match& m) {
    util::cancellation_point(++step);
    if (m.start() < copied) return;
    const CodeCue* cue = find_cue(m.group(), w);
    if (cue == nullptr || !lead_stands(text, m.start(), *cue)) return;
    // Only short numbers to call come in lists («gọi 113 hoặc 115»); a
    // second number after a code is something else.
    const bool lists = cue->max_digits > 0;
    bool dashed = false;
    for (std::optional<Token> t = code_after(text, m.end(), *cue, w); t;
         t = lists ? list_item_after(text, t->end, *cue, w, dashed) : std::nullopt) {
      if (dashed) {
        out += w.group_pause.empty() ? w.group_join : w.group_pause;
      } else {
        out.append(text, copied, t->start - copied);
      }
      append_reading(out, *t, w, seal);
      copied = t->end;
    }
  });
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace

util::Regex cue_pattern(std::span<const CodeCue> cues) {
  // The edge before a word of a spaced script is asked once per position,
  // before its words, not once per word: inside a word every position then
  // fails at once. A spaced word and a Thai one never start alike. The
  // words are matched longest first: «số tài khoản» before «số».
  std::vector<util::Regex::KeyAlternative> spaced;
  std::vector<util::Regex::KeyAlternative> unspaced;
  for (const CodeCue& cue : cues) {
    const bool whole = spaced_script(cue.word);
    // A cue ending in a full stop is an abbreviation, whole as it is.
    std::string tail = whole && cue.word.back() != '.' ? R"((?![\p{L}\p{N}]))" : "";
    (whole ? spaced : unspaced).push_back({cue.word, std::move(tail)});
  }
  constexpr std::string_view kBlanks = R"([ \t]++)";
  std::string pattern;
  if (!spaced.empty()) pattern = R"((?<![\p{L}\p{N}])(?:)" + util::Regex::factored_keys(std::move(spaced), kBlanks) + ")";
  if (!unspaced.empty()) {
    if (!pattern.empty()) pattern += '|';
    pattern += "(?:" + util::Regex::factored_keys(std::move(unspaced), kBlanks) + ")";
  }
  pattern = "(?i)(?:" + pattern + ")";
  return util::Regex(pattern);
}

std::string as_written(std::string_view letters) { return std::string(letters); }

const util::Regex& RE_STAR_CODE() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}*#])\*\d{1,4}+(?:\*\d{1,16}+)*+#(?![\p{L}\p{N}#]))");
  return re;
}

std::string read(std::string_view text, const CodeWords& w, const SealFn& seal) {
  if (!detail::has_decimal_digit(text)) return std::string(text);
  // Star codes first: a cue's search passes over a "*" of a label.
  if (text.find('*') == std::string_view::npos) return read_cued(text, w, seal);
  const std::string dialled = RE_STAR_CODE().replace_all(text, [&](const util::Match& m, std::string& r) {
    r += ' ';
    r += w.star;
    const std::string_view code = m.group();
    for (size_t pos = 1; pos < code.size();) {
      const size_t end = util::skip_digits(code, pos);
      r += ' ';
      r += digit_words(code.substr(pos, end - pos), w, seal);
      r += ' ';
      r += code[end] == '*' ? w.star : w.hash;
      pos = end + 1;
    }
    r += ' ';
  });
  return read_cued(dialled, w, seal);
}

bool is_grouped_amount(std::span<const size_t> lengths) noexcept {
  if (lengths.empty() || lengths[0] == 0 || lengths[0] > 3) return false;
  return std::ranges::all_of(lengths.subspan(1), [](size_t n) { return n == 3; });
}

namespace {

// The fewest digits of an identifier that no cue announces: shorter runs
// are more often two numbers, a time or a short list.
constexpr size_t kIdentifierDigits = 7;
// The digits of a year, which a list of years is made of.
constexpr size_t kYearDigits = 4;

bool is_year(std::string_view digits) {
  return digits.size() == kYearDigits && (digits.starts_with("19") || digits.starts_with("20"));
}

// Whether the run of `groups` joined by `mark` is an identifier, not an
// amount, a date, a version or an address (no group of four digits), a
// list of years, or, without a cue, a telephone number, which the phone
// readers say. After a cue, blanks join groups of any length: an account
// or an identity number keeps the groups its card prints («123 4 56789 0»).
bool identifier_run(std::span<const std::string_view> groups, char mark, bool cued) {
  if (groups.size() < 3) return false;
  std::vector<size_t> lengths;
  size_t digits = 0;
  bool long_group = false, all_long = true, all_years = true;
  for (size_t i = 0; i < groups.size(); ++i) {
    const std::string_view g = groups[i];
    lengths.push_back(g.size());
    digits += g.size();
    long_group = long_group || g.size() >= 4;
    // The last group of a spaced number may be shorter («1234 5678 90»).
    all_long = all_long && g.size() >= (i + 1 == groups.size() ? 2 : 3);
    all_years = all_years && is_year(g);
  }
  const bool telephone =
      !cued && groups.front().front() == '0' && digits >= kPhoneDigitsMin && digits <= kPhoneDigitsMax;
  if (digits < kIdentifierDigits || telephone || is_grouped_amount(lengths) || all_years) return false;
  // A card or a bank book prints groups of at most five digits; a longer
  // group is a code of its own, and what follows it something else.
  if (mark == ' ') return all_long || (cued && std::ranges::all_of(groups, [](std::string_view g) { return g.size() <= 5; }));
  // A day, a month and a year ("12.03.2024", "2024.03.12").
  const size_t a = lengths[0], b = lengths[1], c = lengths[2];
  if (groups.size() == 3 && ((a <= 2 && b <= 2 && (c == 2 || c == 4)) || (a == 4 && b <= 2 && c <= 2))) return false;
  return long_group;
}

// Whether `groups` have the lengths of the country's identity number.
bool has_id_shape(std::span<const std::string_view> groups, const CodeWords& w) {
  return !w.id_shape.empty() && std::ranges::equal(groups, w.id_shape, [](std::string_view g, unsigned char n) {
    return g.size() == n;
  });
}

// Whether the run that ends at `end` goes on into another number or a code.
bool run_goes_on(std::string_view s, size_t end, bool glued_script) {
  if (end >= s.size()) return false;
  const char c = s[end];
  // A unit sign makes the last group a measure ("062°C", "25%").
  if (util::is_ascii_alnum(c) || c == '%' || s.substr(end).starts_with("\u00B0")) return true;
  if (std::string_view(".,/:-").find(c) != std::string_view::npos && end + 1 < s.size() && util::is_ascii_digit(s[end + 1]))
    return true;
  return !glued_script && uc::is_word_char(char_at(s, end));
}

// Whether the run that starts at `start` goes on from a number, a code or
// a sign before it ("+84", "#12", "v1.2").
bool run_comes_from(std::string_view s, size_t start, bool glued_script) {
  if (start == 0) return false;
  const char c = s[start - 1];
  if (util::is_ascii_alnum(c) || std::string_view(".,/:-+#").find(c) != std::string_view::npos) return true;
  size_t before = start;
  if (!glued_script && uc::is_word_char(uc::decode_prev(s, before))) return true;
  // A currency sign makes the first group an amount ("$ 100 …").
  size_t sign = util::skip_blanks_back(s, start);
  if (sign == 0) return false;
  const char32_t cs = uc::decode_prev(s, sign);
  return cs == U'$' || (cs >= U'\u00A2' && cs <= U'\u00A5') || (cs >= U'\u20A0' && cs <= U'\u20CF') || cs == U'\u0E3F';
}

}  // namespace

std::string read_digit_groups(std::string_view text, const CodeWords& w, const SealFn& seal) {
  std::string out;
  size_t copied = 0;
  size_t step = 0;
  std::vector<std::string_view> groups;
  for (size_t pos = 0; pos < text.size();) {
    if (!util::is_ascii_digit(text[pos])) {
      ++pos;
      continue;
    }
    util::cancellation_point(++step);
    const size_t start = pos;
    size_t end = util::skip_digits(text, pos);
    pos = end;
    if (end + 1 >= text.size() || (text[end] != '.' && text[end] != ' ') || !util::is_ascii_digit(text[end + 1]))
      continue;
    const char mark = text[end];
    groups.clear();
    groups.push_back(text.substr(start, end - start));
    while (end + 1 < text.size() && text[end] == mark && util::is_ascii_digit(text[end + 1])) {
      const size_t next = util::skip_digits(text, end + 1);
      groups.push_back(text.substr(end + 1, next - end - 1));
      end = next;
    }
    pos = end;
    if (run_comes_from(text, start, w.glued_script) || run_goes_on(text, end, w.glued_script) ||
        !(identifier_run(groups, mark, false) || (mark == ' ' && has_id_shape(groups, w))) || (w.amount_follows != nullptr && w.amount_follows(text.substr(end))))
      continue;
    out.append(text, copied, start - copied);
    out += ' ';
    for (size_t i = 0; i < groups.size(); ++i) {
      if (i > 0) out += pause(w);
      out += digit_words(groups[i], w, seal);
    }
    out += ' ';
    copied = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace core::codes
