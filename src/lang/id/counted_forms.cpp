// Counts written glued to letters in offers, schedules and games: a
// duration of hours and minutes ("1j 45m"), a stay of days and nights
// ("3D2N", "3H2M"), the sizes of two teams ("5v5") and the English set
// phrases of offers ("5 in 1", "B1G1"), said as the words they stand for.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/stages.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;

// An offer counts in small numbers: "B2G1", "3 in 1".
constexpr std::string_view kEnglishCounts[] = {"zero", "one", "two", "three", "four",   "five",  "six",
                                               "seven", "eight", "nine", "ten",  "eleven", "twelve"};

std::string_view english_count(std::string_view digits) {
  const auto value = parse_ascii(digits);
  return value && *value < std::size(kEnglishCounts) ? kEnglishCounts[*value] : std::string_view{};
}

bool has_ascii_digit(std::string_view text) { return text.find_first_of("0123456789") != std::string_view::npos; }

bool hour_letter(char c) { return c == 'j' || c == 'h'; }
bool stay_letter(char c) { return c == 'D' || c == 'H' || c == 'd'; }
bool versus_letter(char c) { return c == 'v' || c == 'V'; }
// "in" in any case; a character past ASCII is let through, since caseless
// matching may take one for "i".
bool in_letter(char c) { return c == 'i' || c == 'I' || static_cast<unsigned char>(c) >= 0x80; }

// "B" before a digit: one past ASCII may start a digit of another script.
bool buy_count(std::string_view text) {
  for (size_t pos = text.find('B'); pos != std::string_view::npos; pos = text.find('B', pos + 1)) {
    if (pos + 1 < text.size() && (util::is_ascii_digit(text[pos + 1]) ||
                                  static_cast<unsigned char>(text[pos + 1]) >= 0x80))
      return true;
  }
  return false;
}

}  // namespace

// Hours ("j", "jam", "h") and minutes ("m", "mnt", "menit") of one
// duration; a lone "45m" stays the metre.
const util::Regex& kHoursMinutes() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w.,])(\d{1,3}+)[ \t]*+(?:jam|j|h)[ \t]*+(\d{1,2}+)[ \t]*+(?:menit|mnt|m)\b(?![.,]\d))");
  return re;
}

// Days ("D", "H") and then nights ("N", "M") of a package; in small
// letters only "d" and "n" ("3h2m" is a duration).
const util::Regex& kStay() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2}+)(?:([DH])(\d{1,2}+)[NM]|(d)(\d{1,2}+)n)\b)");
  return re;
}

// Two team sizes glued to a "v": "5v5", "1V1".
const util::Regex& kTeamSizes() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2}+)[vV](\d{1,2}+)\b)");
  return re;
}

// "Buy n get m" and "n in one".
const util::Regex& kOfferPhrase() {
  static const util::Forever<util::Regex> re(
      R"(\b(?:B(\d{1,2}+)G(\d{1,2}+)|(\d{1,2}+)[ \t]*+-?[ \t]*+(?i:in)[ \t]*+-?[ \t]*+1)\b(?![.,]\d))");
  return re;
}

// A match played as the best of a number of games ("Bo3", "BO5").
const util::Regex& kBestOf() {
  static const util::Forever<util::Regex> re(R"(\b[Bb][Oo](\d{1,2}+)\b(?![.,]\d))");
  return re;
}

void read_best_of(std::string& text) {
  // "Bo" or "BO" right before a digit (one of another script starts with a
  // byte above ASCII).
  bool found = false;
  for (size_t at = text.find_first_of("oO"); at != std::string::npos && !found; at = text.find_first_of("oO", at + 1)) {
    const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    found = at > 0 && (text[at - 1] == 'B' || text[at - 1] == 'b') && (util::is_ascii_digit(next) || next >= 0x80);
  }
  if (!found) return;
  core::detail::replace_in(text, kBestOf(), [](const util::Match& m, std::string& r) {
    const std::string_view count = english_count(m.group(1));
    if (count.empty()) return false;
    format_to(r, " best of {} ", {count});
    return true;
  });
}

// "pt" in small letters after a number is the point of a type size ("12
// pt"), before the abbreviations read it as a firm ("PT").
const util::Regex& kTypePoints() {
  static const util::Forever<util::Regex> re(R"((?<=\d)[ \t]*+pt\b(?![-'.]))");
  return re;
}

// "h" after a unit and a slash is the hour of a rate ("BTU/h", "km/h"),
// written as the word the slash reader and the units know; a full stop
// after it may end the sentence ("9.000 BTU/h.").
const util::Regex& kPerHour() {
  static const util::Forever<util::Regex> re(R"((?<=[A-Za-z])([ \t]*+/[ \t]*+)h\b(?![-']|\.\w))");
  return re;
}

void stage_counted_forms(std::string& text) {
  if (!has_ascii_digit(text)) return;
  // Each pattern is sought only where what it needs stands (what starts
  // each is no plain character, so a search tries every position).
  if (text.find("pt") != std::string::npos) {
    core::detail::replace_in(text, kTypePoints(), [](const util::Match&, std::string& r) {
      r += " poin";
      return true;
    });
  }
  if (text.find('/') != std::string::npos) {
    core::detail::replace_in(text, kPerHour(), [](const util::Match& m, std::string& r) {
      core::detail::format_to(r, "{}jam", {m.group(1)});
      return true;
    });
  }
  if (digit_before(text, hour_letter, true)) {
    core::detail::replace_in(text, kHoursMinutes(), [](const util::Match& m, std::string& r) {
      format_to(r, " {} jam {} menit", {m.group(1), m.group(2)});
      return true;
    });
  }
  if (digit_before(text, stay_letter)) {
    core::detail::replace_in(text, kStay(), [](const util::Match& m, std::string& r) {
      const bool capitals = m.matched(2);
      format_to(r, " {} hari {} malam ", {m.group(1), m.group(capitals ? 3 : 5)});
      return true;
    });
  }
  if (digit_before(text, versus_letter)) {
    core::detail::replace_in(text, kTeamSizes(), [](const util::Match& m, std::string& r) {
      format_to(r, " {} lawan {} ", {m.group(1), m.group(2)});
      return true;
    });
  }
  if (buy_count(text) || digit_before(text, in_letter, true)) {
    core::detail::replace_in(text, kOfferPhrase(), [](const util::Match& m, std::string& r) {
      if (m.matched(1)) {
        const std::string_view buy = english_count(m.group(1));
        const std::string_view get = english_count(m.group(2));
        if (buy.empty() || get.empty()) return false;
        format_to(r, " buy {} get {} ", {buy, get});
        return true;
      }
      const std::string_view count = english_count(m.group(3));
      if (count.empty()) return false;
      format_to(r, " {} in one ", {count});
      return true;
    });
  }
  read_best_of(text);
}

namespace {

// A number that ends in a zero, with "-an" glued by a dash.
const util::Regex& kRoundedCount() {
  static const util::Forever<util::Regex> re(R"((?<![\w.,-])(\d{1,3}+(?:\.\d{3})++|\d{1,4}+)-an\b)");
  return re;
}

}  // namespace

void stage_rounded_counts(std::string& text) {
  if (text.find("-an") == std::string::npos) return;
  core::detail::replace_in(text, kRoundedCount(), [](const util::Match& m, std::string& r) {
    const std::string_view number = m.group(1);
    if (number.back() != '0') return false;
    format_to(r, " {}an ", {num2id::n2w(number)});
    return true;
  });
}

}  // namespace lang::id::normalizer
