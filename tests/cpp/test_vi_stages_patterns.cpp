// The stage patterns against the patterns as quoted: the recorded matches
// of the golden file through the compiled patterns, and the patterns
// rewritten to stay linear against their quoted forms on random texts.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/abbreviations/address.hpp"
#include "lang/vi/codes/phones.hpp"
#include "lang/vi/math/chemistry.hpp"
#include "lang/vi/math/math.hpp"
#include "lang/vi/math/signs.hpp"
#include "lang/vi/math/superscripts.hpp"
#include "lang/vi/money/slang.hpp"
#include "lang/vi/numbers/numerical.hpp"
#include "lang/vi/numbers/percentages.hpp"
#include "lang/vi/numbers/products.hpp"
#include "lang/vi/numbers/stages.hpp"
#include "lang/vi/sport/scores.hpp"
#include "lang/vi/text/camel_case.hpp"
#include "lang/vi/text/text.hpp"
#include "pattern_checks.hpp"
#include "util/regex.hpp"

namespace {

namespace vi = lang::vi;

struct Quoted {
  const char* golden_name;
  const char* pattern;
  const util::Regex& (*compiled)();
};

// Every pattern the stages quote, as quoted. Some compiled patterns are
// wider or narrower only on forms the recorded subjects do not hold: U+2212
// in a minus class, a telephone number right after a group of a spaced
// number.
const Quoted kQuoted[] = {
    {"RE_SUP_UNIT", R"(\b(km|cm|mm|m)\u00b2)", vi::RE_SUP_UNIT},
    {"RE_SUP_UNIT3", R"(\b(km|cm|mm|m)\u00b3)", vi::RE_SUP_UNIT3},
    {"RE_SUPERSCRIPT_SIGNED", R"(([\u207b\u207a])([\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079]+))", vi::RE_SUPERSCRIPT_SIGNED},
    {"RE_SUPERSCRIPT_RUN", R"([\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079]{2,})", vi::RE_SUPERSCRIPT_RUN},
    {"RE_FACTORIAL_INLINE", R"((?<=\b[0-9a-zA-Z])!(?=\s*[)=/,(+\u00d7*-]))", vi::RE_FACTORIAL_INLINE},
    {"RE_NEG_FUNC", R"((?<=\s)[-\u2013\u2014](?=(?:sin|cos|tan|cot|log|ln|lim)\b))", vi::RE_NEG_FUNC},
    {"RE_MINUS_SINGLE_VARS", R"(\b([a-z])\s+[-–—]\s+([a-z])\b)", vi::RE_MINUS_SINGLE_VARS},
    {"RE_POTENTIAL_CONCAT", R"(\b[a-zA-Z]{3,}\b)", vi::RE_POTENTIAL_CONCAT},
    {"RE_CAMEL_CASE", R"((?<=[a-z])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z]))", vi::RE_CAMEL_CASE},
    {"RE_CHEM_DIGIT_PREFIX", R"(\b(\d)(?!H\d{2}\b)(?=[A-Z][a-z]|[A-Z][A-Z]?\d|[A-Z][A-Z][a-z]))", vi::RE_CHEM_DIGIT_PREFIX},
    {"RE_CONTEXT_TRU", R"((?i)\b(b\u1eb1ng|t\u00ednh|k\u1ebft qu\u1ea3)\s+(\d+(?:[.,]\d+)?)\s*[-\u2013\u2014]\s*(\d+(?:[.,]\d+)?)\b)", vi::RE_CONTEXT_TRU},
    {"RE_CONTEXT_TRU_POST", R"((?i)\b(\d+(?:[.,]\d+)?)\s*[-\u2013\u2014]\s*(\d+(?:[.,]\d+)?)\s+(b\u1eb1ng|t\u00ednh|k\u1ebft qu\u1ea3)\b)", vi::RE_CONTEXT_TRU_POST},
    {"RE_CONTEXT_DEN", R"((?i)\b(t\u1eeb|kho\u1ea3ng|trong)\s+(\d+(?:[.,]\d+)?)\s*[-\u2013\u2014]\s*(\d+(?:[.,]\d+)?)\b)", vi::RE_CONTEXT_DEN},
    {"RE_EQ_MINUS", R"(([\d./]+)\s*[-\u2013\u2014]\s*([\d./]+)\s*=)", vi::RE_EQ_MINUS},
    {"RE_EQ_NEG", R"(=\s*[-\u2013\u2014](\d+(?:[./]\d+)?))", vi::RE_EQ_NEG},
    {"RE_NEG_VAR1", R"((?<=[(\[{=\u00b1+*/\u00d7\u00f7])[-\u2013\u2014]((?:sin|cos|tan|cot|log|ln|lim)\b|[a-zA-Z]\b))", vi::RE_NEG_VAR1},
    {"RE_NEG_VAR2", R"((?<=[(\[{=\u00b1+*/\u00d7\u00f7]\s)[-\u2013\u2014]((?:sin|cos|tan|cot|log|ln|lim)\b|[a-zA-Z]\b))", vi::RE_NEG_VAR2},
    {"RE_MATH_MINUS_SUP", R"((?<=[\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079\u207f\u2071])\s*[-\u2013\u2014]\s*)", vi::RE_MATH_MINUS_SUP},
    {"RE_MATH_MINUS_COEF", R"(\s[-\u2013\u2014]\s(?=\d+[a-zA-Z]))", vi::RE_MATH_MINUS_COEF},
    {"RE_MATH_MINUS_COEFL", R"((?<=\d[a-zA-Z])\s[-\u2013\u2014]\s(?=\d))", vi::RE_MATH_MINUS_COEFL},
    {"RE_MATH_TAG", R"((?si)<math>(.*?)</math>)", vi::RE_MATH_TAG},
    {"RE_MATH_WORD", R"([a-zA-Z]+)", vi::RE_MATH_WORD},
    {"RE_MATH_FACTORIAL", R"((?<=[0-9A-Za-z)])!)", vi::RE_MATH_FACTORIAL},
    {"RE_MATH_BIN_MINUS", R"((?<=[0-9A-Za-z)])\s*[-–—]\s*(?=[0-9A-Za-z(∫√]))", vi::RE_MATH_BIN_MINUS},
    {"RE_LEAD_NEG", R"(^[-–—]\s*([a-zA-Z0-9]))", vi::RE_LEAD_NEG},
    {"RE_ADDR_ABBR", R"(\b([PQĐ])\.\s*(?=\d))", vi::RE_ADDR_ABBR},
    {"RE_MONEY_TR", R"(\b(\d{1,4})tr(\d)?(?![\w]))", vi::RE_MONEY_TR},
    {"RE_RANGE_PCT", R"((\d+(?:[.,]\d+)?)\s*[-–—]\s*(\d+(?:[.,]\d+)?)\s*%)", vi::RE_RANGE_PCT},
    {"RE_PCT_NEG", R"((?<![\d.,])[-–—]\s?(\d+(?:[.,]\d+)?)\s*%)", vi::RE_PCT_NEG},
    {"RE_SCORE_KW", R"((?i)\b(thắng|thua|hòa|hoà|tỉ số|tỷ số|chung cuộc|đánh bại|cầm hòa|cầm hoà)\s+(\d{1,2})\s*[-–—]\s*(\d{1,2})\b)", vi::RE_SCORE_KW},
    {"RE_SCORE_TEAMS", R"((\p{Lu}\p{L}+(?:\s\p{Lu}\p{L}+)?)\s(\d{1,2})\s*[-–—]\s*(\d{1,2})\s(\p{Lu}\p{L}+))", vi::RE_SCORE_TEAMS},
    {"RE_NUMERIC_DASH_GROUPS", R"(\b\d+(?:[\u2013\-\u2014]\d+){2,}\b)", vi::RE_NUMERIC_DASH_GROUPS},
    {"RE_LANDLINE", R"((?<![\d.,])\(?(?:\+84\s?|0)\d{1,3}\)?\s\d{3,4}\s\d{3,4}(?!\d))", vi::RE_LANDLINE},
    {"RE_PHONE_SPACE", R"(\b0\d{2,3}(?:\s\d{3}){2}\b)", vi::RE_PHONE_SPACE},
    {"lang::vi::RE_HOTLINE", R"(\b(1800|1900)[\s.\-–—]?(\d{3,6})\b)", vi::RE_HOTLINE},
    {"RE_POWER_OF_TEN_IMPLICIT", R"(\b10\^([-+]?\d+)\b)", vi::RE_POWER_OF_TEN_IMPLICIT},
    {"lang::vi::RE_RANGE", R"((?<!\d)(?<!\d[,.])(?<![a-zA-Z])(\d{1,15}(?:[,.]\d{1,15})?)(\s*)[\u2013\-\u2014](\s*)(\d{1,15}(?:[,.]\d{1,15})?)(?!\d)(?![.,]\d)(?![a-zA-Z]))", vi::RE_RANGE},
    {"RE_DASH_TO_COMMA", R"((?<=\s)[\u2013\-\u2014](?=\s))", vi::RE_DASH_TO_COMMA},
    {"RE_TO_SANG", R"(\s*(?:->|=>)\s*)", vi::RE_TO_SANG},
    {"RE_LONG_NUM", R"((?<!\d)(?<!\d[,.])([-–—]?)(\d{7,})(?!\d)(?![.,]\d))", vi::RE_LONG_NUM},
    {"RE_MULTI_COMMA", R"(\b(\d+(?:,\d+){2,})\b)", vi::RE_MULTI_COMMA},
    {"RE_FLOAT_WITH_COMMA", R"((?<![\d.])(\d+(?:\.\d{3})*),(\d+)(%)?)", vi::RE_FLOAT_WITH_COMMA},
    {"RE_STRIP_DOT_SEP", R"((?<![\d.])\d+(?:\.\d{3})+(?![\d.]))", vi::RE_STRIP_DOT_SEP},
    {"RE_DOUBLE_AM", R"((?i)\bâm\s+âm\s+(\S+))", vi::RE_DOUBLE_AM},
    {"RE_DOT_BETWEEN_DIGITS", R"((\d+)\.(\d+))", vi::RE_DOT_BETWEEN_DIGITS},
};

const Quoted& quoted(std::string_view name) {
  for (const Quoted& q : kQuoted) {
    if (name == q.golden_name) return q;
  }
  throw std::logic_error("no quoted pattern " + std::string(name));
}

TEST(ViStagePatterns, CompiledPatternsFindTheRecordedMatches) {
  for (const Quoted& q : kQuoted) tests::expect_recorded_matches(q.golden_name, q.pattern, q.compiled());
}

// Three sets: every character the stage patterns look at, with look-alikes
// (digits of another script, the Kelvin sign that folds to k, letters
// outside ASCII, line breaks, an invalid byte and a truncated sequence);
// numbers and their marks alone, so that numeric forms come up often; and
// words, capitals and scores.
const std::vector<std::string>& texts() {
  static const std::vector<std::string> all = [] {
    std::vector<std::string> out = tests::random_texts(
        {"1", "2", "0", "5", "12", "123", "1234", ".", ",", " ", "  ", "\n", "\t", "-", "\u2013", "\u2014", "%",
         "=", "/", "(", ")", "|", "!", "+", "*", "×", "x", "X", "k", "K", "\u212A", "m", "cm", "a", "b", "y", "A",
         "B", "Ab", "aB", "Việt", "Nam", "Thái", "tr", "²", "³", "⁻", "¹", "ⁿ", "->", "=>", ">", "<math>", "</math>",
         "<MATH>", "</Math>", "\u0663", "\xff", "\xe1\x80", "thắng", "bằng", "từ", "âm", "1800", "1900", "0912",
         "+84", "sin", "ă", "đ", "_"},
        {.count = 10'000, .max_pieces = 14, .seed = 20240917});
    for (std::string& text : tests::random_texts({"1", "0", "12", "123", "1234567", ".", ".000", ",", ",1", "1,2", "-", "-1", "\u2013", " ",
                                           "%", "=", "/", "x", "a", "²", "\n", " bằng", "tính", "\u0663", "\xff"},
                                          {.count = 10'000, .max_pieces = 14, .seed = 20240918})) {
      out.push_back(std::move(text));
    }
    for (std::string& text : tests::random_texts({"Việt", "Nam", "Ab", "A", "aB", "ă", "Ǆ", "Chương", " 1-2 ", " 12 - 1 ", " 3–10 ",
                                           "123", "-", " ", "\t", "\n", "Lào", "x", "中", "<math>", "</math>"},
                                          {.count = 10'000, .max_pieces = 14, .seed = 20240919})) {
      out.push_back(std::move(text));
    }
    return out;
  }();
  return all;
}

// Possessive runs, start guards and \K find exactly what the quoted forms
// find. The patterns whose minus class also takes U+2212 are compared too:
// the random texts hold no U+2212.
TEST(ViStagePatterns, LinearFormsMatchTheQuotedForms) {
  for (const char* name : {"RE_EQ_MINUS", "RE_EQ_NEG", "RE_CONTEXT_TRU", "RE_CONTEXT_TRU_POST", "RE_MATH_MINUS_SUP",
                           "RE_MATH_MINUS_COEF", "RE_MATH_MINUS_COEFL", "RE_RANGE_PCT", "RE_PCT_NEG", "RE_SCORE_TEAMS",
                           "RE_NUMERIC_DASH_GROUPS", "RE_TO_SANG", "RE_LONG_NUM", "RE_MULTI_COMMA",
                           "RE_FLOAT_WITH_COMMA", "RE_STRIP_DOT_SEP", "RE_DOT_BETWEEN_DIGITS"}) {
    SCOPED_TRACE(name);
    const Quoted& q = quoted(name);
    const util::Regex plain(q.pattern);
    tests::expect_same_matches(q.compiled(), plain, texts());
  }
}

// Where no block nests in another, the scanner finds what the pattern
// finds; a nested block is part of the outer one, which ends at the closing
// tag that balances it, or at the last one.
TEST(ViStagePatterns, MathBlockScannerFindsWhatTheTagPatternFinds) {
  std::vector<std::string> all = texts();
  for (const char* text : {"<math>\xff</math><math>y</math>", "<MATH>a</math", "</math><math>", "<math>\n</MATH>",
                           "<math>x</math></math>", "<ma<math>th>", "<math>\xff<math>x</math>"}) {
    all.emplace_back(text);
  }
  const auto scan = [](const std::string& text) {
    tests::Spans scanned;
    size_t from = 0;
    while (const auto block = vi::detail::find_math_block(text, from)) {
      scanned.push_back({std::pair{block->start, block->end}, std::pair{block->content_start, block->content_end}});
      from = block->end;
    }
    return scanned;
  };
  const util::Regex opener("(?i)<math>");
  for (const std::string& text : all) {
    const tests::Spans quoted = tests::spans_of(vi::RE_MATH_TAG(), text);
    bool nested = false;
    for (const auto& match : quoted) {
      const auto [start, end] = *match[1];
      nested = nested || opener.is_match(std::string_view(text).substr(start, end - start));
    }
    if (!nested) {
      ASSERT_EQ(scan(text), quoted) << testing::PrintToString(text);
    }
  }
  const auto block = [](size_t start, size_t end, size_t content_start, size_t content_end) {
    return std::vector<tests::Span>{std::pair{start, end}, std::pair{content_start, content_end}};
  };
  const struct {
    std::string text;
    tests::Spans blocks;
  } nested[] = {
      {"<math><math>x</math></math>", {block(0, 27, 6, 20)}},
      {"<math><math>x</math>", {block(0, 20, 6, 13)}},
      {"a<MATH>b<math>c</math>d</Math>e<math>f</math>", {block(1, 30, 7, 23), block(31, 45, 37, 38)}},
      {"<math>a<math>b</math>c</math>d</math>", {block(0, 29, 6, 22)}},
      {"<math>a<math>b<math>c</math>d</math>", {block(0, 36, 6, 29)}},
  };
  for (const auto& c : nested) EXPECT_EQ(scan(c.text), c.blocks) << c.text;
}

// The product pattern differs from the number reader's only where an "x"
// before a number would be taken for a unit.
TEST(ViStagePatterns, ProductPatternIsTheNumberReadersWithoutAnX) {
  std::vector<std::string> without_x;
  for (const std::string& text : texts()) {
    if (text.find_first_of("xX") == std::string::npos) without_x.push_back(text);
  }
  tests::expect_same_matches(vi::kProduct(), lang::vi::numerical::RE_MULTIPLY(), without_x);
}

// Both product patterns keep no state for the factors they have passed;
// with the factors given back freely they match the same.
TEST(ViStagePatterns, PossessiveFactorsMatchLikeTheQuotedProduct) {
  const std::string h(lang::vi::kHorizontalSpace);
  const std::string unit = "(?:" + h + R"(*[a-zA-Zμµ²³°]+\d*)?)";
  const util::Regex quoted(R"((?i)(?<!\d)\d+)" + unit + "(?:" + h + "*[x×]" + h + R"(*\d+)" + unit + ")+");
  const std::vector<std::string> all = texts();
  tests::expect_same_matches(lang::vi::numerical::RE_MULTIPLY(), quoted, all);
  const std::string no_x_unit = "(?:" + h + "*(?![x×]" + h + R"(*\d)[a-zA-Zμµ²³°]+\d*)?)";
  const util::Regex quoted_product(R"((?i)(?<!\d)\d+)" + no_x_unit + "(?:" + h + "*[x×]" + h + R"(*\d+)" +
                                   no_x_unit + ")+");
  tests::expect_same_matches(vi::kProduct(), quoted_product, all);
}

}  // namespace
