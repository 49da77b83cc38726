#include "lang/vi/numbers/named_numbers.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>

#include "core/neighbours.hpp"
#include "lang/en/top_words.hpp"
#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/marks.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

namespace u = util::unicode;

// Words of trade written in capitals before a number that no English word
// list holds.
constexpr std::string_view kTradeWords[] = {"freeship", "combo", "voucher", "sale", "flash", "deal"};

// Words before a telecom plan's name.
constexpr std::string_view kPlanWords[] = {"gói", "gói cước", "đăng ký gói", "đk gói"};

// The longest number a name carries; a longer one is a code, a course or a
// model ("MAT1041").
constexpr size_t kNameDigits = 3;
// A shorter word before four digits is as often a code's letters ("ABC1234").
constexpr size_t kCodeWordLetters = 4;
// The fewest letters of an English word read as one.
constexpr size_t kWordLetters = 3;

bool is_vowel(char c) { return std::string_view("AEIOUY").find(c) != std::string_view::npos; }

// Whether the capitals `letters` are a word said as one.
bool is_said_word(std::string_view letters) {
  if (const auto reading = resources::VI_ABBREV().get(letters)) {
    return reading->kind == core::abbrev::Reading::Kind::Word;
  }
  const std::string lower = u::to_lower(letters);
  if (std::find(std::begin(kTradeWords), std::end(kTradeWords), lower) != std::end(kTradeWords)) return true;
  return letters.size() >= kWordLetters && std::any_of(letters.begin(), letters.end(), is_vowel) &&
         !std::all_of(letters.begin(), letters.end(), is_vowel) && en::top_words::contains(lower);
}

// Whether a plan word ends right before byte `start`, past blanks.
bool after_plan_word(std::string_view text, size_t start) {
  return core::neighbours::ends_with_word(text, start, kPlanWords);
}

// The value of an emission class I to V.
int emission_class(std::string_view numeral) {
  if (numeral == "IV") return 4;
  if (numeral == "V") return 5;
  return static_cast<int>(numeral.size());  // I, II, III
}

}  // namespace

const util::Regex& kNamedNumber() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}\-/.#@_])([A-Z]{2,12})([1-9]\d{0,3})([Kk])?(?![\p{L}\p{N}\-_]|[.,/:]\d))");
  return re;
}

const util::Regex& kFuelGrade() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}])RON[ \t]*+(\d{2,3})(?:[-\x{2013}](I{1,3}|IV|V))?(?![\p{L}\p{N}]))");
  return re;
}

std::string read_named_numbers(std::string_view text, Masks* masks) {
  const auto seal = [masks](std::string words) { return masks == nullptr ? words : masks->mask(std::move(words)); };
  std::string out = kNamedNumber().replace_all(text, [&](const util::Match& m, std::string& r) {
    const std::string_view letters = m.group(1);
    const bool word = is_said_word(letters);
    if (word && letters.size() >= kCodeWordLetters && m.group(2).size() > kNameDigits && !m.matched(3)) {
      // Too long for a price or a size: a code named by a word
      // ("HELLO2026"), whose digits are said one by one after the word.
      std::string digits;
      for (const char d : m.group(2)) {
        if (!digits.empty()) digits += ' ';
        digits += num2vi::n2w(std::string_view(&d, 1));
      }
      r += ' ';
      r += seal(u::to_lower(letters));
      r += ' ';
      r += seal(std::move(digits));
      r += ' ';
      return;
    }
    if (m.group(2).size() > kNameDigits || (!word && !after_plan_word(text, m.start()))) {
      r += m.group();
      return;
    }
    std::string reading = num2vi::n2w(m.group(2));
    if (m.matched(3)) {
      reading += ' ';
      reading += kEnStart;
      reading += 'k';
      reading += kEnEnd;
    }
    r += ' ';
    if (word) {
      r += seal(u::to_lower(letters));
    } else {
      r += letters;  // spelled by the acronym reader
    }
    r += ' ';
    r += seal(std::move(reading));
    r += ' ';
  });
  if (out.find("RON") == std::string::npos) return out;
  return kFuelGrade().replace_all(out, [&](const util::Match& m, std::string& r) {
    // The letters stay for the acronym reader: "RON" is spelled, as an
    // acronym that no English word matches.
    std::string reading = num2vi::n2w(m.group(1));
    if (m.matched(2)) {
      reading += ' ';
      reading += num2vi::n2w(std::to_string(emission_class(m.group(2))));
    }
    r += " RON ";
    r += seal(std::move(reading));
    r += ' ';
  });
}

}  // namespace lang::vi
