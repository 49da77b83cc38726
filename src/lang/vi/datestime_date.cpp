#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/datestime.hpp"
#include "lang/vi/misc.hpp"
#include "lang/vi/num2vi.hpp"
#include "lang/vi/resources.hpp"
#include "lang/vi/text.hpp"
#include "util/unicode.hpp"

namespace lang::vi::datestime {

using num2vi::n2w;

namespace {

// The pieces the numeric date patterns are built from, one group each.
constexpr std::string_view kDateHead = R"((?<![a-zA-Z\d])(?<![a-zA-Z\d][.,])(\d{1,2}))";
constexpr std::string_view kDateSeparator = R"((\/|-|\.))";
constexpr std::string_view kDayMonthSeparator = R"((\/|-))";

std::string joined(std::initializer_list<std::string_view> pieces) {
  std::string out;
  for (std::string_view piece : pieces) out += piece;
  return out;
}

}  // namespace

// Linear as they stand: a pattern either does a bounded amount of work at
// each start (fixed-width look-arounds, bounded digit groups) or starts at a
// word boundary before a letter, so that each run of white space or digits
// is scanned from one start only.

const util::Regex& RE_QUY_YEAR() {
  static const util::Regex re(
      joined({R"((?i)\b(quý)\s+(\d{1,2}|IV|III|II|I))", kHorizontalSpace, "*/", kHorizontalSpace, R"(*(\d{4})\b)"}));
  return re;
}

const util::Regex& RE_ISO_FIX() {
  static const util::Regex re(R"((\d{2})T(\d{2})|(\d{2})Z\b)");
  return re;
}

const util::Regex& RE_YYYY_MM_DD() {
  static const util::Regex re(R"((?<![a-zA-Z\d])(?<![a-zA-Z\d][.,])(\d{4})-(\d{2})-(\d{2})(?!\d|[.,]\d))");
  return re;
}

const util::Regex& RE_PERIOD_YEAR() {
  static const util::Regex re(R"((?i)\b([a-zA-Z]\d*)/(\d{4})\b)");
  return re;
}

const util::Regex& RE_FULL_DATE() {
  static const util::Regex re(
      joined({kDateHead, kDateSeparator, R"({1}(\d{1,2}))", kDateSeparator, R"({1}(\d{4})(?!\d|[.,]\d))"}));
  return re;
}

const util::Regex& RE_MONTH_YEAR() {
  static const util::Regex re(joined({kDateHead, kDateSeparator, R"({1}(\d{4})(?!\d|[.,]\d))"}));
  return re;
}

const util::Regex& RE_DATE_RANGE() {
  static const util::Regex re(joined({R"((?i)\b(từ|ngày|hôm)\s+(\d{1,2})/(\d{1,2}))", kHorizontalSpace,
                                      "*(đến hết|đến|tới|-|–)", kHorizontalSpace, R"(*(\d{1,2})/(\d{1,2})\b)"}));
  return re;
}

const util::Regex& RE_DAY_MONTH() {
  static const util::Regex re(joined({kDateHead, kDayMonthSeparator, R"({1}(\d{1,2})(?!\d|[.,]\d))"}));
  return re;
}

// Each dedup pattern starts at its lead word and ends with a greedy \S+ that
// cannot fail, so each space or word run is scanned from one start only.

const util::Regex& RE_REDUNDANT_NGAY() {
  static const util::Regex re(R"((?i)\bngày\s+ngày\s+(\S+))");
  return re;
}

const util::Regex& RE_REDUNDANT_THANG() {
  static const util::Regex re(R"((?i)\btháng\s+tháng\s+(\S+))");
  return re;
}

const util::Regex& RE_REDUNDANT_NAM() {
  static const util::Regex re(R"((?i)\bnăm\s+năm\s+(\S+))");
  return re;
}

const util::Regex& RE_REDUNDANT_HOM_NGAY() {
  static const util::Regex re(R"((?i)\bhôm\s+ngày\s+(\S+))");
  return re;
}

const util::Regex& RE_REDUNDANT_MUNG_NGAY() {
  static const util::Regex re(R"((?i)\b(mùng|mồng)\s+ngày\s+(\S+))");
  return re;
}

const resources::TextSet& NUM_WORDS() {
  static constexpr std::string_view kWords[] = {
      "không", "một", "hai", "ba", "bốn", "năm", "sáu", "bảy", "tám", "chín",
      "mười", "mươi", "mốt", "lăm", "tư", "trăm", "nghìn", "ngàn", "triệu", "tỷ",
  };
  static const resources::TextSet set(kWords);
  return set;
}

std::optional<std::int32_t> detail::parse_i32(std::string_view text) {
  std::size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) i = 1;
  if (i == text.size()) return std::nullopt;
  // One past the largest magnitude, so that -2147483648 still parses.
  constexpr std::int64_t kLimit = std::int64_t{1} << 31;
  std::int64_t value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
    if (value > kLimit) return std::nullopt;
  }
  if (negative) return static_cast<std::int32_t>(-value);
  if (value == kLimit) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

namespace {

constexpr std::array<std::int32_t, 12> kDaysInMonth = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The value of a digit group; 0 when it is not a number (digits of another
// script). Groups hold at most four digits.
std::int32_t value_of(std::string_view group) { return detail::parse_i32(group).value_or(0); }

std::string decimal_words(std::int32_t value) { return n2w(std::to_string(value)); }

// "05" reads "năm": the value, not the digits as written.
std::string day_word(std::string_view group) { return decimal_words(value_of(group)); }

// Month four is "tư", not "bốn".
std::string month_word(std::string_view group) {
  const std::int32_t value = value_of(group);
  return value == 4 ? std::string("tư") : decimal_words(value);
}

void append_date(std::string& out, std::string_view day, std::string_view month, std::string_view year) {
  out += "ngày ";
  out += day_word(day);
  out += " tháng ";
  out += month_word(month);
  out += " năm ";
  out += n2w(year);
}

bool all_ascii_digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool is_valid_date(std::string_view day, std::string_view month) {
  const std::int32_t m = value_of(month);
  if (m < 1 || m > 12) return false;
  const std::int32_t d = value_of(day);
  return d >= 1 && d <= kDaysInMonth[static_cast<std::size_t>(m - 1)];
}

// ---- Passes 1 to 6 ----------------------------------------------------------

// Each pass first checks for what its pattern cannot match without.

std::string read_quarters(std::string_view text) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  return RE_QUY_YEAR().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view quarter = m.group(2);
    out += "quý ";
    out += all_ascii_digits(quarter) ? n2w(quarter) : decimal_words(misc::roman_to_int(quarter));
    out += " năm ";
    out += n2w(m.group(3));
  });
}

std::string separate_iso_time(std::string_view text) {
  // A digit, T and a digit, or a digit and Z.
  if (!has_ascii_digits_around(text, "T") && !has_ascii_digit_then(text, "Z") && !has_non_ascii_digit(text)) {
    return std::string(text);
  }
  return RE_ISO_FIX().replace_all(text, [](const util::Match& m, std::string& out) {
    if (m.matched(1)) {
      out += m.group(1);
      out += " T ";
      out += m.group(2);
    } else {
      out += m.group(3);
      out += " Z ";
    }
  });
}

std::string read_iso_dates(std::string_view text) {
  if (text.find('-') == std::string_view::npos) return std::string(text);
  return RE_YYYY_MM_DD().replace_all(text, [](const util::Match& m, std::string& out) {
    if (is_valid_date(m.group(3), m.group(2))) {
      append_date(out, m.group(3), m.group(2), m.group(1));
    } else {
      out += m.group();
    }
  });
}

std::string read_period_codes(std::string_view text) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  return RE_PERIOD_YEAR().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view code = m.group(1);
    std::string reading;
    // A "q" with at most one ASCII digit is a quarter; any longer code is
    // spelled out.
    if (code.size() <= 2 && (code[0] == 'q' || code[0] == 'Q')) {
      reading = "quý ";
      if (code.size() == 2) reading += n2w(code.substr(1));
    } else {
      for (std::size_t pos = 0; pos < code.size();) {
        const std::size_t begin = pos;
        const char32_t c = util::unicode::decode_next(code, pos);
        if (!reading.empty()) reading += ' ';
        if (c >= U'0' && c <= U'9') {
          reading += n2w(code.substr(begin, 1));
          continue;
        }
        const std::string lower = util::unicode::to_lower(c);
        reading += resources::VI_LETTER_NAMES().get(lower).value_or(lower);
      }
    }
    // Only the letter-alone quarter leaves white space at an end.
    while (!reading.empty() && reading.back() == ' ') reading.pop_back();
    out += reading;
    out += ' ';
    out += num2vi::n2w_decimal(m.group(2));
  });
}

std::string read_full_dates(std::string_view text) {
  if (!may_hold_digits_around(text, "/-.")) return std::string(text);
  return RE_FULL_DATE().replace_all(text, [](const util::Match& m, std::string& out) {
    if (is_valid_date(m.group(1), m.group(3))) {
      append_date(out, m.group(1), m.group(3), m.group(5));
      return;
    }
    // Not a date: a chain of divisions, the groups read as written.
    out += ' ';
    out += n2w(m.group(1));
    out += " trên ";
    out += n2w(m.group(3));
    out += " trên ";
    out += n2w(m.group(5));
    out += ' ';
  });
}

std::string read_months_years(std::string_view text) {
  if (!may_hold_digits_around(text, "/-.")) return std::string(text);
  return RE_MONTH_YEAR().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::int32_t month = value_of(m.group(1));
    const std::int32_t year = value_of(m.group(3));
    if (month < 1 || month > 12 || year > 2500) {
      out += m.group();
      return;
    }
    out += "tháng ";
    out += month == 4 ? std::string("tư") : decimal_words(month);
    out += " năm ";
    out += decimal_words(year);
  });
}

// ---- Pass 7: date ranges ----------------------------------------------------

std::string read_date_ranges(std::string_view text) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  return RE_DATE_RANGE().replace_all(text, [](const util::Match& m, std::string& out) {
    if (!is_valid_date(m.group(2), m.group(3)) || !is_valid_date(m.group(5), m.group(6))) {
      out += m.group();
      return;
    }
    out += m.group(1);
    out += " ngày ";
    out += day_word(m.group(2));
    out += " tháng ";
    out += month_word(m.group(3));
    out += ' ';
    out += m.group(4);
    out += " ngày ";
    out += day_word(m.group(5));
    out += " tháng ";
    out += month_word(m.group(6));
  });
}

// ---- Pass 8: day/month pairs by their context -------------------------------

namespace {

using util::unicode::decode_next;
using util::unicode::decode_prev;
// The previous word loses every character that is neither alphabetic nor
// numeric.
using util::unicode::is_alnum;

struct Span {
  std::size_t begin = 0;
  std::size_t end = 0;
};

// A context word loses these at both ends, and only these.
bool is_context_trim(char c) {
  return std::string_view(",.!?;()[]{}").find(c) != std::string_view::npos;
}

std::size_t skip_context_trim(std::string_view s, std::size_t pos, std::size_t end) {
  while (pos < end && is_context_trim(s[pos])) ++pos;
  return pos;
}

std::size_t back_context_trim(std::string_view s, std::size_t begin, std::size_t end) {
  while (end > begin && is_context_trim(s[end - 1])) --end;
  return end;
}

std::size_t skip_non_alnum(std::string_view s, std::size_t pos, std::size_t end) {
  while (pos < end) {
    std::size_t next = pos;
    if (is_alnum(decode_next(s, next))) break;
    pos = next;
  }
  return pos;
}

std::size_t back_non_alnum(std::string_view s, std::size_t begin, std::size_t end) {
  while (end > begin) {
    std::size_t prev = end;
    if (is_alnum(decode_prev(s, prev))) break;
    end = prev;
  }
  return end;
}

// The pieces of a text between runs of white space, split once, with each
// piece's trimmed cores, so that the words around a pair are found without
// rescanning the text: a line of thousands of pairs and no space would
// otherwise cost the square of its length. The two parts of a piece cut by
// a pair are trimmed on demand; those scans stop at the digits of the
// neighbouring pairs, so a pass stays linear.
class Pieces {
 public:
  struct Context {
    std::array<Span, 6> words;  // trimmed of the eleven characters
    std::size_t size = 0;
  };

  explicit Pieces(std::string_view text) : text_(text) {
    for (std::size_t pos = 0; pos < text.size();) {
      const std::size_t begin = pos;
      if (util::unicode::is_white_space(decode_next(text, pos))) continue;
      std::size_t end = pos;
      while (end < text.size()) {
        std::size_t next = end;
        if (util::unicode::is_white_space(decode_next(text, next))) break;
        end = next;
      }
      Piece piece{{begin, end}, {}, {}};
      piece.context.begin = skip_context_trim(text, begin, end);
      piece.context.end = back_context_trim(text, piece.context.begin, end);
      piece.word.begin = skip_non_alnum(text, begin, end);
      piece.word.end = back_non_alnum(text, piece.word.begin, end);
      pieces_.push_back(piece);
      pos = end;
    }
  }

  std::string_view at(Span s) const { return text_.substr(s.begin, s.end - s.begin); }

  // The last three pieces before `start` and the first three from `end` on.
  Context context(std::size_t start, std::size_t end) const {
    Context out;
    std::array<Span, 3> before;
    std::size_t n = 0;
    std::size_t i = first_ending_after(start);
    if (i < pieces_.size() && pieces_[i].whole.begin < start) {
      const Piece& p = pieces_[i];
      const std::size_t begin = std::min(p.context.begin, start);
      before[n++] = {begin, back_context_trim(text_, begin, start)};
    }
    while (n < 3 && i > 0) before[n++] = pieces_[--i].context;
    while (n > 0) out.words[out.size++] = before[--n];

    const std::size_t limit = out.size + 3;
    std::size_t j = first_ending_after(end);
    if (j < pieces_.size() && pieces_[j].whole.begin < end) {
      const Piece& p = pieces_[j];
      const std::size_t begin = skip_context_trim(text_, end, p.whole.end);
      out.words[out.size++] = {begin, std::max(begin, p.context.end)};
      ++j;
    }
    for (; out.size < limit && j < pieces_.size(); ++j) out.words[out.size++] = pieces_[j].context;
    return out;
  }

  // The last piece before `start`, trimmed of non-alphanumeric characters;
  // an empty span when there is none.
  Span previous_word(std::size_t start) const {
    const std::size_t i = first_ending_after(start);
    if (i < pieces_.size() && pieces_[i].whole.begin < start) {
      const std::size_t begin = std::min(pieces_[i].word.begin, start);
      return {begin, back_non_alnum(text_, begin, start)};
    }
    return i > 0 ? pieces_[i - 1].word : Span{};
  }

 private:
  struct Piece {
    Span whole;
    Span context;
    Span word;
  };

  std::size_t first_ending_after(std::size_t pos) const {
    return static_cast<std::size_t>(
        std::partition_point(pieces_.begin(), pieces_.end(), [pos](const Piece& p) { return p.whole.end <= pos; }) -
        pieces_.begin());
  }

  std::string_view text_;
  std::vector<Piece> pieces_;
};

constexpr std::string_view kOperators[] = {"+", "-", "*", "x", "/", "=", ">", "<", "×", "±", "≥", "≤", "≈"};

// Lower-casing never leaves a text with fewer characters, and a character
// takes at most four bytes: a piece longer than four times the longest
// entry cannot equal any entry, and is never lower-cased.
std::size_t longest_lookup_bytes() {
  static const std::size_t longest = [] {
    std::size_t n = 0;
    for (const resources::TextSet* set :
         {&resources::DATE_LEAD_WORDS(), &resources::DATE_KEYWORDS(), &resources::MATH_KEYWORDS()}) {
      for (std::string_view item : *set) n = std::max(n, item.size());
    }
    for (std::string_view op : kOperators) n = std::max(n, op.size());
    return 4 * n;
  }();
  return longest;
}

// The lower-cased piece, or nothing when it is too long to be looked up.
std::optional<std::string> lookup_form(const Pieces& pieces, Span span) {
  if (span.end - span.begin > longest_lookup_bytes()) return std::nullopt;
  return util::unicode::to_lower(pieces.at(span));
}

enum class Reading { Date, Fraction, Plain, None };

Reading choose_reading(const Pieces& pieces, const util::Match& m) {
  const std::string_view day = m.group(1);
  const std::string_view month = m.group(3);
  const bool valid = is_valid_date(day, month);
  const auto zero_led_pair = [](std::string_view g) { return g.size() == 2 && g[0] == '0'; };
  if (valid && (zero_led_pair(day) || zero_led_pair(month))) return Reading::Date;
  if (valid) {
    const auto previous = lookup_form(pieces, pieces.previous_word(m.start()));
    if (previous && resources::DATE_LEAD_WORDS().contains(*previous)) return Reading::Date;
  }

  const Pieces::Context context = pieces.context(m.start(), m.end());
  std::array<std::optional<std::string>, 6> words;
  for (std::size_t i = 0; i < context.size; ++i) words[i] = lookup_form(pieces, context.words[i]);
  const auto any_word = [&](auto&& test) {
    return std::any_of(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(context.size),
                       [&](const std::optional<std::string>& w) { return w && test(*w); });
  };
  if (valid && any_word([](const std::string& w) { return resources::DATE_KEYWORDS().contains(w); })) {
    return Reading::Date;
  }
  if (any_word([](const std::string& w) { return resources::MATH_KEYWORDS().contains(w); })) return Reading::Fraction;
  if (any_word([](const std::string& w) {
        return std::find(std::begin(kOperators), std::end(kOperators), w) != std::end(kOperators);
      })) {
    return Reading::Fraction;
  }
  if (valid || day[0] == '0' || month[0] == '0') return Reading::Plain;
  return Reading::None;
}

}  // namespace

std::vector<std::string> get_context_words(std::string_view text, std::size_t start, std::size_t end) {
  start = std::min(start, text.size());
  end = std::clamp(end, start, text.size());
  const Pieces pieces(text);
  const Pieces::Context context = pieces.context(start, end);
  std::vector<std::string> words;
  for (std::size_t i = 0; i < context.size; ++i) words.push_back(util::unicode::to_lower(pieces.at(context.words[i])));
  return words;
}

std::string read_days_months(std::string_view text) {
  if (!may_hold_digits_around(text, "/-")) return std::string(text);
  // The replace-all hands each match the pass's own input, so the words
  // around a pair are always those before any replacement of this pass.
  std::optional<Pieces> pieces;
  return RE_DAY_MONTH().replace_all(text, [&](const util::Match& m, std::string& out) {
    if (!pieces) pieces.emplace(text);
    const std::string_view day = m.group(1);
    const std::string_view month = m.group(3);
    switch (choose_reading(*pieces, m)) {
      case Reading::Date:
        out += "ngày ";
        out += day_word(day);
        out += " tháng ";
        out += month_word(month);
        return;
      case Reading::Fraction:
        out += n2w(day);
        out += " trên ";
        out += n2w(month);
        return;
      case Reading::Plain:
        out += n2w(day);
        out += m.group(2) == "-" ? " đến " : " trên ";
        out += n2w(month);
        return;
      case Reading::None:
        out += m.group();
        return;
    }
  });
}

// ---- Passes 9 to 13: doubled lead words -------------------------------------

namespace {

bool is_number_word(std::string_view word) { return NUM_WORDS().contains(util::unicode::to_lower(word)); }

// Whether the piece right before `pos` (past any white space) is "tháng" in
// any case. Only a piece of at most five characters can lower-case to it.
bool follows_thang(std::string_view text, std::size_t pos) {
  while (pos > 0) {
    std::size_t prev = pos;
    if (!util::unicode::is_white_space(decode_prev(text, prev))) break;
    pos = prev;
  }
  const std::size_t end = pos;
  for (int chars = 0; pos > 0; ++chars) {
    std::size_t prev = pos;
    if (util::unicode::is_white_space(decode_prev(text, prev))) break;
    if (chars == 5) return false;
    pos = prev;
  }
  return util::unicode::to_lower(text.substr(pos, end - pos)) == "tháng";
}

std::string dedup(std::string_view text, const util::Regex& re, std::string_view lead, bool keep_after_thang) {
  return re.replace_all(text, [&](const util::Match& m, std::string& out) {
    const std::string_view word = m.group(1);
    if (!is_number_word(word) || (keep_after_thang && follows_thang(m.subject(), m.start()))) {
      out += m.group();
      return;
    }
    out += lead;
    out += ' ';
    out += word;
  });
}

}  // namespace

std::string dedup_lead(std::string_view text, const util::Regex& re, std::string_view lead) {
  return dedup(text, re, lead, false);
}

std::string dedup_ngay(std::string_view text) { return dedup_lead(text, RE_REDUNDANT_NGAY(), "ngày"); }

std::string dedup_thang(std::string_view text) { return dedup_lead(text, RE_REDUNDANT_THANG(), "tháng"); }

// The dates of May are written "tháng năm năm <year>": the second "năm" is
// the year label, not a doubled one, and stays.
std::string dedup_year_label(std::string_view text) { return dedup(text, RE_REDUNDANT_NAM(), "năm", true); }

std::string dedup_hom_ngay(std::string_view text) { return dedup_lead(text, RE_REDUNDANT_HOM_NGAY(), "hôm"); }

std::string dedup_mung_ngay(std::string_view text) {
  return RE_REDUNDANT_MUNG_NGAY().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view word = m.group(2);
    if (!is_number_word(word)) {
      out += m.group();
      return;
    }
    out += m.group(1);
    out += ' ';
    out += word;
  });
}

// ---- The stage ----------------------------------------------------------------

std::string normalize_date(std::string text) {
  using Pass = std::string (*)(std::string_view);
  static constexpr Pass kPasses[] = {
      read_quarters,    separate_iso_time, read_iso_dates, read_period_codes, read_full_dates,
      read_months_years, read_date_ranges, read_days_months, dedup_ngay,      dedup_thang,
      dedup_year_label, dedup_hom_ngay,    dedup_mung_ngay,
  };
  for (const Pass pass : kPasses) text = pass(text);
  return text;
}

}  // namespace lang::vi::datestime
