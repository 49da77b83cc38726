#include "lang/vi/codes/plates.hpp"

#include <cstddef>
#include <string>
#include <string_view>

#include "lang/vi/codes/code_numbers.hpp"
#include "lang/vi/codes/masked_digits.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/text/spelling.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::codes {

using num2vi::n2w;
using num2vi::n2w_single;

// Each pattern enters a digit run only at its start and meets each white
// space run from one start only, so the passes are linear as written; the
// hotline number is the exception, made possessive below.

const util::Regex& RE_PLATE() {
  static const util::Forever<util::Regex> re(R"(\b(\d{2})([A-Z]{1,2}\d?)\s*[-–]\s*(\d{3}\.\d{2}|\d{2,5})\b)");
  return re;
}

const util::Regex& RE_PLATE_LEAD() {
  static const util::Forever<util::Regex> re(R"(\b([Bb]iển(?:\s+số|\s+kiểm\s+soát)?|BKS)\s+(\d{2})([A-Z]{1,2}\d?)\b)");
  return re;
}

const util::Regex& RE_CODE_DIGITS() {
  static const util::Forever<util::Regex> re(R"(\b([A-Z]{2,6})-(\d{3,6})\b)");
  return re;
}

const util::Regex& RE_HASH_ID() {
  static const util::Forever<util::Regex> re(R"(#(\d{3,8})\b)");
  return re;
}

namespace {

// A hotline number. Each run of digits must be whole and each dotted group
// must end at a word boundary, which is what the plain form
//   \d{3,8}(?:\.\d{2,6})*  followed by  \b
// comes to: a group that a word character follows is given back, and the
// number then ends before its dot. Checking the boundary per group lets the
// repeat be possessive, so a chain of thousands of groups costs the engine
// no stack and no backtracking.
constexpr std::string_view kHotlineNumber = R"(\d{3,8}+(?:\.\d{2,6}+\b)*+)";

// One more digit group of a hotline after horizontal white space, right at
// the search start. Group 1 the number.
const util::Regex& hotline_group() {
  static const util::Forever<util::Regex> re(std::string(R"(\G)") + std::string(kHorizontalSpace) + "++(" +
                              std::string(kHotlineNumber) + R"()\b)");
  return re;
}

}  // namespace

const util::Regex& RE_HOTLINE() {
  static const util::Forever<util::Regex> re(R"((?i)\b(tổng đài|hotline|đầu số)\s+()" + std::string(kHotlineNumber) + R"()\b)");
  return re;
}

std::string spell_plate_serie(std::string_view serie) {
  return spelling::join_char_readings(serie, [](char32_t c, std::string& out) {
    if (const auto digit = spelling::digit_word(c)) {
      out += *digit;
    } else if (const auto name = spelling::letter_name(c)) {
      out += *name;
    } else {
      out += util::unicode::to_lower(c);
    }
    return true;
  });
}

std::string spell_plate_tail(std::string_view tail) {
  return spelling::join_char_readings(tail, [](char32_t c, std::string& out) {
    if (c == U'.') {
      out += "chấm";
    } else if (const auto digit = spelling::digit_word(c)) {
      out += *digit;
    } else {
      util::unicode::append_utf8(out, c);
    }
    return true;
  });
}

namespace detail {

std::string read_plates(std::string_view text) {
  if (!has_dash_or_minus(text) || !may_hold_digit_before_capital(text)) return std::string(text);
  return RE_PLATE().replace_all(text, [](const util::Match& m, std::string& out) {
    out += n2w(m.group(1));
    out += ' ';
    out += spell_plate_serie(m.group(2));
    out += ' ';
    out += spell_plate_tail(m.group(3));
  });
}

std::string read_lead_plates(std::string_view text) {
  // "biển" or "Biển" (ending in "iển") or "BKS" leads every match.
  if (text.find("iển") == std::string_view::npos && text.find("BKS") == std::string_view::npos) {
    return std::string(text);
  }
  return RE_PLATE_LEAD().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.group(1);
    out += ' ';
    out += n2w(m.group(2));
    out += ' ';
    out += spell_plate_serie(m.group(3));
  });
}

std::string read_codes(std::string_view text) {
  if (!may_hold_capital_mark_digit(text, '-')) return std::string(text);
  return RE_CODE_DIGITS().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.group(1);
    out += ' ';
    out += n2w_single(m.group(2));
  });
}

const util::Regex& kHashCode() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}_#])#([A-Z\d]{5,}+)(?![\p{L}\p{N}_]))");
  return re;
}

namespace {

// An order's or a parcel's code holds capitals and three digits or more
// ("SPX240517"); a tag of a word and a year ("#Tet2024") has small letters
// and never matches, nor does "#U23".
bool is_order_code(std::string_view code) {
  int digits = 0;
  bool letter = false;
  for (const char c : code) {
    if (util::is_ascii_digit(c)) {
      ++digits;
    } else {
      letter = true;
    }
  }
  return letter && digits >= 3;
}

}  // namespace

std::string read_hash_ids(std::string_view text) {
  const std::string numbers = RE_HASH_ID().replace_all(
      text, [](const util::Match& m, std::string& out) { out += n2w_single(m.group(1)); });
  if (numbers.find('#') == std::string::npos) return numbers;
  return kHashCode().replace_all(numbers, [](const util::Match& m, std::string& out) {
    out += is_order_code(m.group(1)) ? m.group(1) : m.group();
  });
}

std::string read_hotlines(std::string_view text) {
  // A match may grow past what the pattern took, so the replace loop is
  // written out: the next search starts after the last group taken.
  std::string out;
  std::size_t copied = 0;
  std::size_t from = 0;
  bool any = false;
  while (const auto m = RE_HOTLINE().find(text, from)) {
    out.append(text, copied, m->start() - copied);
    out += m->group(1);
    out += ' ';
    out += n2w_single(m->group(2));
    // Each group is read alone, so that a group written in digits of
    // another script stays as written rather than vanish.
    std::size_t end = m->end();
    while (const auto group = hotline_group().find(text, end)) {
      out += ' ';
      out += n2w_single(group->group(1));
      end = group->end();
    }
    copied = end;
    from = end;
    any = true;
  }
  if (!any) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace detail

std::string expand_codes_and_plates(std::string_view text) {
  return read_code_numbers(detail::read_hotlines(detail::read_hash_ids(
      detail::read_codes(detail::read_lead_plates(detail::read_plates(read_masked_digits(text)))))));
}

}  // namespace lang::vi::codes
