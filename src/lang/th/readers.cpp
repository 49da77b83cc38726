/*
 * Turns number tokens, clock times and Latin-letter codes into Thai words, and supplies the word
 * record the shared span readers use. fold_digits is the common first step: read_number and
 * read_clock_time fold digits of any script to ASCII before parsing them or handing them to
 * num2th. read_clock wraps read_clock_time and falls back to the matched text. spell_latin names
 * each lower-cased letter from TH_LATIN_LETTERS and copies Thai runs as they stand; TH_SPAN_WORDS
 * passes it to the span readers as `spell`.
 */
#include "lang/th/readers.hpp"

#include <cstdint>
#include <optional>
#include <utility>

#include "lang/th/num2th.hpp"
#include "lang/th/resources.hpp"
#include "util/unicode.hpp"

namespace lang::th::normalizer {
namespace {

constexpr uint32_t kMaxHour = 23;
constexpr uint32_t kMaxMinute = 59;
// Midnight at the end of a day, as timetables write it: "24:00" only.
constexpr uint32_t kEndOfDay = 24;

bool is_thai(char32_t c) { return c >= U'\u0E01' && c <= U'\u0E4E'; }

// The value of a group of ASCII digits; empty when it holds anything else
// or does not fit.
std::optional<uint32_t> parse_u32(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  uint64_t value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(c - '0');
    // Checked after every digit: value is then at most UINT32_MAX, so the next value * 10 + 9
    // still fits in 64 bits.
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

}  // namespace

std::string fold_digits(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    // ASCII bytes are copied without decoding; only multi-byte sequences can be non-ASCII digits.
    if (byte < 0x80) {
      out += text[pos++];
      continue;
    }
    const char32_t c = util::unicode::decode_next(text, pos);
    if (const int d = util::unicode::digit_value(c); d >= 0) {
      out += static_cast<char>('0' + d);
    } else {
      util::unicode::append_utf8(out, c);
    }
  }
  return out;
}

std::string read_number(std::string_view token) {
  std::string t;
  t.reserve(token.size());
  // Folding first lets the "," and "." tests below see ASCII only.
  for (const char c : fold_digits(token)) {
    if (c != ',') t += c;
  }
  const size_t point = t.find('.');
  if (point != std::string::npos) {
    return num2th::n2w_decimal(std::string_view(t).substr(0, point), std::string_view(t).substr(point + 1));
  }
  // Examples: "0812" starts with 0 and is read digit by digit; "1234567" has seven digits and is
  // read digit by digit; "1,234,567" keeps a separator in `token` and is read as a cardinal.
  if (t.size() <= 1) return num2th::n2w(t);
  if (t.starts_with('0')) return num2th::n2w_single(t);
  if (t.size() <= 6) return num2th::n2w(t);
  if (token.find(',') != std::string_view::npos) return num2th::n2w(t);
  return num2th::n2w_single(t);
}

std::optional<std::string> read_clock_time(std::string_view hour_digits, std::string_view minute_digits) {
  const std::string hour_text = fold_digits(hour_digits);
  const std::string minute_text = fold_digits(minute_digits);
  const std::optional<uint32_t> hour = parse_u32(hour_text);
  const std::optional<uint32_t> minute = parse_u32(minute_text);
  if (!hour || !minute || *minute > kMaxMinute) return std::nullopt;
  // Hour 24 passes only with minute 0: "24:00" is read, "24:30" is not.
  if (*hour > kMaxHour && !(*hour == kEndOfDay && *minute == 0)) return std::nullopt;

  // Spaces on both sides keep the words apart from neighbouring text.
  std::string out(1, ' ');
  out += num2th::n2w(hour_text);
  out += " นาฬิกา ";
  if (*minute != 0) {
    out += num2th::n2w(minute_text);
    out += " นาที ";
  }
  return out;
}

std::string read_clock(const util::Match& m) {
  std::optional<std::string> time = read_clock_time(m.group(1), m.group(2));
  return time ? std::move(*time) : std::string(m.group());
}

std::string spell_latin(std::string_view text) {
  const std::string lower = util::unicode::to_lower(text);
  const auto& names = resources::TH_LATIN_LETTERS();
  std::string out;
  bool in_thai = false;  // the last item written is a Thai run still open
  for (size_t pos = 0; pos < lower.size();) {
    const size_t start = pos;
    const char32_t c = util::unicode::decode_next(lower, pos);
    if (is_thai(c)) {
      // A space opens a Thai run only, so consecutive Thai characters form one item: "กข" stays
      // "กข".
      if (!in_thai && !out.empty()) out += ' ';
      out.append(lower, start, pos - start);
      in_thai = true;
      continue;
    }
    // Any non-Thai character, even a skipped one, closes the run: "ก1ข" gives "ก ข".
    in_thai = false;
    const auto it = names.find(c);
    if (it == names.end()) continue;
    if (!out.empty()) out += ' ';
    out += it->second;
  }
  return out;
}

const core::SpanWords TH_SPAN_WORDS = {
    .at = "แอท",
    .dot = "จุด",
    .slash = "ทับ",
    .dash = "ขีด",
    .underscore = "ขีดล่าง",
    .colon = "ทวิภาค",
    .spell = spell_latin,
};

}  // namespace lang::th::normalizer
