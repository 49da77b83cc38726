#include "lang/id/normalizer.hpp"

#include <algorithm>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "core/clean_up.hpp"
#include "core/compat_forms.hpp"
#include "core/latin_letters.hpp"
#include "core/numeric.hpp"
#include "core/passes.hpp"
#include "core/rewrite.hpp"
#include "core/roman.hpp"
#include "core/sentences.hpp"
#include "core/spans.hpp"
#include "core/units.hpp"
#include "lang/id/at_least.hpp"
#include "lang/id/changes.hpp"
#include "lang/id/codes.hpp"
#include "lang/id/coordinates.hpp"
#include "lang/id/cubic_units.hpp"
#include "lang/id/everyday_abbrevs.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/per_units.hpp"
#include "lang/id/ratios.hpp"
#include "lang/id/readers.hpp"
#include "lang/id/refusals.hpp"
#include "lang/id/resources.hpp"
#include "lang/id/like_ranges.hpp"
#include "lang/id/spec_numbers.hpp"
#include "lang/id/stages.hpp"
#include "lang/id/web_domains.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;
using core::detail::replace_in;

std::string stage_weekdays(std::string_view text) {
  return RE_WEEKDAY().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.group(1);
    out += ' ';
    out += resources::weekday_name(util::unicode::to_lower(m.group(2)));
  });
}

void stage_dates(std::string& text) {
  replace_in(text, RE_DATE(), [](const util::Match& m, std::string& out) {
    const auto month = month_of_date(m.group(1), m.group(2));
    if (!month) return false;
    format_to(out, " {} {} {} ",
              {num2id::n2w(m.group(1)), resources::ID_MONTH_NAMES[*month - 1], num2id::n2w(m.group(3))});
    return true;
  });
}

void stage_times(std::string& text) {
  replace_in(text, RE_TIME(), [](const util::Match& m, std::string& out) {
    const auto hour = parse_ascii(m.group(2));
    const auto minutes = parse_ascii(m.group(3));
    if (!hour || !minutes || *hour >= 24 || *minutes >= 60) return false;
    write_clock(out, m.matched(1) ? m.group(1) : "pukul", m.group(2), m.group(3), *minutes);
    return true;
  });
}

// Plates and codes are written in capitals: a word in lower or title case
// before the digits is no identifier ("Kode pos 40115").
bool plate_letters(std::string_view letters) {
  return letters.size() == 1 || std::all_of(letters.begin(), letters.end(), util::is_ascii_upper<char>);
}

std::string stage_ordinals(std::string_view text) {
  return RE_ORDINAL().replace_all(text, [](const util::Match& m, std::string& out) {
    out += " ke";
    if (m.matched(1)) out += num2id::n2w(m.group(1));
    out += ' ';
  });
}

// The rupiah pattern's amount followed by a magnitude word or its short
// form; "M" and "T" only in capitals ("m" is the metre). The possessive
// items give back nothing that what follows them could take.
const util::Regex& rupiah_magnitude_rule() {
  static const util::Forever<util::Regex> re(
      R"((?i)\bRp\.?\s*+(\d[\d.]*+(?:,\d++)?+)\s*+(ribu|juta|miliar|triliun|rb|jt|(?-i:M|T))(an|[ \t]*+-[ \t]*+an)?+\b)");
  return re;
}

// Full stops that end the amount close the sentence: they follow the
// currency word, so the sentence keeps its end.
// Cents of only zeros ("Rp1.000.000,00", the form of invoices and
// contracts) are not said.
void write_rupiah(std::string& out, std::string_view amount, std::string_view magnitude) {
  const std::size_t last = amount.find_last_not_of('.');
  std::string_view said = amount.substr(0, last + 1);
  const std::size_t comma = said.find(',');
  if (comma != std::string_view::npos && said.find_first_not_of('0', comma + 1) == std::string_view::npos)
    said = said.substr(0, comma);
  format_to(out, " {} {}rupiah{} ", {read_number(said), magnitude, amount.substr(last + 1)});
}

// The magnitude word of group `g`, followed by a space; empty when the
// group did not take part.
std::string magnitude_of(const util::Match& m, std::size_t g) {
  if (!m.matched(g)) return {};
  const std::string lower = util::unicode::to_lower(m.group(g));
  const std::string_view written = m.group(g) == "M" || m.group(g) == "T" ? m.group(g) : lower;
  std::string magnitude(magnitude_word(written));
  magnitude += ' ';
  return magnitude;
}

// An amount with a magnitude word is said with it before the currency:
// "Rp 2,5 juta" is "dua koma lima juta rupiah". A range of two amounts is
// one sum of money, said with one currency word at its end: "Rp 5-10 rb"
// is "lima sampai sepuluh ribu rupiah"; in an equation each amount is its
// own.
std::string stage_rupiah(std::string_view input) {
  std::string text(input);
  if (util::has_dash(text) && text.find('=') == std::string::npos) {
    replace_in(text, kRupiahRange(), [](const util::Match& m, std::string& out) {
      format_to(out, " {} {}{}", {read_number(m.group(1)), magnitude_of(m, 2), resources::ID_NUMERIC_WORDS.to});
      write_rupiah(out, m.group(3), magnitude_of(m, 4));
      return true;
    });
  }
  // "Rp9rb-an" is a rough sum, "sembilan ribuan": the suffix goes on the
  // magnitude and the currency is not said.
  const std::string with_magnitude =
      rupiah_magnitude_rule().replace_all(text, [](const util::Match& m, std::string& out) {
        if (m.matched(3)) {
          std::string magnitude = magnitude_of(m, 2);
          magnitude.pop_back();
          format_to(out, " {} {}an ", {read_number(m.group(1)), magnitude});
          return;
        }
        write_rupiah(out, m.group(1), magnitude_of(m, 2));
      });
  return RE_RUPIAH().replace_all(with_magnitude, [](const util::Match& m, std::string& out) {
    write_rupiah(out, m.group(1), "");
  });
}

std::string stage_numbers(std::string_view text) {
  return RE_NUMBER().replace_all(text, [](const util::Match& m, std::string& out) {
    format_to(out, " {} ", {read_number(m.group())});
  });
}

// The ASCII characters that ID_SYMBOLS reads: any other ASCII byte is
// copied without a look into the table.
const std::bitset<128>& ascii_symbols() {
  static const util::Forever<std::bitset<128>> set = [] {
    std::bitset<128> s;
    for (const auto& [c, word] : resources::ID_SYMBOLS())
      if (c < 128) s.set(c);
    return s;
  }();
  return set;
}

std::string stage_symbols(std::string_view text) {
  const resources::CharMap& symbols = resources::ID_SYMBOLS();
  const std::bitset<128>& ascii = ascii_symbols();
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    while (pos < text.size() && static_cast<unsigned char>(text[pos]) < 0x80 && !ascii[static_cast<unsigned char>(text[pos])]) ++pos;
    if (pos != start) {
      out.append(text, start, pos - start);
      continue;
    }
    const auto it = symbols.find(util::unicode::decode_next(text, pos));
    if (it != symbols.end()) {
      out += it->second;
    } else {
      out.append(text, start, pos - start);
    }
  }
  return out;
}

}  // namespace

// A rupiah amount and perhaps its magnitude, a dash, perhaps "Rp" again,
// and a second amount with perhaps its magnitude.
const util::Regex& kRupiahRange() {
  static const util::Forever<util::Regex> re(
      R"((?i)\bRp\.?\s*+(\d[\d.]*+(?:,\d++)?+)(?:\s*+(ribu|juta|miliar|triliun|rb|jt|(?-i:M|T))\b)?+)"
      R"(\s*+[-–—]\s*+(?:Rp\.?\s*+)?(\d[\d.]*+(?:,\d++)?+)(?:\s*+(ribu|juta|miliar|triliun|rb|jt|(?-i:M|T))\b)?+)");
  return re;
}

const util::Regex& RE_ABBREV() {
  static const util::Forever<util::Regex> re = [] {
    std::vector<std::string_view> keys = resources::ID_ABBREV().keys();
    // Leftmost-first alternation: the longest key that fits must come first.
    std::stable_sort(keys.begin(), keys.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    std::string pattern = R"((?i)\b(?:)";
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (i > 0) pattern += '|';
      pattern += util::Regex::escape(keys[i]);
    }
    pattern += R"()\b\.?)";
    return util::Regex(pattern);
  }();
  return re;
}

const util::Regex& RE_WEEKDAY() {
  static const util::Forever<util::Regex> re(R"((?i)\b(hari)\s+(sen|sel|rab|kam|jum|sab|min)\b\.?)");
  return re;
}

const util::Regex& RE_DATE() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2})[/-](\d{1,2})[/-](\d{4})\b)");
  return re;
}

const util::Regex& RE_TIME() {
  static const util::Forever<util::Regex> re(R"((?i)\b(?:(pukul|jam)\s+)?(\d{1,2}):(\d{2})\b)");
  return re;
}

const util::Regex& RE_ORDINAL() {
  static const util::Forever<util::Regex> re(R"((?i)\bke-\s*(\d+)?)");
  return re;
}

const util::Regex& RE_RUPIAH() {
  static const util::Forever<util::Regex> re(R"((?i)\bRp\.?\s*(\d[\d.]*(?:,\d+)?))");
  return re;
}

const util::Regex& RE_NUMBER() {
  static const util::Forever<util::Regex> re(R"(\d+(?:\.\d{3})*+(?:,\d+)?)");
  return re;
}

const util::Regex& RE_APOSTROPHE() {
  static const util::Forever<util::Regex> re(R"((?i)([a-z])['’]([a-z]))");
  return re;
}

const util::Regex& RE_DROP() {
  static const util::Forever<util::Regex> re(R"([^A-Za-z0-9\s,.!?-])");
  return re;
}

std::string stage_fold(std::string_view text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return std::string(text);
  const resources::CharMap& symbols = resources::ID_SYMBOLS();
  // Compatibility forms ("Ｈｅｌｌｏ", "ﬁ") first, then accents.
  const std::string decomposed = util::unicode::nfd(core::compat::fold_forms(text));
  std::string kept;
  kept.reserve(decomposed.size());
  char32_t previous = 0;
  for (std::size_t pos = 0; pos < decomposed.size();) {
    const std::size_t start = pos;
    const char32_t c = util::unicode::decode_next(decomposed, pos);
    // The slash that negates a symbol ("≠" is "=" and U+0338) is no accent:
    // without it "≠" would be read as its opposite, "=".
    const bool negation = c == U'\u0338' && symbols.contains(previous);
    if (c < U'\u0300' || c > U'\u036F' || negation) kept.append(decomposed, start, pos - start);
    previous = c;
  }
  // Then the letters no mark makes ("ß", "đ", "ø", "ł").
  return core::latin::fold(util::unicode::nfc(kept), resources::ID_LATIN_FOLDS);
}

namespace {

// Short forms of chats and notes whose letters, written in capitals, are a
// common acronym instead: "PD" (a party's branch, "percaya diri"), "SPT"
// and "DPT" (tax and voter lists), "HR", "HRS". In capitals they are left
// to be spelled like one; "yg" and "YG" alike are still "yang".
constexpr std::string_view kAcronymsInCapitals[] = {"pd", "spt", "dpt", "hr", "hrs"};

bool is_acronym_in_capitals(std::string_view key) {
  if (key.size() < 2 || !std::all_of(key.begin(), key.end(), util::is_ascii_upper<char>))
    return false;
  const std::string lower = util::unicode::to_lower(key);
  return std::find(std::begin(kAcronymsInCapitals), std::end(kAcronymsInCapitals), lower) !=
         std::end(kAcronymsInCapitals);
}

// Words of job offers and applications: beside one, "CV" is a résumé,
// spelled, and not the firm.
constexpr std::string_view kJobWords[] = {"kirim", "lamaran", "lowongan", "melamar", "loker"};

constexpr core::WordSet kJobWordSet{.words = kJobWords, .edge = core::WordEdge::kWordStart};

// Whether a capitalised word follows `pos`, blanks skipped: the firm's
// name after "CV" ("CV Maju Jaya").
bool firm_name_follows(std::string_view text, std::size_t pos) {
  pos = util::skip_blanks(text, pos);
  return pos + 1 < text.size() && util::is_ascii_upper(text[pos]) && util::is_ascii_lower(text[pos + 1]);
}

// Words of a clotting test: beside one, "PT" before a number is the
// prothrombin time, said by its letters, and no firm.
constexpr std::string_view kClottingWords[] = {"inr", "aptt", "detik", "koagulasi", "protrombin", "prothrombin"};

constexpr core::WordSet kClottingWordSet{.words = kClottingWords, .edge = core::WordEdge::kWholeWord};

bool is_clotting_time(std::string_view key, std::string_view text, std::size_t end, core::SentenceContext& context) {
  if (key != "PT") return false;
  end = util::skip_blanks(text, end);
  return end < text.size() && util::is_ascii_digit(text[end]) && context.holds(end, kClottingWordSet);
}

}  // namespace

std::string stage_abbreviations(std::string_view text) {
  if (!may_hold_abbreviation(text)) return std::string(text);
  const core::abbrev::AbbrevTable& table = resources::ID_ABBREV();
  std::string out;
  std::size_t copied = 0;
  bool replaced = false;
  core::SentenceContext context(text);
  RE_ABBREV().for_each(text, [&](const util::Match& m) {
    std::string_view key = m.group();
    if (key.ends_with('.')) key.remove_suffix(1);
    if (is_acronym_in_capitals(key) || is_clotting_time(key, text, m.end(), context) ||
        is_english_no(key, text, m.end()))
      return;
    auto reading = table.get(util::unicode::to_lower(key));
    if (!reading) reading = table.get(key);
    if (!reading || !(reading->replaces() || reading->kind == core::abbrev::Reading::Kind::Spell)) return;
    const bool resume = key == "CV" && !firm_name_follows(text, m.end()) && context.text_holds(kJobWordSet);

    // A dash that joins two readings ("org-org") is a word joint, not a
    // minus sign: once both sides are padded with spaces the formula reader
    // would take it for a subtraction, so it becomes a space here.
    const std::string_view gap = text.substr(copied, m.start() - copied);
    std::size_t gap_pos = 0;
    if (replaced && !gap.empty() && util::is_dash(util::unicode::decode_next(gap, gap_pos)) && gap_pos == gap.size()) {
      out += ' ';
    } else {
      out += gap;
    }
    format_to(out, " {} ", {reading->replaces() && !resume ? std::string(reading->text) : spell_latin(key)});
    copied = m.end();
    replaced = true;
  });
  if (!replaced) return std::string(text);
  out.append(text, copied);
  return out;
}

std::string strip_non_word_hyphens(std::string_view text) {
  // Walked in place with the character before kept at hand: a decoded copy
  // of a long text would stand at four bytes a character beside it.
  std::string out;
  out.reserve(text.size());
  char32_t before = U'\0';  // no letter before the start
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = util::unicode::decode_next(text, pos);
    bool stays = true;
    if (util::is_dash(c)) {
      size_t next = pos;
      stays = util::unicode::is_alphabetic(before) && next < text.size() &&
              util::unicode::is_alphabetic(util::unicode::decode_next(text, next));
    }
    util::unicode::append_utf8(out, stays ? c : U' ');
    before = c;
  }
  return out;
}

namespace {

using core::passes::rebuilt;
using core::passes::Step;
using core::passes::when;

void spans(std::string& text) { text = core::spans::expand(text, ID_SPAN_WORDS); }

void identifiers(std::string& text) {
  text = core::spans::expand_identifiers(text, ID_SPAN_WORDS, &num2id::n2w_single, resources::PLATE_KEYWORDS_ID,
                                         &plate_letters);
}

void roman_ranks(std::string& text) {
  text = core::roman::expand_ranks(text, resources::ROMAN_CONTEXT_ID, &num2id::n2w);
}

void roman_months(std::string& text) { text = core::roman::months_in_codes(text); }

void roman_numerals(std::string& text) { text = core::roman::expand(text, resources::ROMAN_CONTEXT_ID, &num2id::n2w); }

void roman_after_names(std::string& text) { text = core::roman::expand_after_names(text, &num2id::n2w); }

void units(std::string& text) { text = core::units::expand(text, UNITS); }

void inch_marks(std::string& text) {
  if (text.find('"') == std::string::npos && text.find("\u2033") == std::string::npos) return;
  text = core::units::read_inch_marks(text, UNITS.inch, SCREEN_WORDS);
}

// The first prime or quotation mark after a digit that the unit and inch
// readers leave unread, for the audit.
std::optional<char32_t> unhandled_prime(std::string_view text) {
  return core::units::unhandled_prime(text, UNITS, UNITS.inch, SCREEN_WORDS);
}

// In run order; the order is what the comments defend.
// clang-format off
constexpr Step kBeforeFormulas[] = {
    {"fold",                   rebuilt<stage_fold>},
    // Before the ranges and signs take the dash of "95° BT – 141° BT" for
    // a minus and its letters for a code.
    {"coordinates",            stage_coordinates},
    // Before the dates, codes and slashes read "45/KEP/XII/2024" part by part.
    {"roman months",           roman_months},
    // After the months, before the dates and slashes read "3/2026" of
    // "127/UND/III/2026" as a month and "III/a" as a choice.
    {"slash codes",            stage_slash_codes},
    // Before the spans and codes take "f/1.8" and "R1/900" for paths and
    // codes, and the units "1.3 G" for grams.
    {"apertures",              stage_apertures},
    {"tariff classes",         stage_tariff_classes},
    {"engine sizes",           stage_engine_sizes},
    {"dashed month dates",     stage_dashed_month_dates},
    // Before the spans and codes take "C.301–C.305" for one code, and the
    // ordinals "ke-13–14" apart.
    {"like ranges",            stage_like_ranges},
    // Before the codes, ranges and numbers take "–5" for a dash and "▲ 3%"
    // apart, and the ratings "4,5★".
    {"number signs",           stage_number_signs},
    {"spans",                  spans},
    {"web domains",            stage_web_domains},
    // Before the ranges, phones and amounts take a code's groups apart.
    {"processor models",       stage_processor_models},
    {"codes",                  rebuilt<read_codes>},
    // Before "->" is taken for "more than".
    {"changes",                stage_changes},
    {"at least",               rebuilt<read_at_least>},
    {"restated numbers",       stage_restated_numbers},
    // Before the letters, units and signs take "P x L x T" and "16 A" apart.
    {"ratings",                stage_ratings},
    // Before the units and identifiers take "45m" and "3D2N" apart.
    {"counted forms",          stage_counted_forms},
    // Before the clock times take "3:16", and the abbreviations "Yoh.".
    {"scripture",              stage_scripture},
    // Before the room counts and the abbreviations, which read a label only
    // where no slash is glued to it ("LT 200/LB 180").
    {"field breaks",           stage_field_breaks},
    // Before "KM" is read as the kilometre.
    {"room counts",            stage_room_counts},
    {"lab values",             stage_lab_values},
    // Before the abbreviations read "Min." as "minimal", and while the
    // clock times beside a day are still digits.
    {"weekday abbrevs",        stage_weekday_abbrevs},
    // Early, while titles, degrees and short months stand as written.
    {"everyday abbrevs",       rebuilt<read_everyday_abbrevs>},
    // Before "dr" is read "dari".
    {"everyday abbreviations", stage_everyday_abbreviations},
    // After the era of "800-an M" is read beside its digits.
    {"rounded counts",         stage_rounded_counts},
    {"micro units",            stage_micro_units},
    {"each sign",              stage_each_sign},
    // Before the abbreviations, which would hide the capitals of "RT 001/RW 004".
    // Before the clock times and the scores take "41:23,456" apart.
    {"race times",             stage_race_times},
    // Before the divisions and ratios take the colon after "Soal 3".
    {"item labels",            stage_item_labels},
    // Before the slashes and the clock times take "6:30/km" apart.
    {"paces and ratios",       stage_paces_and_ratios},
    // Before the formulas read "=" and leave the blank result unsaid.
    {"unknown results",        stage_unknown_results},
    // Before the rates of the slashes take "/m³" for "per meter" and a power.
    {"cubic units",            stage_cubic_units},
    // Before the rates and choices, which would say "per" between two counts.
    {"quantity lists",         stage_quantity_lists},
    {"slashes",                stage_slashes},
    {"ranges to words",        stage_ranges_to_words},
    // Before the abbreviations: "tgl" and "s.d." are its cue words.
    {"undated dates",          stage_undated_dates},
    {"abbreviations",          rebuilt<stage_abbreviations>},
    {"weekdays",               rebuilt<stage_weekdays>},
    {"dates",                  stage_dates},
    {"dotted dates",           stage_dotted_dates},
    {"weekday dates",          stage_weekday_dates},
    {"name ranges",            stage_name_ranges},
    {"reduplication",          stage_reduplication},
    // Before the clock times take "USD 10.30" for a time.
    {"currency codes",         stage_currency_codes},
    // Before the clock times take "durasi 0:37" for a time of day.
    {"durations",              stage_durations},
    {"clock spans",            stage_clock_spans},
    {"times",                  stage_times},
    // After dates and clock times, which keep their readings.
    {"announced numbers",      stage_announced_numbers},
    {"postal codes",           stage_postal_codes},
    {"phone numbers",          rebuilt<stage_phone_numbers>},
    {"dashed groups",          stage_dashed_groups},
    // After the dates and phones, before the numbers read a group as an
    // amount or a dot as "titik".
    {"digit groups",           stage_digit_groups},
    {"seat layouts",           stage_seat_layouts},
    {"scores",                 stage_scores},
    {"label colons",           stage_label_colons},
    {"versus",                 stage_versus},
    {"identifiers",            identifiers},
    {"roman ranks",            roman_ranks},
    {"roman numerals",         roman_numerals},
    {"roman after names",      roman_after_names},
    {"ordinals",               rebuilt<stage_ordinals>},
    {"fractions",              stage_fractions},
    // "jt" and "rb" before the rupiah magnitudes.
    {"number forms",           stage_number_forms},
    {"rupiah",                 rebuilt<stage_rupiah>},
    {"currency signs",         stage_currency_signs},
    {"units",                  units},
    {"units after per",        stage_units_after_per},
    {"inch marks",             inch_marks},
    // After the units, which leave the numbers.
    {"separated ranges",       stage_separated_ranges},
    // After every range, before the formulas take a spaced dash for a minus.
    {"dash pauses",            stage_dash_pauses},
};
// clang-format on

void formula_numbers(std::string& text) {
  core::numeric::expand_in_place(text, resources::ID_NUMERIC_WORDS, &num2id::digit_word, &num2id::n2w);
}

// clang-format off
constexpr Step kAfterFormulas[] = {
    {"times sign",       stage_times_sign},
    {"versions",         stage_versions},
    {"numbers",          rebuilt<stage_numbers>},
    {"markup runs",      core::clean_up::markup_runs},
    {"symbols",          rebuilt<stage_symbols>},
    {"pauses",           core::clean_up::pauses},
    {"ellipses",         core::clean_up::ellipses},
};
// clang-format on

bool may_hold_apostrophe(std::string_view text) {
  return text.find('\'') != std::string_view::npos || text.find("\u2019") != std::string_view::npos;
}

void apostrophes(std::string& text) { text = RE_APOSTROPHE().replace_all(text, "$1$2"); }

// Without a dash the walk would only copy a well-formed text.
bool may_hold_non_word_hyphen(std::string_view text) { return util::has_dash(text) || !util::unicode::valid_utf8(text); }

// clang-format off
constexpr Step kDropUnreadable[] = {
    {"apostrophes",      when<may_hold_apostrophe, apostrophes>},
    {"hyphens",          when<may_hold_non_word_hyphen, rebuilt<strip_non_word_hyphens>>},
    {"unreadable",       core::clean_up::unreadable<RE_DROP>},
    {"spaces",           core::clean_up::spaces},
    {"punctuation runs", core::clean_up::punctuation_runs},
    {"blanks before marks", core::clean_up::blanks_before_marks},
    {"trim",             core::clean_up::trim},
};
// clang-format on

// Punctuation and invisible characters whose removal loses nothing spoken:
// quotes and primes (one left after a digit is reported on its own),
// brackets, guillemets, the zero-width space and the byte-order mark. The
// hyphen-minus is never removed as unreadable; the en and em dashes,
// which the normalizer keeps nowhere, are reported when they are not read.
constexpr std::u32string_view kSilentMarks =
    U"'\"\u201C\u201D\u2018\u2019\u2032\u2033()[]{}\u00AB\u00BB\u200B\uFEFF";

}  // namespace

constexpr core::passes::Normalizer kPasses = {
    .before_formula_numbers = kBeforeFormulas,
    .formula_numbers = formula_numbers,
    .after_formula_numbers = kAfterFormulas,
    .drop_unreadable = kDropUnreadable,
    .unreadable = RE_DROP,
    .audit =
        {
            .silent_marks = kSilentMarks,
            .is_digit = util::unicode::is_decimal_digit,
            .unhandled_prime = unhandled_prime,
            // A letter that accent folding turns into one that is read is
            // read.
            .fold = stage_fold,
        },
};

std::string normalize(std::string_view input) { return core::passes::normalize(kPasses, input); }

}  // namespace lang::id::normalizer
