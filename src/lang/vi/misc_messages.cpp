#include "lang/vi/misc_messages.hpp"

#include <string>

#include "util/forever.hpp"

namespace lang::vi::misc {

const util::Regex& kAccountLead() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}])TK(?=[ \t]*+:?[ \t]*+[xX*]*+\d))");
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

const util::Regex& kAgeLeadWord() {
  static const util::Forever<util::Regex> re(R"((?i)(?<![\p{L}\p{N}])(?:nay|được|đã|tròn)[ \t]++$)");
  return re;
}

namespace {

// Where the sentence that holds byte `pos` starts: after the last full
// stop, question or exclamation mark or line break before it.
size_t sentence_start(std::string_view text, size_t pos) {
  const size_t mark = text.substr(0, pos).find_last_of(".!?\n");
  return mark == std::string_view::npos ? 0 : mark + 1;
}

// Whether the number at byte `at` is an age: right after a person word
// ("em 18t"), or in a sentence about a person, set apart by a comma or
// "(" ("SN 2006, 18t") or after "nay", "được", "đã", "tròn" ("năm nay
// 18t"). A load after a verb ("anh ấy chở 10t hàng") is none.
bool is_age(std::string_view text, size_t at) {
  const size_t start = sentence_start(text, at);
  const std::string_view before = text.substr(start, at - start);
  size_t end = before.size();
  while (end > 0 && (before[end - 1] == ' ' || before[end - 1] == '\t')) --end;
  const std::string_view head = before.substr(0, end);
  size_t word = head.size();
  while (word > 0 && static_cast<unsigned char>(head[word - 1]) > ' ' && head[word - 1] != ',' && head[word - 1] != '(') {
    --word;
  }
  const std::string_view last = head.substr(word);
  if (const auto m = kPersonWords().find(last); m && m->start() == 0 && m->end() == last.size()) return true;
  if (!kPersonWords().is_match(head)) return false;
  return head.empty() || head.back() == ',' || head.back() == '(' || kAgeLeadWord().is_match(before);
}

}  // namespace

std::string expand_message_shorthand(std::string_view text) {
  std::string out(text);
  if (out.find("TK") != std::string::npos) out = kAccountLead().replace_all(out, "tài khoản");
  if (out.find("SD") != std::string::npos && kMoneyAmount().is_match(out)) {
    out = kBalanceLead().replace_all(out, "số dư");
  }
  if (out.find("SN") != std::string::npos) out = kBirthYearLead().replace_all(out, "sinh năm");
  if (out.find('t') == std::string::npos) return out;
  const std::string_view view = out;
  return kAgeInYears().replace_all(view, [&](const util::Match& m, std::string& o) {
    o += m.group(1);
    o += is_age(view, m.start()) ? " tuổi" : "t";
  });
}

}  // namespace lang::vi::misc
