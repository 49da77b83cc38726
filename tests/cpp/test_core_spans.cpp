#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/spans.hpp"

namespace {

using core::SpanWords;

// Recording fakes: each call is logged as "spell:<text>" or "digits:<text>".
std::vector<std::string> g_calls;

std::string fake_spell(std::string_view letters) {
  g_calls.push_back("spell:" + std::string(letters));
  return "S(" + std::string(letters) + ")";
}

std::string fake_digits(std::string_view digits) {
  g_calls.push_back("digits:" + std::string(digits));
  return "D(" + std::string(digits) + ")";
}

std::string drop_letters(std::string_view) { return ""; }

// Indonesian-like words.
constexpr SpanWords kWords = {"at", "titik", "garis miring", "strip", "garis bawah", "titik dua", fake_spell};

constexpr std::array<std::string_view, 6> kKeywords = {"plat", "nomor polisi", "nopol", "nomor", "kode",
                                                       "penerbangan"};

struct Case {
  std::string in;
  std::string out;
};

void expect_expand(const std::vector<Case>& cases) {
  for (const Case& c : cases) EXPECT_EQ(core::spans::expand(c.in, kWords), c.out) << testing::PrintToString(c.in);
}

void expect_identifiers(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(core::spans::expand_identifiers(c.in, kWords, fake_digits, kKeywords), c.out)
        << testing::PrintToString(c.in);
}

TEST(SpansExpand, TagsBecomeOneSpaceEach) {
  expect_expand({
      {"", ""},
      {"tanpa alamat", "tanpa alamat"},
      {"<math>x</math>", " x "},
      {"<EN>hi</En> <MaTh>", " hi   "},
      {"<math>x", " x"},
      {"x</en>", "x "},
      {"<math >x</ math>", "<math >x</ math>"},
      {"<en lang=\"x\">", "<en lang=\"x\">"},
  });
}

TEST(SpansExpand, EmailAddresses) {
  expect_expand({
      {"Hubungi INFO@mail.com.", "Hubungi  info at mail titik com ."},
      {"WWW@x.id", " S(www) at x titik id "},
      {"budi.santoso@x.co.id", " budi titik santoso at x titik co titik id "},
      {"a+b%c@x.com", " a b c at x titik com "},
      {"a-b_c@x.com", " a strip b garis bawah c at x titik com "},
      {"Budi@Mail.COM", " Budi at Mail titik com "},
      // No word boundary between a letter of any script and the address.
      {"\u0E01a@b.com", "\u0E01a@b.com"},
      {"\u00E9a@b.com", "\u00E9a@b.com"},
      {"a@b", "a@b"},
  });
}

TEST(SpansExpand, UrlsWithLowerCaseSchemes) {
  expect_expand({
      {"https://www.Example.com/Path/to?x=1.",
       " S(https) titik dua garis miring garis miring S(www) titik Example titik com garis miring Path garis miring "
       "to x 1 "},
      {"http://www.a.com", " S(http) titik dua garis miring garis miring S(www) titik a titik com "},
      {"lihat http://localhost:8080/x", "lihat  S(http) titik dua garis miring garis miring localhost :8080/x"},
      {"http://a.com//b/", " S(http) titik dua garis miring garis miring a titik com garis miring b "},
      {"http://a.com/", " S(http) titik dua garis miring garis miring a titik com "},
      {"(www.a.com), www.b.id!", "( S(www) titik a titik com ),  S(www) titik b titik id !"},
      {"www.a.com?!", " S(www) titik a titik com !"},
      {"www.a.com?q=1", " S(www) titik a titik com q 1 "},
      {"www.a.com/p?a=1&b#c%d", " S(www) titik a titik com garis miring p a 1 b c d "},
      {"WWW.Example.com", " S(www) titik Example titik com "},
      {"\u0E01www.a.com", "\u0E01www.a.com"},
  });
}

TEST(SpansExpand, UrlsWithACapitalInTheSchemeReadTheSchemeAsTheHost) {
  expect_expand({
      {"HTTPS://example.com/a", " HTTPS: garis miring example titik com garis miring a "},
      {"Http://Site.COM", " Http: garis miring Site titik COM "},
  });
}

TEST(SpansExpand, EmailStageRunsBeforeUrlStage) {
  expect_expand({
      // The address in the path is read first; the URL then ends at the
      // space that reading begins with.
      {"http://a.com/u/b@c.com",
       " S(http) titik dua garis miring garis miring a titik com garis miring u  b at c titik com "},
      // User information: the scheme is left followed by a space, no URL.
      {"http://user@a.com/x", "http:// user at a titik com /x"},
  });
}

TEST(SpansReadLabel, KnownLabelsWwwAndSeparators) {
  const std::vector<Case> cases = {
      {"SHOP", "shop"},
      {"Asia", "asia"},
      {"wWw", "S(www)"},
      {"My-Site", "My strip Site"},
      {"a..b", "a titik  titik b"},  // separators leave their spaces unmerged
      {"?x=", "x"},
      {"#%&", ""},
      {"a/b", "a garis miring b"},
      {"-a-", "strip a strip"},
      {"a:b", "a:b"},
      {"\u0E01.com", "\u0E01 titik com"},
  };
  for (const Case& c : cases) EXPECT_EQ(core::spans::read_label(c.in, kWords), c.out) << c.in;
  EXPECT_EQ(core::spans::read_host(".a..COM.", kWords), "a titik com");
  EXPECT_EQ(core::spans::read_host("..", kWords), "");
}

TEST(SpansExpandIdentifiers, OnlyAfterAKeyword) {
  expect_identifiers({
      {"", ""},
      {"B 1234 XY", "B 1234 XY"},
      {"plat B 1234", "plat  S(B) D(1234) "},
      {"plat B 1234 XYZ", "plat  S(B) D(1234) S(XYZ) "},
      {"PLAT B 1234", "PLAT  S(B) D(1234) "},
      {"nomor polisi   AB\t12", "nomor polisi    S(AB) D(12) "},
      {"plat\nB 1234", "plat\n S(B) D(1234) "},
      {"plat: B 1234", "plat: B 1234"},
      {"templat B 1234", "templat  S(B) D(1234) "},  // a plain suffix test
      {"kode GA123, GA456", "kode  S(GA) D(123) , GA456"},
      // A suffix may follow after one space, an ordinary word included.
      {"kode GA123 dan GA456", "kode  S(GA) D(123) S(dan)  GA456"},
  });
}

TEST(SpansExpandIdentifiers, ShapeOfTheIdentifier) {
  expect_identifiers({
      // Glued to the keyword: the match starts inside it unless the
      // identifier has three letters.
      {"platB 1234", "platB 1234"},
      {"platAB 1234", "platAB 1234"},
      {"platABC 1234", "plat S(ABC) D(1234) "},
      {"plat B 123456", "plat B 123456"},
      {"plat B  1234", "plat B  1234"},
      {"plat B 1234\u0E01", "plat B 1234\u0E01"},
      {"plat B 1234XY", "plat  S(B) D(1234) S(XY) "},
      {"plat B 1234WXYZ", "plat B 1234WXYZ"},
      {"plat ABCD 1234", "plat ABCD 1234"},  // only the last three letters match
  });
}

TEST(SpansExpandIdentifiers, CallsReadersInOrderWithTheMatchedText) {
  g_calls.clear();
  core::spans::expand_identifiers("nopol b 77 xy", kWords, fake_digits, kKeywords);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"spell:b", "digits:77", "spell:xy"}));
}

TEST(SpansExpandIdentifiers, KeywordsAndRecords) {
  const SpanWords silent = {"at", "titik", "garis miring", "strip", "garis bawah", "titik dua", drop_letters};
  EXPECT_EQ(core::spans::expand_identifiers("plat B 1234", silent, fake_digits, kKeywords), "plat   D(1234) ");
  EXPECT_EQ(core::spans::expand_identifiers("plat B 1234", kWords, fake_digits, {}), "plat B 1234");
  constexpr std::array<std::string_view, 1> capital = {"Plat"};
  EXPECT_EQ(core::spans::expand_identifiers("Plat B 1234", kWords, fake_digits, capital), "Plat B 1234");
  // Thai keywords and Thai letters in the identifier.
  constexpr std::array<std::string_view, 2> thai = {"\u0E17\u0E30\u0E40\u0E1A\u0E35\u0E22\u0E19",
                                                    "\u0E40\u0E17\u0E35\u0E48\u0E22\u0E27\u0E1A\u0E34\u0E19"};
  EXPECT_EQ(core::spans::expand_identifiers("\u0E17\u0E30\u0E40\u0E1A\u0E35\u0E22\u0E19 \u0E01\u0E02 1234", kWords,
                                            fake_digits, thai),
            "\u0E17\u0E30\u0E40\u0E1A\u0E35\u0E22\u0E19  S(\u0E01\u0E02) D(1234) ");
}

bool capitals_only(std::string_view letters) {
  return letters.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::string_view::npos;
}

// A language whose plates are written in capitals refuses a common word
// before the digits; the suffix is not asked about.
TEST(SpansExpandIdentifiers, LettersTheCallerRefusesStay) {
  const auto read = [](std::string_view text) {
    return core::spans::expand_identifiers(text, kWords, fake_digits, kKeywords, capitals_only);
  };
  EXPECT_EQ(read("kode pos 40115"), "kode pos 40115");
  EXPECT_EQ(read("Kode Pos 40115"), "Kode Pos 40115");
  EXPECT_EQ(read("kode AB 123"), "kode  S(AB) D(123) ");
  EXPECT_EQ(read("plat B 1234 xyz"), "plat  S(B) D(1234) S(xyz) ");
  EXPECT_EQ(read("nopol b 77"), "nopol b 77");
}

TEST(SpansExpand, InvalidUtf8NeverCrashes) {
  expect_expand({
      {"\xFF<en>\xC3", "\xFF \xC3"},
      {"\xFE" "a@b.com\xE2\x82", "\xFE a at b titik com \xE2\x82"},
  });
  EXPECT_EQ(core::spans::expand_identifiers("\xFFplat\xC3 B 12", kWords, fake_digits, kKeywords),
            "\xFFplat\xC3 B 12");
  EXPECT_EQ(core::spans::expand_identifiers("\xC3plat B 12", kWords, fake_digits, kKeywords), "\xC3plat  S(B) D(12) ");
}

// The address pattern skips the rest of a run of local-part characters once
// a start in it has failed. It must match exactly what the quoted pattern
// matches: compare the two over many short texts built from the pieces that
// matter (word and non-word characters of the class, "@", host endings,
// letters that fold into a-z, letters outside the class).
TEST(SpansPatterns, EmailPatternMatchesLikeTheQuotedOne) {
  const util::Regex quoted(R"((?i)\b[a-z0-9._%+-]+@[a-z0-9.-]+\.[a-z]{2,}\b)");
  const std::array<std::string_view, 18> pieces = {
      "a", "b1", ".", ".", "@", "@", "-", "_", "%+", ".co", ".id", "x.com", "\u212A", "\u00E9", "\u0E01", " ", "\xFF",
      "c"};
  uint32_t state = 12345;  // a fixed linear congruential sequence
  const auto next = [&state](uint32_t n) {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) % n;
  };
  size_t with_match = 0;
  for (int i = 0; i < 60'000; ++i) {
    std::string s;
    for (uint32_t k = 1 + next(10); k > 0; --k) s += pieces[next(pieces.size())];
    const auto want = quoted.find_all(s);
    const auto got = core::spans::RE_EMAIL().find_all(s);
    ASSERT_EQ(got.size(), want.size()) << testing::PrintToString(s);
    for (size_t m = 0; m < want.size(); ++m) {
      EXPECT_EQ(got[m].start(), want[m].start()) << testing::PrintToString(s);
      EXPECT_EQ(got[m].end(), want[m].end()) << testing::PrintToString(s);
    }
    with_match += want.empty() ? 0 : 1;
  }
  EXPECT_GT(with_match, 1000u);  // the comparison saw many matches
}

TEST(SpansExpand, AdversarialInputs) {
  std::string locals;
  for (int i = 0; i < 50'000; ++i) locals += "a.";
  EXPECT_EQ(core::spans::expand(locals + "@b", kWords), locals + "@b");
  EXPECT_EQ(core::spans::expand("x@" + locals, kWords), "x@" + locals);
  // Read as one local part: each "." a dot word, the last one too.
  std::string local_words = "a";
  for (int i = 1; i < 50'000; ++i) local_words += " titik a";
  EXPECT_EQ(core::spans::expand(locals + "@b.co", kWords), " " + local_words + " titik at b titik co ");

  std::string path;
  std::string path_words;
  for (int i = 0; i < 25'000; ++i) {
    path += "/p";
    path_words += "garis miring p ";
  }
  EXPECT_EQ(core::spans::expand("www.a.id" + path, kWords), " S(www) titik a titik id " + path_words);

  std::string plates;
  std::string read;
  for (int i = 0; i < 10'000; ++i) {
    plates += "plat B 12 ";
    read += "plat  S(B) D(12)  ";
  }
  EXPECT_EQ(core::spans::expand_identifiers(plates, kWords, fake_digits, kKeywords), read);
  const std::string spaces(100'000, ' ');
  EXPECT_EQ(core::spans::expand_identifiers("plat" + spaces + "B 12", kWords, fake_digits, kKeywords),
            "plat" + spaces + " S(B) D(12) ");
}

}  // namespace
