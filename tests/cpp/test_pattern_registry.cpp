// The registry of rule patterns: every pattern the golden file quotes is
// tied here to the static that compiles it, or to the scanner that stands
// for it. A static compiles the quoted text exactly, or is a narrowed or
// linear form, listed with its reason, that gives the recorded matches and
// groups on every recorded subject but those listed, where it differs on
// purpose. Every pattern static in the sources is either tied here or
// listed as one the golden file does not quote.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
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
#include "lang/vi/dates_times/day_ranges.hpp"
#include "lang/vi/english/english.hpp"
#include "lang/vi/math/chemistry.hpp"
#include "lang/vi/math/math.hpp"
#include "lang/vi/math/signs.hpp"
#include "lang/vi/math/superscripts.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/money/debit_signs.hpp"
#include "lang/vi/money/slang.hpp"
#include "lang/vi/money/thousands.hpp"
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
#include "lang/vi/text/tags.hpp"
#include "lang/vi/units/units.hpp"
#include "pattern_checks.hpp"
#include "punc/punc.hpp"
#include "util/regex.hpp"

namespace {

// Why a static's text differs from the quoted one.
constexpr std::string_view kPossessive = "possessive repeats: a run is never given back where that cannot help";
constexpr std::string_view kGuarded = "a start guard (never inside a digit run) and possessive repeats";
constexpr std::string_view kSkip = "(*SKIP): a start that fails after a run goes on after that run";
constexpr std::string_view kHorizontal = "horizontal white space only: a line break never stands inside one reading";
constexpr std::string_view kMinusSign = "the dash class also takes U+2212 MINUS SIGN (a ruling)";

struct Tie {
  const char* golden_name;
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
  static const std::vector<Tie> all = {
    {"RE_PUNCT_RUN", punc::RE_PUNCT_RUN},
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
    {"RE_ENGLISH_STYLE_NUMBERS", lang::vi::units::RE_ENGLISH_STYLE_NUMBERS},
    {"numerical::RE_ORDINAL", lang::vi::numerical::RE_ORDINAL},
    {"numerical::RE_PHONE", lang::vi::numerical::RE_PHONE},
    {"numerical::RE_NUMBER", lang::vi::numerical::RE_NUMBER, kHorizontal, {"12\n345"}},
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
    {"RE_EN_DOLLAR", lang::vi::num2en::RE_EN_DOLLAR},
    {"RE_EN_UNIT", lang::vi::num2en::RE_EN_UNIT},
    {"RE_EN_SLASH_NUM", lang::vi::num2en::RE_EN_SLASH_NUM},
    {"RE_EN_ALNUM", lang::vi::num2en::RE_EN_ALNUM},
    {"RE_EN_SUB_TOKENS", lang::vi::num2en::RE_EN_SUB_TOKENS},
    {"RE_EN_MINUS", lang::vi::num2en::detail::RE_EN_MINUS},
    {"RE_EN_PLUS", lang::vi::num2en::detail::RE_EN_PLUS},
    {"RE_EN_NUMBER", lang::vi::num2en::RE_EN_NUMBER},
    {"RE_EN_INNER_DOT", lang::vi::num2en::detail::RE_EN_INNER_DOT},
    {"RE_SANDWICH_24", lang::vi::num2en::RE_SANDWICH_24},
    {"RE_ACRONYM", lang::vi::abbreviations::RE_ACRONYM},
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
    {"RE_UNIT_POWERS", lang::vi::symbols::RE_UNIT_POWERS, "the exponent's sign may be U+2212 MINUS SIGN (a ruling), possessive repeats"},
    {"RE_CLEAN_QUOTES", lang::vi::symbols::RE_CLEAN_QUOTES},
    {"RE_CLEAN_QUOTES_EDGES", lang::vi::symbols::RE_CLEAN_QUOTES_EDGES, "possessive runs of quotes, and the closing alternative starts only at a run's first quote"},
    {"RE_AMPERSAND_ACRONYM", lang::vi::abbreviations::RE_AMPERSAND_ACRONYM},
    {"RE_BRACKETS", lang::vi::symbols::RE_BRACKETS},
    {"RE_STRIP_BRACKETS", lang::vi::symbols::RE_STRIP_BRACKETS},
    {"RE_TEMP_C_NEG", lang::vi::symbols::RE_TEMP_C_NEG, "the minus also takes U+2212 MINUS SIGN (a ruling), possessive repeats"},
    {"RE_TEMP_F_NEG", lang::vi::symbols::RE_TEMP_F_NEG, "the minus also takes U+2212 MINUS SIGN (a ruling), possessive repeats"},
    {"RE_TEMP_C", lang::vi::symbols::RE_TEMP_C, kGuarded},
    {"RE_TEMP_F", lang::vi::symbols::RE_TEMP_F, kGuarded},
    {"misc::RE_DEGREE", lang::vi::symbols::RE_DEGREE},
    {"RE_VERSION", lang::vi::symbols::RE_VERSION, "the look-behind also refuses U+2212 MINUS SIGN (a ruling), possessive repeats"},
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
    {"RE_EQ_MINUS", lang::vi::RE_EQ_MINUS, "the dash class also takes U+2212 MINUS SIGN (a ruling), a start guard and possessive runs"},
    {"RE_EQ_NEG", lang::vi::RE_EQ_NEG, kMinusSign},
    {"RE_NEG_VAR1", lang::vi::RE_NEG_VAR1},
    {"RE_NEG_VAR2", lang::vi::RE_NEG_VAR2},
    {"RE_MATH_MINUS_SUP", lang::vi::RE_MATH_MINUS_SUP, "a U+2212 MINUS SIGN before a number is taken too (a ruling); no recorded subject holds one"},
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
    {"RE_PCT_NEG", lang::vi::RE_PCT_NEG, "the dash class also takes U+2212 MINUS SIGN (a ruling), possessive repeats"},
    {"RE_SCORE_KW", lang::vi::RE_SCORE_KW},
    {"RE_SCORE_TEAMS", lang::vi::RE_SCORE_TEAMS, "enters a run of letters only at its start and skips to its first capital (\\K)"},
    {"RE_NUMERIC_DASH_GROUPS", lang::vi::RE_NUMERIC_DASH_GROUPS, "each further group is taken only where the quoted form could end, so the repeats can be possessive"},
    {"RE_LANDLINE", lang::vi::RE_LANDLINE, "never starts right after a group of a spaced number (a ruling)"},
    {"RE_PHONE_SPACE", lang::vi::RE_PHONE_SPACE, "never starts right after a group of a spaced number (a ruling)"},
    {"lang::vi::RE_HOTLINE", lang::vi::RE_HOTLINE},
    {"RE_POWER_OF_TEN_IMPLICIT", lang::vi::RE_POWER_OF_TEN_IMPLICIT},
    {"lang::vi::RE_RANGE", lang::vi::RE_RANGE, "an amount with two or more dotted thousands groups is one number of the range (a fault fix), taken whole"},
    {"RE_DASH_TO_COMMA", lang::vi::RE_DASH_TO_COMMA},
    {"RE_TO_SANG", lang::vi::RE_TO_SANG, "never starts inside a run of white space, possessive run"},
    {"RE_LONG_NUM", lang::vi::RE_LONG_NUM, "the sign class also takes U+2212 MINUS SIGN (a ruling), possessive digit run"},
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
    {"th::normalizer::RE_NUMBER", lang::th::normalizer::RE_NUMBER},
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
    {"id::normalizer::RE_NUMBER", lang::id::normalizer::RE_NUMBER},
    {"id::normalizer::RE_MARKUP_RUN", lang::id::normalizer::RE_MARKUP_RUN},
    {"id::normalizer::RE_PAUSE", lang::id::normalizer::RE_PAUSE},
    {"id::normalizer::RE_ELLIPSIS", lang::id::normalizer::RE_ELLIPSIS},
    {"id::normalizer::RE_APOSTROPHE", lang::id::normalizer::RE_APOSTROPHE},
    {"id::normalizer::RE_DROP", lang::id::normalizer::RE_DROP},
    {"id::normalizer::RE_SPACES", lang::id::normalizer::RE_SPACES},
  };
  return all;
}

// Quoted patterns the code reads with a hand-written scanner instead, each
// with the test that checks the scanner against the quoted pattern on its
// recorded subjects.
struct Scanned {
  const char* golden_name;
  const char* checked_by;
};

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

// Pattern statics that no golden line quotes: built from table keys, or
// the code's own patterns for steps the golden file has no pattern for.
const char* const kNotQuoted[] = {
    // built from the keys of ID_ABBREV
    "lang::id::normalizer::RE_ABBREV",
    // built from the keys of TH_ABBREV
    "lang::th::normalizer::RE_ABBREV",
    // the code's own: a range of weekday abbreviations ("จ.-ศ.")
    "lang::th::normalizer::kWeekdayRange",
    // the code's own: ranges of numbers with separators or decimals ("1,200-1,800")
    "lang::th::normalizer::kNumberRange",
    // the code's own: a postal code's five digits
    "lang::th::normalizer::kPostalCode",
    // the code's own: "ร.9", a reign by its number
    "lang::th::normalizer::kReignNumber",
    // the code's own: durations with colons ("1:45:20 ชม.")
    "lang::th::normalizer::kColonDuration",
    // the code's own: two dotted times joined by a dash ("9.00-12.00")
    "lang::th::normalizer::kDottedTimeRange",
    // the code's own: phone numbers in groups ("0-2123-4567", "+66 53 123 456")
    "lang::th::normalizer::kGroupedPhone",
    // the code's own: a hotline's digits after its context word
    "lang::th::normalizer::kHotline",
    // the code's own: account and ID numbers in dashed groups ("123-4-56789-0")
    "lang::th::normalizer::kDigitChain",
    // the code's own: a plain run of digits, for the code and lottery readers
    "lang::th::normalizer::kDigitRun",
    // the code's own: a school grade ("ม.6", "ป.4")
    "lang::th::normalizer::kSchoolGrade",
    // the code's own: a dotted chain of single Thai letters ("ภ.ง.ด.")
    "lang::th::normalizer::kLetterChain",
    // the code's own: laughter "5555"
    "lang::th::normalizer::kLaughter",
    // the code's own: dotted versions "17.4.1"
    "lang::th::normalizer::kDottedVersion",
    // the code's own: a currency sign after its amount ("250฿")
    "lang::th::normalizer::kCurrencySuffix",
    // the code's own: a currency sign before a range ("฿100-200")
    "lang::th::normalizer::kCurrencyPrefixRange",
    // the code's own: a phone number's extension ("02-123-4567 ต่อ 1105")
    "lang::th::normalizer::kExtension",
    // the code's own: a document number with a leading zero ("0702/1234")
    "lang::th::normalizer::kDocumentNumber",
    // the code's own: a dash after a lending rate's name ("MRR-1.5%")
    "lang::th::normalizer::kRateSign",
    // the code's own: the price mark after an amount ("199.-")
    "lang::th::normalizer::kPriceMark",
    // the code's own: the zero satang of a whole baht amount ("599.00 บาท")
    "lang::th::normalizer::kWholeBaht",
    "lang::th::normalizer::kWholeBahtSign",
    // the code's own: slashes between the blanks of a form, between
    // weekdays, between two lone letters, and set apart by blanks
    "lang::th::normalizer::kBlankFormSlash",
    "lang::th::normalizer::kWeekdaySlash",
    "lang::th::normalizer::kLetterPairSlash",
    "lang::th::normalizer::kSpacedSlash",
    // the code's own: the dots of a level on a dial ("ระดับ ••")
    "lang::th::normalizer::kDotLevel",
    // the code's own: the class of a driving licence ("ท.2")
    "lang::th::normalizer::kLicenceClass",
    // the code's own: a letter after a title, a name or a label ("นาย ข.")
    "lang::th::normalizer::kTitleInitial",
    // the code's own: the shop "7-11", "7-Eleven"
    "lang::th::normalizer::kSevenElevenShop",
    // the code's own: a day and month before a clock time ("14/02 09:12")
    "lang::th::normalizer::kDayMonthBeforeClock",
    // the code's own: two groups of a room or record number
    "lang::th::normalizer::kDashedCode",
    // the code's own: a range from a fraction to an amount before a unit
    "lang::th::normalizer::kFractionRange",
    // the code's own: "M" after an amount of money ("งบ 2.5M")
    "lang::th::normalizer::kMillionMark",
    // built from the keys of COMBINED_EXCEPTIONS
    "lang::vi::abbreviations::RE_ACRONYMS_EXCEPTIONS",
    // built from the unit table's keys (UNITS_RE_PATTERN)
    "lang::vi::units::RE_UNITS_WITH_NUM",
    // the code's own: two clock times joined by a dash ("7:00-21:00")
    "lang::vi::datestime::kClockRange",
    // the code's own: a dot before ten to a power ("2.10^6")
    "lang::vi::units::kDotPowerOfTen",
    // the code's own, built from the unit table's keys: a unit after a word and a slash ("khí/cm3")
    "lang::vi::units::kUnitAfterWordSlash",
    // the code's own: two dates joined by a dash, the second with its year ("1/3-15/3/2025")
    "lang::vi::datestime::kYearDateRange",
    // the code's own: the mark that closes an official letter ("Trân trọng./.")
    "lang::vi::symbols::kClosingMark",
    // the code's own: a word that announces a code ("mã", "OTP", "PIN")
    "lang::vi::codes::kCodeWord",
    // the code's own: dotted thousands before a full stop ("Giá 1.500.000.")
    "lang::vi::kThousandsBeforeFullStop",
    // the code's own: a day range before a month ("ngày 3-5/6")
    "lang::vi::kDayRangeMonth",
    // the code's own: a day range before a month with no lead word ("18-20/9")
    "lang::vi::kDayRangeBare",
    // the code's own: a road's abbreviation before its number ("QL1A")
    "lang::vi::kRoadNumber",
    // the code's own: a weekday list that starts with a digit ("thứ 2 – CN")
    "lang::vi::abbreviations::kWeekdayDigitChain",
    // the code's own: a dash between two weekdays ("thứ hai - thứ sáu")
    "lang::vi::abbreviations::kWeekdayRange",
    // the code's own: a dashed weekday range with no lead word ("T2-T7") and
    // a range of sizes ("size M-XL")
    "lang::vi::abbreviations::kWeekdayBareRange",
    // the code's own: a short weekday before a date ("T3 ngày 8/10") and in
    // a list ("T7, CN") or alone in brackets ("Văn (T2)")
    "lang::vi::abbreviations::kWeekdayBeforeDate",
    "lang::vi::abbreviations::kWeekdayList",
    "lang::vi::abbreviations::kWeekdayInBrackets",
    // the code's own: the kind of a court case in its number ("HS-ST")
    "lang::vi::kCourtCaseCode",
    // the code's own: a disease's code in a record ("J02.9") and a ratio of
    // four terms or more ("1:1:1:4")
    "lang::vi::RE_DISEASE_CODE",
    "lang::vi::RE_RATIO_LIST",
    // the code's own: millions written "M" after an amount ("40M")
    "lang::vi::kMillionsCapitalM",
    // the code's own: a name that carries a number ("MAX200", "RON 95-III")
    "lang::vi::kNamedNumber",
    "lang::vi::kFuelGrade",
    // the code's own: a telephone number in groups ("0909.68.68.68")
    "lang::vi::kGroupedPhone",
    "lang::vi::codes::kSizeRange",
    // the code's own: U+2212 before a number folded to "-" in a math block
    "lang::vi::kMinusSignBeforeNumber",
    // the code's own: money slang "50k"
    "lang::vi::kMoneyK",
    // the code's own: thousands written with a capital "K" ("30K")
    "lang::vi::kThousandsCapitalK",
    // the code's own: shares and frequencies written as fractions ("1/2
    // viên", "1/10.000 – 1/1.000")
    "lang::vi::kHalf",
    "lang::vi::kGroupedFraction",
    // the code's own: a team's tag beside a score ("TS 2-3")
    "lang::vi::kTeamTag",
    // the code's own: money slang with a decimal or thousands mark "12,5tr"
    "lang::vi::kMoneyTrMarked",
    // the code's own: a debit's sign before an amount ("-1.250.000VND") and
    // the words of a bank message
    "lang::vi::kSignedAmount",
    "lang::vi::kBankWords",
    // the code's own: a hotline in three groups ("1900 545 413") and the
    // tail of a number ("kết thúc bằng 5678")
    "lang::vi::kHotlineGroups",
    "lang::vi::kNumberTail",
    // the code's own: the number reader's product without a unit "x"
    "lang::vi::kProduct",
    // the code's own: units read only right after a number ("220V", "200MP")
    "lang::vi::units::kUnitAfterNumberOnly",
    // the code's own: the shorthand of listings ("LH", "DT", "2PN", "cp", "35 tr", "3N2Đ")
    "lang::vi::abbreviations::kContactLead",
    "lang::vi::abbreviations::kAreaLead",
    "lang::vi::abbreviations::kBedrooms",
    "lang::vi::abbreviations::kShares",
    "lang::vi::abbreviations::kMillionsSpaced",
    "lang::vi::abbreviations::kTourDays",
    // the code's own: the shorthand of bank messages and personal notes
    // ("TK", "SD", "SN", an age's "18t")
    "lang::vi::abbreviations::kAccountLead",
    "lang::vi::abbreviations::kVndAmount",
    "lang::vi::units::kChainageKm",
    "lang::vi::units::kVideoModeAt",
    // the code's own: a spec sheet's aperture, graphics card and memory kind
    // ("f/1.7", "RTX 4060", "LPDDR5X")
    "lang::vi::device_specs::kFNumber",
    "lang::vi::device_specs::kGpuModel",
    "lang::vi::device_specs::kMemoryKind",
    // the code's own: a bank message's verification code and statement month
    "lang::vi::bank_forms::kGroupedCode",
    "lang::vi::bank_forms::kStatementMonth",
    // the code's own: a league table's points and a race time
    "lang::vi::sport_results::kPointsTotal",
    "lang::vi::sport_results::kNumberedRank",
    "lang::vi::sport_results::kRaceTime",
    "lang::vi::abbreviations::kBalanceLead",
    "lang::vi::abbreviations::kMoneyAmount",
    "lang::vi::abbreviations::kBirthYearLead",
    "lang::vi::abbreviations::kAgeInYears",
    "lang::vi::abbreviations::kPersonWords",
    // the code's own: "#" before an order's code ("#SPX240517")
    "lang::vi::codes::kHashCode",
    // the code's own: "#" before a small number ("mã #12") and a point in a
    // video ("đoạn 1:45")
    "lang::vi::ratings::kNumberSign",
    "lang::vi::ratings::kVideoPoint",
    // the code's own: a video's height with its "p" ("1080p")
    "lang::vi::ratings::kVideoHeight",
    // the code's own: "+/-" for "±"
    "lang::vi::ratings::kPlusMinusPair",
    // the code's own: a span of the alphabet after "từ" ("từ A–Z")
    "lang::vi::kLetterSpan",
    // the code's own: three or more small numbers parted by spaced dashes
    "lang::vi::kDashedList",
    // the code's own: a score joined by a colon after its keyword ("tỉ số 2:0")
    "lang::vi::kColonScoreAfterKeyword",
    // the code's own: "~" after a voltage, "A" after a current and the
    // voltage or power figure beside it
    "core::electrical::kAlternatingMark",
    "core::electrical::kAmpereFigure",
    "core::electrical::kPowerFigure",
    // the code's own: a number range with a unit after it
    "lang::vi::kRangeUnit",
    // the code's own: a code dialled on a phone ("*101#"), and a number
    // with "+" meaning "or more" ("3+ năm")
    "core::codes::RE_STAR_CODE",
    "core::at_least::RE_AT_LEAST",
    // built from the cue words of each language's code record
    "lang::vi::RE_CODE_CUES_VI",
    "lang::th::normalizer::RE_CODE_CUES_TH",
    "lang::id::normalizer::RE_CODE_CUES_ID",
    // the code's own: tags left over after the spans are read
    "lang::vi::kStrayTag",
    // the code's own: a regnal numeral after a capitalised name
    "core::roman::kRomanAfterName",
    // the code's own: a numeral after a word of rank, with its letter or range
    "core::roman::kRankNumeral",
    // the code's own: a numeral after a blank, behind a word of a script without capitals
    "core::roman::kNumeralAfterBlank",
    // the code's own: the Thai signs and amounts of recipes, deeds, ratings and money
    // ("2½ ถ้วย", "2 ถ้วย : น้ำ", "2-1-50 ไร่", "ชั้น 2+", "5★", "J&T", "1.5k")
    "lang::th::normalizer::kFractionGlyph",
    "lang::th::normalizer::kRatioColon",
    "lang::th::normalizer::kLandArea",
    "lang::th::normalizer::kPlusGrade",
    "lang::th::normalizer::kStarRun",
    "lang::th::normalizer::kGluedAmpersand",
    "lang::th::normalizer::kThousandMark",
    // the code's own: "24/7", capitals paired by a slash ("P/BV", "USDT/THB"),
    // a count per a unit ("cells/µL"), a change arrow ("560 → 590"), "5G",
    // sides added up ("ก+ย+ส"), a mixed number ("1 1/2 ช้อนโต๊ะ"), casual
    // thousands ("35K-50K"), the parts of a named ratio ("อัตราส่วนแป้ง:น้ำ = 1:1.5")
    "lang::th::normalizer::kRoundTheClock",
    "lang::th::normalizer::kCapitalPairSlash",
    "lang::th::normalizer::kCountPerUnit",
    "lang::th::normalizer::kChangeArrow",
    "lang::th::normalizer::kNetworkGeneration",
    "lang::th::normalizer::kSideSum",
    "lang::th::normalizer::kMixedNumber",
    "lang::th::normalizer::kCasualThousands",
    "lang::th::normalizer::kNamedRatio",
    "lang::th::normalizer::kRatioAfterEquals",
    // the code's own: a date with a year of two digits ("12/03/68")
    "lang::th::normalizer::kShortYearDate",
    // the code's own: the lone "บ" of a bank message's amount ("5,000.00บ"),
    // a meter's rating ("15(45) A"), a number masked by stars ("****5678")
    // and a score of three digits ("ชนะ 112-108")
    "lang::th::normalizer::kBareBahtLetter",
    "lang::th::normalizer::kMeterRating",
    "lang::th::normalizer::kStarMask",
    // the code's own: an amount masked past its leading digits ("7,xxx")
    "lang::th::normalizer::kMaskedAmount",
    // the code's own: a count out of a total ("งวดที่ 37/360")
    "lang::th::normalizer::kCountOutOfTotal",
    // the code's own: a hotel's stars ("ระดับ 4*") and a tour's days and nights ("4D3N")
    "lang::th::normalizer::kAsteriskStar",
    "lang::th::normalizer::kTourLength",
    // the code's own: a Thai licence plate after its word ("ทะเบียน 3กข 4521")
    "lang::th::normalizer::kThaiPlate",
    // the code's own: a second hotline after the first one's label ("1130 (MEA) หรือ 1129")
    "lang::th::normalizer::kLabelledHotlinePair",
    "lang::th::normalizer::kHighScore",
    "lang::th::normalizer::kWeekdayBeforeDate",
    // the code's own: a product of three or more factors, or of marked ones ("120 x 60 x 75")
    "core::numeric::kProductChain",
    // the code's own: the Indonesian forms of everyday writing
    "lang::id::normalizer::kReduplication",
    "lang::id::normalizer::kVersus",
    "lang::id::normalizer::kNameRange",
    "lang::id::normalizer::kRoomCount",
    "lang::id::normalizer::kPeriodNumeral",
    "lang::id::normalizer::kWeekdayDate",
    "lang::id::normalizer::kDottedDate",
    "lang::id::normalizer::kLawNumber",
    // the code's own: dates without a lead word
    "core::dates::kSaleDay",
    "core::dates::kIsoDate",
    "core::dates::kCuedPair",
    "lang::id::normalizer::kDecimalRatio",
    "lang::id::normalizer::kPerSlash",
    "lang::id::normalizer::kWordSlash",
    "lang::id::normalizer::kWordChain",
    "lang::id::normalizer::kRatingPair",
    "lang::id::normalizer::kPerCurrency",
    "lang::id::normalizer::kYearSpan",
    "lang::id::normalizer::kSeatLayout",
    "lang::id::normalizer::kClockSpan",
    "lang::id::normalizer::kAnnouncingWord",
    "lang::id::normalizer::kDashedGroups",
    "lang::id::normalizer::kPostalCode",
    "lang::id::normalizer::kMagnitudeShortForm",
    "lang::id::normalizer::kThousandK",
    "lang::id::normalizer::kEachSign",
    "lang::id::normalizer::kMicroUnit",
    "lang::id::normalizer::kCurrencySign",
    "lang::id::normalizer::kFractionGlyph",
    // the code's own: numbers written twice, counts glued to letters, chapter and verse, lab values
    "core::restated::kNumberThenWords",
    "core::restated::kBracketedNumber",
    "lang::id::normalizer::kHoursMinutes",
    "lang::id::normalizer::kStay",
    "lang::id::normalizer::kTeamSizes",
    "lang::id::normalizer::kOfferPhrase",
    "lang::id::normalizer::kTypePoints",
    "lang::id::normalizer::kPerHour",
    // the code's own: prescription and lab labels, rates, paces, arrows, room ranges, match formats
    "lang::id::kMaleRange",
    "lang::id::kFemaleRange",
    "lang::id::normalizer::kBestOf",
    "lang::id::normalizer::kCountryCurrencyRate",
    "lang::id::normalizer::kPace",
    "lang::id::normalizer::kRatio",
    "lang::id::normalizer::kArrow",
    "lang::id::normalizer::kPercentSuffix",
    "lang::id::normalizer::kPerShortWord",
    "lang::id::normalizer::kRoomRange",
    "lang::id::normalizer::kScriptureReference",
    "lang::id::normalizer::kSpecificGravity",
    "lang::id::normalizer::kMixedNumber",
    "lang::id::normalizer::kDecimalProduct",
    "lang::id::normalizer::kCountShortForm",
    "lang::id::normalizer::kRupiahRange",
    "lang::id::normalizer::kMeasureRange",
    "lang::id::normalizer::kNetworkGeneration",
    "lang::id::normalizer::kBillionM",
    "lang::id::normalizer::kMagnitudeM",
    "lang::id::normalizer::kDegreeScale",
    "lang::id::normalizer::kDayBefore",
    "lang::id::normalizer::kHijriYear",
    "lang::id::normalizer::kPiFraction",
    "lang::id::normalizer::kCountedRange",
    "lang::id::normalizer::kSeparatedRange",
    "lang::id::normalizer::kTimesSign",
    "lang::id::normalizer::kCodeBefore",
    "lang::id::normalizer::kCodeAfter",
    "lang::id::normalizer::kDateBeforeTime",
    "lang::id::normalizer::kShortYearDate",
    "lang::id::normalizer::kRaceTime",
    "lang::id::normalizer::kRoundedCount",
    "lang::id::normalizer::kProcessorModel",
    "lang::id::normalizer::kEngineSize",
    "lang::id::normalizer::kAperture",
    "lang::id::normalizer::kTariffClass",
    "lang::id::normalizer::kDashedMonthDate",
    "lang::id::normalizer::kWebDomain",
};

std::string_view short_name(std::string_view name) {
  const size_t colons = name.rfind("::");
  return colons == std::string_view::npos ? name : name.substr(colons + 2);
}

std::vector<const tests::GoldenPattern*> golden_lines(std::string_view name) {
  std::vector<const tests::GoldenPattern*> out;
  for (const tests::GoldenPattern& p : tests::golden_patterns())
    if (p.name == name) out.push_back(&p);
  return out;
}

TEST(PatternRegistry, EveryQuotedPatternIsTiedOnce) {
  std::map<std::string, int> tied;
  for (const Tie& t : ties()) ++tied[t.golden_name];
  for (const Scanned& s : kScanned) ++tied[s.golden_name];
  std::set<std::string> golden;
  for (const tests::GoldenPattern& p : tests::golden_patterns()) {
    golden.insert(p.name);
    EXPECT_EQ(tied[p.name], 1) << p.name << " must have exactly one static or scanner";
  }
  for (const auto& [name, count] : tied) EXPECT_TRUE(golden.contains(name)) << name << " is in no golden line";
  EXPECT_EQ(golden.size(), tied.size());
}

TEST(PatternRegistry, EveryScannerNamesTheTestThatChecksIt) {
  std::set<std::string> registered;
  const testing::UnitTest& all = *testing::UnitTest::GetInstance();
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      registered.insert(std::string(suite.name()) + "." + suite.GetTestInfo(j)->name());
    }
  }
  for (const Scanned& s : kScanned) EXPECT_TRUE(registered.contains(s.checked_by)) << s.golden_name << ": " << s.checked_by;
}

// A static marked as narrowed must differ from every quoted spelling, one
// not so marked must be one of them: a reason never outlives its change.
TEST(PatternRegistry, StaticsCompileTheQuotedTextOrSayWhy) {
  for (const Tie& t : ties()) {
    bool same = false;
    for (const tests::GoldenPattern* p : golden_lines(t.golden_name)) same = same || t.re().pattern() == p->pattern;
    if (t.narrowed.empty()) {
      EXPECT_TRUE(same) << t.golden_name << " compiles " << t.re().pattern() << ", not the quoted text";
    } else {
      EXPECT_FALSE(same) << t.golden_name << " is the quoted text, but is listed as narrowed: " << t.narrowed;
    }
    EXPECT_TRUE(t.differs_on.empty() || !t.narrowed.empty()) << t.golden_name;
  }
}

// Each static against the recorded matches and against its quoted text
// compiled as it stands.
TEST(PatternRegistry, StaticsGiveTheRecordedMatches) {
  for (const Tie& t : ties()) {
    SCOPED_TRACE(t.golden_name);
    std::set<std::string_view> differing;
    size_t checked = 0;
    for (const tests::GoldenPattern* p : golden_lines(t.golden_name)) {
      const util::Regex quoted(p->pattern);
      for (const tests::GoldenCase& c : p->cases) {
        const tests::Spans got = tests::spans_of(t.re(), c.subject);
        const tests::Spans as_quoted = tests::spans_of(quoted, c.subject);
        if (std::ranges::find(t.differs_on, c.subject) != t.differs_on.end()) {
          // Listed as differing on purpose: it must, or the list is stale.
          EXPECT_NE(got, as_quoted) << "on " << testing::PrintToString(c.subject);
          differing.insert(c.subject);
          continue;
        }
        EXPECT_EQ(got, c.matches) << "on " << testing::PrintToString(c.subject);
        EXPECT_EQ(got, as_quoted) << "against the quoted text on " << testing::PrintToString(c.subject);
        if (p->templ && c.replaced) {
          EXPECT_EQ(t.re().replace_all(c.subject, *p->templ), *c.replaced) << "on " << testing::PrintToString(c.subject);
        }
        ++checked;
      }
    }
    EXPECT_GT(checked, 0u);
    EXPECT_EQ(differing.size(), t.differs_on.size()) << "a subject listed as differing is not recorded";
  }
}

// Every definition of a pattern static in the sources, by name: each is
// tied above or listed as not quoted.
TEST(PatternRegistry, EveryPatternStaticInTheSourcesIsListed) {
  const util::Regex definition(R"((?m)^[ \t]*const util::Regex& (RE_\w+|\w+_RE|k[A-Z]\w*)\(\)\s*\{)");
  std::map<std::string, int> in_sources;
  size_t files = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(TARVEK_SOURCE_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    std::ifstream in(entry.path());
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    definition.for_each(text, [&](const util::Match& m) { ++in_sources[std::string(m.group(1))]; });
    ++files;
  }
  ASSERT_GT(files, 0u) << "no sources under " << TARVEK_SOURCE_DIR;

  std::map<std::string, int> listed;
  std::set<tests::RegexGetter> seen;
  for (const Tie& t : ties()) {
    if (seen.insert(t.re).second) ++listed[std::string(short_name(t.golden_name))];
  }
  for (const char* name : kNotQuoted) ++listed[std::string(short_name(name))];
  for (const auto& [name, count] : in_sources) {
    EXPECT_EQ(listed[name], count) << name << ": defined " << count << " times in the sources";
  }
  for (const auto& [name, count] : listed) {
    EXPECT_EQ(in_sources[name], count) << name << ": listed " << count << " times here";
  }
}

}  // namespace
