// util::Regex: the points where the rule patterns' dialect differs from
// plain PCRE2, and the wrapper's own contract (iteration, templates, limits,
// threads, invalid UTF-8).
#include "util/regex.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "pattern_checks.hpp"
#include "util/error.hpp"

namespace {

using util::Match;
using util::Regex;
using Spans = std::vector<std::pair<size_t, size_t>>;

Spans spans(const Regex& re, std::string_view subject) {
  Spans out;
  for (const Match& m : re.find_all(subject)) out.emplace_back(m.start(), m.end());
  return out;
}

// ---- Character classes and assertions --------------------------------------

struct DialectCase {
  const char* pattern;
  std::string subject;
  Spans want;  // every match, in order
};

void check(const std::vector<DialectCase>& cases) {
  for (const DialectCase& c : cases) {
    SCOPED_TRACE(std::string("pattern ") + c.pattern + " on \"" + c.subject + "\"");
    EXPECT_EQ(spans(Regex(c.pattern), c.subject), c.want);
  }
}

TEST(RegexDialect, WordCharactersAreAlphabeticMarksDigitsAndConnectors) {
  check({
      {R"(\w)", "²", {}},                      // No: PCRE2's \w takes it
      {R"(\w)", "½", {}},
      {R"(\w+)", "ที่", {{0, 9}}},              // Thai vowel U+0E35 and tone U+0E48 are marks
      {R"(\w+)", "ก\u0E34", {{0, 6}}},
      {R"(\w+)", "e\u0301", {{0, 3}}},         // combining accent
      {R"(\w+)", "a\u200Db", {{0, 5}}},        // ZERO WIDTH JOINER (Join_Control)
      {R"(\w+)", "a_b‿c", {{0, 7}}},           // connector punctuation
      {R"(\w+)", "Ⅻ", {{0, 3}}},               // letter number, Alphabetic
      {R"(\W)", "²", {{0, 2}}},
      {R"(\W)", "ิ", {}},
      {R"([\w]+)", "ที่²", {{0, 9}}},
      {R"([^\w\s]+)", "ที่ ²½!", {{10, 15}}},  // one negated class of properties
      {R"([\W\d]+)", "a²5b", {{1, 4}}},        // \W inside a class
      {R"([^\W\d]+)", "²ab5ิ", {{2, 4}, {5, 8}}},
  });
}

TEST(RegexDialect, DigitsAreEveryDecimalDigitAndNoOtherNumber) {
  check({
      {R"(\d+)", "12๕٣", {{0, 7}}},          // Thai and Arabic-Indic digits
      {R"(\d)", "²½Ⅻ", {}},                   // other numbers are no digits
      {R"(\D+)", "a²๕b", {{0, 3}, {6, 7}}},
      {R"([\d.]+)", "x1.๒y", {{1, 6}}},
      {R"([^\d\s]+)", "a1 ๒b", {{0, 1}, {6, 7}}},
      {R"((?<!\d)\d{2}(?!\d))", "1 22 ๓๓๓ 44", {{2, 4}, {15, 17}}},
      {R"((?i)\d+[a-z])", "12A", {{0, 3}}},
  });
}

TEST(RegexDialect, WordBoundariesFollowThatWordClass) {
  check({
      {R"(\bkm\b)", "5 km²", {{2, 4}}},          // a boundary after km
      {R"(\b\d)", "ที่5/3/2567", {{11, 12}, {13, 14}}},  // none between ที่ and 5
      {R"(\B\d)", "ที่5", {{9, 10}}},
      {R"(\b)", "e\u0301", {{0, 0}, {3, 3}}},    // no boundary before the accent
      {R"(\B)", "ab", {{1, 1}}},
  });
}

// \b is rewritten where what follows must start with a word character;
// the matches stay those of \b written out as its two look-arounds.
TEST(RegexDialect, WordBoundaryBeforeAWordCharacterMatchesAsWrittenOut) {
  const std::string written_out = R"((?:(?<=\w)(?!\w)|(?<!\w)(?=\w)))";
  const std::vector<std::string> patterns = {
      R"(\bab)",          R"(\b(?:ab|cd)e)", R"(\b[a-z]+)",      R"(\b\d+)",       R"(\b(?:ab|-))",
      R"(\b(?:ab)?c)",    R"(\b[0-z])",      R"(\bé)",           R"(\b(?P<n>x|y))", R"(\b(?:a|b*))",
      R"((?i)\b(?:Ab|cD)\b)", R"(\b\p{L}+)", R"(\b_x)",          R"(x\b)",         R"(\b[a-])",
      R"(\b(a)\1)",       R"(\ba{0,2}b)",    R"(\b(?=a)\w)",     R"(\b[ก-ฮ]+)",    R"(\b\p{N})",
      R"(\b(?=[a-z]*b)(?:[a-z]\d*){2,})", R"(\b(?!a)(?<=[ -])x)", R"(\b(?=a)?x)", R"(\b(?=-)-)",
  };
  const std::vector<std::string> letters = {"a", "b", "c", "d", "e", "x", "y", "A", "é", "1", "2", " ",
                                            "-", "_", ":", "\u0E34", "ก", "²"};
  std::mt19937 rng(11);
  for (const std::string& pattern : patterns) {
    std::string plain = pattern;
    for (size_t at = plain.find(R"(\b)"); at != std::string::npos; at = plain.find(R"(\b)", at + written_out.size())) {
      plain.replace(at, 2, written_out);
    }
    const Regex rewritten(pattern);
    const Regex reference(plain);
    for (int round = 0; round < 200; ++round) {
      std::string text;
      for (int n = 0; n < 12; ++n) text += letters[rng() % letters.size()];
      ASSERT_EQ(spans(rewritten, text), spans(reference, text)) << pattern << " on \"" << text << "\"";
    }
  }
}

TEST(RegexDialect, WhiteSpaceIsTheUnicodeProperty) {
  check({
      {R"(\s)", "\u180E", {}},  // MONGOLIAN VOWEL SEPARATOR: PCRE2's \s takes it
      {R"(\S)", "\u180E", {{0, 3}}},
      {R"(\s)", "\u00A0\u0085\u2028\u3000", {{0, 2}, {2, 4}, {4, 7}, {7, 10}}},
      {R"([\s]+)", "a\u180E\u00A0 b", {{4, 7}}},
      {R"([^\S\n]+)", "a \n\t", {{1, 2}, {3, 4}}},
      {R"(\d+)", "x٣5", {{1, 4}}},  // \d is Nd: Arabic-Indic three counts
  });
}

TEST(RegexDialect, LineAnchorsAndDot) {
  check({
      {R"(a$)", "a\n", {}},  // $ only at the very end
      {R"(a$)", "a", {{0, 1}}},
      {R"((?m)a$)", "a\nb", {{0, 1}}},
      {R"(.+)", "a\rb\u2028c\u0085d\ne", {{0, 10}, {11, 12}}},  // . stops only at \n
      {R"((?m)^)", "a\nb\n", {{0, 0}, {2, 2}, {4, 4}}},        // a final \n starts a line
      {R"((?m)^b)", "a\rb\u2028b", {}},                          // only \n starts a line
      {R"((?s).+)", "a\nb", {{0, 3}}},
  });
}

TEST(RegexDialect, CaseFoldingIsUnicodeSimpleFolding) {
  check({
      {R"((?i)[a-z]+)", "K\u212A\u017Fs", {{0, 7}}},  // KELVIN SIGN and LONG S fold into a-z
      {R"((?i)đ)", "Đ", {{0, 2}}},
  });
}

TEST(RegexDialect, CodePointEscapes) {
  check({
      {R"(\u00e9)", "é", {{0, 2}}},
      {R"(\u{E9})", "é", {{0, 2}}},
      {R"([\u0E01-\u0E4E]+)", "aไทยb", {{1, 10}}},
      {R"([\u{2024}\u{2026}])", "a…", {{1, 4}}},
      {R"(\\u00e9)", "\\u00e9", {{0, 6}}},  // an escaped backslash, then plain text
      {R"(\\w)", "a\\w", {{1, 3}}},
  });
}

TEST(RegexDialect, SupportedNeighboursOfTheRefusedForms) {
  check({
      {R"(\U0001F600)", "a😀", {{1, 5}}},
      {R"(\U{1F600})", "😀", {{0, 4}}},
      {R"([\U0001F600x]+)", "x😀", {{0, 5}}},
      {R"(\p{Lu})", "aB", {{1, 2}}},           // outside (?i) a case property keeps its case
      {R"((?i:x)\p{Lu})", "XaxB", {{2, 4}}},   // (?i) ended with its group
      {R"([-\d]+)", "a-1", {{1, 3}}},           // a leading or trailing hyphen is literal
      {R"([^-\d]+)", "-1ab", {{2, 4}}},
      {R"([\d-]+)", "a1-", {{1, 3}}},
      {R"([a\-\d]+)", "x-a1", {{1, 4}}},      // an escaped hyphen is no range
      {"(?x)[#]", "#", {{0, 1}}},
      {R"(a{2,})", "aaa", {{0, 3}}},
  });
}

TEST(RegexDialect, VerbosePatternsSkipCommentsAndScopedFlags) {
  check({
      {"(?x) a # unbalanced [ and \\w in a comment\n b", "ab", {{0, 2}}},
      {"(?x: a b )c d", "abc d", {{0, 5}}},  // the flag ends with its group
      {"(?x)[#]", "#", {{0, 1}}},
  });
}

TEST(RegexDialect, UnsupportedPatternsThrowWithThePattern) {
  // The last ones are valid in the source dialect but have no PCRE2 meaning
  // that agrees with it.
  for (const char* bad : {"(", "[a", "\\u12", "\\u{zz}", "a{2,1}", "[[:alpha:]]", "[a[b]]", "[a-z&&[^x]]", "[a-z--x]",
                          // white space in a class is ignored by the source dialect under (?x)
                          "(?x)[a b]", "(?x:[\tb])",
                          // case properties fold under (?i) in the source dialect
                          "(?i)\\p{Lu}", "(?i)[\\p{Ll}x]", "(?i:a)(?i)\\P{Uppercase}",
                          // {,n} is a quantifier there, a literal here
                          "a{,3}",
                          // a range with a set of characters at one end
                          "[\\w-a]", "[a-\\d]", "[^x\\s-z]",
                          // a malformed \U escape
                          "\\U0001F60", "[\\U{zz}]"}) {
    try {
      Regex re(bad);
      ADD_FAILURE() << bad << " compiled";
    } catch (const util::InternalError& e) {
      EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
    }
  }
}

// ---- Iteration ---------------------------------------------------------------

TEST(RegexIteration, EmptyMatchesStepOneCharacterAndSkipAfterAMatch) {
  check({
      {R"(x*)", "aé", {{0, 0}, {1, 1}, {3, 3}}},  // never inside é
      {R"(a*)", "baaac", {{0, 0}, {1, 4}, {5, 5}}},  // no empty match at 4, right after aaa
      {R"(\b)", "ก ข", {{0, 0}, {3, 3}, {4, 4}, {7, 7}}},
  });
  const Regex any("x*");
  EXPECT_EQ(any.replace_all("aé", "-"), "-a-é-");
  EXPECT_EQ(Regex("a*").replace_all("baaac", "-"), "-b-c-");
}

TEST(RegexIteration, FindFromAnOffsetSeesTheTextBeforeIt) {
  const Regex after_a("(?<=a)b");
  ASSERT_TRUE(after_a.find("ab", 1));
  EXPECT_EQ(after_a.find("ab", 1)->start(), 1u);
  EXPECT_FALSE(Regex(R"(\bb)").is_match("ab", 1));
  EXPECT_FALSE(Regex("^b").is_match("ab", 1));
  EXPECT_FALSE(Regex("b").find("ab", 3));  // past the end: no match, no error
}

TEST(RegexIteration, GroupsByNumberAndName) {
  const Regex re(R"((?P<neg>-)?(\d+)(x)?)");
  EXPECT_EQ(re.group_count(), 3u);
  EXPECT_EQ(re.group_index("neg"), 1u);
  EXPECT_FALSE(re.group_index("pos"));
  const auto m = re.find("a 12");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->size(), 4u);
  EXPECT_FALSE(m->matched("neg"));
  EXPECT_EQ(m->group("neg"), "");
  EXPECT_FALSE(m->matched(3));
  EXPECT_EQ(m->start(3), Match::npos);
  EXPECT_EQ(m->group(2), "12");
  EXPECT_EQ(m->start(2), 2u);
  EXPECT_FALSE(m->matched(9));
  EXPECT_FALSE(m->matched("pos"));
  const auto n = re.find("-7");
  ASSERT_TRUE(n);
  EXPECT_EQ(n->group("neg"), "-");
  EXPECT_TRUE(n->matched(1));
}

TEST(RegexIteration, ManyGroups) {
  const Regex re("(a)(b)(c)(d)(e)(f)(g)(h)(i)(j)(k)(l)?");
  const auto all = re.find_all("abcdefghijk abcdefghijkl");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].size(), 13u);
  EXPECT_EQ(all[0].group(11), "k");
  EXPECT_FALSE(all[0].matched(12));
  EXPECT_EQ(all[1].group(12), "l");
  EXPECT_EQ(all[1].start(12), 23u);
}

// ---- Replacement -----------------------------------------------------------

TEST(RegexReplace, TemplateReferences) {
  struct Case {
    const char* pattern;
    const char* templ;
    const char* subject;
    const char* want;
  };
  const std::vector<Case> cases = {
      {"(a)(b)", "$2$1", "xaby", "xbay"},
      {"(a)", "${1}a", "a", "aa"},
      {"(a)", "$1a", "a", ""},             // the name is "1a": no such group
      {"(a)", "[$1_]", "a", "[]"},         // "1_" likewise
      {"(a)|(b)", "[$1]", "b", "[]"},      // a group that did not take part
      {"(a)", "$9${9}", "a", ""},          // a group the pattern lacks
      {"(a)", "$$1 $$", "a", "$1 $"},
      {"(a)", "$ $- ${ $", "a", "$ $- ${ $"},  // a $ that starts no reference
      {"(?P<neg>-)?(?P<num>\\d)", "<$neg|${num}>", "-1 2", "<-|1> <|2>"},
      {"(a)", "${}", "a", ""},
      {"(a)", "$01", "a", "a"},            // digits name a number
      {"(a)", "$99999999999999999999999", "a", ""},
      {"x", "é$0é", "axb", "aéxéb"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Regex(c.pattern).replace_all(c.subject, c.templ), c.want) << c.pattern << " / " << c.templ;
  }
}

TEST(RegexReplace, CallbackAppendsAndNothingIsRescanned) {
  const Regex digit(R"(\d)");
  const std::string out = digit.replace_all("a1b22", [](const Match& m, std::string& o) {
    o += '<';
    o += m.group();
    o += "1>";
  });
  EXPECT_EQ(out, "a<11>b<21><21>");
  EXPECT_EQ(digit.replace_all("none", [](const Match&, std::string& o) { o += "!"; }), "none");
}

TEST(RegexReplace, CallbackMayUseOtherPatternsOnTheSameThread) {
  // Nested searches share the thread's match state; the outer match must
  // keep its own spans.
  const Regex word(R"((\w)(\w*))");
  const Regex vowel("[aeiou]");
  const std::string out = word.replace_all("tree house", [&](const Match& m, std::string& o) {
    const size_t vowels = vowel.find_all(m.group()).size();
    o += m.group(2);
    o += m.group(1);
    o += std::to_string(vowels);
  });
  EXPECT_EQ(out, "reet2 ouseh3");
}

// ---- Escaping ----------------------------------------------------------------

TEST(RegexEscape, KeysMatchLiterally) {
  EXPECT_EQ(Regex::escape("a1.é"), "a1\\.é");
  const std::vector<std::string> keys = {
      "a.b*c+d?e(f)g[h]i{j}k|l^m$n\\o#p q-r/s'\"t",
      "\\w\\b\\u00e9\\Q\\E",
      "[^x]",
      "ĐH. ที่ ½ km²",
      "(?x) #",
      std::string("nul\0key", 7),
  };
  for (const std::string& key : keys) {
    const Regex re(Regex::escape(key));
    const std::string subject = "<" + key + ">";
    const auto m = re.find(subject);
    ASSERT_TRUE(m) << key;
    EXPECT_EQ(m->start(), 1u) << key;
    EXPECT_EQ(m->group(), key) << key;
  }
  EXPECT_FALSE(Regex(Regex::escape("a.c")).is_match("abc"));
}

// The flat alternation that factored_keys stands for: every key and its
// tail, longest key first.
std::string flat_keys(std::vector<Regex::KeyAlternative> keys, std::string_view space) {
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.key.size() > b.key.size(); });
  std::string out;
  for (const auto& k : keys) {
    if (!out.empty()) out += '|';
    for (const char c : k.key) {
      if (c == ' ' && !space.empty()) {
        out += space;
      } else {
        out += Regex::escape(std::string_view(&c, 1));
      }
    }
    out += k.tail;
  }
  return out;
}

TEST(RegexFactoredKeys, MatchesAsTheFlatAlternationLongestFirst) {
  EXPECT_EQ(spans(Regex(Regex::factored_keys({{"ab", ""}, {"abc", ""}, {"b", ""}})), "abcab b"),
            (Spans{{0, 3}, {3, 5}, {6, 7}}));
  // A longer key its guard refuses gives way to the shorter one.
  EXPECT_EQ(spans(Regex(Regex::factored_keys({{"ab", ""}, {"abc", "(?!d)"}})), "abcd abc"), (Spans{{0, 2}, {5, 8}}));
  EXPECT_EQ(spans(Regex("(?i)(?:" + Regex::factored_keys({{"số tk", ""}, {"số", "(?!\\w)"}}, "[ \\t]++") + ")"),
                  "Số \t TK, số"),
            (Spans{{0, 9}, {11, 15}}));
  // Random keys over a few letters (Thai and Vietnamese ones too) with
  // random guards, on random text: the same matches as the flat form.
  const std::vector<std::string> letters = {"a", "b", " ", "ก", "ข", "\u0E34", "ố", "."};
  const std::vector<std::string> tails = {"", "(?!a)", "(?<!b.)", "(?=\\s|$)"};
  std::mt19937 rng(7);
  const auto pick = [&rng](const auto& from) { return from[rng() % from.size()]; };
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> words;
    for (int k = 0; k < 1 + static_cast<int>(rng() % 8); ++k) {
      std::string w;
      for (int n = 0; n < 1 + static_cast<int>(rng() % 4); ++n) w += pick(letters);
      if (std::find(words.begin(), words.end(), w) == words.end()) words.push_back(w);
    }
    std::vector<Regex::KeyAlternative> keys;
    for (const std::string& w : words) keys.push_back({w, pick(tails)});
    std::string text;
    for (int n = 0; n < 30; ++n) text += pick(letters);
    const std::string_view space = round % 2 == 0 ? std::string_view() : std::string_view("[ \t]++");
    const std::string factored = Regex::factored_keys(keys, space);
    const std::string flat = flat_keys(keys, space);
    ASSERT_EQ(spans(Regex(factored), text), spans(Regex(flat), text)) << factored << "\n" << flat << "\n" << text;
  }
}

// ---- Limits, long input, threads, invalid UTF-8 ----------------------------

TEST(RegexLimits, AMatchLimitErrorThrows) {
  const Regex re("(a+)+b", Regex::Limits{.match = 1000});
  const std::string subject = std::string(40, 'a') + "cb";  // exponential backtracking
  EXPECT_THROW((void)re.is_match(subject), util::InternalError);
  EXPECT_THROW((void)re.replace_all(subject, "x"), util::InternalError);
  EXPECT_THROW(re.for_each(subject, [](const Match&) {}), util::InternalError);
  EXPECT_TRUE(re.is_match("aab"));
}

TEST(RegexLimits, LongTokensFitTheJitStack) {
  const Regex token(R"((\w+(?:['’]\w+)*))");
  const std::string plain(200 * 1024, 'a');
  const auto m = token.find(" " + plain + " ");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->start(1), 1u);
  EXPECT_EQ(m->end(1), 1 + plain.size());

  std::string chained;  // every apostrophe is one more repetition of the group
  while (chained.size() < 200 * 1024) chained += "ab’";
  chained += "c";
  const auto c = token.find(chained);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->group(), chained);
}

TEST(RegexThreads, ConcurrentSearchesAgree) {
  static const Regex re(R"((?i)\b(\d+)\s*(km|kg)\b|(\w+))");
  std::string text;
  for (int i = 0; i < 200; ++i) text += "ที่ 5 km² đi " + std::to_string(i) + "kg, ";
  const tests::Spans expected = tests::spans_of(re, text);
  ASSERT_FALSE(expected.empty());
  std::vector<int> ok(8, 0);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < ok.size(); ++t)
    threads.emplace_back([&, t] {
      bool all = true;
      for (int round = 0; round < 50; ++round) all = all && tests::spans_of(re, text) == expected;
      ok[t] = all;
    });
  for (std::thread& th : threads) th.join();
  for (size_t t = 0; t < ok.size(); ++t) EXPECT_TRUE(ok[t]) << "thread " << t;
}

TEST(RegexInvalidUtf8, BadBytesNeverMatchAndNeverCrash) {
  const std::string bad = "ab\xFF" "cd\xC3" "e\xE0\x80\xAF" "f";
  EXPECT_EQ(spans(Regex(R"(\w+)"), bad), (Spans{{0, 2}, {3, 5}, {6, 7}, {10, 11}}));
  EXPECT_EQ(spans(Regex("."), "\xFF"), Spans{});
  EXPECT_EQ(spans(Regex("[^x]"), "\xC3"), Spans{});
  // Empty matches step over the bad bytes, keep them, and never split é.
  const std::string replaced = Regex("x*").replace_all("\xFF" "é\x80", "-");
  std::string kept;
  for (const char c : replaced)
    if (c != '-') kept += c;
  EXPECT_EQ(kept, "\xFF" "é\x80");
  EXPECT_NE(replaced.find("é"), std::string::npos);
  EXPECT_EQ(Regex(R"(\b)").find_all("\x80\x80").size(), 0u);
  EXPECT_FALSE(Regex("é").is_match("é", 1));  // a start inside a character
}

// The way rule code declares its patterns: built once, on first use, from
// any thread.
const Regex& re_digits() {
  static const Regex re(R"(\d+)");
  return re;
}

TEST(RegexStatic, FunctionLocalStaticIsBuiltOnceAcrossThreads) {
  std::vector<const Regex*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (size_t t = 0; t < seen.size(); ++t) threads.emplace_back([&, t] { seen[t] = &re_digits(); });
  for (std::thread& th : threads) th.join();
  for (const Regex* p : seen) EXPECT_EQ(p, seen[0]);
  EXPECT_EQ(re_digits().find("ab 12")->group(), "12");
}

}  // namespace
