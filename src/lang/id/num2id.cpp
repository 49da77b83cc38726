/*
 * Turns digit text into Indonesian words. digits_of maps the decimal digits of any script to ASCII
 * and drops everything else, and every reader starts from its output, so the digit table is only
 * indexed with '0' to '9'. n2w strips leading zeros and reads digit by digit whenever the value
 * would overflow 64 bits. Otherwise it splits the value into groups of three digits, reading each
 * group with triple followed by its scale word.
 */
#include "lang/id/num2id.hpp"


#include <algorithm>
#include <cstddef>
#include <vector>

#include "util/unicode.hpp"

namespace lang::id::num2id {
namespace {

constexpr std::string_view kU64Max = "18446744073709551615";

void append_word(std::string& out, std::string_view word) {
  if (word.empty()) return;
  if (!out.empty()) out += ' ';
  out += word;
}

std::string_view word_of(char ascii_digit) { return ID_DIGIT_WORDS[static_cast<std::size_t>(ascii_digit - '0')]; }

// `digits` holds ASCII digits only.
std::string read_each(std::string_view digits) {
  std::string out;
  for (const char d : digits) append_word(out, word_of(d));
  return out;
}

}  // namespace

std::string digits_of(std::string_view text) {
  std::string digits;
  for (std::size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    if (byte < 0x80) {
      if (byte >= '0' && byte <= '9') digits += static_cast<char>(byte);
      ++pos;
      continue;
    }
    const char32_t c = util::unicode::decode_next(text, pos);
    // A non-ASCII character that is no digit gives a negative value and is skipped; decode_next
    // advances pos past the whole character.
    if (const int d = util::unicode::digit_value(c); d >= 0) digits += static_cast<char>('0' + d);
  }
  return digits;
}

std::string triple(std::uint32_t n) {
  std::string out;
  if (n > 999) return out;
  const std::uint32_t h = n / 100;
  const std::uint32_t r = n % 100;
  const std::uint32_t u = r % 10;
  // 115 traced: h=1 gives "seratus", then r=15 with u=5 gives "lima belas".
  if (h == 1) {
    append_word(out, "seratus");
  } else if (h > 1) {
    append_word(out, ID_DIGIT_WORDS[h]);
    out += " ratus";
  }
  if (r == 10) {
    append_word(out, "sepuluh");
  } else if (r == 11) {
    append_word(out, "sebelas");
  } else if (r >= 12 && r <= 19) {
    append_word(out, ID_DIGIT_WORDS[u]);
    out += " belas";
  } else {
    if (r >= 20) {
      append_word(out, ID_DIGIT_WORDS[r / 10]);
      out += " puluh";
    }
    if (u != 0) append_word(out, ID_DIGIT_WORDS[u]);
  }
  return out;
}

std::string n2w(std::string_view text) {
  const std::string all = digits_of(text);
  // With no nonzero digit, find_first_not_of returns npos and is clamped to the size, so "000"
  // leaves an empty view.
  const std::string_view digits = std::string_view(all).substr(std::min(all.find_first_not_of('0'), all.size()));
  if (digits.empty()) return "nol";
  // At equal length, string order matches numeric order, so only values above the 64-bit maximum
  // fall back to digit-by-digit reading.
  if (digits.size() > kU64Max.size() || (digits.size() == kU64Max.size() && digits > kU64Max))
    return read_each(digits);

  std::uint64_t value = 0;
  for (const char d : digits) value = value * 10 + static_cast<std::uint64_t>(d - '0');
  std::vector<std::uint32_t> groups;  // least significant first
  do {
    groups.push_back(static_cast<std::uint32_t>(value % 1000));
    value /= 1000;
  } while (value > 0);

  std::string out;
  for (std::size_t i = groups.size(); i-- > 0;) {
    const std::uint32_t g = groups[i];
    if (g == 0) continue;
    // Only a thousands group of one says "seribu"; a one in a higher group reads "satu juta". 1000
    // gives groups {0,1}: the zero group is skipped, leaving "seribu".
    if (i == 1 && g == 1) {
      append_word(out, "seribu");
    } else {
      append_word(out, triple(g));
      // A 64-bit value has at most as many groups as the table has words.
      if (i > 0) out.append(" ").append(ID_SCALE_WORDS.at(i));
    }
  }
  return out;
}

std::string n2w_single(std::string_view text) { return read_each(digits_of(text)); }

std::string n2w_decimal(std::string_view int_part, std::string_view frac_part) {
  std::string out = n2w(int_part);
  out += " koma";
  // With no fraction digit, the result ends in "koma".
  for (const char d : digits_of(frac_part)) out.append(" ").append(word_of(d));
  return out;
}

std::string_view digit_word(char32_t c) {
  return c >= U'0' && c <= U'9' ? ID_DIGIT_WORDS[static_cast<std::size_t>(c - U'0')] : std::string_view{};
}

}  // namespace lang::id::num2id
