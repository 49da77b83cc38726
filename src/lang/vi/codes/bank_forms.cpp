#include "lang/vi/codes/bank_forms.hpp"

#include "core/sentences.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/text.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::vi::bank_forms {
namespace {

// Lower case: the names of a code sent to confirm a transaction or a login.
constexpr std::string_view kCodeWords[] = {"otp", "mã xác thực", "mã xác nhận", "mã xác minh", "mã kích hoạt"};
constexpr core::WordSet kCodeSentence{kCodeWords};

// Lower case: the words of a fee, a bill or a statement, whose month is
// written "T05/2025".
constexpr std::string_view kStatementWords[] = {
    "phí",      "cước",     "hóa đơn", "hoá đơn", "sao kê",   "kỳ",  "kì",    "lương",
    "tiền điện", "tiền nước", "học phí", "thanh toán", "hạn", "dư nợ", "trả góp", "banking",
};
constexpr core::WordSet kStatementSentence{kStatementWords};

// The code after "là" or a label's colon: groups of two to four digits one
// blank apart, or one run of four to eight. Never a part of an amount, a
// clock time or a date, nor an amount itself.
const util::Regex& kGroupedCode() {
  static const util::Forever<util::Regex> re(
      R"(((?<![\p{L}\p{N}])là[ \t]++|(?<=\p{L}):[ \t]*+)([0-9]{2,4}+(?:[ \t][0-9]{2,4}+)++|[0-9]{4,8}+))"
      R"((?![\p{L}\p{N}]|[.,/:-][0-9]|[ \t]*+(?i:đ|đồng|vnđ|vnd|usd)(?![\p{L}])))");
  return re;
}

// "T" and a month of one or two digits, a slash and a year of four.
const util::Regex& kStatementMonth() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}/.])T(0?+[1-9]|1[0-2])/((?:19|20)[0-9][0-9])(?![\p{L}\p{N}]|[/.][0-9]))");
  return re;
}

}  // namespace

std::string read_verification_codes(std::string_view text) {
  if (!has_ascii_digit_run(text, 1)) return std::string(text);
  core::SentenceContext context(text);
  if (!context.text_holds(kCodeSentence)) return std::string(text);
  return kGroupedCode().replace_all(text, [&](const util::Match& m, std::string& out) {
    out += m.group(1);
    if (!context.holds(m.start(), kCodeSentence)) {
      out += m.group(2);
      return;
    }
    std::string digits;
    for (const char c : m.group(2)) {
      if (c != ' ' && c != '\t') digits += c;
    }
    out += num2vi::n2w_single(digits);
  });
}

std::string read_statement_months(std::string_view text) {
  if (text.find("T") == std::string_view::npos || text.find('/') == std::string_view::npos) return std::string(text);
  core::SentenceContext context(text);
  return kStatementMonth().replace_all(text, [&](const util::Match& m, std::string& out) {
    if (!context.holds(m.start(), kStatementSentence)) {
      out += m.group();
      return;
    }
    std::string_view month = m.group(1);
    if (month.size() == 2 && month.front() == '0') month.remove_prefix(1);
    out += "tháng ";
    out += month;
    out += '/';
    out += m.group(2);
  });
}

}  // namespace lang::vi::bank_forms
