// Checks of rule patterns. The golden file records, for each quoted rule
// pattern, the matches the reference engines found on a set of subjects; a
// compiled pattern must find the same matches and groups on each. Here is
// the one reader of that file, the one span form every comparison uses, the
// comparison of a rewritten linear form with its quoted form on random
// texts, and the check of a stage on long worst-case inputs.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "table_cases.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace tests {

using RegexGetter = const util::Regex& (*)();

// A group's byte span, or nothing for a group that took no part.
using Span = std::optional<std::pair<std::size_t, std::size_t>>;
// Per match, per group (group 0 first).
using Spans = std::vector<std::vector<Span>>;

inline Spans spans_of(const util::Regex& re, std::string_view subject) {
  Spans out;
  re.for_each(subject, [&](const util::Match& m) {
    auto& groups = out.emplace_back();
    for (std::size_t g = 0; g < m.size(); ++g) {
      groups.push_back(m.matched(g) ? Span{std::pair{m.start(g), m.end(g)}} : std::nullopt);
    }
  });
  return out;
}

struct GoldenCase {
  std::string subject;
  Spans matches;
  std::optional<std::string> replaced;  // the recorded replace-all, where the pattern has a template
};

struct GoldenPattern {
  std::string name;
  std::string engine;
  std::string pattern;  // as quoted
  std::optional<std::string> templ;
  std::vector<GoldenCase> cases;
};

// The golden file as recorded, in its order. A name may stand on two lines
// (the same pattern quoted twice, in two spellings).
inline std::vector<GoldenPattern> read_golden_file() {
  std::vector<GoldenPattern> all;
  std::ifstream in(TARVEK_TEST_DATA_DIR "/regex_golden.jsonl");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const auto j = nlohmann::json::parse(line);
    GoldenPattern& p = all.emplace_back();
    p.name = j.at("name").get<std::string>();
    p.engine = j.at("engine").get<std::string>();
    p.pattern = j.at("pattern").get<std::string>();
    if (!j.at("template").is_null()) p.templ = j.at("template").get<std::string>();
    for (const auto& jc : j.at("cases")) {
      GoldenCase& c = p.cases.emplace_back();
      c.subject = jc.at("subject").get<std::string>();
      for (const auto& jm : jc.at("matches")) {
        auto& groups = c.matches.emplace_back();
        for (const auto& jg : jm) {
          groups.push_back(jg.is_null() ? std::nullopt
                                        : Span{std::pair{jg.at(0).get<std::size_t>(), jg.at(1).get<std::size_t>()}});
        }
      }
      if (jc.contains("replaced") && !jc.at("replaced").is_null()) c.replaced = jc.at("replaced").get<std::string>();
    }
  }
  return all;
}

// Recorded results that are a defect of the reference linear-time engine,
// not the dialect: a search that starts right after a non-ASCII character,
// when the engine's fast path decides it without reading another non-ASCII
// byte, takes that character for a non-word character: it finds no match,
// or a candidate its confirming pass then rejects, and the iteration ends
// early, dropping the boundary at the end of the subject. Each of these
// characters is a word character (Alphabetic), so the pattern matches the
// empty string at both ends of the subject; only empty matches differ.
struct GoldenCorrection {
  const char* pattern_name;
  const char* subject;
  Spans matches;
};

inline const std::vector<GoldenCorrection>& golden_corrections() {
  static const std::vector<GoldenCorrection> all = [] {
    const auto empty_at = [](std::size_t pos) { return std::vector<Span>{std::pair{pos, pos}, std::pair{pos, pos}}; };
    return std::vector<GoldenCorrection>{
        {"RE_ROMAN", "\u212A", {empty_at(0), empty_at(3)}},  // KELVIN SIGN
        {"RE_ROMAN", "\u017F", {empty_at(0), empty_at(2)}},  // LONG S
        {"RE_ROMAN", "\u216B", {empty_at(0), empty_at(3)}},  // ROMAN NUMERAL TWELVE
        {"RE_ROMAN", "\u0110H", {empty_at(0), empty_at(3)}},
    };
  }();
  return all;
}

// The golden file, read once, with the corrections made.
inline const std::vector<GoldenPattern>& golden_patterns() {
  static const std::vector<GoldenPattern> all = [] {
    std::vector<GoldenPattern> out = read_golden_file();
    for (GoldenPattern& p : out)
      for (GoldenCase& c : p.cases)
        for (const GoldenCorrection& fix : golden_corrections())
          if (p.name == fix.pattern_name && c.subject == fix.subject) c.matches = fix.matches;
    return out;
  }();
  return all;
}

// The first golden line of that name, or nothing.
inline const GoldenPattern* find_golden(std::string_view name) {
  for (const GoldenPattern& p : golden_patterns())
    if (p.name == name) return &p;
  return nullptr;
}

// The quoted text of the first golden line of that name; empty, with a
// failure, when there is none.
inline std::string quoted_pattern(std::string_view name) {
  if (const GoldenPattern* p = find_golden(name)) return p->pattern;
  ADD_FAILURE() << name << " is not in the golden file";
  return {};
}

// Every recorded case of the lines of that name, in file order.
inline std::vector<GoldenCase> recorded_cases(std::string_view name) {
  std::vector<GoldenCase> out;
  for (const GoldenPattern& p : golden_patterns())
    if (p.name == name) out.insert(out.end(), p.cases.begin(), p.cases.end());
  EXPECT_FALSE(out.empty()) << name << " has no recorded cases";
  return out;
}

// The recorded cases of each named pattern through its compiled pattern.
inline void expect_recorded_matches(const std::map<std::string, RegexGetter>& patterns) {
  for (const auto& [name, compiled] : patterns) {
    for (const GoldenCase& c : recorded_cases(name)) {
      EXPECT_EQ(spans_of(compiled(), c.subject), c.matches) << name << " on " << testing::PrintToString(c.subject);
    }
  }
}

// The recorded cases of the golden line named `name` whose pattern is
// exactly `quoted`, through `re`. Fails when there is no such line, so a
// quoted text copied wrongly into a test is caught as well.
inline void expect_recorded_matches(std::string_view name, std::string_view quoted, const util::Regex& re) {
  SCOPED_TRACE(std::string(name));
  std::size_t cases = 0;
  for (const GoldenPattern& p : golden_patterns()) {
    if (p.name != name || p.pattern != quoted) continue;
    for (const GoldenCase& c : p.cases) {
      EXPECT_EQ(spans_of(re, c.subject), c.matches) << "on " << testing::PrintToString(c.subject);
      ++cases;
    }
  }
  EXPECT_GT(cases, 0u) << "no recorded cases for this pattern as quoted";
}

// On every recorded subject a static must give the recorded matches and
// groups, the same matches as the quoted text compiled as it stands, and,
// where the golden line has a replacement template, the recorded
// replacement. This ties each static to its quoted text, also where the
// static is a rewritten linear form.
inline void expect_golden_patterns(const std::map<std::string, RegexGetter>& statics) {
  std::map<std::string, std::size_t> checked;
  for (const GoldenPattern& p : golden_patterns()) {
    const auto it = statics.find(p.name);
    if (it == statics.end()) continue;
    const util::Regex& re = it->second();
    const util::Regex quoted(p.pattern);
    for (const GoldenCase& c : p.cases) {
      const Spans got = spans_of(re, c.subject);
      EXPECT_EQ(got, c.matches) << p.name << " on " << testing::PrintToString(c.subject);
      EXPECT_EQ(got, spans_of(quoted, c.subject)) << p.name << " (quoted) on " << testing::PrintToString(c.subject);
      if (p.templ && c.replaced) {
        EXPECT_EQ(re.replace_all(c.subject, *p.templ), *c.replaced) << p.name << " on "
                                                                    << testing::PrintToString(c.subject);
      }
      ++checked[p.name];
    }
  }
  for (const auto& [name, getter] : statics) EXPECT_GT(checked[name], 0U) << "no golden cases for " << name;
}

// Whether `s` holds a line break (LF, VT, FF, CR, NEL, LS, PS): the
// subjects on which a pattern narrowed to horizontal white space differs
// on purpose.
inline bool has_line_break(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    const char32_t c = util::unicode::decode_next(s, pos);
    if (c == U'\n' || c == U'\v' || c == U'\f' || c == U'\r' || c == U'\u0085' || c == U'\u2028' ||
        c == U'\u2029')
      return true;
  }
  return false;
}

// `rewritten` finds exactly the matches and groups of `quoted` on each text.
inline void expect_same_matches(const util::Regex& rewritten, const util::Regex& quoted,
                                const std::vector<std::string>& texts) {
  for (const std::string& text : texts) {
    ASSERT_EQ(spans_of(rewritten, text), spans_of(quoted, text)) << "on " << testing::PrintToString(text);
  }
}

// Random texts: `count` texts of zero to `max_pieces` pieces each, every
// other one (the first included) after `prefix` (a keyword that lets a
// pattern start); the same texts for one seed.
struct RandomTexts {
  std::size_t count = 30'000;
  std::size_t max_pieces = 10;
  unsigned seed = 20240612;
  std::string_view prefix = {};
};

inline std::vector<std::string> random_texts(const std::vector<std::string>& pieces, const RandomTexts& how) {
  std::mt19937 rng(how.seed);
  std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1), length(0, how.max_pieces);
  std::vector<std::string> texts;
  texts.reserve(how.count);
  for (std::size_t i = 0; i < how.count; ++i) {
    std::string text = i % 2 == 0 ? std::string(how.prefix) : std::string();
    for (std::size_t n = length(rng); n > 0; --n) text += pieces[piece(rng)];
    texts.push_back(std::move(text));
  }
  return texts;
}

// A pattern rewritten to stay linear against its quoted form, on 30,000
// short random texts built from `pieces`: the same matches and groups.
inline void expect_same_matches_on_random(const util::Regex& linear, const util::Regex& quoted,
                                          const std::vector<std::string>& pieces) {
  expect_same_matches(linear, quoted, random_texts(pieces, {.count = 30'000, .max_pieces = 14, .seed = 20240612}));
}

// A stage on inputs of 100 KB or more: a failure reports only where the
// first difference is.
template <class Fn>
void expect_long_cases(const Fn& read, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const std::string got = read(c.input);
    std::size_t at = 0;
    while (at < got.size() && at < c.expected.size() && got[at] == c.expected[at]) ++at;
    EXPECT_TRUE(got == c.expected) << "first difference at byte " << at << " of an input of " << c.input.size()
                                   << " bytes, starting " << testing::PrintToString(c.input.substr(0, 12));
  }
}

}  // namespace tests
