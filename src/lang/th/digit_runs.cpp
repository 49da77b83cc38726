// Runs of digits that are not amounts: phone numbers written in groups,
// hotlines, account and ID numbers, codes, lottery numbers, laughter and
// dotted version numbers.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/scores.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/number_context.hpp"
#include "lang/th/readers.hpp"
#include "lang/th/resources.hpp"
#include "lang/th/stages.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {

// A phone number in groups: the country code after "+" or a leading 0,
// then up to four groups split by dashes or spaces. No word boundary at
// either end: Thai writes it against the words around it ("โทร0-2123-4567");
// the reader checks that no digit touches it.
const util::Regex& kGroupedPhone() {
  static const util::Forever<util::Regex> re(R"((?:\+\d{1,3}|0\d{0,3})(?:[- ]\d{1,4}){1,4})");
  return re;
}

// A phone number with an extension after "ต่อ" ("02-123-4567 ต่อ 1105"):
// the number as written, then the extension.
const util::Regex& kExtension() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d+])((?:\+\d{1,3}|0)[\d -]{7,16}\d)\s*+ต่อ\.?+\s*+(\d{1,6})(?![\d.,]))");
  return re;
}

// Three to five digits, against a Thai word or not ("สายด่วน1330").
const util::Regex& kHotline() {
  static const util::Forever<util::Regex> re(R"(\d{3,5})");
  return re;
}

const util::Regex& kLaughter() {
  static const util::Forever<util::Regex> re(R"(5{3,}+)");
  return re;
}

// Three or more groups of digits joined by full stops, after a letter too
// ("v1.10.2"). A run or chain that cannot be one is passed over whole
// ((*SKIP)), not tried again from each of its digits or groups.
const util::Regex& kDottedVersion() {
  static const util::Forever<util::Regex> re(R"(\d++(*SKIP)(?:\.\d++){2,}+(*SKIP)\b)");
  return re;
}

// Two numbers joined by a dash, either of them written with separators or
// a decimal point; "1,200-1,800" is no chain of "1", "200-1" and "800".
// A first number without a dash after it is passed over whole.
const util::Regex& kNumberRange() {
  static const util::Forever<util::Regex> re(R"(\d++(?:,\d{3})*+(?:\.\d++)?+(*SKIP)\s*+[-–—]\s*+\d++(?:,\d{3})*+(?:\.\d++)?+)");
  return re;
}

// Three or more groups of digits joined by hyphens or en dashes
// ("123-4-56789-0"). A run that no dash follows is passed over whole.
const util::Regex& kDigitChain() {
  static const util::Forever<util::Regex> re(R"(\d++(*SKIP)(?:[-\x{2010}\x{2011}\x{2013}]\d++){2,}+)");
  return re;
}

// Two groups of digits joined by a dash, for the reader of room and record
// numbers. A run that no dash follows is passed over whole.
const util::Regex& kDashedCode() {
  static const util::Forever<util::Regex> re(R"(\d++(*SKIP)[-\x{2010}\x{2011}\x{2013}]\d++)");
  return re;
}

// A run of digits, for the code and lottery readers to judge.
const util::Regex& kDigitRun() {
  static const util::Forever<util::Regex> re(R"(\d++)");
  return re;
}

// A postal code: five digits.
const util::Regex& kPostalCode() {
  static const util::Forever<util::Regex> re(R"(\b\d{5}\b)");
  return re;
}

namespace {

namespace nb = core::neighbours;
namespace uc = util::unicode;
using core::detail::format_to;
using core::detail::replace_in;

// A national number has nine digits (a landline) or ten (a mobile); with
// the country code it has up to three more.
constexpr size_t kNationalMin = 9;
constexpr size_t kNationalMax = 10;
constexpr size_t kInternationalMax = 13;

// Lower case: the words before a number that make it one to dial.
constexpr std::string_view kHotlineWords[] = {
    "สายด่วน", "โทร", "โทรศัพท์", "ติดต่อ", "เบอร์", "call center", "callcenter", "hotline",
};

constexpr std::string_view kLongHotlineWords[] = {"สายด่วน"};

// Words right before an emergency number ("พบเห็นแจ้ง 191"); too common to
// be trusted at the start of a longer phrase ("แจ้งยอด 1500").
constexpr std::string_view kReportWords[] = {"แจ้ง"};

// Lower case: the words before a postal code, and the province words
// whose name a postal code follows.
constexpr std::string_view kPostalWords[] = {"ไปรษณีย์"};
constexpr std::string_view kCapitalNames[] = {"กรุงเทพมหานคร", "กรุงเทพฯ", "กรุงเทพ"};
constexpr std::string_view kProvinceWords[] = {"จังหวัด"};

// Lower case: the words a code to type follows ("รหัส OTP คือ 482913"); a
// Thai one may end a longer word ("ใส่รหัส"), a Latin one stands alone
// ("PIN", not "SPIN").
constexpr std::string_view kCodeWords[] = {"รหัส"};
constexpr std::string_view kLatinCodeWords[] = {"otp", "pin"};
// At most this many words, in this many characters, stand between the code
// word and its digits.
constexpr size_t kCodeGapWords = 3;
constexpr size_t kCodeGapChars = 30;

// Words that make a sentence one about the lottery, whose numbers are drawn
// digits ("ลอตเตอรี่" with or without its tone mark, and "ล็อตเตอรี่").
constexpr std::string_view kLotteryWords[] = {"ลอตเตอรี", "ล็อตเตอรี", "สลากกินแบ่ง", "หวย", "เลขท้าย"};
// Words of a prize that name a draw only beside its numbers: a sentence
// with one of them is about the lottery where it holds a six-digit draw
// ("รางวัลที่ 1 ได้แก่ 835538") or says how many digits a draw has right
// after the word ("เลขหน้า 3 ตัว"). A prize of a contest or the number of a
// page keeps its numbers.
constexpr std::string_view kPrizeWords[] = {"รางวัลที่", "เลขหน้า"};
constexpr size_t kFullDraw = 6;
constexpr std::string_view kDigitCounters[] = {"ตัว"};
// A drawn number has two, three or six digits.
constexpr size_t kLotteryLengths[] = {2, 3, 6};
// Counters that the unit test does not know: after them the number counts
// draws, prizes, sets or digits.
constexpr std::string_view kDrawCounters[] = {"งวด", "รางวัล", "ชุด", "หลัก", "ฉบับ"};
// Before a two-digit number these make it a day or a year, not a draw
// ("งวดวันที่ 16", "ปี 67").
constexpr std::string_view kDayOrYearWords[] = {"ที่", "ปี", "ศักราช"};

size_t digit_count(std::string_view s) {
  size_t n = 0;
  for (const char c : s) n += util::is_ascii_digit(c);
  return n;
}

// Whether the digits [start, end) stand alone: no digit, decimal point,
// separator or dash of a larger number on either side.
bool stands_alone(std::string_view text, size_t start, size_t end) {
  const char32_t before = char_before(text, start);
  if (util::is_ascii_digit(before)) return false;
  if (before == U'.' || before == U',' || before == U'/' || before == U'-' || before == U':') {
    size_t pos = start;
    uc::decode_prev(text, pos);
    if (util::is_ascii_digit(char_before(text, pos))) return false;
  }
  const char32_t after = char_at(text, end);
  if (util::is_ascii_digit(after)) return false;
  if (after == U'.' || after == U',' || after == U'/' || after == U'-' || after == U':') {
    return !util::is_ascii_digit(char_at(text, end + 1));
  }
  return true;
}

// What may stand between a label and its number: white space and a colon
// ("โทร: 1330").
constexpr nb::Look kLabelGap = {.gap = nb::Gap::kWhiteSpace, .marks = ":"};

// Whether a hotline word ends the text before `start`, or begins the
// phrase that does: Thai writes the office after it ("สายด่วนประกันสังคม").
bool after_hotline_word(std::string_view text, size_t start) {
  static const util::Forever<nb::GluedWords> words(kHotlineWords);
  static const util::Forever<nb::GluedWords> report_words(kReportWords);
  const size_t end = nb::skip_gap_back(text, start, kLabelGap);
  if (words->end_before(text, end) || report_words->end_before(text, end)) return true;
  const std::string_view phrase = nb::phrase_before(text, end);
  if (nb::starts_with_any(phrase, 0, kHotlineWords, nb::Gap::kNone)) return true;
  // "สายด่วน" says what follows is a hotline wherever the phrase holds it
  // ("สอบถามได้ที่สายด่วนกรมควบคุมโรค 1422"); the other words are too short
  // or too common to be trusted inside a longer phrase.
  return nb::holds_word(phrase, kLongHotlineWords, false);
}

// Whether a postal code may follow the text before `start`: the word for
// it, or the name of a province that ends an address ("จังหวัด เชียงใหม่",
// "จังหวัดขอนแก่น", "กรุงเทพมหานคร").
bool after_province(std::string_view text, size_t start) {
  static const util::Forever<nb::GluedWords> postal(kPostalWords);
  static const util::Forever<nb::GluedWords> capital(kCapitalNames);
  static const util::Forever<nb::GluedWords> province(kProvinceWords);
  const size_t end = nb::skip_gap_back(text, start, kLabelGap);
  if (postal->end_before(text, end) || capital->end_before(text, end)) return true;
  const std::string_view phrase = nb::phrase_before(text, end);
  // The province word and its name in one piece: "จังหวัดขอนแก่น".
  if (phrase.size() > kProvinceWords[0].size() && nb::starts_with_any(phrase, 0, kProvinceWords, nb::Gap::kNone))
    return true;
  // A post office and its name: "ไปรษณีย์ลาดพร้าว 10310".
  if (nb::starts_with_any(phrase, 0, kPostalWords, nb::Gap::kNone)) return true;
  // The province word or the post office and its name apart: the phrase
  // before the name.
  const size_t name = static_cast<size_t>(phrase.data() - text.data());
  return nb::skip_gap_back(text, name, {.gap = nb::Gap::kWhiteSpace}) < name &&
         (province->end_before(text, name) || postal->end_before(text, name));
}

// Each group of digits: its cardinal, or digit by digit when it starts with
// a zero ("1.04").
void append_group(std::string& out, std::string_view digits) {
  if (digits.size() > 1 && digits.front() == '0') {
    for (const char d : digits) out += num2th::digit_word(char32_t(d));
  } else {
    out += num2th::n2w(digits);
  }
}

// Whether the text's byte `a` is the lower-case word's byte `b`, an ASCII
// capital folded.
bool folds_to(char a, char b) { return (a >= 'A' && a <= 'Z' ? char(a + 32) : a) == b; }

// Whether one of `words` stands in the text, ASCII letters compared in
// either case: a test far cheaper than a reader's search.
template <size_t N>
bool mentions_any(std::string_view text, const std::string_view (&words)[N]) {
  for (const std::string_view w : words) {
    const bool ascii = std::ranges::all_of(w, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii ? std::search(text.begin(), text.end(), w.begin(), w.end(), folds_to) != text.end()
              : util::contains(text, w))
      return true;
  }
  return false;
}

// The groups of digits of a dashed chain, in order.
std::vector<std::string_view> digit_groups(std::string_view chain) {
  std::vector<std::string_view> groups;
  for (size_t pos = 0; pos < chain.size();) {
    const size_t start = pos;
    pos = util::skip_digits(chain, pos);
    groups.push_back(chain.substr(start, pos - start));
    while (pos < chain.size() && !util::is_ascii_digit(chain[pos])) ++pos;
  }
  return groups;
}

bool in_range(std::string_view digits, size_t longest, int low, int high) {
  if (digits.empty() || digits.size() > longest) return false;
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value >= low && value <= high;
}

// A date written with dashes, day first or year first ("12-08-2567",
// "2024-05-12"): not a number to spell.
bool is_dashed_date(std::string_view chain) {
  const std::vector<std::string_view> g = digit_groups(chain);
  if (g.size() != 3) return false;
  const auto day_month = [](std::string_view day, std::string_view month) {
    return in_range(day, 2, 1, 31) && in_range(month, 2, 1, 12);
  };
  if (g[0].size() == 4) return day_month(g[2], g[1]);
  return (g[2].size() == 4 || g[2].size() == 2) && day_month(g[0], g[1]);
}

// Whether the text after a run starts with a counter or a unit.
bool counted(std::string_view after) {
  return unit_after(after) || nb::starts_with_any(after, 0, kDrawCounters, nb::Gap::kSpaces);
}

// Whether a code word ends `text` at `end`.
bool code_word_ends_at(std::string_view text, size_t end) {
  if (nb::ends_with_any(text, end, kCodeWords, nb::Gap::kNone)) return true;
  return !util::is_ascii_letter(char_at(text, end)) &&
         nb::before_is(text, end, kLatinCodeWords, {.word = nb::Word::kAsciiLetters, .gap = nb::Gap::kNone});
}

// Whether a code word stands before `start` with no number and only a few
// words between ("รหัส OTP คือ", "รหัสผ่านของคุณคือ", "PIN:").
bool after_code_word(std::string_view text, size_t start) {
  size_t pos = start;
  size_t words = 0;
  bool in_word = false;
  for (size_t chars = 0;; ++chars) {
    if (code_word_ends_at(text, pos)) return words <= kCodeGapWords;
    if (pos == 0 || chars == kCodeGapChars) return false;
    const char32_t c = uc::decode_prev(text, pos);
    if (util::is_ascii_digit(c)) return false;
    const bool blank = uc::is_white_space(c);
    if (!blank && !in_word) ++words;
    in_word = !blank;
  }
}

// Whether the number [start, end) is a year, a day of a month or an
// ordinal ("งวดวันที่ 16", "16 ก.ย. 67", "รางวัลที่ 1"), by the words around
// it. The months are read to their names by now.
bool dated_or_ordinal(std::string_view text, size_t start, size_t end) {
  return nb::ends_with_any(text, start, kDayOrYearWords, nb::Gap::kSpaces) ||
         nb::ends_with_any(text, start, resources::TH_MONTH_NAMES, nb::Gap::kSpaces) ||
         nb::starts_with_any(text, end, resources::TH_MONTH_NAMES, nb::Gap::kSpaces);
}

bool is_draw_length(size_t n) { return std::ranges::find(kLotteryLengths, n) != std::end(kLotteryLengths); }

// Whether a prize word of `sentence` is followed by a count of digits
// ("เลขหน้า 3 ตัว"), or the sentence holds a six-digit number alone.
bool names_a_draw(std::string_view sentence) {
  for (const std::string_view w : kPrizeWords) {
    for (size_t at = sentence.find(w); at != std::string_view::npos; at = sentence.find(w, at + 1)) {
      const size_t digits = util::skip_spaces(sentence, at + w.size());
      const size_t pos = util::skip_digits(sentence, digits);
      if (pos > digits && nb::starts_with_any(sentence, pos, kDigitCounters, nb::Gap::kSpaces)) return true;
    }
  }
  for (size_t pos = 0; pos < sentence.size();) {
    if (!util::is_ascii_digit(sentence[pos])) {
      ++pos;
      continue;
    }
    const size_t end = util::skip_digits(sentence, pos);
    if (end - pos == kFullDraw && stands_alone(sentence, pos, end)) return true;
    pos = end;
  }
  return false;
}

bool about_the_lottery(std::string_view sentence) {
  if (contains_any(sentence, kLotteryWords)) return true;
  return contains_any(sentence, kPrizeWords) && names_a_draw(sentence);
}

void read_lottery_sentence(std::string& out, std::string_view sentence) {
  if (!about_the_lottery(sentence)) {
    out += sentence;
    return;
  }
  std::string text(sentence);
  replace_in(text, kDigitRun(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (!is_draw_length(m.group().size()) || !stands_alone(s, m.start(), m.end()) || counted(s.substr(m.end())) ||
        dated_or_ordinal(s, m.start(), m.end()))
      return false;
    format_to(r, " {} ", {num2th::n2w_single(m.group())});
    return true;
  });
  out += text;
}

}  // namespace

void read_digit_chains(std::string& text) {
  if (!util::has_dash(text) && text.find("\u2010") == std::string::npos && text.find("\u2011") == std::string::npos) return;
  replace_in(text, kDigitChain(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (!stands_alone(s, m.start(), m.end()) || is_dashed_date(m.group())) return false;
    format_to(r, " {} ", {num2th::n2w_single(m.group())});
    return true;
  });
}

// Lower case: the words before a room or a hospital record number, whose
// dash parts two groups of one code ("ห้อง 3-201", "HN 64-001234").
constexpr std::string_view kDashedCodeWords[] = {"ห้อง", "hn", "เวชระเบียน"};

void read_dashed_codes(std::string& text) {
  if (!util::has_dash(text)) return;
  static const util::Forever<nb::GluedWords> code_words(kDashedCodeWords);
  replace_in(text, kDashedCode(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    const std::string_view code = m.group();
    const size_t dash = code.find_first_not_of("0123456789");
    const size_t second = code.find_first_of("0123456789", dash);
    // "ห้อง 3-5" are rooms three to five: a code has a longer second group
    // or a leading zero.
    const bool long_or_zero = code.size() - second >= 3 || code[0] == '0' || code[second] == '0';
    if (!long_or_zero || !stands_alone(s, m.start(), m.end()) || !code_words->end_before(s, m.start())) return false;
    format_to(r, " {} {} ", {num2th::n2w_single(code.substr(0, dash)), num2th::n2w_single(code.substr(second))});
    return true;
  });
}

void read_codes(std::string& text) {
  if (!mentions_any(text, kCodeWords) && !mentions_any(text, kLatinCodeWords)) return;
  replace_in(text, kDigitRun(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (!stands_alone(s, m.start(), m.end()) || counted(s.substr(m.end())) || !after_code_word(s, m.start()))
      return false;
    format_to(r, " {} ", {num2th::n2w_single(m.group())});
    return true;
  });
}

// Two or more stars, then the last digits of a card or an account.
const util::Regex& kStarMask() {
  static const util::Forever<util::Regex> re(R"((?<![\w*])\*{2,}+[ \t]?+(\d{3,6}+)(?![\d.,#*]))");
  return re;
}

void read_star_masks(std::string& text) {
  if (!util::contains(text, "**")) return;
  replace_in(text, kStarMask(), [](const util::Match& m, std::string& r) {
    format_to(r, " {} ", {num2th::n2w_single(m.group(1))});
    return true;
  });
}

void read_lottery_numbers(std::string& text) {
  if (!contains_any(text, kLotteryWords) && !contains_any(text, kPrizeWords)) return;
  std::string out;
  out.reserve(text.size());
  for (size_t begin = 0; begin < text.size();) {
    const size_t end = core::scores::sentence_end(text, begin);
    read_lottery_sentence(out, std::string_view(text).substr(begin, end - begin));
    begin = end;
  }
  text = std::move(out);
}

void read_grouped_phones(std::string& text) {
  replace_in(text, kGroupedPhone(), [](const util::Match& m, std::string& r) {
    const std::string_view number = m.group();
    const size_t digits = digit_count(number);
    if (util::is_ascii_digit(char_before(m.subject(), m.start())) || util::is_ascii_digit(char_at(m.subject(), m.end())))
      return false;
    if (number.front() == '+') {
      if (digits < kNationalMin || digits > kInternationalMax) return false;
      format_to(r, " บวก {} ", {num2th::n2w_single(number)});
      return true;
    }
    if (digits < kNationalMin || digits > kNationalMax) return false;
    format_to(r, " {} ", {num2th::n2w_single(number)});
    return true;
  });
}

// The extension is dialled digit by digit, as the number before it is; the
// number itself is left to the phone readers.
void read_extensions(std::string& text) {
  if (!util::contains(text, "ต่อ")) return;
  replace_in(text, kExtension(), [](const util::Match& m, std::string& r) {
    const size_t digits = digit_count(m.group(1));
    const size_t most = m.group(1).front() == '+' ? kInternationalMax : kNationalMax;
    if (digits < kNationalMin || digits > most) return false;
    format_to(r, "{} ต่อ {} ", {m.group(1), num2th::n2w_single(m.group(2))});
    return true;
  });
}

void read_hotlines(std::string& text) {
  if (!mentions_any(text, kHotlineWords) && !contains_any(text, kReportWords)) return;
  replace_in(text, kHotline(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (!stands_alone(s, m.start(), m.end()) || !after_hotline_word(s, m.start()) || unit_after(s.substr(m.end())))
      return false;
    format_to(r, " {} ", {num2th::n2w_single(m.group())});
    return true;
  });
}

// A second hotline after the first one's bracketed label: "โทร 1130 (MEA)
// หรือ 1129 (PEA)". The label breaks the list the code reader follows, so
// the second number is read here, digit by digit, where the first stands
// after a hotline word.
const util::Regex& kLabelledHotlinePair() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,])(\d{3,5}+)[ \t]*+\([^()\d\n]{1,32}+\)[ \t]*+(?:หรือ|และ|,)[ \t]*+(\d{3,5}+)(?![\d.,]))");
  return re;
}

void read_labelled_hotlines(std::string& text) {
  if (text.find('(') == std::string::npos || !mentions_any(text, kHotlineWords)) return;
  replace_in(text, kLabelledHotlinePair(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (!after_hotline_word(s, m.start()) || unit_after(s.substr(m.end()))) return false;
    const size_t second = m.start(2) - m.start();
    format_to(r, "{} {} ", {m.group().substr(0, second), num2th::n2w_single(m.group(2))});
    return true;
  });
}

void read_postal_codes(std::string& text) {
  if (!mentions_any(text, kPostalWords) && !mentions_any(text, kCapitalNames) && !mentions_any(text, kProvinceWords))
    return;
  replace_in(text, kPostalCode(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (m.group().front() == '0' || !stands_alone(s, m.start(), m.end()) || !after_province(s, m.start()) ||
        unit_after(s.substr(m.end())))
      return false;
    format_to(r, " {} ", {num2th::n2w_single(m.group())});
    return true;
  });
}

void read_number_ranges(std::string& text) {
  if (!util::has_dash(text)) return;
  const std::string_view word =
      text.find('=') == std::string::npos ? resources::TH_NUMERIC_WORDS.to : resources::TH_NUMERIC_WORDS.minus;
  replace_in(text, kNumberRange(), [word](const util::Match& m, std::string& r) {
    const std::string_view range = m.group();
    if (range.find_first_of(".,") == std::string_view::npos) return false;  // the formula reader's
    if (!stands_alone(m.subject(), m.start(), m.end())) return false;
    const size_t dash_start = range.find_first_not_of("0123456789,.");
    size_t second = range.size();
    while (second > 0 && (util::is_ascii_digit(range[second - 1]) || range[second - 1] == ',' || range[second - 1] == '.'))
      --second;
    format_to(r, " {} {} {} ", {read_number(range.substr(0, dash_start)), word, read_number(range.substr(second))});
    return true;
  });
}

// "555" is how Thai writes a laugh ("ห้า" sounds like "ha"): read as the
// sounds, not as a number, unless something counts it.
void read_laughter(std::string& text) {
  if (text.find("555") == std::string::npos) return;
  replace_in(text, kLaughter(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    if (!stands_alone(s, m.start(), m.end()) || unit_after(s.substr(m.end()))) return false;
    r += ' ';
    for (size_t i = 0; i < m.group().size(); ++i) r += num2th::digit_word(U'5');
    r += ' ';
    return true;
  });
}

void read_versions(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  replace_in(text, kDottedVersion(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject();
    const char32_t before = char_before(s, m.start());
    if (before == U'.' || util::is_ascii_digit(before)) return false;
    r += ' ';
    const std::string_view version = m.group();
    for (size_t start = 0; start <= version.size();) {
      size_t dot = version.find('.', start);
      if (dot == std::string_view::npos) dot = version.size();
      if (start > 0) r += "จุด";
      append_group(r, version.substr(start, dot - start));
      start = dot + 1;
    }
    r += ' ';
    return true;
  });
}

}  // namespace lang::th::normalizer
