// The registry of rule patterns: every pattern the golden file quotes is
// tied here to the static that compiles it, or to the scanner that stands
// for it. A static compiles the quoted text exactly, or is a narrowed or
// linear form, listed with its reason, that gives the recorded matches and
// groups on every recorded subject but those listed, where it differs on
// purpose. The code's own patterns, which the golden file does not quote,
// are checked by the tests of what their readers read.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/numeric.hpp"
#include "core/roman.hpp"
#include "core/spans.hpp"
#include "core/units.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/th/segment.hpp"
#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/abbreviations/address.hpp"
#include "lang/vi/abbreviations/address_dots.hpp"
#include "lang/vi/abbreviations/ampersand.hpp"
#include "lang/vi/abbreviations/weekdays.hpp"
#include "lang/vi/codes/phones.hpp"
#include "lang/vi/codes/plates.hpp"
#include "lang/vi/codes/size_labels.hpp"
#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/english/english.hpp"
#include "lang/vi/math/chemistry.hpp"
#include "lang/vi/math/math.hpp"
#include "lang/vi/math/signs.hpp"
#include "lang/vi/math/superscripts.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/money/slang.hpp"
#include "lang/vi/numbers/numerical.hpp"
#include "lang/vi/numbers/percentages.hpp"
#include "lang/vi/numbers/products.hpp"
#include "lang/vi/numbers/roman_numerals.hpp"
#include "lang/vi/numbers/stages.hpp"
#include "lang/vi/pipeline.hpp"
#include "lang/vi/sport/scores.hpp"
#include "lang/vi/symbols/cleanup.hpp"
#include "lang/vi/symbols/prime.hpp"
#include "lang/vi/technical/email.hpp"
#include "lang/vi/technical/slashes.hpp"
#include "lang/vi/technical/technical.hpp"
#include "lang/vi/text/camel_case.hpp"
#include "lang/vi/text/standalone_letters.hpp"
#include "lang/vi/units/units.hpp"
#include "pattern_checks.hpp"
#include "punc/punc.hpp"
#include "util/regex.hpp"

namespace {

// Why a static's text differs from the quoted one.
constexpr std::string_view kPossessive = "possessive repeats: a run is never given back where that cannot help";
// Many ties share these reason strings. A tie's narrowed text is only tested for being empty, and
// it is printed in the failure message of StaticsCompileTheQuotedTextOrSayWhy, so its wording is
// for whoever reads that failure.
constexpr std::string_view kGuarded = "a start guard (never inside a digit run) and possessive repeats";
// Used by both email statics and by two Thai statics. Because a reason is named once here, every
// static narrowed the same way points to the same text.
constexpr std::string_view kSkip = "(*SKIP): a start that fails after a run goes on after that run";
// A static with this reason can still differ from its quoted text on a subject that holds a line
// break. Such a subject has to be listed in differs_on, as numerical::RE_NUMBER does with
// "12\n345".
constexpr std::string_view kHorizontal = "horizontal white space only: a line break never stands inside one reading";
// Only RE_ENGLISH_STYLE_NUMBERS uses this reason. A possessive group is never re-entered on
// backtracking, so each group is kept only where the quoted form's end still follows.
constexpr std::string_view kKeptGroups =
    "possessive groups, each kept only where the end that backtracking would find still follows";
// No tie that uses this reason lists differs_on. The wider dash class must therefore leave the
// quoted matches unchanged on every recorded subject, or StaticsGiveTheRecordedMatches fails.
constexpr std::string_view kMinusSign = "the dash class also takes U+2212 MINUS SIGN";

// One row of the registry, tying a name from the golden file to its compiled static. One name can
// appear on several golden lines, and golden_lines gathers all of them.
struct Tie {
  // Matched by exact string equality against the golden names. A prefix such as numerical:: or
  // th::normalizer:: is part of the key and keeps statics with the same base name apart.
  const char* golden_name;
  // Called each time rather than stored as a value. Each test calls t.re() to read its pattern()
  // text, collect its matches and run replace_all.
  tests::RegexGetter re;
  // Empty when the static compiles the quoted text as it stands; else why
  // its text differs.
  std::string_view narrowed = {};
  // Recorded subjects on which the narrowed form differs on purpose.
  std::vector<std::string_view> differs_on = {};
};

// Every golden name with its static. RE_STANDALONE_LETTER is quoted twice,
// in two spellings of one pattern: the static is the second, and gives the
// recorded matches of both.
const std::vector<Tie>& ties() {
  // Built once, on the first call, as a function-local static, so references into it stay valid
  // for the whole run. Rows with two entries leave narrowed and differs_on at their empty
  // defaults. A row that gives differs_on must also give narrowed.
  static const std::vector<Tie> all = {
    {"RE_PUNCT_RUN", punc::RE_PUNCT_RUN, kPossessive},
    {"RE_SENTENCE_DOT", punc::RE_SENTENCE_DOT},
    {"RE_SCI", core::numeric::RE_SCI},
    {"RE_POWER", core::numeric::RE_POWER},
    {"RE_TIMES", core::numeric::RE_TIMES},
    {"RE_FRACTION", core::numeric::RE_FRACTION},
    {"RE_HAS_EQUALS", core::numeric::RE_HAS_EQUALS},
    {"numeric::RE_RANGE", core::numeric::RE_RANGE},
    {"RE_MINUS", core::numeric::RE_MINUS},
    {"RE_SUBTRACT", core::numeric::RE_SUBTRACT},
    {"RE_DEG_MIN_SEC", core::units::RE_DEG_MIN_SEC},
    {"RE_FEET_INCH", core::units::RE_FEET_INCH},
    {"RE_RATIO", core::units::RE_RATIO},
    {"RE_UNIT", core::units::RE_UNIT},
    {"spans::RE_TAG", core::spans::RE_TAG},
    {"spans::RE_EMAIL", core::spans::RE_EMAIL, kSkip},
    {"spans::RE_URL", core::spans::RE_URL},
    {"spans::RE_PLATE", core::spans::RE_PLATE},
    {"RE_ROMAN", core::roman::RE_ROMAN},
    {"RE_POWER_OF_TEN", lang::vi::units::RE_POWER_OF_TEN, kHorizontal},
    {"RE_SCIENTIFIC_NOTATION", lang::vi::units::RE_SCIENTIFIC_NOTATION, kGuarded},
    {"RE_ENGLISH_STYLE_NUMBERS", lang::vi::units::RE_ENGLISH_STYLE_NUMBERS, kKeptGroups},
    {"numerical::RE_ORDINAL", lang::vi::numerical::RE_ORDINAL},
    {"numerical::RE_PHONE", lang::vi::numerical::RE_PHONE},
    {"numerical::RE_NUMBER", lang::vi::numerical::RE_NUMBER, "horizontal white space only, and possessive groups each kept only where no digit follows", {"12\n345"}},
    {"numerical::RE_MULTIPLY", lang::vi::numerical::RE_MULTIPLY, "horizontal white space only, a start guard before the digit run, possessive factors"},
    {"numerical::RE_EXPAND_MULTIPLY", lang::vi::numerical::RE_EXPAND_MULTIPLY, kHorizontal},
    {"RE_CURRENCY_PREFIX_SYMBOL", lang::vi::units::RE_CURRENCY_PREFIX_SYMBOL, kPossessive},
    {"RE_CURRENCY_SUFFIX_SYMBOL", lang::vi::units::RE_CURRENCY_SUFFIX_SYMBOL, kGuarded},
    {"RE_PERCENTAGE", lang::vi::units::RE_PERCENTAGE, kGuarded},
    {"RE_STANDALONE_UNIT", lang::vi::units::RE_STANDALONE_UNIT},
    {"RE_WEIGHT", lang::vi::units::RE_WEIGHT},
    {"RE_HEIGHT", lang::vi::units::RE_HEIGHT},
    {"RE_FULL_TIME", lang::vi::datestime::RE_FULL_TIME},
    {"RE_TIME", lang::vi::datestime::RE_TIME},
    {"RE_HOUR_CONTEXT", lang::vi::datestime::RE_HOUR_CONTEXT},
    {"RE_LUC_HOUR", lang::vi::datestime::RE_LUC_HOUR},
    {"RE_QUY_YEAR", lang::vi::datestime::RE_QUY_YEAR, kHorizontal},
    {"RE_ISO_FIX", lang::vi::datestime::RE_ISO_FIX},
    {"RE_YYYY_MM_DD", lang::vi::datestime::RE_YYYY_MM_DD},
    {"RE_PERIOD_YEAR", lang::vi::datestime::RE_PERIOD_YEAR},
    {"RE_FULL_DATE", lang::vi::datestime::RE_FULL_DATE},
    {"RE_MONTH_YEAR", lang::vi::datestime::RE_MONTH_YEAR},
    {"RE_DATE_RANGE", lang::vi::datestime::RE_DATE_RANGE, kHorizontal},
    {"RE_DAY_MONTH", lang::vi::datestime::RE_DAY_MONTH},
    {"RE_REDUNDANT_NGAY", lang::vi::datestime::RE_REDUNDANT_NGAY},
    {"RE_REDUNDANT_THANG", lang::vi::datestime::RE_REDUNDANT_THANG},
    {"RE_REDUNDANT_NAM", lang::vi::datestime::RE_REDUNDANT_NAM},
    {"RE_REDUNDANT_HOM_NGAY", lang::vi::datestime::RE_REDUNDANT_HOM_NGAY},
    {"RE_REDUNDANT_MUNG_NGAY", lang::vi::datestime::RE_REDUNDANT_MUNG_NGAY},
    {"RE_STANDALONE_LETTER", lang::vi::spelling::RE_STANDALONE_LETTER},
    {"RE_TECHNICAL", lang::vi::technical::RE_TECHNICAL, "the same alternatives, one per line: white space between them is ignored under (?x)"},
    {"RE_TECH_SPLIT", lang::vi::technical::RE_TECH_SPLIT},
    {"RE_SUB_TOKENS", lang::vi::technical::RE_SUB_TOKENS},
    {"technical::RE_EMAIL", lang::vi::technical::RE_EMAIL, kSkip},
    {"RE_EMAIL_SPLIT", lang::vi::technical::RE_EMAIL_SPLIT},
    {"RE_NEG_FRAC", lang::vi::technical::RE_NEG_FRAC},
    {"RE_SLASH_ALNUM", lang::vi::technical::RE_SLASH_ALNUM},
    {"RE_SLASH_NUMBER", lang::vi::technical::RE_SLASH_NUMBER},
    {"RE_EN_TIME", lang::vi::num2en::RE_EN_TIME},
    {"RE_EN_PERCENT", lang::vi::num2en::RE_EN_PERCENT, kGuarded},
    {"RE_EN_DOLLAR", lang::vi::num2en::RE_EN_DOLLAR, kPossessive},
    {"RE_EN_UNIT", lang::vi::num2en::RE_EN_UNIT},
    {"RE_EN_SLASH_NUM", lang::vi::num2en::RE_EN_SLASH_NUM},
    {"RE_EN_ALNUM", lang::vi::num2en::RE_EN_ALNUM},
    {"RE_EN_SUB_TOKENS", lang::vi::num2en::RE_EN_SUB_TOKENS},
    {"RE_EN_MINUS", lang::vi::num2en::detail::RE_EN_MINUS},
    {"RE_EN_PLUS", lang::vi::num2en::detail::RE_EN_PLUS},
    {"RE_EN_NUMBER", lang::vi::num2en::RE_EN_NUMBER, kPossessive},
    {"RE_EN_INNER_DOT", lang::vi::num2en::detail::RE_EN_INNER_DOT},
    {"RE_SANDWICH_24", lang::vi::num2en::RE_SANDWICH_24},
    {"RE_ACRONYM", lang::vi::abbreviations::RE_ACRONYM, kPossessive},
    {"RE_ACRONYMS_SPLIT", lang::vi::abbreviations::RE_ACRONYMS_SPLIT},
    {"RE_TITLE_DOT", lang::vi::abbreviations::RE_TITLE_DOT, kPossessive},
    {"RE_DISTRICT_DOT", lang::vi::abbreviations::RE_DISTRICT_DOT, kPossessive},
    {"RE_WARD_DOT", lang::vi::abbreviations::RE_WARD_DOT, kPossessive},
    {"RE_ABS", lang::vi::symbols::RE_ABS, "the content unrolled so that no run of it is scanned twice"},
    {"DOMAIN_SUFFIXES_RE", lang::vi::symbols::DOMAIN_SUFFIXES_RE},
    {"RE_ROMAN_LIST_MARKER", lang::vi::roman::RE_ROMAN_LIST_MARKER, kPossessive},
    {"RE_ROMAN_NUMBER", lang::vi::roman::RE_ROMAN_NUMBER},
    {"RE_ROMAN_SINGLE", lang::vi::roman::RE_ROMAN_SINGLE},
    {"RE_LETTER", lang::vi::symbols::RE_LETTER, kPossessive},
    {"RE_ALPHANUMERIC", lang::vi::symbols::RE_ALPHANUMERIC, kPossessive},
    {"RE_LETTER_DIGIT", lang::vi::symbols::RE_LETTER_DIGIT, kPossessive},
    {"RE_PRIME", lang::vi::symbols::RE_PRIME},
    {"RE_PRIME_DIGIT", lang::vi::symbols::RE_PRIME_DIGIT},
    {"RE_UNIT_POWERS", lang::vi::symbols::RE_UNIT_POWERS, "the exponent's sign may be U+2212 MINUS SIGN, possessive repeats"},
    {"RE_CLEAN_QUOTES", lang::vi::symbols::RE_CLEAN_QUOTES},
    {"RE_CLEAN_QUOTES_EDGES", lang::vi::symbols::RE_CLEAN_QUOTES_EDGES, "possessive runs of quotes, and the closing alternative starts only at a run's first quote"},
    {"RE_AMPERSAND_ACRONYM", lang::vi::abbreviations::RE_AMPERSAND_ACRONYM},
    {"RE_BRACKETS", lang::vi::symbols::RE_BRACKETS},
    {"RE_STRIP_BRACKETS", lang::vi::symbols::RE_STRIP_BRACKETS},
    {"RE_TEMP_C_NEG", lang::vi::symbols::RE_TEMP_C_NEG, "the minus also takes U+2212 MINUS SIGN, possessive repeats"},
    {"RE_TEMP_F_NEG", lang::vi::symbols::RE_TEMP_F_NEG, "the minus also takes U+2212 MINUS SIGN, possessive repeats"},
    {"RE_TEMP_C", lang::vi::symbols::RE_TEMP_C, kGuarded},
    {"RE_TEMP_F", lang::vi::symbols::RE_TEMP_F, kGuarded},
    {"misc::RE_DEGREE", lang::vi::symbols::RE_DEGREE},
    {"RE_VERSION", lang::vi::symbols::RE_VERSION, "the look-behind also refuses U+2212 MINUS SIGN, possessive repeats"},
    {"RE_RATIO_MULTI", lang::vi::symbols::RE_RATIO_MULTI, kPossessive},
    {"RE_STANDARD_COLON", lang::vi::symbols::RE_STANDARD_COLON, kPossessive},
    {"RE_COLON_SEMICOLON", lang::vi::symbols::RE_COLON_SEMICOLON},
    {"RE_CLEAN_OTHERS", lang::vi::symbols::RE_CLEAN_OTHERS},
    {"RE_WEEKDAY_LEAD", lang::vi::abbreviations::RE_WEEKDAY_LEAD},
    {"RE_WEEKDAY_CHAIN", lang::vi::abbreviations::RE_WEEKDAY_CHAIN},
    {"misc::RE_PLATE", lang::vi::codes::RE_PLATE},
    {"RE_PLATE_LEAD", lang::vi::codes::RE_PLATE_LEAD},
    {"RE_CODE_DIGITS", lang::vi::codes::RE_CODE_DIGITS},
    {"RE_HASH_ID", lang::vi::codes::RE_HASH_ID},
    {"misc::RE_HOTLINE", lang::vi::codes::RE_HOTLINE, "each dotted group must end at a boundary, so the repeats can be possessive"},
    {"RE_SIZE_LABEL", lang::vi::codes::RE_SIZE_LABEL, "each further size must end at a boundary, so the repeats can be possessive"},
    {"RE_ELLIPSIS", lang::vi::RE_ELLIPSIS},
    {"RE_LN", lang::vi::RE_LN},
    {"RE_WORDISH", lang::vi::RE_WORDISH},
    {"RE_ENTOKEN", lang::vi::RE_ENTOKEN},
    {"RE_MULTI_DOT", lang::vi::RE_MULTI_DOT},
    {"RE_MULTI_BANG", lang::vi::RE_MULTI_BANG},
    {"RE_EXTRA_SPACES", lang::vi::RE_EXTRA_SPACES},
    {"RE_EXTRA_COMMAS", lang::vi::RE_EXTRA_COMMAS},
    {"RE_COMMA_BEFORE_PUNCT", lang::vi::RE_COMMA_BEFORE_PUNCT},
    {"RE_SPACE_BEFORE_PUNCT", lang::vi::RE_SPACE_BEFORE_PUNCT, "never starts inside a run of white space, possessive run"},
    {"RE_MISSING_SPACE_AFTER_PUNCT", lang::vi::RE_MISSING_SPACE_AFTER_PUNCT},
    {"RE_SUP_UNIT", lang::vi::RE_SUP_UNIT},
    {"RE_SUP_UNIT3", lang::vi::RE_SUP_UNIT3},
    {"RE_SUPERSCRIPT_SIGNED", lang::vi::RE_SUPERSCRIPT_SIGNED},
    {"RE_SUPERSCRIPT_RUN", lang::vi::RE_SUPERSCRIPT_RUN},
    {"RE_FACTORIAL_INLINE", lang::vi::RE_FACTORIAL_INLINE},
    {"RE_NEG_FUNC", lang::vi::RE_NEG_FUNC},
    {"RE_MINUS_SINGLE_VARS", lang::vi::RE_MINUS_SINGLE_VARS},
    {"RE_POTENTIAL_CONCAT", lang::vi::RE_POTENTIAL_CONCAT},
    {"RE_CAMEL_CASE", lang::vi::RE_CAMEL_CASE},
    {"RE_CHEM_DIGIT_PREFIX", lang::vi::RE_CHEM_DIGIT_PREFIX},
    {"RE_CONTEXT_TRU", lang::vi::RE_CONTEXT_TRU, kMinusSign},
    {"RE_CONTEXT_TRU_POST", lang::vi::RE_CONTEXT_TRU_POST, kMinusSign},
    {"RE_CONTEXT_DEN", lang::vi::RE_CONTEXT_DEN},
    {"RE_EQ_MINUS", lang::vi::RE_EQ_MINUS, "the dash class also takes U+2212 MINUS SIGN, a start guard and possessive runs"},
    {"RE_EQ_NEG", lang::vi::RE_EQ_NEG, kMinusSign},
    {"RE_NEG_VAR1", lang::vi::RE_NEG_VAR1},
    {"RE_NEG_VAR2", lang::vi::RE_NEG_VAR2},
    {"RE_MATH_MINUS_SUP", lang::vi::RE_MATH_MINUS_SUP, "a U+2212 MINUS SIGN before a number is taken too; no recorded subject holds one"},
    {"RE_MATH_MINUS_COEF", lang::vi::RE_MATH_MINUS_COEF, kMinusSign},
    {"RE_MATH_MINUS_COEFL", lang::vi::RE_MATH_MINUS_COEFL, kMinusSign},
    {"RE_MATH_TAG", lang::vi::RE_MATH_TAG},
    {"RE_MATH_WORD", lang::vi::RE_MATH_WORD},
    {"RE_MATH_FACTORIAL", lang::vi::RE_MATH_FACTORIAL},
    {"RE_MATH_BIN_MINUS", lang::vi::RE_MATH_BIN_MINUS},
    {"RE_LEAD_NEG", lang::vi::RE_LEAD_NEG},
    {"RE_ADDR_ABBR", lang::vi::RE_ADDR_ABBR},
    {"RE_MONEY_TR", lang::vi::RE_MONEY_TR},
    {"RE_RANGE_PCT", lang::vi::RE_RANGE_PCT, kGuarded},
    {"RE_PCT_NEG", lang::vi::RE_PCT_NEG, "the dash class also takes U+2212 MINUS SIGN, possessive repeats"},
    {"RE_SCORE_KW", lang::vi::RE_SCORE_KW},
    {"RE_SCORE_TEAMS", lang::vi::RE_SCORE_TEAMS, "enters a run of letters only at its start and skips to its first capital (\\K)"},
    {"RE_NUMERIC_DASH_GROUPS", lang::vi::RE_NUMERIC_DASH_GROUPS, "each further group is taken only where the quoted form could end, so the repeats can be possessive"},
    {"RE_LANDLINE", lang::vi::RE_LANDLINE, "never starts right after a group of a spaced number"},
    {"RE_PHONE_SPACE", lang::vi::RE_PHONE_SPACE, "never starts right after a group of a spaced number"},
    {"lang::vi::RE_HOTLINE", lang::vi::RE_HOTLINE},
    {"RE_POWER_OF_TEN_IMPLICIT", lang::vi::RE_POWER_OF_TEN_IMPLICIT},
    {"lang::vi::RE_RANGE", lang::vi::RE_RANGE, "an amount with two or more dotted thousands groups is one number of the range, taken whole"},
    {"RE_DASH_TO_COMMA", lang::vi::RE_DASH_TO_COMMA},
    {"RE_TO_SANG", lang::vi::RE_TO_SANG, "never starts inside a run of white space, possessive run"},
    {"RE_LONG_NUM", lang::vi::RE_LONG_NUM, "the sign class also takes U+2212 MINUS SIGN, possessive digit run"},
    {"RE_MULTI_COMMA", lang::vi::RE_MULTI_COMMA, "each further group is taken only where the quoted form could end, so the repeats can be possessive"},
    {"RE_FLOAT_WITH_COMMA", lang::vi::RE_FLOAT_WITH_COMMA, kPossessive},
    {"RE_STRIP_DOT_SEP", lang::vi::RE_STRIP_DOT_SEP, kPossessive},
    {"RE_DOUBLE_AM", lang::vi::RE_DOUBLE_AM},
    {"RE_DOT_BETWEEN_DIGITS", lang::vi::RE_DOT_BETWEEN_DIGITS, kGuarded},
    {"th::normalizer::RE_WEEKDAY", lang::th::normalizer::RE_WEEKDAY},
    {"th::normalizer::RE_DATE_SLASH", lang::th::normalizer::RE_DATE_SLASH},
    {"th::normalizer::RE_TIME_COLON", lang::th::normalizer::RE_TIME_COLON},
    {"th::normalizer::RE_TIME_DOT", lang::th::normalizer::RE_TIME_DOT},
    {"th::normalizer::RE_PHONE", lang::th::normalizer::RE_PHONE},
    {"th::normalizer::RE_CURRENCY_PREFIX", lang::th::normalizer::RE_CURRENCY_PREFIX},
    {"th::normalizer::RE_PERCENT", lang::th::normalizer::RE_PERCENT, kSkip},
    {"th::normalizer::RE_DEGREE", lang::th::normalizer::RE_DEGREE, kSkip},
    {"th::normalizer::RE_NUMBER", lang::th::normalizer::RE_NUMBER, kPossessive},
    {"th::normalizer::RE_MARKUP_RUN", lang::th::normalizer::RE_MARKUP_RUN},
    {"th::normalizer::RE_PAUSE", lang::th::normalizer::RE_PAUSE},
    {"th::normalizer::RE_ELLIPSIS", lang::th::normalizer::RE_ELLIPSIS},
    {"th::normalizer::RE_DROP", lang::th::normalizer::RE_DROP},
    {"th::normalizer::RE_SPACES", lang::th::normalizer::RE_SPACES},
    {"RE_SARA_AM_TONE", lang::th::segment::RE_SARA_AM_TONE},
    {"RE_TONE_AFTER_AA", lang::th::segment::RE_TONE_AFTER_AA},
    {"RE_TONE_BEFORE_VOWEL", lang::th::segment::RE_TONE_BEFORE_VOWEL},
    {"id::normalizer::RE_WEEKDAY", lang::id::normalizer::RE_WEEKDAY},
    {"id::normalizer::RE_DATE", lang::id::normalizer::RE_DATE},
    {"id::normalizer::RE_TIME", lang::id::normalizer::RE_TIME},
    {"id::normalizer::RE_ORDINAL", lang::id::normalizer::RE_ORDINAL},
    {"id::normalizer::RE_RUPIAH", lang::id::normalizer::RE_RUPIAH},
    {"id::normalizer::RE_NUMBER", lang::id::normalizer::RE_NUMBER, kPossessive},
    {"id::normalizer::RE_MARKUP_RUN", lang::id::normalizer::RE_MARKUP_RUN},
    {"id::normalizer::RE_PAUSE", lang::id::normalizer::RE_PAUSE},
    {"id::normalizer::RE_ELLIPSIS", lang::id::normalizer::RE_ELLIPSIS},
    {"id::normalizer::RE_APOSTROPHE", lang::id::normalizer::RE_APOSTROPHE},
    {"id::normalizer::RE_DROP", lang::id::normalizer::RE_DROP},
    {"id::normalizer::RE_SPACES", lang::id::normalizer::RE_SPACES},
  };
  // Tie holds only a const char*, string_views into string literals, and the constants above, so
  // every row refers to text that lives for the whole program.
  return all;
}

// Quoted patterns the code reads with a hand-written scanner instead, each
// with the test that checks the scanner against the quoted pattern on its
// recorded subjects.
struct Scanned {
  // Counted in the same map as the Tie names, so a golden name may appear in ties() or here, but
  // not in both.
  const char* golden_name;
  // A test name in gtest's Suite.Test form. It is looked up among the registered tests, so
  // renaming that test requires changing this string too.
  const char* checked_by;
};

// Several rows can name the same checking test, as the three token patterns do. Only the golden
// names have to be unique.
const Scanned kScanned[] = {
    // g2p::tokens::Scanner with spans
    {"RE_TOKEN", "G2PTokens.GoldenCasesOfTheThreePatterns"},
    // g2p::tokens::Scanner without spans
    {"RE_TAG_CONTENT", "G2PTokens.GoldenCasesOfTheThreePatterns"},
    // g2p::tokens::strip_en_tags
    {"RE_TAG_STRIP", "G2PTokens.GoldenCasesOfTheThreePatterns"},
    // lang::vi::numerical::detail::thousands_dots
    {"numerical::RE_DOT_SEP", "ViNumerical.ThousandsDotScanAgreesWithThePattern"},
    // lang::vi::units::detail::find_compound_unit
    {"RE_COMPOUND_UNIT", "ViUnitsLinear.CompoundUnitScannerMatchesTheQuotedPattern"},
    // lang::vi::en_tag_spans
    {"RE_EN_TAG", "ViPipelinePatterns.SpanScannersMatchTheRecordedCases"},
    // lang::vi::internal_en_spans
    {"RE_INTERNAL_EN_TAG", "ViPipelinePatterns.SpanScannersMatchTheRecordedCases"},
};

// Returns every golden line with exactly this name, in the order golden_patterns() yields them.
// RE_STANDALONE_LETTER yields two lines. An unknown name yields an empty vector, which the checked
// count in StaticsGiveTheRecordedMatches catches.
std::vector<const tests::GoldenPattern*> golden_lines(std::string_view name) {
  std::vector<const tests::GoldenPattern*> out;
  for (const tests::GoldenPattern& p : tests::golden_patterns())
    if (p.name == name) out.push_back(&p);
  return out;
}

// Compares the registry with the golden file in both directions. Each golden name must be counted
// exactly once across ties() and kScanned, and each counted name must appear on some golden line.
TEST(PatternRegistry, EveryQuotedPatternIsTiedOnce) {
  // std::map's operator[] starts a missing count at zero, so a golden name without any tie reads
  // as 0 below instead of failing a lookup.
  std::map<std::string, int> tied;
  // Statics and scanners share one map. A name tied both ways counts 2 and fails the check below.
  for (const Tie& t : ties()) ++tied[t.golden_name];
  for (const Scanned& s : kScanned) ++tied[s.golden_name];
  // A set, so a name quoted on two golden lines is inserted once, even though its tie count is
  // checked once per line.
  std::set<std::string> golden;
  for (const tests::GoldenPattern& p : tests::golden_patterns()) {
    golden.insert(p.name);
    // This operator[] also inserts golden names that have no tie, with count 0. After the loop,
    // tied therefore holds every golden name as well.
    EXPECT_EQ(tied[p.name], 1) << p.name << " must have exactly one static or scanner";
  }
  // The reverse direction. A tie whose name matches no golden line, for example a misspelt name,
  // fails here.
  for (const auto& [name, count] : tied) EXPECT_TRUE(golden.contains(name)) << name << " is in no golden line";
  // Both containers hold distinct names, and tied already contains every golden name. Equal sizes
  // therefore mean they hold exactly the same names.
  EXPECT_EQ(golden.size(), tied.size());
}

// Keeps the checked_by strings honest. Without this check, a scanner whose checking test was
// renamed or deleted would go unchecked without any failure.
TEST(PatternRegistry, EveryScannerNamesTheTestThatChecksIt) {
  std::set<std::string> registered;
  // The loops below use the total counts, which cover every test linked into the binary rather
  // than only those selected to run. A filter on the command line therefore does not change the
  // result.
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      // Builds the same dotted form kScanned uses, for example
      // G2PTokens.GoldenCasesOfTheThreePatterns.
      registered.insert(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
    }
  }
  // The message names both the golden pattern and the missing test, so the failing row can be
  // found at once.
  for (const Scanned& s : kScanned) EXPECT_TRUE(registered.contains(s.checked_by)) << s.golden_name << ": " << s.checked_by;
}

// A static marked as narrowed must differ from every quoted spelling, one
// not so marked must be one of them: a reason never outlives its change.
TEST(PatternRegistry, StaticsCompileTheQuotedTextOrSayWhy) {
  // The narrowed marker must agree with what the static actually compiles, so a reason is never
  // stale and a changed pattern never goes unmarked.
  for (const Tie& t : ties()) {
    bool same = false;
    // same becomes true if the compiled text equals any one of the quoted spellings. For
    // RE_STANDALONE_LETTER, matching one of its two lines is enough.
    for (const tests::GoldenPattern* p : golden_lines(t.golden_name)) same = same || t.re().pattern() == p->pattern;
    // An unmarked static must equal a quoted spelling. A marked one must equal none, so a narrowed
    // static later put back to the quoted text fails until its reason is removed.
    if (t.narrowed.empty()) {
      EXPECT_TRUE(same) << t.golden_name << " compiles " << t.re().pattern() << ", not the quoted text";
    } else {
      EXPECT_FALSE(same) << t.golden_name << " is the quoted text, but is listed as narrowed: " << t.narrowed;
    }
    // differs_on is allowed only together with a reason, since an exact copy of the quoted text
    // cannot differ from it on any subject.
    EXPECT_TRUE(t.differs_on.empty() || !t.narrowed.empty()) << t.golden_name;
  }
}

// Each static against the recorded matches and against its quoted text
// compiled as it stands.
TEST(PatternRegistry, StaticsGiveTheRecordedMatches) {
  for (const Tie& t : ties()) {
    // Adds the golden name to every failure raised in this iteration, because the messages below
    // name only the subject.
    SCOPED_TRACE(t.golden_name);
    // Holds the listed subjects actually met. It is a set, so a subject recorded under both
    // spellings of one name counts once.
    std::set<std::string_view> differing;
    size_t checked = 0;
    for (const tests::GoldenPattern* p : golden_lines(t.golden_name)) {
      // Compiled from the golden text on each line, so the static is compared with what the quoted
      // pattern gives today, not only with the matches recorded earlier.
      const util::Regex quoted(p->pattern);
      for (const tests::GoldenCase& c : p->cases) {
        // Both spans are taken on the same subject, so a difference can come only from the two
        // pattern texts.
        const tests::Spans got = tests::spans_of(t.re(), c.subject);
        const tests::Spans as_quoted = tests::spans_of(quoted, c.subject);
        // A listed subject skips the recorded-match and replacement checks, because the narrowed
        // static is meant to give other spans there.
        if (std::ranges::find(t.differs_on, c.subject) != t.differs_on.end()) {
          // Listed as differing on purpose: it must, or the list is stale.
          EXPECT_NE(got, as_quoted) << "on " << testing::PrintToString(c.subject);
          differing.insert(c.subject);
          continue;
        }
        // Two separate checks. If the recorded matches have drifted from the quoted text, the
        // static can agree with the first and still fail the second.
        EXPECT_EQ(got, c.matches) << "on " << testing::PrintToString(c.subject);
        EXPECT_EQ(got, as_quoted) << "against the quoted text on " << testing::PrintToString(c.subject);
        // Replacement is checked only when the golden line has a template and the case records its
        // replaced result. Both are dereferenced only after this test.
        if (p->templ && c.replaced) {
          EXPECT_EQ(t.re().replace_all(c.subject, *p->templ), *c.replaced) << "on " << testing::PrintToString(c.subject);
        }
        // Counts only cases that went through every check. Subjects listed as differing are not
        // counted.
        ++checked;
      }
    }
    // Without this check, a tie whose name has no golden line, or whose every subject is listed as
    // differing, would pass without any check at all.
    EXPECT_GT(checked, 0u);
    // A listed subject that no recorded case holds is never inserted, so the sizes differ. For
    // example, "12\n345" must be a recorded subject of a numerical::RE_NUMBER line.
    EXPECT_EQ(differing.size(), t.differs_on.size()) << "a subject listed as differing is not recorded";
  }
}

}  // namespace
