// Reading a whole text: its words and marks in order, each read from the
// dictionary, and the language of the words both tables hold ("common"
// words) settled by their neighbours.
//
// A long text is read a batch of tokens at a time. A token waits for its
// batch as a 16-byte item: a common word keeps where it stands in the text
// (its reading is looked up again once its language is known), and every
// other token's part of the output is written out as soon as it is met.
// So a text whose common words wait long for their language (a run of
// them with no neighbour yet, or one that waits to learn whether the
// text holds a Vietnamese word) holds no token objects or readings of its
// own beside the result.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "g2p/mod.hpp"
#include "g2p/reading.hpp"
#include "g2p/syllables.hpp"
#include "g2p/tokens.hpp"
#include "g2p/tone_placement.hpp"
#include "util/cancel.hpp"
#include "util/error.hpp"
#include "util/unicode.hpp"

namespace g2p {
namespace {

// Separates the two readings of a word that only the common table holds.
constexpr char kUnitSeparator = '\x1f';

// The 67 lower-case letters whose presence makes an out-of-dictionary word Vietnamese.
constexpr std::u32string_view kVietnameseLetters =
    U"àáảãạăằắẳẵặâầấẩẫậèéẻẽẹêềếểễệìíỉĩịòóỏõọôồốổỗộơờớởỡợùúủũụưừứửữựỳýỷỹỵđ";
static_assert(kVietnameseLetters.size() == 67);

bool has_vietnamese_letter(std::string_view lowered) {
  for (std::size_t pos = 0; pos < lowered.size();) {
    if (static_cast<unsigned char>(lowered[pos]) < 0x80) {
      ++pos;
      continue;
    }
    if (kVietnameseLetters.find(util::unicode::decode_next(lowered, pos)) != std::u32string_view::npos) return true;
  }
  return false;
}

bool plain_capitals(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// U+2018 and U+2019 (E2 80 98, E2 80 99) become "'". 0xE2 never continues
// a sequence, so a byte match is a character match.
std::string fold_quotes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    util::cancellation_point(i);
    if (text.compare(i, 3, "\xE2\x80\x98") == 0 || text.compare(i, 3, "\xE2\x80\x99") == 0) {
      out += '\'';
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool needs_folding(std::string_view text) {
  return text.find("\xE2\x80\x98") != std::string_view::npos || text.find("\xE2\x80\x99") != std::string_view::npos;
}

// A common word's phon: U+001F, the Vietnamese reading, U+001F, the
// English reading, U+001F.
std::string common_reading(std::string_view vi, std::string_view en) {
  std::string out;
  const std::string en_clean = cleaned(en);
  const std::string_view vi_trimmed = trim_white_space(vi);
  out.reserve(vi_trimmed.size() + en_clean.size() + 3);
  out += kUnitSeparator;
  out += vi_trimmed;
  out += kUnitSeparator;
  out += en_clean;
  out += kUnitSeparator;
  return out;
}

bool is_common_form(std::string_view phon) {
  return !phon.empty() && phon.front() == kUnitSeparator && phon.back() == kUnitSeparator;
}

// What a mark contributes to the output, if anything.
std::string_view mapped_mark(std::string_view mark) {
  if (mark == "." || mark == "\u2024" || mark == "\u2025" || mark == "\u2026") return ".";
  if (mark == "," || mark == ":" || mark == ";") return ",";
  if (mark == "!") return "!";
  if (mark == "?") return "?";
  return {};
}

bool is_boundary(std::string_view text) {
  return text.size() == 1 && std::string_view(".!?;:()[]{}").find(text[0]) != std::string_view::npos;
}

bool one_character(std::string_view text) {
  std::size_t pos = 0;
  util::unicode::decode_next(text, pos);
  return !text.empty() && pos == text.size();
}

// Removes the blank before each . , ! ? ; : and collapses runs of "." and
// of ",". Equal to applying " ." → "." … " :" → ":" one after another and
// then repeating ".." → "." and ",," → ",": no removal makes a new blank
// precede a mark, and collapsing one kind of run never joins the other.
void tidy_punctuation(std::string& out) {
  std::size_t w = 0;
  for (std::size_t r = 0; r < out.size(); ++r) {
    util::cancellation_point(r);
    const char c = out[r];
    if (c == ' ' && r + 1 < out.size() && std::string_view(".,!?;:").find(out[r + 1]) != std::string_view::npos) {
      continue;
    }
    if ((c == '.' || c == ',') && w > 0 && out[w - 1] == c) continue;
    out[w++] = c;
  }
  out.resize(w);
}

enum class Lang : std::uint8_t { none, vi, en, common, punct };

std::string_view lang_name(Lang lang) { return lang == Lang::vi ? "vi" : "en"; }

Lang lang_of(std::string_view name) { return name == "vi" ? Lang::vi : Lang::en; }

constexpr std::uint8_t kBoundary = 1;      // one of . ! ? ; : ( ) [ ] { }
constexpr std::uint8_t kOneCharacter = 2;  // a common word of one character
constexpr std::uint8_t kNoPart = 4;        // a mark that adds nothing
constexpr std::uint8_t kTwin = 8;          // a common word found with its tone mark moved
constexpr std::uint8_t kCommonWord = 16;   // stands in the text, read once its language is settled
constexpr std::uint8_t kIYTwin = 32;       // a common word found with its open i or y spelled the other way
constexpr std::uint8_t kGuessed = 64;      // in neither table, but its letters may spell a Vietnamese syllable
constexpr std::uint8_t kViFunction = 128;  // a common word that is a Vietnamese function word

// Vietnamese function words spelled as English words are: conjunctions
// ("hay" is "or", "do" is "because of, by"), prepositions, pronouns, a
// classifier, a demonstrative and the number words the normalizer writes
// for 2 and 3. Between two English names they are still Vietnamese
// («Google Maps hay Grab», «ứng dụng do Google phát triển»): such a word
// keeps its place in the run of common words around it, whose language it
// helps to settle as before, but is read as Vietnamese. Words of content
// ("file", "an", "ban", "in") and those English writes inside Vietnamese
// text ("to", "me", "the") take their neighbours' language.
constexpr std::string_view kViFunctionWords[] = {
    "hay", "do", "cho", "theo", "qua", "trong", "ra", "nay", "con", "ai", "ta", "em", "hai", "ba",
};

bool is_vi_function_word(std::string_view key) {
  return std::find(std::begin(kViFunctionWords), std::end(kViFunctionWords), key) != std::end(kViFunctionWords);
}

// One token waiting to be read. `at` and the size are where a common word
// stands in the text, or where any other token's part stands among the
// parts written so far.
struct Item {
  std::uint64_t at;
  std::uint32_t size_low;
  std::uint8_t size_high;
  Lang lang;
  std::uint8_t flags;

  std::size_t size() const { return (std::size_t{size_high} << 32) | size_low; }
};
static_assert(sizeof(Item) == 16);

Item make_item(std::size_t at, std::size_t size, Lang lang, std::uint8_t flags) {
  if (size >> 40 != 0) util::internal_error("g2p: a token of a terabyte");
  return {at, static_cast<std::uint32_t>(size), static_cast<std::uint8_t>(size >> 32), lang, flags};
}

// What a walk from a token finds: a language (none, vi or en) in the low
// two bits and its distance above them, which stops growing at 2^30 - 1
// (only whether it is 1, or less than another, matters).
constexpr std::uint32_t kNotFound = 0;
std::uint32_t side(Lang lang, std::uint32_t distance) { return distance << 2 | static_cast<std::uint32_t>(lang); }
Lang side_lang(std::uint32_t s) { return static_cast<Lang>(s & 3); }
std::uint32_t side_distance(std::uint32_t s) { return s >> 2; }
std::uint32_t one_further(std::uint32_t s) {
  if (side_lang(s) == Lang::none || side_distance(s) == (1u << 30) - 1) return s;
  return s + 4;
}

// Gives every run of common words among items[0, count) the language of its
// nearest neighbours (vi or en); a run with no neighbour takes `fallback`.
void settle_languages(std::deque<Item>& items, std::size_t count, Lang fallback) {
  std::size_t first = 0;
  while (first < count && items[first].lang != Lang::common) ++first;
  if (first == count) return;
  // The right-hand walk of a run passes later runs that are still
  // unresolved, so its answer from each position is computed once, from
  // the end: right[k - first] is what a walk starting at item k finds.
  std::vector<std::uint32_t> right(count + 1 - first, kNotFound);
  for (std::size_t k = count; k-- > first;) {
    util::cancellation_point(k);
    const Item& t = items[k];
    std::uint32_t& here = right[k - first];
    if ((t.flags & kBoundary) != 0) {
      here = kNotFound;
    } else if (t.lang == Lang::punct) {
      here = right[k + 1 - first];
    } else if (t.lang == Lang::vi || t.lang == Lang::en) {
      here = side(t.lang, 1);
    } else {
      here = one_further(right[k + 1 - first]);
    }
  }

  for (std::size_t begin = first; begin < count;) {
    util::cancellation_point(begin);
    if (items[begin].lang != Lang::common) {
      ++begin;
      continue;
    }
    std::size_t end = begin;
    while (end < count && items[end].lang == Lang::common) ++end;

    // Everything left of the run is resolved by now, so the walk ends at the
    // first token that is neither a boundary nor a mark.
    Lang left = Lang::none;
    std::size_t left_distance = 0;
    std::size_t counted = 0;
    for (std::size_t k = begin; k-- > 0;) {
      const Item& t = items[k];
      if ((t.flags & kBoundary) != 0) break;
      if (t.lang == Lang::punct) continue;
      ++counted;
      if (t.lang == Lang::vi || t.lang == Lang::en) {
        left = t.lang;
        left_distance = counted;
        break;
      }
    }
    const Lang right_lang = side_lang(right[end - first]);
    const std::size_t right_distance = side_distance(right[end - first]);

    Lang chosen;
    if (left != Lang::none && right_lang != Lang::none) {
      if (left_distance != right_distance) {
        chosen = left_distance < right_distance ? left : right_lang;
      } else if (std::all_of(items.begin() + static_cast<std::ptrdiff_t>(begin),
                             items.begin() + static_cast<std::ptrdiff_t>(end),
                             [](const Item& t) { return (t.flags & kOneCharacter) != 0; })) {
        chosen = right_lang;
      } else {
        chosen = left == Lang::en || right_lang == Lang::en ? Lang::en : right_lang;
      }
    } else if (left != Lang::none) {
      chosen = left;
    } else if (right_lang != Lang::none) {
      chosen = right_lang;
    } else {
      chosen = fallback;
    }
    for (std::size_t k = begin; k < end; ++k) items[k].lang = (items[k].flags & kViFunction) != 0 ? Lang::vi : chosen;
    begin = end;
  }
}

// The half of a reading in the common form that belongs to the language,
// or the reading itself.
std::string_view part_of(std::string_view phon, bool english) {
  if (!is_common_form(phon)) return phon;
  const std::string_view inside = phon.size() >= 2 ? phon.substr(1, phon.size() - 2) : std::string_view{};
  const std::size_t split = inside.find(kUnitSeparator);
  if (english) return split == std::string_view::npos ? std::string_view{} : inside.substr(split + 1);
  return inside.substr(0, split);
}

// The English article, outside spans only.
bool is_article(std::string_view word, bool in_en_tag) {
  return !in_en_tag && word.size() <= 4 && util::unicode::to_lower(word) == "a";
}

constexpr std::string_view kArticle = "\u0250";

}  // namespace

// ---- phonemize -------------------------------------------------------------

std::string G2PEngine::phonemize(std::string_view text) const { return read(text, Road::mixed); }

std::string G2PEngine::read(std::string_view input, Road road) const {
  std::string folded;
  std::string_view text = input;
  if (needs_folding(input)) {
    folded = fold_quotes(input);
    text = folded;
  }

  // The tokens not read yet, and the parts of those that are not common
  // words; parts_base counts the parts already let go.
  std::deque<Item> parsed;
  std::string parts;
  std::size_t parts_base = 0;
  const auto add_part_of = [&](Lang lang, std::string_view part, std::uint8_t flags) {
    part = trim_white_space(part);
    parsed.push_back(make_item(parts_base + parts.size(), part.size(), lang, flags));
    parts += part;
  };
  const auto boundary_flag = [](std::string_view piece) { return is_boundary(piece) ? kBoundary : std::uint8_t{0}; };
  // A token whose language is known: its part is written now.
  const auto add_read = [&](Lang lang, std::string_view word, const std::optional<std::string>& phon, bool in_en_tag) {
    const bool english = lang == Lang::en;
    if (!phon) {
      add_part_of(lang, unknown_reading(word, lang_name(lang)), boundary_flag(word));
    } else if (english && is_article(word, in_en_tag)) {
      add_part_of(lang, kArticle, boundary_flag(word));
    } else {
      add_part_of(lang, part_of(*phon, english), boundary_flag(word));
    }
  };
  const auto add_mark = [&](std::string_view mark) {
    const std::string_view part = mapped_mark(mark);
    add_part_of(Lang::punct, part, static_cast<std::uint8_t>(boundary_flag(mark) | (part.empty() ? kNoPart : 0)));
  };
  const auto add_span = [&](std::string_view span) {
    const std::string rest = tokens::strip_en_tags(span);
    if (trim_white_space(rest).empty()) return;
    tokens::Scanner inner(rest, false);
    for (tokens::Raw raw; inner.next(raw);) {
      const std::string_view piece = std::string_view(rest).substr(raw.start, raw.end - raw.start);
      if (raw.kind == tokens::Kind::mark) {
        add_mark(piece);
        continue;
      }
      const std::string key = util::unicode::to_lower(piece);
      std::optional<std::string> phon = cached_lookup_merged(key);
      if (phon) {
        clean_reading(*phon);
      } else if (auto pair = cached_lookup_common(key); pair && !pair->second.empty()) {
        phon = std::move(pair->second);
        clean_reading(*phon);
      }
      add_read(Lang::en, piece, phon, true);
    }
  };
  // Whether either table holds `key`; the word's token is added if so.
  // `twin`: 0, or the flag that says which other spelling `key` is.
  const auto add_known = [&](std::string_view word, std::string_view key, std::uint8_t twin) {
    if (std::optional<std::string> value = cached_lookup_merged(key)) {
      const bool english = value->find("<en>") != std::string::npos;
      clean_reading(*value);
      add_read(english ? Lang::en : Lang::vi, word, value, false);
      return true;
    }
    if (cached_lookup_common(key)) {
      const auto flags = static_cast<std::uint8_t>(kCommonWord | boundary_flag(word) |
                                                   (one_character(word) ? kOneCharacter : 0) | twin |
                                                   (is_vi_function_word(key) ? kViFunction : 0));
      parsed.push_back(make_item(static_cast<std::size_t>(word.data() - text.data()), word.size(), Lang::common,
                                 flags));
      return true;
    }
    return false;
  };
  const auto add_word = [&](std::string_view word) {
    const std::string key = util::unicode::to_lower(word);
    if (road == Road::english) {
      if (std::optional<Token> token = english_token(word, key)) {
        return add_read(lang_of(token->lang), token->text, token->phon, token->in_en_tag);
      }
    } else {
      if (add_known(word, key, 0)) return;
      // Only on a miss: the tone mark of oa, oe, uy in its other place,
      // then the other spelling of an open i or y.
      if (const std::optional<std::string> twin = other_tone_placement(key); twin && add_known(word, *twin, kTwin)) {
        return;
      }
      // Not for a run of plain capitals: «CI» and «TY» are acronyms.
      if (const std::optional<std::string> twin = syllables::other_i_y_spelling(key);
          twin && !plain_capitals(word) && add_known(word, *twin, kIYTwin)) {
        return;
      }
    }
    const bool vietnamese = has_vietnamese_letter(key);
    if (road == Road::mixed) {
      if (const std::optional<std::string> reading = syllable_reading(word, key, vietnamese)) {
        if (vietnamese) return add_read(Lang::vi, word, reading, false);
        // Plain letters may spell a Vietnamese syllable without its marks
        // («Ma», «Nam») or an English word: like a word held in both
        // languages, the neighbours decide.
        parsed.push_back(make_item(static_cast<std::size_t>(word.data() - text.data()), word.size(), Lang::common,
                                   static_cast<std::uint8_t>(kCommonWord | kGuessed | boundary_flag(word))));
        return;
      }
    }
    add_read(vietnamese ? Lang::vi : Lang::en, word, std::nullopt, false);
  };

  // One part per token, joined with blanks.
  std::string out;
  out.reserve(text.size() * 2);
  bool first = true;
  const auto add_part = [&](std::string_view reading) {
    if (!first) out += ' ';
    first = false;
    out += trim_white_space(reading);
  };
  const auto read_token = [&](const Item& item) {
    util::cancellation_point();
    if ((item.flags & kNoPart) != 0) return;
    if ((item.flags & kCommonWord) == 0) {
      if (item.at < parts_base) util::internal_error("g2p: a part let go before it was read");
      return add_part(std::string_view(parts).substr(item.at - parts_base, item.size()));
    }
    if (item.lang != Lang::vi && item.lang != Lang::en) {
      util::internal_error("g2p: a common word read before its language was settled");
    }
    const std::string_view word = text.substr(item.at, item.size());
    std::string key = util::unicode::to_lower(word);
    if ((item.flags & kGuessed) != 0) {
      if (item.lang == Lang::en) return add_part(unknown_reading(word, "en"));
      const std::optional<std::string> reading = syllable_reading(word, key, false);
      if (!reading) util::internal_error("g2p: a syllable read by analogy lost its reading");
      return add_part(*reading);
    }
    if ((item.flags & kTwin) != 0) key = other_tone_placement(key).value_or(std::string());
    if ((item.flags & kIYTwin) != 0) key = syllables::other_i_y_spelling(key).value_or(std::string());
    const auto pair = cached_lookup_common(key);
    if (!pair) util::internal_error("g2p: a common word left the dictionary");
    const bool english = item.lang == Lang::en;
    const std::string phon = common_reading(pair->first, pair->second);
    add_part(english && is_article(word, false) ? kArticle : part_of(phon, english));
  };
  // Lets go of the parts of the tokens read: they stand before the part of
  // the first token left that has one.
  const auto drop_read_parts = [&] {
    std::size_t keep_from = parts_base + parts.size();
    for (const Item& item : parsed) {
      if ((item.flags & kCommonWord) == 0) {
        keep_from = item.at;
        break;
      }
    }
    parts.erase(0, keep_from - parts_base);
    parts_base = keep_from;
  };

  // A long text is read a batch of tokens at a time, so that its tokens do
  // not all stand in memory at once. A batch ends at a token that no walk
  // of settle_languages passes (a boundary, or a Vietnamese or English
  // word): the runs of common words before it have both their neighbours,
  // and one after it looks no further back than it, so it stays as the
  // first token of the next batch, read already. A batch with common words
  // is read only once the text is known to hold a Vietnamese word, which
  // settles the language of a run without neighbours.
  constexpr std::size_t kBatch = 4'096;
  std::size_t read = 0;             // parsed[0, read) are read
  std::size_t settled = 0;          // parsed[0, settled) end at such a token
  std::size_t first_common = SIZE_MAX;  // the first common word not read
  bool any_vi = false;
  std::size_t seen = 0;  // parsed[0, seen) are looked at
  const auto look = [&] {
    for (; seen < parsed.size(); ++seen) {
      const Item& t = parsed[seen];
      if (t.lang == Lang::vi) any_vi = true;
      if (t.lang == Lang::common && first_common == SIZE_MAX) first_common = seen;
      if ((t.flags & kBoundary) != 0 || t.lang == Lang::vi || t.lang == Lang::en) settled = seen + 1;
    }
  };
  const auto read_batch = [&](std::size_t end, Lang fallback) {
    settle_languages(parsed, end, fallback);
    for (std::size_t k = read; k < end; ++k) read_token(parsed[k]);
    const std::size_t keep = end - 1;  // the last token read stays as context
    parsed.erase(parsed.begin(), parsed.begin() + static_cast<std::ptrdiff_t>(keep));
    drop_read_parts();
    read = 1;
    seen -= keep;
    settled -= keep;
    first_common = first_common == SIZE_MAX || first_common < end ? SIZE_MAX : first_common - keep;
    if (first_common == SIZE_MAX) {
      for (std::size_t k = read; k < seen; ++k) {
        if (parsed[k].lang == Lang::common) {
          first_common = k;
          break;
        }
      }
    }
  };

  tokens::Scanner scanner(text, true);
  for (tokens::Raw raw; scanner.next(raw);) {
    util::cancellation_point();
    const std::string_view piece = text.substr(raw.start, raw.end - raw.start);
    switch (raw.kind) {
      case tokens::Kind::span:
        add_span(piece);
        break;
      case tokens::Kind::word:
        add_word(piece);
        break;
      case tokens::Kind::mark:
        add_mark(piece);
        break;
    }
    if (parsed.size() - read < kBatch) continue;
    look();
    if (first_common == SIZE_MAX) {
      // No common word waits: every token is read, and only the last
      // boundary or word stays, the one a later run's left walk stops at
      // (the marks after it are passed over).
      for (std::size_t k = read; k < parsed.size(); ++k) read_token(parsed[k]);
      const std::size_t keep = settled > 0 ? settled - 1 : parsed.size();
      parsed.erase(parsed.begin() + static_cast<std::ptrdiff_t>(std::min(keep + 1, parsed.size())), parsed.end());
      parsed.erase(parsed.begin(), parsed.begin() + static_cast<std::ptrdiff_t>(std::min(keep, parsed.size())));
      drop_read_parts();
      read = seen = settled = parsed.size();
    } else if (settled > read && (any_vi || first_common >= settled)) {
      read_batch(settled, Lang::vi);
    }
  }
  look();
  if (parsed.size() > read) {
    settle_languages(parsed, parsed.size(), any_vi ? Lang::vi : Lang::en);
    for (std::size_t k = read; k < parsed.size(); ++k) read_token(parsed[k]);
  }
  tidy_punctuation(out);
  return out;
}

}  // namespace g2p
