#include "lang/vi/abbreviations/surroundings.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/roman.hpp"
#include "lang/vi/text/marks.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::abbrev_surroundings {
namespace {

namespace u = util::unicode;
namespace nb = core::neighbours;

bool is_lower_word(std::string_view word) {
  if (word.empty()) return false;
  size_t pos = 0;
  return u::is_lowercase(u::decode_next(word, pos));
}

// Words before a letter that names it, not a negation: "vitamin k",
// "lớp k", "size k".
constexpr std::string_view kLetterNamers[] = {
    "vitamin", "lớp", "khối", "hạng", "size", "cỡ", "nhóm", "phòng", "tòa", "toà", "khu", "dãy", "chữ", "kí tự", "ký tự",
};

// Words that name a game's skill or the key that casts it.
constexpr std::string_view kSkillWords[] = {"kỹ năng", "kĩ năng", "chiêu", "chiêu cuối", "skill", "phím", "nút", "nội tại"};

// The first syllable of the kinds of insurance written after "BH".
constexpr std::string_view kInsuranceKinds[] = {
    "sức", "nhân", "xe", "ô", "y", "xã", "thất", "du", "tai", "cháy", "trách", "vật", "hưu", "thai", "tử", "hàng",
};

// The words right before a chart's timeframe.
constexpr std::string_view kChartWords[] = {"khung", "nến", "chart", "timeframe", "tf"};
// The word an earlier step reads the times sign as.
constexpr std::string_view kTimesWords[] = {"nhân"};
// The word of a hotel's stars.
constexpr std::string_view kStarWords[] = {"sao"};

// The fewest digits of a telephone's number written without a label's
// colon: a 1800/1900 line holds eight.
constexpr size_t kPhoneDigits = 8;
constexpr std::string_view kLinePrefixes[] = {"1800", "1900"};

// Whether no letter or digit is glued at `pos`.
bool word_ends_at(std::string_view text, size_t pos) {
  if (pos >= text.size()) return true;
  const char32_t c = u::decode_next(text, pos);
  return !u::is_alphabetic(c) && !u::is_decimal_digit(c) && !u::is_mark(c);
}

// The highest star rating and the highest century a text names.
constexpr int kMostStars = 6;
constexpr int kLastCentury = 21;

constexpr std::string_view kStarSigns[] = {"*", "\u2605", "\u2606"};

// Words that label a record's field before its short form.
constexpr std::string_view kRecordLabels[] = {"mã", "kỳ", "kì", "số", "tên"};

// The countries whose national teams the news names most, lower case.
constexpr std::string_view kCountries[] = {
    "việt nam",  "thái lan",  "indonesia", "malaysia",  "singapore",  "philippines", "lào",      "campuchia",
    "myanmar",   "brunei",    "đông timor", "nhật bản", "hàn quốc",   "trung quốc",  "triều tiên", "đài loan",
    "hồng kông", "ấn độ",     "úc",        "iran",      "iraq",       "qatar",       "jordan",   "uzbekistan",
    "ả rập xê út", "kyrgyzstan", "anh",    "pháp",      "đức",        "ý",           "tây ban nha", "bồ đào nha",
    "hà lan",    "bỉ",        "brazil",    "argentina", "mỹ",         "nga",         "croatia",  "mexico",
};

// The words after "SD" that make it a balance, lower case.
constexpr std::string_view kBalanceWords[] = {"cuối", "đầu", "khả", "tk", "tài", "hiện", "mới", "cũ"};

// The words after "TK" that name an account's kind, lower case.
constexpr std::string_view kAccountKinds[] = {"tiết kiệm", "thanh toán", "vãng lai", "ký quỹ", "kí quỹ"};

// The highest level of a river's flood alarm.
constexpr int kHighestAlarm = 3;

// The signs of money written right after an amount, lower case.
constexpr std::string_view kMoneySigns[] = {"đồng", "đ", "vnđ", "vnd", "usd"};
// The word before an account's number.
constexpr std::string_view kNumberWords[] = {"số"};

// The letters a century's numeral is written with: the numeral letters
// worth fifty at most (I, V, X, L), as no century reaches a hundred.
bool is_century_letter(char c) {
  const auto value = core::roman::value(static_cast<unsigned char>(c));
  return value && *value <= 50;
}

// Whether the number at `pos` is shaped like a telephone's: its digits,
// through the blanks, dots and dashes of its groups, as many as a number
// to call holds, and a start no amount has.
bool phone_shaped(std::string_view text, size_t pos) {
  if (text.compare(pos, 1, "+") == 0) ++pos;
  const std::string_view rest = text.substr(pos);
  const bool line = std::any_of(std::begin(kLinePrefixes), std::end(kLinePrefixes),
                                [rest](std::string_view prefix) { return rest.starts_with(prefix); });
  if (!rest.starts_with('0') && !rest.starts_with("84") && !line) return false;
  size_t digits = 0;
  for (size_t at = pos; at < text.size() && digits < kPhoneDigits; ++at) {
    const char c = text[at];
    if (util::is_ascii_digit(c)) {
      ++digits;
    } else if (!(util::is_blank(c) || c == '.' || c == '-') || at + 1 >= text.size() ||
               !util::is_ascii_digit(text[at + 1])) {
      break;
    }
  }
  return digits >= kPhoneDigits;
}

}  // namespace

bool chat_negation(core::SentenceContext& context, size_t start, size_t end) {
  const std::string_view text = context.text();
  if (u::is_decimal_digit(nb::char_before(text, start))) return false;
  if (nb::before_is(text, start, kLetterNamers)) return false;
  return is_lower_word(nb::word_after(text, end));
}

bool no_number_beside(core::SentenceContext& context, size_t start, size_t end) {
  const std::string_view text = context.text();
  return !u::is_decimal_digit(nb::char_before(text, start)) && !u::is_decimal_digit(nb::char_after(text, end));
}

bool percentage_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  const std::string_view text = context.text();
  const size_t from = util::skip_blanks(text, end);
  size_t past = util::skip_digits(text, from);
  if (past == from) return false;
  if (past + 1 < text.size() && (text[past] == ',' || text[past] == '.') && util::is_ascii_digit(text[past + 1]))
    past = util::skip_digits(text, past + 1);
  const size_t sign = util::skip_blanks(text, past);
  return sign < text.size() && text[sign] == '%';
}

bool number_before(core::SentenceContext& context, size_t start, size_t /*end*/) {
  return u::is_decimal_digit(nb::char_before(context.text(), start));
}

namespace {

// The number of digits (and the dots of their groups) that ends, past
// blanks, right before `start`, as a view into the text; empty where a
// word of any other shape stands there.
std::string_view year_number(std::string_view text, size_t start) {
  const std::string_view token = nb::word_before(text, start, {.word = nb::Word::kToken});
  const bool digits = !token.empty() && util::is_ascii_digit(token.front()) && util::is_ascii_digit(token.back()) &&
                      std::all_of(token.begin(), token.end(), [](char c) { return util::is_ascii_digit(c) || c == '.'; });
  return digits ? token : std::string_view{};
}

}  // namespace

bool year_number_before(core::SentenceContext& context, size_t start, size_t /*end*/) {
  return !year_number(context.text(), start).empty();
}

bool year_before(core::SentenceContext& context, size_t start, size_t /*end*/) {
  static constexpr std::string_view kYearWords[] = {"năm", "thế kỷ", "thế kỉ", "tk"};
  // The other end of a span of years: "từ 200 TCN đến 100 CN".
  static constexpr std::string_view kEraBefore[] = {"tcn"};
  static constexpr core::WordSet kOtherEra{.words = kEraBefore};
  const std::string_view text = context.text();
  const std::string_view year = year_number(text, start);
  return !year.empty() && (nb::before_is(text, static_cast<size_t>(year.data() - text.data()), kYearWords) ||
                           context.holds(start, kOtherEra));
}

bool after_skill_word(core::SentenceContext& context, size_t start, size_t /*end*/) {
  return nb::before_is(context.text(), start, kSkillWords, {.marks = "("});
}

bool insurance_kind_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  return nb::after_is(context.text(), end, kInsuranceKinds);
}

bool no_code_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  const std::string_view text = context.text();
  size_t pos = end;
  pos = util::skip_blanks(text, pos);
  return text.compare(pos, kMarkLead.size(), kMarkLead) != 0;
}

bool phone_number_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  const std::string_view text = context.text();
  size_t pos = end;
  pos = util::skip_blanks(text, pos);
  const bool label = pos < text.size() && text[pos] == ':';
  if (label) {
    ++pos;
    pos = util::skip_blanks(text, pos);
  }
  if (pos >= text.size()) return false;
  if (label && (util::is_ascii_digit(text[pos]) || text.compare(pos, kMaskOpen.size(), kMaskOpen) == 0)) return true;
  return phone_shaped(text, pos);
}

bool after_chart_word(core::SentenceContext& context, size_t start, size_t end) {
  const std::string_view text = context.text();
  if (!nb::before_is(text, start, kChartWords)) return false;
  // The times sign, or the word an earlier step has read it as.
  const char32_t next = nb::char_after(text, end);
  return next != U'x' && next != U'X' && next != U'×' && next != U'*' && !nb::after_is(text, end, kTimesWords);
}

bool star_rating_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  const std::string_view text = context.text();
  const size_t from = util::skip_blanks(text, end);
  const size_t past = util::skip_digits(text, from);
  if (past - from != 1 || text[from] == '0' || text[from] - '0' > kMostStars) return false;
  const size_t sign = util::skip_blanks(text, past);
  if (std::any_of(std::begin(kStarSigns), std::end(kStarSigns),
                  [&](std::string_view s) { return text.compare(sign, s.size(), s) == 0; })) {
    return true;
  }
  return nb::after_is(text, past, kStarWords);
}

bool age_group_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  const std::string_view text = context.text();
  size_t pos = util::skip_blanks(text, end);
  if (pos >= text.size() || text[pos] != 'U') return false;
  ++pos;
  if (pos < text.size() && text[pos] == '-') ++pos;
  const size_t past = util::skip_digits(text, pos);
  return past - pos == 2 && word_ends_at(text, past);
}

bool country_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  const std::string_view text = context.text();
  const size_t from = util::skip_blanks(text, end);
  // A name is written with its capital ("ĐT anh" is a man's telephone).
  size_t pos = from;
  if (from >= text.size() || !u::is_uppercase(u::decode_next(text, pos))) return false;
  return nb::after_is(text, from, kCountries);
}

bool team_after(core::SentenceContext& context, size_t start, size_t end) {
  if (age_group_after(context, start, end)) return true;
  const std::string_view word = nb::word_after(context.text(), end);
  if (word.empty()) return false;
  size_t pos = 0;
  const char32_t first = u::decode_next(word, pos);
  if (pos >= word.size()) return false;
  const char32_t second = u::decode_next(word, pos);
  return u::is_uppercase(first) && u::is_lowercase(second);
}

bool after_record_label(core::SentenceContext& context, size_t start, size_t /*end*/) {
  return nb::before_is(context.text(), start, kRecordLabels);
}

bool century_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  const std::string_view text = context.text();
  const size_t from = util::skip_blanks(text, end);
  size_t past = from;
  while (past < text.size() && is_century_letter(text[past])) ++past;
  if (past > from) return word_ends_at(text, past);
  past = util::skip_digits(text, from);
  if (past == from || past - from > 2 || !word_ends_at(text, past)) return false;
  // "TK 12.5" or "TK 1,2" is no century.
  if (past + 1 < text.size() && (text[past] == '.' || text[past] == ',') && util::is_ascii_digit(text[past + 1])) {
    return false;
  }
  const int number = past - from == 1 ? text[from] - '0' : (text[from] - '0') * 10 + (text[from + 1] - '0');
  return number >= 1 && number <= kLastCentury;
}

bool label_colon_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  const std::string_view text = context.text();
  const size_t pos = util::skip_blanks(text, end);
  return pos < text.size() && text[pos] == ':';
}

bool alarm_level_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  const std::string_view text = context.text();
  const size_t from = util::skip_blanks(text, end);
  const size_t past = util::skip_digits(text, from);
  if (past != from + 1 || !word_ends_at(text, past)) return false;
  // "BĐ 2,5" is no level either.
  if (past + 1 < text.size() && (text[past] == '.' || text[past] == ',') && util::is_ascii_digit(text[past + 1])) {
    return false;
  }
  const int level = text[from] - '0';
  return level >= 1 && level <= kHighestAlarm;
}

bool amount_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  const std::string_view text = context.text();
  size_t pos = util::skip_blanks(text, end);
  if (pos < text.size() && text[pos] == ':') pos = util::skip_blanks(text, pos + 1);
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) pos = util::skip_blanks(text, pos + 1);
  const size_t from = pos;
  while (pos < text.size() && (util::is_ascii_digit(text[pos]) || ((text[pos] == '.' || text[pos] == ',') && pos > from &&
                                                                   pos + 1 < text.size() &&
                                                                   util::is_ascii_digit(text[pos + 1])))) {
    ++pos;
  }
  if (pos == from) return false;
  return nb::after_is(text, pos, kMoneySigns);
}

bool balance_word_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  return nb::after_is(context.text(), end, kBalanceWords);
}

bool account_after(core::SentenceContext& context, size_t /*start*/, size_t end) {
  const std::string_view text = context.text();
  if (nb::after_is(text, end, kAccountKinds)) return true;
  const size_t from = util::skip_blanks(text, end);
  size_t pos = from;
  if (nb::after_is(text, from, kNumberWords)) pos = util::skip_blanks(text, from + nb::word_after(text, from).size());
  size_t groups = 0;
  for (;;) {
    const size_t past = util::skip_digits(text, pos);
    if (past == pos) return false;
    ++groups;
    if (past + 1 < text.size() && text[past] == '-' && util::is_ascii_digit(text[past + 1])) {
      pos = past + 1;
      continue;
    }
    return groups >= 2 && word_ends_at(text, past);
  }
}

}  // namespace lang::vi::abbrev_surroundings
