#include "lang/vi/pipeline.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "core/roman.hpp"
#include "lang/en/top_words.hpp"
#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/address.hpp"
#include "lang/vi/abbreviations/court_codes.hpp"
#include "lang/vi/abbreviations/everyday.hpp"
#include "lang/vi/abbreviations/listings.hpp"
#include "lang/vi/abbreviations/messages.hpp"
#include "lang/vi/abbreviations/mixed_case.hpp"
#include "lang/vi/abbreviations/shorthand.hpp"
#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/abbreviations/weekdays.hpp"
#include "lang/vi/codes/bank_forms.hpp"
#include "lang/vi/codes/codes.hpp"
#include "lang/vi/codes/disease_codes.hpp"
#include "lang/vi/codes/masked_digits.hpp"
#include "lang/vi/codes/phones.hpp"
#include "lang/vi/codes/plates.hpp"
#include "lang/vi/codes/size_labels.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/dates_times/day_ranges.hpp"
#include "lang/vi/english/english.hpp"
#include "lang/vi/math/chemistry.hpp"
#include "lang/vi/math/math.hpp"
#include "lang/vi/math/divisions.hpp"
#include "lang/vi/math/ratio_lists.hpp"
#include "lang/vi/math/signs.hpp"
#include "lang/vi/math/superscripts.hpp"
#include "lang/vi/money/debit_signs.hpp"
#include "lang/vi/money/gold_purity.hpp"
#include "lang/vi/money/slang.hpp"
#include "lang/vi/numbers/at_least.hpp"
#include "lang/vi/numbers/fractions.hpp"
#include "lang/vi/numbers/multipliers.hpp"
#include "lang/vi/numbers/named_numbers.hpp"
#include "lang/vi/numbers/numerical.hpp"
#include "lang/vi/numbers/percentages.hpp"
#include "lang/vi/numbers/products.hpp"
#include "lang/vi/numbers/stages.hpp"
#include "lang/vi/sport/match_teams.hpp"
#include "lang/vi/sport/results.hpp"
#include "lang/vi/sport/scores.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "lang/vi/symbols/item_marks.hpp"
#include "lang/vi/symbols/pauses.hpp"
#include "lang/vi/technical/device_specs.hpp"
#include "lang/vi/technical/email.hpp"
#include "lang/vi/technical/ratings.hpp"
#include "lang/vi/technical/slashes.hpp"
#include "lang/vi/technical/technical.hpp"
#include "lang/vi/text/camel_case.hpp"
#include "lang/vi/text/marks.hpp"
#include "lang/vi/text/standalone_letters.hpp"
#include "lang/vi/units/coordinates.hpp"
#include "lang/vi/units/letter_units.hpp"
#include "lang/vi/units/ranges_quantity.hpp"
#include "lang/vi/units/units.hpp"
#include "util/cancel.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

namespace u = util::unicode;

constexpr int kWordsToCount = 3;
constexpr int kKnownToCount = 2;

bool all_ascii_lower(std::string_view word) {
  for (char c : word) {
    if (!util::is_ascii_lower(c)) return false;
  }
  return true;
}

bool has_non_ascii_letter(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size()) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      ++pos;
      continue;
    }
    if (u::is_alphabetic(u::decode_next(text, pos))) return true;
  }
  return false;
}

// ---- Steps 0 and 1: the flags ------------------------------------------------

std::string step_has_vi(std::string text, PipelineState& state) {
  state.flags.has_vi = has_non_ascii_letter(text);
  return text;
}

// A unit right after a number or a slash ("12 ng/mL", "1.250 mIU"): a lab
// line of Latin test names is no English text, and its numbers stay
// Vietnamese.
bool unit_after_number(std::string_view text, size_t start, std::string_view word) {
  const size_t at = util::skip_blanks_back(text, start);
  if (at == 0) return false;
  const char before = text[at - 1];
  if (before != '/' && !util::is_ascii_digit(before)) return false;
  if (before == '/' && at != start) return false;
  return units::is_unit_word(word);
}

// Counts the whole ASCII words of two or more letters, up to three that hold
// a lower-case letter and up to two, all lower case, that are common English
// words, and stops as soon as both counts are reached. A unit after a
// number counts for neither.
bool english_context(std::string_view text, bool math_ctx, bool has_vi) {
  int words = 0;
  int known = 0;
  size_t pos = 0;
  while (words < kWordsToCount || known < kKnownToCount) {
    // The words of RE_WORDISH, found without its look-around.
    const auto [start, end] = u::find_ascii_word(text, pos, 2);
    if (start == std::string_view::npos) break;
    const std::string_view word = text.substr(start, end - start);
    pos = end;
    if (unit_after_number(text, start, word)) continue;
    if (words < kWordsToCount && std::ranges::any_of(word, util::is_ascii_lower<char>)) ++words;
    if (known < kKnownToCount && all_ascii_lower(word) && en::top_words::contains(word)) ++known;
  }
  return !math_ctx && !has_vi && (words >= kWordsToCount || known >= kKnownToCount);
}

// A bank's message without tone marks is Vietnamese, its unaccented words
// and English-style thousands notwithstanding.
std::string step_english_context(std::string text, PipelineState& state) {
  state.flags.english_ctx =
      english_context(text, state.math_ctx, state.flags.has_vi) && !abbreviations::is_bank_message(text);
  return text;
}

// ---- Steps 2 to 5: masks -----------------------------------------------------

// Step 3: each address read whole and hidden from the later steps.
std::string step_emails(std::string text, PipelineState& state) {
  if (text.find('@') == std::string_view::npos) return text;
  return technical::RE_EMAIL().replace_all(text, [&](const util::Match& m, std::string& out) {
    out += state.masks.mask(technical::normalize_emails(m.group(), state.flags.has_vi, state.flags.english_ctx));
  });
}

// Step 4, rule 1: a dashed run of letters with a lower-case one
// ("state-of-the-art") is a phrase; its words are read later.
bool is_dashed_phrase(std::string_view token) {
  bool dash = false;
  bool lower = false;
  for (char c : token) {
    if (c == '-') {
      dash = true;
    } else if (util::is_ascii_lower(c)) {
      lower = true;
    } else if (c < 'A' || c > 'Z') {
      return false;
    }
  }
  return dash && lower;
}

// The reading that COMBINED_EXCEPTIONS gives `key`, masked.
std::string mask_exception(std::string_view key, PipelineState& state) {
  const auto reading = resources::COMBINED_EXCEPTIONS().get(key);
  return state.masks.mask(reading ? std::string(*reading) : std::string(key));
}

// A token that holds an exception key without being one: only the keys are
// read and hidden; the rest of the token stays in the text for the later
// steps, so that its numbers and words are read too.
std::string protect_exception_keys(std::string_view token, PipelineState& state) {
  return abbreviations::RE_ACRONYMS_EXCEPTIONS().replace_all(token, [&](const util::Match& m, std::string& out) {
    out += ' ';
    out += mask_exception(m.group(), state);
    out += ' ';
  });
}

// Step 4: technical tokens, each a phrase, an exception or a reading.
std::string step_technical(std::string text, PipelineState& state) {
  // Before the tokens and letters take "D x R x C", "230V~50Hz" apart; an
  // English text keeps its own words for them. Codes first, while their
  // letters and digits are still one token («KT-88A21»).
  // Names that carry a number and dotted telephone numbers before the
  // codes, which would read a name's number digit by digit.
  // Before any reader looks for a key: "Sđt" and "ubnd" are written as
  // their keys.
  if (!state.flags.english_ctx) text = abbreviations::restore_key_capitals(text);
  text = units::read_video_modes(text);  // before the symbols read its "@"
  if (!state.flags.english_ctx) {
    // Before the codes, slashes and dates read "45/QĐ/XII/2024" part by
    // part: its Roman month in digits.
    text = core::roman::months_in_codes(text);
    // A quarter and its year while the codes would take "II-2024" for one.
    text = datestime::read_quarters(text);
    // A card's mask while its dashed groups are whole ("xxxx-xxxx-1234").
    text = codes::read_card_masks(text);
    // Before the slash, the dots and the colons of these are read as a
    // date, a division or a clock time.
    text = device_specs::read_memory_kinds(device_specs::read_apertures(device_specs::read_gpu_models(text)));
    text = bank_forms::read_statement_months(bank_forms::read_verification_codes(text));
    text = sport_results::read_race_times(sport_results::read_standings_points(text));
    // Before the primes of a pace take "8°34'B" apart.
    text = read_coordinates(text, state.masks);
    text = read_dotted_phones(read_named_numbers(text, &state.masks), &state.masks);
    text = datestime::read_prime_times(text);  // "5'33\"/km": no path after the mark
    text = read_ratio_lists(read_disease_codes(text, &state.masks), &state.masks);
    // A post on a road and a vehicle's tonnes before the codes, which would
    // spell "KM47" and "10T" as codes.
    text = units::read_letter_units(units::read_kilometre_posts(text));
    text = ratings::read_ratings(read_at_least(read_codes(text, &state.masks)));
    text = read_references(std::move(text));  // "Tr.12-15" is a page range, no dotted code
  }
  const std::vector<technical::TokenSpan> tokens = technical::find_technical_tokens(text);
  if (tokens.empty()) return text;
  std::string out;
  out.reserve(text.size());
  size_t copied = 0;
  for (const technical::TokenSpan& t : tokens) {
    out.append(text, copied, t.start - copied);
    copied = t.end;
    const std::string_view token = std::string_view(text).substr(t.start, t.end - t.start);
    if (is_dashed_phrase(token)) {
      for (char c : token) out += c == '-' ? ' ' : c;
    } else if (!state.flags.english_ctx && abbreviations::may_hold_exception(token) &&
               abbreviations::RE_ACRONYMS_EXCEPTIONS().is_match(token)) {
      out += resources::COMBINED_EXCEPTIONS().contains(token) ? mask_exception(token, state)
                                                               : protect_exception_keys(token, state);
    } else {
      out += state.masks.mask(technical::normalize_technical(token, state.flags.has_vi, state.flags.english_ctx));
    }
  }
  out.append(text, copied);
  return out;
}

// A stage that takes the working text alone.
template <std::string (*Stage)(std::string_view)>
std::string call(std::string text, PipelineState&) {
  return Stage(text);
}

// ---- Steps that call several stages ------------------------------------------

// Scores between two teams, then the other scores of a match sentence,
// masked: no later reader may take them for a range or a date.
std::string step_scores(std::string text, PipelineState& state) {
  return stage_match_scores(stage_scores_teams(mask_team_tags(text, state.masks)), state.masks);
}

// Document numbers, clock ranges and two days of one month joined by a
// dash are read or set apart first, or the date reader would take them for
// a month and a year, or a day and a month.
std::string step_dates_times(std::string text, PipelineState&) {
  text = technical::read_tyre_sizes(text);  // one code, not a date or a range
  text = technical::read_memory_options(text);  // "8/256GB": sizes, not a fraction
  text = read_shares(text);                  // "1/2 viên", "1/10.000": no dates
  text = read_court_case_codes(datestime::read_document_numbers(text));  // "…/2026/TLST-DS"
  // Chains of numbers that make no date ("12/2/9"), and values after a word
  // that names what they are values of ("type 16/18"), before a day and a
  // month are taken from them.
  text = technical::read_value_lists(text);
  text = datestime::read_durations(text);  // "Video dài 3:45" before the clock takes it for a time of day
  text = read_item_labels(text);            // "Bài 3 : 15 : 3" before the divisions take its colon
  text = read_word_ratios(text);            // "nước:gạo = 2:1" before the divisions take "= 2:1"
  text = read_divisions(text);              // "Tính 45 : 9 = ?" after the lengths, before the clock
  text = datestime::read_clock_ranges(text);
  text = stage_day_ranges(text);
  text = datestime::normalize_date(std::move(text));
  return datestime::normalize_time(std::move(text));
}

// Names joined by a slash are read as alternatives while they are still
// whole: the camel-case reader would leave a lone letter by the slash
// («iPhone/iPad»).
std::string step_camel_case(std::string text, PipelineState& state) {
  return stage_camel_case(state.flags.english_ctx ? text : symbols::read_camel_name_slashes(text));
}

// A multiplier «x2» before the products, whose letters would be read alone.
std::string step_products(std::string text, PipelineState& state) {
  return stage_arithmetic(state.flags.english_ctx ? std::move(text) : read_multipliers(text));
}

// Step 35: the numeric ranges are read by the stage of step 34, right after
// the bare powers of ten, in that order.
std::string read_in_step_34(std::string text, PipelineState&) { return text; }

// A phone number after "LH", a tour's "3N2Đ" and a masked account number
// after "TK" would be read as codes: the shorthand of listings and
// messages is read first.
std::string step_codes_and_plates(std::string text, PipelineState&) {
  text = abbreviations::expand_listing_shorthand(abbreviations::expand_message_shorthand(text));
  return codes::expand_codes_and_plates(text);
}

// The weekdays, then a range of sizes, whose dash a later step would take
// for a pause; the marks between the items of a listing line. The dash
// between two like ends and the signs of a number after the weekdays,
// whose ranges («T3–T7») are theirs, and before the codes and numbers take
// «Km12–Km18» and «–5°C» apart.
std::string step_labels(std::string text, PipelineState& state) {
  text = abbreviations::expand_weekdays(text);
  // An English text keeps its own words for a range and a change.
  if (!state.flags.english_ctx) text = symbols::read_number_signs(read_like_ranges(text));
  return symbols::read_item_marks(codes::read_size_ranges(text));
}

// Everyday abbreviations are read while their letters are still as written
// and before the units, dates and acronyms: after a date "DL" is the
// calendar, not a decilitre, and "SĐT" is no code to spell.
std::string step_abbreviations(std::string text, PipelineState&) {
  return symbols::expand_shorthand(read_everyday_abbrevs(text));
}

// A debit's sign is read before the money slang, which would set its amount
// apart from it.
std::string step_money(std::string text, PipelineState&) {
  return expand_money_slang(read_debit_signs(read_gold_purity(text)));
}

std::string step_units(std::string text, PipelineState& state) {
  // After the dates, phones and ranges have taken theirs, before the units
  // and numbers read a group as an amount.
  text = read_digit_groups(text, &state.masks);
  // While "PM2.5" is whole: the letter and symbol readers would part it at
  // its point and leave a full stop.
  text = read_token_decimals(text);
  text = technical::read_limits(technical::read_heat_times(text));  // while "km" and "°C" are still written
  text = technical::read_quantity_lists(text);  // after the limits, which are "hoặc"; while units are written
  text = units::read_chainages(text);
  text = units::expand_scientific_notation(text);
  text = units::expand_height_weight(text);
  text = codes::expand_size_labels(text, state.flags.english_ctx);
  text = units::read_units_after_words(units::expand_compound_units(text));
  text = units::expand_units_and_currency(text);
  // English text keeps its units for the English reader.
  return state.flags.english_ctx ? text : units::read_standalone_shared_units(text);
}

std::string step_others_and_numbers(std::string text, PipelineState& state) {
  text = symbols::normalize_others(std::move(text), state.flags.english_ctx);
  return numerical::normalize_number_vi(std::move(text));
}

constexpr Runs A = Runs::always;
constexpr Runs EnClear = Runs::english_clear;
constexpr Runs EnSet = Runs::english_set;

// clang-format off
constexpr std::array<Step, 53> kSteps{{
    {0,  "has_vi",                        A,       step_has_vi},
    {1,  "english_ctx",                   A,       step_english_context},
    {2,  "placeholders masked",           A,       step_entokens},
    {3,  "e-mail addresses masked",       A,       step_emails},
    {4,  "technical tokens",              A,       step_technical},
    {5,  "early exceptions masked",       A,       step_early_exceptions},
    {6,  "weekday abbreviations",         A,       step_labels},
    {7,  "digit between letters",         A,       call<num2en::expand_sandwich_digits>},
    {8,  "English numbers and units",     EnSet,   call<num2en::english_prenormalize>},
    {9,  "units squared and cubed",       A,       call<stage_sup_units>},
    {10, "signed superscript exponents",  A,       call<stage_superscript_signed>},
    {11, "superscript digit runs",        A,       call<stage_superscript_runs>},
    {12, "inline math",                   EnClear, call<expand_inline_math>},
    {13, "factorials",                    EnClear, call<stage_factorials>},
    {14, "minus before a function",       EnClear, call<stage_neg_functions>},
    {15, "minus between letters",         EnClear, call<stage_minus_single_vars>},
    {16, "camel case",                    A,       step_camel_case},
    {17, "codes and plates",              EnClear, step_codes_and_plates},
    {18, "digit before a formula",        EnClear, call<stage_chem_digit_prefix>},
    {19, "powers of ten",                 A,       call<units::expand_power_of_ten>},
    {20, "products",                      A,       step_products},
    {21, "dash between numbers",          A,       call<stage_context_dash>},
    {22, "minus before equals",           A,       call<stage_eq_minus>},
    {23, "negative after equals",         A,       call<stage_eq_neg>},
    {24, "abbreviations",                 A,       step_abbreviations},
    {25, "address abbreviations",         A,       call<stage_abbreviations>},
    {26, "money slang",                   A,       step_money},
    {27, "scientific notation",           A,       call<units::expand_scientific_notation>},
    {28, "percent ranges and negatives",  A,       call<stage_percentages>},
    {29, "scores after a keyword",        A,       call<stage_scores_keyword>},
    {30, "scores of a match",             A,       step_scores},
    {31, "dates and times",               A,       step_dates_times},
    {32, "dashed digit groups",           A,       call<stage_dash_groups>},
    {33, "phone numbers",                 A,       call<stage_phones>},
    {34, "bare powers of ten",            A,       call<stage_ranges_signs>},
    {35, "numeric ranges",                A,       read_in_step_34},
    {36, "negative after an operator",    A,       call<stage_neg_vars>},
    {37, "minus around exponents",        A,       call<stage_math_minus>},
    {38, "lone dashes and arrows",        A,       call<stage_dashes_arrows>},
    {39, "units and currencies",          A,       step_units},
    {40, "long digit runs",               A,       call<stage_units>},
    {41, "English-style numbers",         A,       call<units::fix_english_style_numbers>},
    {42, "decimals",                      A,       call<stage_decimals>},
    {43, "symbols, then numbers",         A,       step_others_and_numbers},
    {44, "doubled minus word",            A,       call<stage_double_am>},
    {45, "English spans masked",          A,       step_english_spans},
    {46, "stand-alone letters",           EnClear, call<spelling::expand_standalone_letters>},
    {47, "dot between digits",            A,       call<stage_dot_between_digits>},
    {48, "masks restored",                A,       step_unmask},
    {49, "English markers to tags",       A,       step_en_markers},
    {50, "dashes and underscores",        A,       step_dashes},
    {51, "punctuation and spaces",        A,       step_punctuation},
    {52, "trim and lower case",           A,       step_result},
}};
// clang-format on

bool runs_now(Runs runs, const PipelineState& state) {
  switch (runs) {
    case Runs::always:
      return true;
    case Runs::english_clear:
      return !state.flags.english_ctx;
    case Runs::english_set:
      return state.flags.english_ctx;
  }
  return true;
}

}  // namespace

const util::Regex& RE_WORDISH() {
  static const util::Forever<util::Regex> re(R"(\b[a-zA-Z]{2,}\b)");
  return re;
}

const util::Regex& RE_ENTOKEN() {
  static const util::Forever<util::Regex> re(R"((?i)ENTOKEN\d+)");
  return re;
}

const util::Regex* RE_EARLY_EXCEPTIONS() {
  static const util::Forever<std::optional<util::Regex>> re = []() -> std::optional<util::Regex> {
    std::string alternatives;
    for (const auto& [key, reading] : resources::COMBINED_EXCEPTIONS()) {
      bool selected = key.find('&') != std::string::npos;
      for (size_t i = 0; !selected && i + 1 < key.size(); ++i) {
        selected = util::is_ascii_lower(key[i]) && util::is_ascii_upper(key[i + 1]);
      }
      if (!selected) continue;
      if (!alternatives.empty()) alternatives += '|';
      alternatives += util::Regex::escape(key);
    }
    if (alternatives.empty()) return std::nullopt;
    return util::Regex(R"(\b(?:)" + alternatives + R"()\b)");
  }();
  return re->has_value() ? &**re : nullptr;
}

TextContext stage_detect_context(std::string_view text, bool math_ctx) {
  TextContext flags;
  flags.has_vi = has_non_ascii_letter(text);
  flags.english_ctx = english_context(text, math_ctx, flags.has_vi);
  return flags;
}

// Only a placeholder behind the kra of the marks is one: the same word without it
// is the caller's own text, read as the words it is.
std::string step_entokens(std::string text, PipelineState& state) {
  if (text.find(kSpanPlaceholder) == std::string_view::npos) return text;
  std::string out;
  size_t copied = 0;
  RE_ENTOKEN().for_each(text, [&](const util::Match& m) {
    const size_t mark = m.start() - std::min(m.start(), kMarkLead.size());
    if (std::string_view(text).substr(mark, m.start() - mark) != kMarkLead) return;
    out.append(text, copied, mark - copied);
    std::string saved(kMarkLead);
    saved += u::to_lower(m.group());
    out += state.masks.mask(saved);
    copied = m.end();
  });
  out.append(text, copied);
  return out;
}

namespace {

// Whether `text` holds "&" or a lower-case letter right before a capital:
// every key of RE_EARLY_EXCEPTIONS does, as it is chosen for it.
bool may_hold_early_exception(std::string_view text) {
  if (text.find('&') != std::string_view::npos) return true;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (util::is_ascii_lower(text[i]) && util::is_ascii_upper(text[i + 1])) return true;
  }
  return false;
}

}  // namespace

std::string step_early_exceptions(std::string text, PipelineState& state) {
  const util::Regex* re = RE_EARLY_EXCEPTIONS();
  if (re == nullptr || !may_hold_early_exception(text)) return text;
  return re->replace_all(text, [&](const util::Match& m, std::string& out) { out += mask_exception(m.group(), state); });
}

std::span<const Step> pipeline_steps() { return kSteps; }

std::string run_steps(std::string_view text, PipelineState& state, int first, int last) {
  std::string working(text);
  for (const Step& step : kSteps) {
    if (step.number < first || step.number > last || !runs_now(step.runs, state)) continue;
    util::cancellation_point();
    working = step.run(std::move(working), state);
  }
  return working;
}

std::string clean_vietnamese_text_ctx(std::string_view text, bool math_ctx) {
  PipelineState state;
  state.math_ctx = math_ctx;
  return run_steps(text, state, 0, 52);
}

}  // namespace lang::vi
