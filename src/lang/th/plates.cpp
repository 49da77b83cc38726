// A Thai licence plate after its word, "ทะเบียน 3กข 4521": the digit of its
// series, its one or two consonants by their names and its number digit by
// digit, as traffic reports say them ("สาม กอ ขอ สี่ ห้า สอง หนึ่ง").
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/stages.hpp"

namespace lang::th::normalizer {

// The series digit, the consonants and the number, each set apart by the
// blanks the digit spacing has put between a digit and a Thai letter. The
// series digit is what tells a plate's letters from a word: a plate
// without one ("กข 1234") is left to the identifier reader, which keeps
// its letters as written.
const util::Regex& kThaiPlate() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}.,])(\d)[ \t]*+([ก-ฮ]{1,2}+)[ \t]++(\d{1,4}+)(?![\p{N}.,]))");
  return re;
}

namespace {

using core::detail::format_to;

// The phrase right before a plate: its word, alone or glued to the
// vehicle's ("ป้ายทะเบียน", "ทะเบียนรถ").
constexpr std::string_view kPlateWords[] = {"ทะเบียน"};

}  // namespace

void read_thai_plates(std::string& text) {
  if (!util::contains(text, kPlateWords[0]) || !core::detail::has_decimal_digit(text)) return;
  core::detail::replace_in(text, kThaiPlate(), [](const util::Match& m, std::string& r) {
    if (!core::neighbours::holds_word(core::neighbours::phrase_before(m.subject(), m.start()), kPlateWords, false)) return false;
    r += ' ';
    format_to(r, "{} ", {num2th::digit_word(static_cast<char32_t>(m.group(1)[0]))});
    const std::string_view letters = m.group(2);
    for (size_t pos = 0; pos < letters.size();) {
      const size_t start = pos;
      util::unicode::decode_next(letters, pos);
      format_to(r, "{}{} ", {letters.substr(start, pos - start), kLetterVowel});
    }
    format_to(r, "{} ", {num2th::n2w_single(m.group(3))});
    return true;
  });
}

}  // namespace lang::th::normalizer
