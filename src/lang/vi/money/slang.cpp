#include "lang/vi/money/slang.hpp"

#include <string>
#include <string_view>

#include "lang/vi/money/amounts.hpp"
#include "lang/vi/money/thousands.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/text.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

namespace uc = util::unicode;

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

namespace {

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

void read_money_slang(const util::Match& m, std::string& out) {
  out += ' ';
  out += num2vi::n2w(m.group(1));
  out += " triệu";
  if (m.matched(2)) {
    out += ' ';
    out += num2vi::n2w(m.group(2));
    out += " trăm nghìn";
  }
  // A rate's slash stays glued to its amount ("68tr/m²"), where the unit
  // reader finds the unit after it.
  if (!m.subject().substr(m.end()).starts_with('/')) out += ' ';
}

}  // namespace lang::vi
