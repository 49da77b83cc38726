#include "lang/vi/abbreviations/messages.hpp"

#include <algorithm>
#include <string>

#include "core/neighbours.hpp"
#include "core/sentences.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"

namespace lang::vi::abbreviations {

// An account's number or its mask: one or two digits after "TK" are a
// century ("TK 19").
const util::Regex& kAccountLead() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}])TK(?=[ \t]*+:?[ \t]*+(?:[xX*]++\d|\d{3})))");
  return re;
}

const util::Regex& kBalanceLead() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}])SD(?=[ \t]*+:|[ \t]*+\d++(?:[.,]\d++)*+[ \t]?(?:VND|VNĐ|vnd|vnđ|đồng|đ|USD)(?![\p{L}\p{N}])))");
  return re;
}

const util::Regex& kMoneyAmount() {
  static const util::Forever<util::Regex> re(
      R"(\d[ \t]?+(?:VND|VNĐ|vnd|vnđ|đồng|đ|USD)(?![\p{L}\p{N}]))");
  return re;
}

const util::Regex& kBirthYearLead() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}])SN(?=[ \t]*+:?[ \t]*+(?:19|20)\d\d(?![\p{N}]|[.,]\d)))");
  return re;
}

const util::Regex& kAgeInYears() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}.,])(\d{1,2})t(?![\p{L}\p{N}]))");
  return re;
}

const util::Regex& kPersonWords() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}])(?:(?i)em|bé|cháu|anh|chị|ông|bà|cô|chú|bác|bạn|mình|tôi|tớ|cậu|nó|sinh nhật|sinh năm|)"
      R"(bệnh nhân|học sinh|thí sinh|nam|nữ|gái|trai|(?-i:SN))(?![\p{L}\p{N}]))");
  return re;
}

namespace {

// The words that lead an age set apart from its number ("năm nay 18t").
constexpr std::string_view kAgeLeadWords[] = {"nay", "được", "đã", "tròn"};

// Whether `before`, which ends right before a number, ends with an age's
// lead word and blanks.
bool after_age_lead_word(std::string_view before) {
  return util::skip_blanks_back(before, before.size()) < before.size() &&
         core::neighbours::ends_with_word(before, before.size(), kAgeLeadWords);
}

// Whether the number at byte `at` is an age: right after a person word
// ("em 18t"), or in a sentence about a person, set apart by a comma or
// "(" ("SN 2006, 18t") or after "nay", "được", "đã", "tròn" ("năm nay
// 18t"). A load after a verb ("anh ấy chở 10t hàng") is none.
bool is_age(core::SentenceContext& sentences, size_t at) {
  const std::string_view text = sentences.text();
  const size_t start = sentences.around(at).first;
  const std::string_view before = text.substr(start, at - start);
  const std::string_view head = before.substr(0, util::skip_blanks_back(before, before.size()));
  size_t word = head.size();
  while (word > 0 && static_cast<unsigned char>(head[word - 1]) > ' ' && head[word - 1] != ',' && head[word - 1] != '(') {
    --word;
  }
  const std::string_view last = head.substr(word);
  if (const auto m = kPersonWords().find(last); m && m->start() == 0 && m->end() == last.size()) return true;
  // A person word before the number in its sentence: the first one there
  // is the earliest to end, whole words as they are.
  const auto person = sentences.first_match(at, kPersonWords());
  if (!person || person->second > start + head.size()) return false;
  return head.empty() || head.back() == ',' || head.back() == '(' || after_age_lead_word(before);
}

// The labels of a bank message's fields: its account, balance, message
// and transaction.
constexpr std::string_view kBankLabels[] = {"TK", "STK", "SD", "ND", "GD"};

const util::Regex& kVndAmount() {
  static const util::Forever<util::Regex> re(R"(\d[ \t]?+(?:VND|vnd|Vnd)(?![\p{L}\p{N}]))");
  return re;
}

// A byte of a word: an ASCII letter or digit, or any byte of a character
// outside ASCII.
bool is_word_byte(char c) { return util::is_ascii_alnum(c) || static_cast<unsigned char>(c) >= 0x80; }

bool holds_bank_label(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    if (!util::is_ascii_upper(text[pos]) || (pos > 0 && is_word_byte(text[pos - 1]))) {
      ++pos;
      continue;
    }
    size_t end = pos;
    while (end < text.size() && is_word_byte(text[end])) ++end;
    const std::string_view word = text.substr(pos, end - pos);
    if (std::ranges::find(kBankLabels, word) != std::end(kBankLabels)) return true;
    pos = end;
  }
  return false;
}

}  // namespace

bool is_bank_message(std::string_view text) {
  if (text.find("VND") == std::string_view::npos && text.find("vnd") == std::string_view::npos &&
      text.find("Vnd") == std::string_view::npos) {
    return false;
  }
  return kVndAmount().is_match(text) && holds_bank_label(text);
}

std::string expand_message_shorthand(std::string_view text) {
  std::string out(text);
  if (out.find("TK") != std::string::npos) out = kAccountLead().replace_all(out, "tài khoản");
  if (out.find("SD") != std::string::npos && kMoneyAmount().is_match(out)) {
    out = kBalanceLead().replace_all(out, "số dư");
  }
  if (out.find("SN") != std::string::npos) out = kBirthYearLead().replace_all(out, "sinh năm");
  if (!has_ascii_digit_then(out, "t") && !has_non_ascii_digit(out)) return out;
  const std::string_view view = out;
  core::SentenceContext sentences(view);
  return kAgeInYears().replace_all(view, [&](const util::Match& m, std::string& o) {
    o += m.group(1);
    o += is_age(sentences, m.start()) ? " tuổi" : "t";
  });
}

}  // namespace lang::vi::abbreviations
