#include "lang/vi/symbols/pauses.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "lang/vi/abbreviations/capital_words.hpp"
#include "lang/vi/abbreviations/everyday.hpp"
#include "lang/vi/abbreviations/shorthand.hpp"
#include "lang/vi/abbreviations/surroundings.hpp"
#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/text/text.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::symbols {
namespace {

namespace uni = util::unicode;

// How many words before the left word are looked at for a number.
constexpr int kQuantityWords = 2;

// The clothing sizes of two letters or more: "size XL / XXL" is one list
// of sizes, which the size reader reads later.
constexpr std::string_view kSizes[] = {"xs", "xl", "xxl", "xxxl"};

// Whether `word` is a unit, a currency or a size, which a slash joins
// without a pause.
bool is_unit(std::string_view word) {
  const std::string lower = uni::to_lower(word);
  for (const std::string_view size : kSizes) {
    if (lower == size) return true;
  }
  return resources::MEASUREMENT_KEY_VI().contains(lower) || resources::CURRENCY_KEY().contains(lower);
}

// Whether [start, end) is a word of two or more letters that no word
// character touches and that is no unit or size.
bool is_word(std::string_view text, std::size_t start, std::size_t end) {
  if (start == end) return false;
  if (start > 0) {
    std::size_t before = start;
    if (uni::is_word_char(uni::decode_prev(text, before))) return false;
  }
  if (end < text.size()) {
    std::size_t next = end;
    if (uni::is_word_char(uni::decode_next(text, next))) return false;
  }
  std::size_t letters = 0;
  for (std::size_t pos = start; pos < end && letters < 2; ++letters) uni::decode_next(text, pos);
  return letters >= 2 && !is_unit(text.substr(start, end - start));
}

// Whether one of the kQuantityWords white-space-separated words before
// `pos` holds an ASCII digit. A word that ends in a pause closes what came
// before: "22–35, nam/nữ" is no quantity of the list.
bool number_before(std::string_view text, std::size_t pos) {
  for (int word = 0; word < kQuantityWords; ++word) {
    pos = uni::skip_horizontal_space_back(text, pos);
    if (pos == 0) return false;
    bool last = true;
    while (pos > 0) {
      std::size_t before = pos;
      const char32_t c = uni::decode_prev(text, before);
      if (uni::is_white_space(c)) break;
      if (last && (c == U',' || c == U';' || c == U':')) return false;
      last = false;
      if (util::is_ascii_digit(c)) return true;
      pos = before;
    }
  }
  return false;
}

// Words of a rate written without spaces ("đồng/lượng", "lần/phút",
// "vé/người"): money, time and the counters a price or a dose is given
// for. A glued slash beside one keeps "trên".
constexpr std::string_view kRateWords[] = {
    "đồng", "đô",  "giây", "phút", "giờ",  "tiếng", "ngày", "đêm", "tuần", "tháng", "quý",  "năm",  "lượng",
    "chỉ",  "cây", "người", "lần", "lượt", "suất",  "khách", "cái", "chiếc", "hộp",  "gói", "chai", "lon",
    "ly",   "cốc", "bát",  "tô",   "phần", "vé",    "phòng", "căn", "viên", "liều", "chuyến", "km", "ký",
};

bool is_rate_word(std::string_view word) {
  const std::string lower = uni::to_lower(word);
  return std::find(std::begin(kRateWords), std::end(kRateWords), lower) != std::end(kRateWords);
}

// Whether `word` holds two capitals or more: a code ("TCP/IP", "NĐ/CP"),
// not a word.
bool is_code(std::string_view word) {
  int capitals = 0;
  for (std::size_t pos = 0; pos < word.size();) {
    if (uni::is_uppercase(uni::decode_next(word, pos)) && ++capitals >= 2) return true;
  }
  return false;
}

// Whether `word` is an acronym that the table reads as Vietnamese words
// ("ĐH", "CCCD"): beside a slash it is one of two alternatives ("ĐH/SĐH"),
// where a code that is spelled ("TCP/IP") or read by its cue ("HĐ/CP")
// keeps its slash.
// The everyday reader leaves an acronym after a slash to the readers of
// document codes; in a pair of alternatives it is said here.
// A row read only beside a label, a number or a name ("Mã KH", "TK III",
// "KS 4*", "ĐT Việt Nam") is no alternative beside a slash.
bool beside_words_only(const core::cue_abbrevs::CueRow& row) {
  namespace around = abbrev_surroundings;
  return row.fits == &around::after_record_label || row.fits == &around::century_after ||
         row.fits == &around::star_rating_after || row.fits == &around::team_after ||
         row.fits == &around::age_group_after || row.fits == &around::country_after ||
         row.fits == &around::label_colon_after;
}

std::optional<std::string_view> everyday_words(std::string_view word) {
  for (const core::cue_abbrevs::CueRow& row : everyday_abbrev_rows())
    if (row.cues.empty() && !beside_words_only(row) && row.abbreviation == word) return row.expansion;
  return std::nullopt;
}

bool reads_as_words(std::string_view word) {
  if (everyday_words(word) || abbreviations::said_as_word(word)) return true;
  const auto reading = resources::COMBINED_EXCEPTIONS().get(std::string(word));
  return reading && reading->find("__start_en__") == std::string::npos &&
         reading->find_first_of("0123456789") == std::string::npos;
}

// What may stand right before a list of words joined by slashes, and right
// after it: white space, an opening or closing sign, a pause. A "." after
// it must end the sentence, not start a domain's ending (".net/...").
constexpr std::u32string_view kBeforeList = U"([\"'\u201c\u00ab,;:";
constexpr std::u32string_view kAfterList = U")]\"'\u201d\u00bb,;:!?";

bool list_may_start(std::string_view text, std::size_t start) {
  if (start == 0) return true;
  const char32_t c = uni::decode_prev(text, start);
  return uni::is_white_space(c) || kBeforeList.find(c) != std::u32string_view::npos;
}

bool list_may_end(std::string_view text, std::size_t end) {
  if (end >= text.size()) return true;
  const char32_t c = uni::decode_next(text, end);
  if (uni::is_white_space(c) || kAfterList.find(c) != std::u32string_view::npos) return true;
  if (c != U'.') return false;
  return end >= text.size() || !uni::is_word_char(uni::decode_next(text, end));
}

// Each chain of runs of `keep` characters glued to the slashes between
// them, the chain set apart from what surrounds it (white space, a bracket,
// a quote or a pause mark; a "." only at a sentence's end) and no number
// just before it, that `accept(start, end)` takes: the slashes read as the
// pauses of a list, each item written as `item(word)` gives it. Returns the
// text unchanged when no chain qualifies.
template <class Keep, class Accept, class Item>
std::string read_slash_chains(std::string_view text, Keep keep, Accept accept, Item item) {
  std::string out;
  std::size_t copied = 0;
  std::size_t from = 0;
  while (true) {
    const std::size_t slash = text.find('/', from);
    if (slash == std::string_view::npos || slash + 1 >= text.size()) break;
    from = slash + 1;
    const std::size_t start = run_start(text, slash, keep);
    if (start == slash || start < copied) continue;
    std::size_t end = run_end(text, slash + 1, keep);
    if (end == slash + 1) continue;
    while (end + 1 < text.size() && text[end] == '/') {
      const std::size_t next = run_end(text, end + 1, keep);
      if (next == end + 1) break;
      end = next;
    }
    from = end;
    if (!list_may_start(text, start) || !list_may_end(text, end) || number_before(text, start) ||
        !accept(start, end))
      continue;
    out.append(text, copied, start - copied);
    for (std::size_t at = start; at < end;) {
      const std::size_t word_end = std::min(text.find('/', at), end);
      if (at > start) out += ", ";
      out += item(text.substr(at, word_end - at));
      at = word_end + 1;
    }
    copied = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

// "nam/nữ", "sáng/chiều/tối": words glued to the slashes between them,
// each of two letters or more, none a unit, a currency, a size or a word of
// a rate; a code only where it is said as words or a word stands beside
// it. The slashes read as the pauses of a list.
std::string read_glued_word_slashes(std::string_view text) {
  const auto accept = [text](std::size_t start, std::size_t end) {
    // A code that is spelled ("PDF") is one of the alternatives when a word
    // stands beside it ("PDF/Word"); codes alone keep their slash.
    bool plain = false, spelled = false;
    for (std::size_t at = start; at < end;) {
      const std::size_t word_end = std::min(text.find('/', at), end);
      const std::string_view word = text.substr(at, word_end - at);
      if (!is_word(text, at, word_end) || is_rate_word(word)) return false;
      const bool code = is_code(word);
      plain = plain || !code;
      spelled = spelled || (code && !reads_as_words(word));
      at = word_end + 1;
    }
    return plain || !spelled;
  };
  return read_slash_chains(text, util::unicode::is_letter_or_mark, accept, [](std::string_view word) {
    const auto words = is_code(word) ? everyday_words(word) : std::nullopt;
    return words ? *words : word;
  });
}

// "P/E", "A/B", "I/O": two capitals, each standing alone, joined by a
// slash are one abbreviation said letter by letter; the slash is no "per".
// After a number they are a unit.
std::string read_letter_pairs(std::string_view text) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', slash + 1)) {
    if (slash == 0 || slash + 1 >= text.size() || !util::is_ascii_upper(text[slash - 1]) ||
        !util::is_ascii_upper(text[slash + 1]))
      continue;
    // After a number the pair is a unit ("11,2 G/L", giga per litre).
    if (!list_may_start(text, slash - 1) || !list_may_end(text, slash + 2) || number_before(text, slash - 1)) continue;
    out.append(text, copied, slash - copied);
    out += ' ';
    copied = slash + 1;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

// The periods a fee, a report or a plan is given for. Each is a word of a
// rate too ("đồng/tháng"), so a chain of them is a list only when three or
// more stand in it ("năm/nửa năm/quý/tháng", "ngày/tháng/năm sinh").
constexpr std::string_view kPeriodWords[] = {"ngày", "tuần", "tháng", "quý", "năm", "kỳ"};
constexpr std::string_view kHalfWords[] = {"nửa"};
constexpr std::size_t kPeriodListItems = 3;

// The items of a list are words that touch their slashes.
constexpr core::neighbours::Look kTouching{.gap = core::neighbours::Gap::kNone};

// Where "nửa" starts when it stands one blank before the word at `start`;
// `start` when it does not.
std::size_t half_before(std::string_view text, std::size_t start) {
  if (start < 2 || !is_horizontal_space(static_cast<unsigned char>(text[start - 1]))) return start;
  if (!core::neighbours::before_is(text, start - 1, kHalfWords, kTouching)) return start;
  return start - 1 - core::neighbours::word_before(text, start - 1, kTouching).size();
}

// The end of the period item ("quý", "nửa năm") that starts at `start`,
// or `start` when none does.
std::size_t period_item_end(std::string_view text, std::size_t start) {
  namespace nb = core::neighbours;
  const std::size_t end = start + nb::word_after(text, start, kTouching).size();
  if (end == start) return start;
  if (nb::after_is(text, start, kHalfWords, kTouching) && end + 1 < text.size() &&
      is_horizontal_space(static_cast<unsigned char>(text[end]))) {
    const std::size_t word_end = end + 1 + nb::word_after(text, end + 1, kTouching).size();
    return nb::after_is(text, end + 1, kPeriodWords, kTouching) ? word_end : start;
  }
  return nb::after_is(text, start, kPeriodWords, kTouching) ? end : start;
}

std::string read_period_lists(std::string_view text) {
  std::string out;
  std::size_t copied = 0;
  std::size_t from = 0;
  while (true) {
    const std::size_t slash = text.find('/', from);
    if (slash == std::string_view::npos) break;
    from = slash + 1;
    // The first item: a period word, "nửa" before it allowed.
    const std::size_t word_start = slash - core::neighbours::word_before(text, slash, kTouching).size();
    if (word_start < copied || !core::neighbours::before_is(text, slash, kPeriodWords, kTouching)) continue;
    const std::size_t start = half_before(text, word_start);
    std::size_t end = slash, items = 1;
    while (end < text.size() && text[end] == '/') {
      const std::size_t next = period_item_end(text, end + 1);
      if (next == end + 1) break;
      end = next;
      ++items;
    }
    from = std::max(from, end);
    if (items < kPeriodListItems || !list_may_start(text, start) || !list_may_end(text, end) ||
        number_before(text, start))
      continue;
    out.append(text, copied, start - copied);
    for (std::size_t at = start; at < end;) {
      const std::size_t item_end = std::min(text.find('/', at), end);
      if (at > start) out += ", ";
      out.append(text, at, item_end - at);
      at = item_end + 1;
    }
    copied = end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

// Whether a name has a capital after a small letter inside it ("iPhone",
// "PlayStation"): the camel-case reader would cut it in two.
bool is_camel_name(std::string_view word) {
  for (std::size_t i = 1; i < word.size(); ++i)
    if (util::is_ascii_lower(word[i - 1]) && util::is_ascii_upper(word[i])) return true;
  return false;
}

}  // namespace

std::string read_camel_name_slashes(std::string_view text) {
  const auto accept = [text](std::size_t start, std::size_t end) {
    bool camel = false;
    for (std::size_t at = start; at < end;) {
      const std::size_t word_end = std::min(text.find('/', at), end);
      if (!is_word(text, at, word_end)) return false;
      camel = camel || is_camel_name(text.substr(at, word_end - at));
      at = word_end + 1;
    }
    return camel;
  };
  return read_slash_chains(text, util::is_ascii_letter<char32_t>, accept, [](std::string_view word) { return word; });
}

std::string read_word_slashes(std::string_view text) {
  if (text.find('/') == std::string_view::npos) return std::string(text);
  const std::string spaced = rewrite_spaced_slashes(
      text, [&](std::size_t slash, std::size_t left_end, std::size_t right_start) -> std::optional<std::string_view> {
        if (left_end == slash || right_start == slash + 1) return std::nullopt;
        const std::size_t left_start = run_start(text, left_end, util::unicode::is_letter_or_mark);
        const std::size_t right_end = run_end(text, right_start, util::unicode::is_letter_or_mark);
        if (!is_word(text, left_start, left_end) || !is_word(text, right_start, right_end) ||
            number_before(text, left_start)) {
          return std::nullopt;
        }
        return ", ";
      });
  return read_glued_word_slashes(read_letter_pairs(read_period_lists(spaced)));
}

// The lead is one character and the spaces are possessive: each "./." is
// tried from one start only.
const util::Regex& kClosingMark() {
  static const util::Forever<util::Regex> re(R"((?<=[\w!?)\]»”"'])[ \t]*+\./\.(?=[ \t]*+(?:\r?\n|$)))");
  return re;
}

std::string read_closing_marks(std::string_view text) {
  if (text.find("./.") == std::string_view::npos) return std::string(text);
  return kClosingMark().replace_all(text, ".");
}

std::string expand_shorthand(std::string_view text) {
  return read_word_slashes(abbreviations::expand_abbreviations(read_closing_marks(text)));
}

}  // namespace lang::vi::symbols
