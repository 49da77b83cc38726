#include "core/coordinates.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/neighbours.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace core::coordinates {
namespace {

constexpr std::string_view kDegreeSign = "\u00B0";
// What typed text writes for the sign: the masculine ordinal and the ring
// above, each two bytes like the sign itself.
constexpr std::string_view kDegreeLookalikes[] = {"\u00BA", "\u02DA"};
constexpr size_t kSignSize = 2;

// The next degree sign or look-alike at or after `from`; npos for none.
size_t next_sign(std::string_view text, size_t from) {
  for (size_t pos = from; pos + 1 < text.size(); ++pos) {
    const char lead = text[pos];
    if (lead != '\xC2' && lead != '\xCB') continue;
    const std::string_view two = text.substr(pos, kSignSize);
    if (two == kDegreeSign || two == kDegreeLookalikes[0] || two == kDegreeLookalikes[1]) return pos;
  }
  return std::string_view::npos;
}
constexpr size_t npos = std::string_view::npos;
constexpr char kCompass = 'e';

// Two-mark forms first: "''" after seconds is one mark, not a minute mark
// and a stray one.
constexpr std::string_view kMinuteMarks[] = {"'", "\u2032", "\u2019"};
constexpr std::string_view kSecondMarks[] = {"''", "\u2032\u2032", "\u2019\u2019", "\"", "\u2033", "\u201D"};

constexpr std::string_view kDashes[] = {"-", "\u2013", "\u2014"};

// The spacing inside a coordinate: spaces, tabs and the no-break spaces web
// text carries, never a line break.
constexpr neighbours::Look kSpacing{.gap = neighbours::Gap::kLineSpace};

size_t skip_spacing(std::string_view text, size_t pos) { return neighbours::skip_gap(text, pos, kSpacing); }
size_t skip_spacing_back(std::string_view text, size_t pos) { return neighbours::skip_gap_back(text, pos, kSpacing); }


// The end of the number at `pos`: at most `max_whole` digits, then perhaps
// a decimal mark and digits; npos where none stands there.
size_t number_end(std::string_view text, size_t pos, size_t max_whole) {
  size_t end = pos;
  while (end < text.size() && util::is_ascii_digit(text[end])) ++end;
  if (end == pos || end - pos > max_whole) return npos;
  if (end + 1 < text.size() && (text[end] == '.' || text[end] == ',') && util::is_ascii_digit(text[end + 1])) {
    end += 2;
    while (end < text.size() && util::is_ascii_digit(text[end])) ++end;
  }
  return end;
}

// The end of the longest of `marks` written at `pos`; npos for none.
template <size_t N>
size_t mark_end(std::string_view text, size_t pos, const std::string_view (&marks)[N]) {
  for (const std::string_view mark : marks)
    if (text.substr(pos).starts_with(mark)) return pos + mark.size();
  return npos;
}

// The start of the degree value that ends at `end` (right before the
// sign), no earlier than `floor`; npos where no value of its own stands
// there (a part of a longer number, a code, a word).
size_t degree_start(std::string_view text, size_t end, size_t floor) {
  size_t start = end;
  while (start > floor && util::is_ascii_digit(text[start - 1])) --start;
  if (start == end) return npos;
  if (start >= floor + 2 && (text[start - 1] == '.' || text[start - 1] == ',') && util::is_ascii_digit(text[start - 2])) {
    const size_t fraction = start;
    start -= 1;
    while (start > floor && util::is_ascii_digit(text[start - 1])) --start;
    if (fraction - 1 - start > 3) return npos;
  } else if (end - start > 3) {
    return npos;
  }
  if (start == 0) return start;
  // A mark after a word ("LU,126.25 BT") ends it; after a digit, the value
  // is the tail of a longer number.
  const char before = text[start - 1];
  if ((before == '.' || before == ',') && start >= 2 && util::is_ascii_digit(text[start - 2])) return npos;
  if (before == '.' || before == ',') return start;
  size_t at = start;
  if (util::unicode::is_word_char(util::unicode::decode_prev(text, at))) return npos;
  return start;
}

struct Coordinate {
  size_t start = 0;
  size_t end = 0;
  std::string_view degrees;
  std::string_view minutes;
  std::string_view seconds;
  const HemisphereWord* hemisphere = nullptr;  // null where none is written
  // Where the coordinate ends without its hemisphere.
  size_t before_hemisphere = 0;
  // A single letter after a bare degree value, spaced from it: a
  // hemisphere only beside another coordinate with one.
  bool tentative = false;
  // With minutes or a hemisphere: a coordinate standing alone.
  bool whole() const { return !minutes.empty() || hemisphere != nullptr; }
};

// The hemisphere written at `pos` that ends its word; the longest fits,
// the first row of those as long.
const HemisphereWord* hemisphere_at(std::string_view text, size_t pos, const CoordinateWords& words) {
  const HemisphereWord* found = nullptr;
  for (const HemisphereWord& h : words.hemispheres) {
    if (!text.substr(pos).starts_with(h.written) || neighbours::word_char_at(text, pos + h.written.size())) continue;
    if (found == nullptr || h.written.size() > found->written.size()) found = &h;
  }
  return found;
}

// The coordinate whose degree sign stands at `sign`, its value starting no
// earlier than `floor`.
std::optional<Coordinate> coordinate_at(std::string_view text, size_t sign, size_t floor,
                                        const CoordinateWords& words) {
  Coordinate c;
  // Typed text often puts a blank before the sign ("17.5 °N").
  const size_t value_end = std::max(skip_spacing_back(text, sign), floor);
  c.start = degree_start(text, value_end, floor);
  if (c.start == npos) return std::nullopt;
  c.degrees = text.substr(c.start, value_end - c.start);
  c.end = sign + kSignSize;
  size_t pos = skip_spacing(text, c.end);
  if (const size_t number = number_end(text, pos, 2); number != npos) {
    if (const size_t mark = mark_end(text, number, kMinuteMarks); mark != npos) {
      c.minutes = text.substr(pos, number - pos);
      c.end = mark;
      pos = skip_spacing(text, mark);
      if (const size_t second = number_end(text, pos, 2); second != npos) {
        if (const size_t second_mark = mark_end(text, second, kSecondMarks); second_mark != npos) {
          c.seconds = text.substr(pos, second - pos);
          c.end = second_mark;
        }
      }
    }
  }
  c.before_hemisphere = c.end;
  const size_t at = skip_spacing(text, c.end);
  if (const HemisphereWord* h = hemisphere_at(text, at, words)) {
    c.hemisphere = h;
    c.end = at + h->written.size();
    c.tentative = h->single_letter && c.minutes.empty() && at != c.before_hemisphere &&
                  c.degrees.find_first_of(".,") == std::string_view::npos;
  }
  // A number glued after the value ("45°5") is no coordinate's end.
  if (!c.whole() && c.end < text.size() && util::is_ascii_digit(text[c.end])) return std::nullopt;
  // A look-alike of the sign is one only before minutes or a hemisphere
  // ("17.5ºN"); alone it may be an ordinal ("1º").
  if (!c.whole() && text.substr(sign, kSignSize) != kDegreeSign) return std::nullopt;
  return c;
}

// Whether the coordinates ending at `from` and starting at `to` are a
// pair: a few words at most between them, no sentence or clause end.
bool pair_gap(std::string_view text, size_t from, size_t to) {
  constexpr size_t kLongestGap = 40;  // ", kinh độ ", " ลองจิจูด "
  if (to < from || to - from > kLongestGap) return false;
  return text.substr(from, to - from).find_first_of(".!?\n") == std::string_view::npos;
}

// Whether `written` stands in two notations, each with its reading.
bool ambiguous(std::string_view written, const CoordinateWords& words) {
  const HemisphereWord* first = nullptr;
  for (const HemisphereWord& h : words.hemispheres) {
    if (h.written != written) continue;
    if (first == nullptr) first = &h;
    else if (h.notation != first->notation) return true;
  }
  return false;
}

// The row of `h`'s letter in `notation`; `h` where it has none.
const HemisphereWord* in_notation(const HemisphereWord* h, char notation, const CoordinateWords& words) {
  for (const HemisphereWord& row : words.hemispheres)
    if (row.written == h->written && row.notation == notation) return &row;
  return h;
}

// Settles each hemisphere by the other coordinate of its pair: a spaced
// single letter after a bare value stays one only beside another
// hemisphere, and a letter of two notations takes its partner's.
void settle_pairs(std::string_view text, std::vector<Coordinate>& found, const CoordinateWords& words) {
  std::vector<const HemisphereWord*> written(found.size());
  for (size_t i = 0; i < found.size(); ++i) written[i] = found[i].hemisphere;
  const auto partner = [&](size_t i, size_t j) {
    const size_t first = std::min(i, j), second = std::max(i, j);
    return written[j] != nullptr && pair_gap(text, found[first].end, found[second].start);
  };
  for (size_t i = 0; i < found.size(); ++i) {
    Coordinate& c = found[i];
    if (c.hemisphere == nullptr) continue;
    const bool after = i + 1 < found.size() && partner(i, i + 1);
    const bool before = i > 0 && partner(i, i - 1);
    if (c.tentative && !after && !before) {
      c.hemisphere = nullptr;
      c.end = c.before_hemisphere;
      continue;
    }
    if (!ambiguous(c.hemisphere->written, words)) continue;
    bool settled = false;
    for (const size_t j : {after ? i + 1 : npos, before ? i - 1 : npos}) {
      if (j == npos || ambiguous(written[j]->written, words)) continue;
      c.hemisphere = in_notation(c.hemisphere, written[j]->notation, words);
      settled = true;
      break;
    }
    // A decimal point, not a comma, is how the compass notation writes its
    // values ("10.76°N").
    if (!settled && c.degrees.find('.') != std::string_view::npos)
      c.hemisphere = in_notation(c.hemisphere, kCompass, words);
  }
}

// Whether only a dash, blanks around it, stands in [from, to).
bool dash_between(std::string_view text, size_t from, size_t to) {
  if (from >= to) return false;
  const size_t pos = util::skip_blanks(text, from);
  for (const std::string_view dash : kDashes) {
    if (text.substr(pos).starts_with(dash)) return util::skip_blanks(text, pos + dash.size()) == to;
  }
  return false;
}

// Minutes are written with two digits ("102°09'"): the padding zero is
// not said.
std::string spoken_number(std::string_view digits, const CoordinateWords& words) {
  while (digits.size() > 1 && digits[0] == '0' && util::is_ascii_digit(digits[1])) digits.remove_prefix(1);
  std::string number(digits);
  for (char& c : number)
    if (c == '.') c = ',';
  return words.number(number);
}

void append_reading(const Coordinate& c, const CoordinateWords& words, std::string& out) {
  detail::format_to(out, "{} {}", {spoken_number(c.degrees, words), words.degree});
  if (!c.minutes.empty()) detail::format_to(out, " {} {}", {spoken_number(c.minutes, words), words.minute});
  // Whole minutes written with their seconds ("51'00\"") are said without them.
  if (!c.seconds.empty() && c.seconds.find_first_not_of("0.,") != std::string_view::npos)
    detail::format_to(out, " {} {}", {spoken_number(c.seconds, words), words.second});
  if (c.hemisphere != nullptr) detail::format_to(out, " {}", {c.hemisphere->reading});
}

// Whether `value` reads as degrees with no sign to say so: a decimal
// value, no more than a half-turn (a quarter for a latitude), its whole
// part without a padding zero ("07.15" is a clock time).
bool plain_degrees(std::string_view value, bool longitude) {
  const size_t mark = value.find_first_of(".,");
  if (mark == std::string_view::npos || (mark > 1 && value[0] == '0')) return false;
  int whole = 0;
  for (const char c : value.substr(0, mark)) whole = whole * 10 + (c - '0');
  return whole <= (longitude ? 180 : 90);
}

// The coordinates written without a degree sign: a decimal value and a
// hemisphere of two letters or more, as quake reports write them ("3,45 LS
// dan 128,6 BT"); a single letter after a bare number is anything.
void add_unsigned(std::string_view text, const CoordinateWords& words, std::vector<Coordinate>& found) {
  const size_t signed_count = found.size();
  for (const HemisphereWord& h : words.hemispheres) {
    if (h.written.size() < 2 || h.single_letter) continue;
    for (size_t pos = text.find(h.written); pos != npos; pos = text.find(h.written, pos + 1)) {
      const size_t end = pos + h.written.size();
      if (neighbours::word_char_before(text, pos) || neighbours::word_char_at(text, end)) continue;
      const size_t value_end = util::skip_blanks_back(text, pos);
      const size_t start = degree_start(text, value_end, 0);
      if (start == npos) continue;
      const std::string_view value = text.substr(start, value_end - start);
      if (!plain_degrees(value, h.longitude)) continue;
      Coordinate c;
      c.start = start;
      c.end = end;
      c.before_hemisphere = value_end;
      c.degrees = value;
      c.hemisphere = &h;
      found.push_back(c);
    }
  }
  if (found.size() == signed_count) return;
  std::ranges::sort(found, {}, &Coordinate::start);
}

}  // namespace

std::string read(std::string_view text, const CoordinateWords& words,
                 const std::function<std::string(std::string)>& finish) {
  std::vector<Coordinate> found;
  size_t floor = 0;
  for (size_t sign = next_sign(text, 0); sign != npos; sign = next_sign(text, sign + 1)) {
    if (sign < floor) continue;
    if (auto c = coordinate_at(text, sign, floor, words)) {
      floor = c->end;
      found.push_back(*c);
    }
  }
  add_unsigned(text, words, found);
  if (found.empty()) return std::string(text);
  settle_pairs(text, found, words);
  std::string out;
  size_t copied = 0;
  std::string reading;
  for (size_t i = 0; i < found.size(); ++i) {
    const Coordinate& c = found[i];
    const bool dashed = i + 1 < found.size() && dash_between(text, c.end, found[i + 1].start);
    // A latitude and a longitude joined by a dash are one place, said with
    // a pause between them, never a range.
    const bool place = dashed && c.hemisphere != nullptr && found[i + 1].hemisphere != nullptr &&
                       c.hemisphere->longitude != found[i + 1].hemisphere->longitude;
    const bool range = dashed && !place && (c.whole() || found[i + 1].whole());
    if (!range && !c.whole()) continue;
    reading.clear();
    append_reading(c, words, reading);
    size_t end = c.end;
    if (range) {
      detail::format_to(reading, " {} ", {words.to});
      append_reading(found[i + 1], words, reading);
      end = found[i + 1].end;
      ++i;
    }
    out.append(text, copied, c.start - copied);
    out += ' ';
    out += finish ? finish(std::move(reading)) : reading;
    out += ' ';
    copied = end;
    if (place) {
      out += ", ";
      copied = found[i + 1].start;
    }
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace core::coordinates
