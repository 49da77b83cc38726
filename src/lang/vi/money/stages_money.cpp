#include "lang/vi/money/stages_money.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

#include "core/scores.hpp"
#include "lang/vi/abbreviations/shorthand.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/money/thousands.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/numbers/numerical.hpp"
#include "lang/vi/sport/match_words.hpp"
#include "lang/vi/technical/ratings.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/counters.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

// --- Products ----------------------------------------------------------------

// The product pattern of the number reader with one change: a unit never
// starts with an "x" or "×" that stands before a number. Without it the
// unit of a factor may swallow the next product sign ("30 x" of
// "20 x 30 x 15 cm"), which is then left unread. Nothing follows the
// factors, so giving one back never helps a match: they are possessive,
// and a long chain of factors keeps no backtracking state.
const util::Regex& kProduct() {
  static const util::Forever<util::Regex> re = [] {
    const std::string h(kHorizontalSpace);
    const std::string unit = "(?:" + h + "*(?![x×]" + h + R"(*\d)[a-zA-Zμµ²³°]+\d*)?)";
    return util::Regex(R"((?i)(?<!\d)\d+)" + unit + "(?:" + h + "*[x×]" + h + R"(*\d+)" + unit + ")++");
  }();
  return re;
}

std::string stage_arithmetic(std::string_view text) {
  std::string out = kProduct().replace_all(text, [](const util::Match& m, std::string& out) {
    out += numerical::expand_multiply_number(m.group());
  });
  if (!has_ascii_digit_run(out, 1)) return out;
  return ratings::read_counted_times(out);
}

// --- Address abbreviations ---------------------------------------------------

const util::Regex& RE_ADDR_ABBR() {
  static const util::Forever<util::Regex> re(R"(\b([PQĐ])\.\s*(?=\d))");
  return re;
}

// A national road "QL1A", "QL.14", "QL 279"; a provincial one only with
// its dot, "ĐT.741", "TL.10" ("ĐT" alone is as often a telephone). The
// road's number, up to three digits and a letter or two, follows.
const util::Regex& kRoadNumber() {
  static const util::Forever<util::Regex> re(R"(\b(?:(QL)\.?[ \t]?|(ĐT|TL)\.[ \t]?)(?=\d{1,3}(?:[A-Z]{1,2})?\b))");
  return re;
}

namespace {

std::string read_road_numbers(std::string_view text) {
  if (text.find("QL") == std::string_view::npos && text.find("ĐT.") == std::string_view::npos &&
      text.find("TL.") == std::string_view::npos) {
    return std::string(text);
  }
  return kRoadNumber().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.matched(1) ? " quốc lộ " : m.group(2) == "TL" ? " tỉnh lộ " : " đường tỉnh ";
  });
}

}  // namespace

std::string stage_abbreviations(std::string_view text) {
  const std::string roads = read_road_numbers(text);
  if (roads.find("P.") == std::string::npos && roads.find("Q.") == std::string::npos &&
      roads.find("Đ.") == std::string::npos) {
    return roads;
  }
  return RE_ADDR_ABBR().replace_all(roads, [](const util::Match& m, std::string& out) {
    const std::string_view letter = m.group(1);
    out += letter == "P" ? " phường " : letter == "Q" ? " quận " : " đường ";
  });
}

// --- Money shorthand ---------------------------------------------------------

const util::Regex& RE_MONEY_TR() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,4})tr(\d)?(?![\w]))");
  return re;
}

// A number with a decimal or thousands mark glued to "tr" ("12,5tr",
// "2.5tr"): the money pattern would start after the mark and read only
// what follows it. Never starts inside a number, which is taken whole.
const util::Regex& kMoneyTrMarked() {
  static const util::Forever<util::Regex> re(R"((?<![\w.,])(\d++(?:[.,]\d++)++)tr(?!\w))");
  return re;
}

// Never starts inside a number; the number is taken whole, since only "k"
// may follow it.
const util::Regex& kMoneyK() {
  static const util::Forever<util::Regex> re(R"((?<![\w.,])(\d++(?:[.,]\d++)?+)k(?!\w))");
  return re;
}

namespace {

// Words that end an amount of money, lower case.
constexpr std::string_view kMoneyWords[] = {"nghìn", "ngàn", "triệu", "tỷ", "đồng", "đ", "usd", "vnd", "vnđ"};

constexpr std::string_view kCurrencySigns[] = {"$", "€", "£", "¥", "₫"};

// Whether an amount of money ends at byte `end` of `text` (spaces before
// `end` skipped): a money word, or a number after a currency sign ($20).
bool money_before(std::string_view text, size_t end) {
  size_t start = 0;
  if (const std::string_view word = letters_before(text, end, 5, start); !word.empty()) {
    const std::string lower = uc::to_lower(word);
    return std::find(std::begin(kMoneyWords), std::end(kMoneyWords), lower) != std::end(kMoneyWords);
  }
  const size_t number_end = start;
  while (start > 0 && (std::isdigit(static_cast<unsigned char>(text[start - 1])) || text[start - 1] == '.' ||
                       text[start - 1] == ',')) {
    --start;
  }
  if (start == number_end) return false;
  const std::string_view head = text.substr(0, start);
  return std::any_of(std::begin(kCurrencySigns), std::end(kCurrencySigns),
                     [&](std::string_view sign) { return head.ends_with(sign); });
}

// "50 nghìn/h": pay for an hour, "năm mươi nghìn một giờ". The "h" of a
// rate is never a letter to spell.
std::string read_money_per_hour(std::string_view text) {
  std::string out;
  size_t copied = 0;
  for (size_t at = text.find('/'); at != std::string_view::npos; at = text.find('/', at + 1)) {
    if (at + 1 >= text.size() || (text[at + 1] != 'h' && text[at + 1] != 'H')) continue;
    size_t after = at + 2;
    if (after < text.size() && uc::is_word_char(uc::decode_next(text, after))) continue;
    if (!money_before(text, at)) continue;
    out.append(text, copied, at - copied);
    out += " một giờ";
    copied = at + 2;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace

std::string expand_money_slang(std::string_view text) {
  // "tr" or "k" right after a digit, one of another script included.
  const bool other_digits = has_non_ascii_digit(text);
  // The number of a marked amount stays for the number reader, which reads
  // its decimal or thousands as it reads "1,5 tỷ".
  const std::string millions = other_digits || has_ascii_digit_then(text, "tr")
                                   ? RE_MONEY_TR().replace_all(kMoneyTrMarked().replace_all(text, "$1 triệu"),
                                                               read_money_slang)
                                   : std::string(text);
  return read_money_per_hour(read_capital_millions(read_thousands(millions)));
}

// --- Signed amounts of a bank message ----------------------------------------

// A sign before an amount that ends in a currency: the number whole (digits
// and their marks), then an optional space and the currency. The number is
// possessive; only the currency may follow it.
const util::Regex& kSignedAmount() {
  static const util::Forever<util::Regex> re(
      R"([-\x{2212}\x{2013}]([ \t]?+)(?=\d++(?:[.,]\d++)*+[ \t]?(?:VND|VNĐ|vnd|vnđ|đồng|đ|USD)(?![\p{L}\p{N}])))");
  return re;
}

// The words that make a message a bank's: a debit there is written with a
// sign set apart from its amount ("TK 0123 - 2.000.000 VND").
const util::Regex& kBankWords() {
  static const util::Forever<util::Regex> re(
      R"((?i)(?<!\p{L})(?:tài khoản|số dư|giao dịch|biến động|chuyển khoản|(?-i:S?TK|SD|GD))(?!\p{L}))");
  return re;
}

namespace {

// An account number before a set-apart sign ("0123456789 - 2.000.000 VND"):
// a run of digits, masked digits or both, never an amount with marks, which
// would make the sign a range's dash.
bool account_number_before(std::string_view text, size_t end) {
  size_t start = end;
  int digits = 0;
  bool masked = false;
  while (start > 0) {
    const char c = text[start - 1];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == 'x' || c == 'X' || c == '*') {
      masked = true;
    } else {
      break;
    }
    --start;
  }
  if (start == end || (start > 0 && !is_blank(static_cast<unsigned char>(text[start - 1])))) return false;
  return masked || digits >= 6 || (digits >= 4 && text[start] == '0');
}

}  // namespace

std::string read_debit_signs(std::string_view text) {
  if (!has_dash(text) && text.find("\xE2\x88\x92") == std::string_view::npos) return std::string(text);
  // Asked only of a sign set apart from an amount, and once.
  std::optional<bool> bank;
  const auto is_bank = [&] {
    if (!bank) bank = kBankWords().is_match(text);
    return *bank;
  };
  return kSignedAmount().replace_all(text, [&](const util::Match& m, std::string& out) {
    const size_t at = m.start();
    size_t before = at;
    while (before > 0 && is_blank(static_cast<unsigned char>(text[before - 1]))) --before;
    const char prev = before > 0 ? text[before - 1] : '\0';
    const bool glued = m.group(1).empty();
    // Glued to its amount, the sign follows a space, the start, "(" or
    // ":"; set apart, only a bank message's account number, its colon or
    // its start. After an amount it is a range's dash.
    bool sign = false;
    if (before < at || before == 0 || prev == '(' || prev == ':') {
      const bool after_amount = before > 0 && money_before(text, before);
      if (glued) {
        sign = (before == 0 || prev == '(' || prev == ':' || !std::isdigit(static_cast<unsigned char>(prev)) ||
                account_number_before(text, before)) &&
               !after_amount;
      } else {
        sign = before < at && (before == 0 || prev == ':' || account_number_before(text, before)) && is_bank();
      }
    }
    if (sign) {
      out += " trừ ";
    } else {
      out += m.group();
    }
  });
}

// --- Percentages -------------------------------------------------------------

// Both patterns take each number whole: what follows a number here never
// begins with a digit, nor with "." or "," and a digit that could start a
// decimal part. The range never starts after a digit: a match from there
// implies one from the first digit of the run, which the search meets
// first. So a long digit run is scanned once.
const util::Regex& RE_RANGE_PCT() {
  static const util::Forever<util::Regex> re(R"((?<!\d)(\d++(?:[.,]\d++)?+)\s*+[-–—]\s*+(\d++(?:[.,]\d++)?+)\s*+%)");
  return re;
}

// The dash class also takes U+2212 MINUS SIGN.
const util::Regex& RE_PCT_NEG() {
  static const util::Forever<util::Regex> re(R"((?<![\d.,])[-–—\u2212]\s?(\d++(?:[.,]\d++)?+)\s*+%)");
  return re;
}

std::string stage_percentages(std::string_view text) {
  if (!has_dash(text)) return std::string(text);  // both patterns need one
  return RE_PCT_NEG().replace_all(RE_RANGE_PCT().replace_all(text, "$1 đến $2%"), " âm $1% ");
}

// --- Scores --------------------------------------------------------------------

namespace {

constexpr std::array<std::string_view, 26> kScoreTeamStopWords = {
    "kì",   "kỳ",    "quý",   "năm",  "từ",   "bài",   "câu",  "mục",   "tập",   "hồi",   "ngày",  "trong", "trang",
    "dòng", "khóa",  "khoá",  "phần", "tiết", "tháng", "tuần", "điều",  "khoản", "điểm", "quyển", "chương", "khoảng",
};

}  // namespace

const util::Regex& RE_SCORE_KW() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(thắng|thua|hòa|hoà|tỉ số|tỷ số|chung cuộc|đánh bại|cầm hòa|cầm hoà)\s+(\d{1,2})\s*[-–—]\s*(\d{1,2})\b)");
  return re;
}

// The first team's first word must run to the end of its run of letters
// (white space follows it), so every capital of one run of letters leads to
// the same end, and a match from any of them succeeds or fails as one from
// the run's first capital does. The search therefore enters a run of
// letters only at its start, skips to its first capital (\K: the skipped
// letters are no part of the match) and never scans a long run once per
// capital.
const util::Regex& RE_SCORE_TEAMS() {
  static const util::Forever<util::Regex> re(
      R"((?<!\p{L})[^\P{L}\p{Lu}]*+\K(\p{Lu}\p{L}++(?:\s\p{Lu}\p{L}++)?)\s(\d{1,2})\s*[-–—]\s*(\d{1,2})\s(\p{Lu}\p{L}+))");
  return re;
}

const resources::TextSet& SCORE_TEAM_STOP_WORDS() {
  static const util::Forever<resources::TextSet> set(kScoreTeamStopWords);
  return set;
}

namespace {

// Whether a keyword match is no score: the keyword is part of another word
// ("điều hòa 1-1,5HP": an air conditioner), or the second number goes on
// as a decimal.
bool keyword_score_refused(const util::Match& m) {
  const std::string_view after = m.subject().substr(m.end());
  if (after.size() >= 2 && (after[0] == '.' || after[0] == ',') && after[1] >= '0' && after[1] <= '9') return true;
  return core::scores::part_of_other_phrase(m.subject(), m.start(1), m.group(1).size(), match_score_words());
}

}  // namespace

namespace {

// A score joined by a colon after its keyword ("tỉ số 2:0", "thắng 3 : 1"):
// the keyword rules out a clock time. Never one that goes on as a time
// ("2:0:15") or that a time of day follows.
const util::Regex& kColonScoreAfterKeyword() {
  static const util::Forever<util::Regex> re(
      R"((?i)(?<![\p{L}\p{M}])(thắng|thua|hòa|hoà|tỉ số|tỷ số|chung cuộc|đánh bại|cầm hòa|cầm hoà)[ \t]++)"
      R"((\d{1,2}+)[ \t]*+:[ \t]*+(\d{1,2}+)(?![\d:]|[.,]\d)(?![ \t]*+(?:giờ|phút|sáng|trưa|chiều|tối|đêm)(?![\p{L}\p{M}])))");
  return re;
}

void write_keyword_score(const util::Match& m, std::string& out) {
  if (keyword_score_refused(m)) {
    out += m.group();
    return;
  }
  out += m.group(1);
  out += ' ';
  out += num2vi::n2w(m.group(2));
  out += ' ';
  out += num2vi::n2w(m.group(3));
}

}  // namespace

std::string stage_scores_keyword(std::string_view text) {
  std::string out = has_dash(text) ? RE_SCORE_KW().replace_all(text, write_keyword_score) : std::string(text);
  if (out.find(':') == std::string::npos) return out;
  return kColonScoreAfterKeyword().replace_all(out, write_keyword_score);
}

std::string stage_scores_teams(std::string_view text) {
  if (!has_dash(text)) return std::string(text);
  return RE_SCORE_TEAMS().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view team = m.group(1);
    const size_t space = team.rfind(' ');
    const std::string last = uc::to_lower(space == std::string_view::npos ? team : team.substr(space + 1));
    if (SCORE_TEAM_STOP_WORDS().contains(last)) {
      out += m.group();
      return;
    }
    out += team;
    out += ' ';
    out += num2vi::n2w(m.group(2));
    out += ' ';
    out += num2vi::n2w(m.group(3));
    out += ' ';
    out += m.group(4);
  });
}

std::string stage_match_scores(std::string_view text, Masks& masks) {
  if (!has_dash(text)) return std::string(text);
  return core::scores::read_each(text, match_score_words(), [&](std::string_view first, std::string_view second,
                                                        std::string& out) {
    out += masks.mask(num2vi::n2w(first) + ' ' + num2vi::n2w(second));
  });
}

// --- Day ranges ------------------------------------------------------------------

const util::Regex& kDayRangeMonth() {
  static const util::Forever<util::Regex> re(R"((?i)\b(ngày|mùng|mồng)(\s+)(\d{1,2})\s*[-–—]\s*(\d{1,2})/(\d{1,2})\b)");
  return re;
}

// Two days and a month with no lead word ("diễn ra 18-20/9"). Never
// starts inside a number, a date or a dash chain; only a non-word
// character or a year ("/2024") may follow the month.
const util::Regex& kDayRangeBare() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w/.,:\-\x{2013}\x{2014}])(\d{1,2})[ \t]*+[-\x{2013}\x{2014}][ \t]*+(\d{1,2})/(\d{1,2})(?!\w|[.,]\d))");
  return re;
}

namespace {

bool rising(std::string_view first, std::string_view second) {
  return std::stoi(std::string(first)) < std::stoi(std::string(second));
}

// "18-20/9" -> "ngày 18 đến 20/9": the second day is left with its month
// (and year) to the date reader, which reads it as a date after "đến".
std::string read_bare_day_ranges(std::string_view text) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  return kDayRangeBare().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view first = m.group(1), second = m.group(2), month = m.group(3);
    if (has_non_ascii_digit(m.group()) || !datestime::is_valid_date(first, month) ||
        !datestime::is_valid_date(second, month) || !rising(first, second) ||
        unit_follows(m.subject().substr(m.end()))) {
      out += m.group();
      return;
    }
    out += "ngày ";
    out += first;
    out += " đến ";
    out += second;
    out += '/';
    out += month;
  });
}

}  // namespace

std::string stage_day_ranges(std::string_view text) {
  if (!has_dash(text)) return std::string(text);
  return read_bare_day_ranges(kDayRangeMonth().replace_all(text, [](const util::Match& m, std::string& out) {
    const std::string_view month = m.group(5);
    if (!datestime::is_valid_date(m.group(3), month) || !datestime::is_valid_date(m.group(4), month)) {
      out += m.group();
      return;
    }
    out += m.group(1);
    out += m.group(2);
    out += m.group(3);
    out += " đến ";
    out += m.group(4);
    out += '/';
    out += month;
  }));
}

}  // namespace lang::vi
