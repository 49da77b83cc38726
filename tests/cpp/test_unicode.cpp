#include "util/unicode.hpp"

#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <unicode/uloc.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace u = util::unicode;

namespace {

// Vietnamese in precomposed (NFC) and decomposed (NFD) bytes:
// ế = e U+0302 U+0301, ệ = e U+0323 U+0302 (dot below sorts first).
const std::string kVietNfc = "Ti\u1EBFng Vi\u1EC7t";
const std::string kVietNfd = "Tie\u0302\u0301ng Vie\u0323\u0302t";

struct Utf8Case {
  std::string bytes;
  bool valid;
};

TEST(Utf8, ValidationFollowsTheWellFormedTable) {
  const std::vector<Utf8Case> cases = {
      {"", true},
      {std::string("a\0b", 3), true},
      {kVietNfc, true},
      {"\xED\x9F\xBF", true},          // U+D7FF, last before the surrogates
      {"\xEE\x80\x80", true},          // U+E000, first after them
      {"\xF0\x9F\x98\x80", true},      // U+1F600
      {"\xF4\x8F\xBF\xBF", true},      // U+10FFFF
      {"\xC0\xAF", false},             // overlong '/'
      {"\xC1\xBF", false},             // overlong
      {"\xE0\x80\xAF", false},         // overlong
      {"\xF0\x80\x80\xAF", false},     // overlong
      {"\xED\xA0\x80", false},         // surrogate U+D800
      {"\xED\xBF\xBF", false},         // surrogate U+DFFF
      {"\xF4\x90\x80\x80", false},     // U+110000
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
      {"\x80", false},                 // lone continuation byte
      {"a\xC3", false},                // truncated at the end
      {"\xE1\xBA", false},             // truncated three-byte sequence
      {"\xF0\x9F\x98", false},         // truncated four-byte sequence
      {"\xC3\x28", false},             // bad continuation byte
      {"abc\x80" "defghijk", false},   // inside the first eight-byte block
      {"aaaaaaaaaaaaaaaa\xC0\xAF", false},  // after whole ASCII blocks
      {"aaaaaaaaaaaaaaa\xC3\xA9", true},    // sequence straddling a block
  };
  for (const auto& c : cases) {
    EXPECT_EQ(u::valid_utf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8, DecodingReadsEachBadByteAsReplacementChar) {
  struct Case {
    std::string bytes;
    std::u32string chars;
  };
  const std::vector<Case> cases = {
      {"a\u1EBF\U0001F600", U"a\u1EBF\U0001F600"},
      {"a\xC0\xAF" "b", U"a\uFFFD\uFFFDb"},
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      // A truncated sequence must not swallow the character after it.
      {"\xE1\xBA" "a", U"\uFFFD\uFFFDa"},
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"x\xF0\x9F\x98", U"x\uFFFD\uFFFD\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(u::decode_utf8(c.bytes), c.chars) << testing::PrintToString(c.bytes);
  }
}

TEST(Utf8, DecodeNextWalksCodePointsAndStopsAtTheEnd) {
  const std::string s = "\xC3\xA9\xE1";
  std::size_t pos = 0;
  EXPECT_EQ(u::decode_next(s, pos), U'\u00E9');
  EXPECT_EQ(pos, 2u);
  EXPECT_EQ(u::decode_next(s, pos), u::kReplacementChar);
  EXPECT_EQ(pos, 3u);
  EXPECT_EQ(u::decode_next(s, pos), u::kReplacementChar);
  EXPECT_EQ(pos, 3u);
  pos = 42;
  EXPECT_EQ(u::decode_next(s, pos), u::kReplacementChar);
  EXPECT_EQ(pos, 3u);
}

// Walking back from the end must meet the characters decoding forward
// meets, each invalid byte a U+FFFD of its own, at the same offsets.
TEST(Utf8, DecodePrevSplitsAsDecodeNextDoes) {
  struct Case {
    std::string bytes;
    std::u32string chars;  // in forward order
  };
  const std::vector<Case> cases = {
      {"a\u1EBF\U0001F600", U"a\u1EBF\U0001F600"},
      {"\x80" "a\x80\x80", U"\uFFFDa\uFFFD\uFFFD"},            // lone continuation bytes
      {"a\xC0\xAF" "b", U"a\uFFFD\uFFFDb"},                     // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},                  // surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},        // above U+10FFFF
      {"\xE1\xBA" "a", U"\uFFFD\uFFFDa"},                       // truncated, then ASCII
      {"x\xF0\x9F\x98", U"x\uFFFD\uFFFD\uFFFD"},                // truncated at the end
      {"\xF0\x9F\x98\x80\x80", U"\U0001F600\uFFFD"},            // one continuation too many
      {"\xE2\x82\xAC\x82\xAC", U"\u20AC\uFFFD\uFFFD"},
      {"\x80\x80\x80\xF0\x9F\x98\x80", U"\uFFFD\uFFFD\uFFFD\U0001F600"},
      {"\xC3\xE1\xBA\xBF", U"\uFFFD\u1EBF"},                    // a lead byte cut short by another
      {"\xF0\x80\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},  // no lead within four bytes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.bytes));
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < c.bytes.size(); u::decode_next(c.bytes, pos)) starts.push_back(pos);
    ASSERT_EQ(starts.size(), c.chars.size());
    std::size_t pos = c.bytes.size();
    for (std::size_t i = c.chars.size(); i-- > 0;) {
      EXPECT_EQ(u::decode_prev(c.bytes, pos), c.chars[i]);
      EXPECT_EQ(pos, starts[i]);
    }
  }
}

TEST(Utf8, DecodePrevStopsAtTheStart) {
  const std::string s = "a\xC3\xA9";
  std::size_t pos = 42;  // past the end counts as the end
  EXPECT_EQ(u::decode_prev(s, pos), U'\u00E9');
  EXPECT_EQ(pos, 1u);
  EXPECT_EQ(u::decode_prev(s, pos), U'a');
  EXPECT_EQ(pos, 0u);
  EXPECT_EQ(u::decode_prev(s, pos), u::kReplacementChar);
  EXPECT_EQ(pos, 0u);
  pos = 0;
  EXPECT_EQ(u::decode_prev("", pos), u::kReplacementChar);
  EXPECT_EQ(pos, 0u);
}

TEST(Utf8, TrimWhiteSpaceKeepsInvalidBytes) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {" \t\n\r ", ""},
      {"  a b \n", "a b"},
      {"\u3000x\u00A0", "x"},
      {"\u2028a\u0085", "a"},
      {"\x80 ", "\x80"},           // an invalid byte is not white space
      {" a\xE2\x80", "a\xE2\x80"},  // nor is a cut-off U+2000
  };
  for (const auto& c : cases) {
    EXPECT_EQ(u::trim_white_space(c.in), c.out) << testing::PrintToString(c.in);
  }
}

TEST(Utf8, EncodingAtTheLengthBoundaries) {
  struct Case {
    char32_t c;
    std::string bytes;
  };
  const std::vector<Case> cases = {
      {0x00, std::string(1, '\0')},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
      {0xD800, "\xEF\xBF\xBD"},
      {0xDFFF, "\xEF\xBF\xBD"},
      {0x110000, "\xEF\xBF\xBD"},
      {0xFFFFFFFF, "\xEF\xBF\xBD"},
  };
  for (const auto& c : cases) {
    std::string out = "<";
    u::append_utf8(out, c.c);
    EXPECT_EQ(out, "<" + c.bytes) << std::hex << static_cast<unsigned long>(c.c);
  }
  EXPECT_EQ(u::encode_utf8(U"Ti\u1EBFng \U0001F600"), "Ti\u1EBFng \U0001F600");
}

TEST(Utf8, DecodeThenEncodeRoundTrips) {
  for (const std::string& s : {kVietNfc, kVietNfd, std::string("\xF4\x8F\xBF\xBF \xED\x9F\xBF")}) {
    EXPECT_EQ(u::encode_utf8(u::decode_utf8(s)), s);
  }
}

TEST(Lower, FullMappingOfStrings) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"Hello WORLD 123", "hello world 123"},
      {"TI\u1EBENG VI\u1EC6T", "ti\u1EBFng vi\u1EC7t"},
      {"\u0130", "i\u0307"},               // İ: i + combining dot above
      {"\u1E9E", "\u00DF"},                // ẞ → ß
      {"\u03A3\u0391\u03A3", "\u03C3\u03B1\u03C2"},  // ΣΑΣ → σας
      {"\u03A3", "\u03C3"},                // a lone sigma is not final
      {"A\u03A3", "a\u03C2"},              // an ASCII letter makes it final
      {"\u03A3\u0391\u03A3 \u03A3\u0391\u03A3", "\u03C3\u03B1\u03C2 \u03C3\u03B1\u03C2"},
      {"\u212A\u2126", "k\u03C9"},         // Kelvin and Ohm signs
      {"\u0412\u0418\u041A", "\u0432\u0438\u043A"},  // Cyrillic
      {"\u0E01\u0E34", "\u0E01\u0E34"},    // Thai has no case
      {"A\xC0\xAF" "B", "a\uFFFD\uFFFDb"}, // invalid bytes become U+FFFD
      {"\xE1\xBA\x80", "\u1E81"},          // Ẁ → ẁ
      {"\xC3\x89\xE1", "\u00E9\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(u::to_lower(c.in), c.out) << testing::PrintToString(c.in);
  }
}

TEST(Lower, FullMappingOfOneCharacter) {
  struct Case {
    char32_t c;
    std::string out;
  };
  const std::vector<Case> cases = {
      {U'A', "a"},          {U'z', "z"},          {U'5', "5"},
      {U'\u0130', "i\u0307"}, {U'\u1E9E', "\u00DF"}, {U'\u00DF', "\u00DF"},
      {U'\u03A3', "\u03C3"}, {U'\u1EC6', "\u1EC7"}, {U'\u2160', "\u2170"},  // Ⅰ → ⅰ
      {0xD800, "\uFFFD"},   {0x110000, "\uFFFD"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(u::to_lower(c.c), c.out) << std::hex << static_cast<unsigned long>(c.c);
  }
}

TEST(Lower, IgnoresTheProcessDefaultLocale) {
  const std::string saved = uloc_getDefault();
  UErrorCode status = U_ZERO_ERROR;
  uloc_setDefault("tr_TR", &status);
  ASSERT_TRUE(U_SUCCESS(status));
  // Turkish rules would give "i" for İ and dotless ı for I.
  const std::string lowered = u::to_lower("\u0130I\u00C7");
  const std::string one = u::to_lower(U'\u0130');
  status = U_ZERO_ERROR;
  uloc_setDefault(saved.c_str(), &status);
  EXPECT_EQ(lowered, "i\u0307i\u00E7");
  EXPECT_EQ(one, "i\u0307");
}

struct PropertyCase {
  char32_t c;
  bool alphabetic, white_space, decimal_digit, letter_number, other_number, mark;
};

TEST(Properties, TableFromTheCharacterDatabase) {
  const std::vector<PropertyCase> cases = {
      //        alpha  space  Nd     Nl     No     M
      {U'a',      true,  false, false, false, false, false},
      {U'Z',      true,  false, false, false, false, false},
      {U'_',      false, false, false, false, false, false},
      {U'7',      false, false, true,  false, false, false},
      {U' ',      false, true,  false, false, false, false},
      {U'\t',     false, true,  false, false, false, false},
      {U'\n',     false, true,  false, false, false, false},
      {0x0B,      false, true,  false, false, false, false},  // vertical tab
      {0x0D,      false, true,  false, false, false, false},
      {0x1F,      false, false, false, false, false, false},  // unit separator
      {0x85,      false, true,  false, false, false, false},  // NEL
      {0xA0,      false, true,  false, false, false, false},  // no-break space
      {0x180E,    false, false, false, false, false, false},  // Mongolian vowel separator
      {0x200B,    false, false, false, false, false, false},  // zero width space
      {0x2028,    false, true,  false, false, false, false},
      {0x3000,    false, true,  false, false, false, false},  // ideographic space
      {U'\u1EC7', true,  false, false, false, false, false},  // ệ
      {U'\u00B2', false, false, false, false, true,  false},  // ²
      {U'\u00BD', false, false, false, false, true,  false},  // ½
      {U'\u216B', true,  false, false, true,  false, false},  // Ⅻ
      {U'\u0663', false, false, true,  false, false, false},  // Arabic-Indic ٣
      {U'\u0E53', false, false, true,  false, false, false},  // Thai ๓
      {U'\u0E01', true,  false, false, false, false, false},  // Thai ก
      {U'\u0E34', true,  false, false, false, false, true},   // Thai vowel sign ิ (Mn)
      {U'\u0E48', false, false, false, false, false, true},   // Thai tone mark ่ (Mn)
      {U'\u0301', false, false, false, false, false, true},   // combining acute (Mn)
      {U'\u0903', true,  false, false, false, false, true},   // Devanagari visarga (Mc)
      {U'\u20DD', false, false, false, false, false, true},   // enclosing circle (Me)
      {0x110000,  false, false, false, false, false, false},
      {0xFFFFFFFF, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned long>(c.c));
    EXPECT_EQ(u::is_alphabetic(c.c), c.alphabetic);
    EXPECT_EQ(u::is_white_space(c.c), c.white_space);
    EXPECT_EQ(u::is_decimal_digit(c.c), c.decimal_digit);
    EXPECT_EQ(u::is_letter_number(c.c), c.letter_number);
    EXPECT_EQ(u::is_other_number(c.c), c.other_number);
    EXPECT_EQ(u::is_mark(c.c), c.mark);
  }
}

// The ranges answered without a property look-up must agree with it.
TEST(Properties, DecimalDigitsAgreeWithTheCharacterDatabase) {
  for (char32_t c = 0; c < 0x3000; ++c)
    ASSERT_EQ(u::is_decimal_digit(c), u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER)
        << std::hex << static_cast<unsigned long>(c);
}

// \w of the regex dialect, and the alphanumerics (Alphabetic, Nd, Nl, No).
TEST(Properties, WordCharAndAlnum) {
  struct Case {
    char32_t c;
    bool word, alnum;
  };
  const std::vector<Case> cases = {
      {U'a', true, true},         {U'Z', true, true},       {U'7', true, true},
      {U'_', true, false},        {U'-', false, false},     {U'\'', false, false},
      {U' ', false, false},       {0x7F, false, false},
      {U'\u0111', true, true},    // đ
      {U'\u0301', true, false},   // combining acute (Mn)
      {U'\u0E48', true, false},   // Thai tone mark (Mn)
      {U'\u200C', true, false},   // Join_Control
      {U'\u200D', true, false},
      {U'\u200B', false, false},  // zero width space
      {U'\u203F', true, false},   // undertie (Pc)
      {U'\uFF3F', true, false},   // fullwidth low line (Pc)
      {U'\u0663', true, true},    // Arabic-Indic ٣ (Nd)
      {U'\u216B', true, true},    // Ⅻ (Nl, Alphabetic)
      {U'\u00BD', false, true},   // ½ (No)
      {U'\u00B2', false, true},   // ² (No)
      {U'\u2019', false, false},
      {0x110000, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<unsigned long>(c.c));
    EXPECT_EQ(u::is_word_char(c.c), c.word);
    EXPECT_EQ(u::is_alnum(c.c), c.alnum);
  }
}

TEST(Normalization, NfcAndNfd) {
  struct Case {
    std::string in, nfc, nfd;
  };
  const std::vector<Case> cases = {
      {"plain ASCII", "plain ASCII", "plain ASCII"},
      {kVietNfc, kVietNfc, kVietNfd},
      {kVietNfd, kVietNfc, kVietNfd},
      // Marks out of canonical order are reordered before composing.
      {"e\u0302\u0323", "\u1EC7", "e\u0323\u0302"},
      // Singletons never come back: Angstrom and Ohm signs.
      {"\u212B\u2126", "\u00C5\u03A9", "A\u030A\u03A9"},
      {"\uAC00", "\uAC00", "\u1100\u1161"},  // Hangul syllable 가
      {"a\xC0", "a\uFFFD", "a\uFFFD"},
      {"A\xCC", "A\uFFFD", "A\uFFFD"},      // truncated combining mark
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    EXPECT_EQ(u::nfc(c.in), c.nfc);
    EXPECT_EQ(u::nfd(c.in), c.nfd);
  }
}

TEST(Normalization, CompatibilityForms) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"plain ASCII", "plain ASCII"},
      {"\uFF11\uFF41", "1a"},
      {"\uFB01", "fi"},
      {"\u2460\u216B", "1XII"},
      {"x\u00B2", "x2"},
      {kVietNfd, kVietNfc},
      {"a\xC0", "a\uFFFD"},
  };
  for (const auto& [in, nfkc] : cases) EXPECT_EQ(u::nfkc(in), nfkc) << testing::PrintToString(in);
  using D = u::Decomposition;
  for (const auto& [c, kind] : std::vector<std::pair<char32_t, D>>{
           {U'a', D::none}, {U'\u00E9', D::none}, {U'\u1EC7', D::none}, {U'\u00A0', D::other},
           {U'\uFF11', D::other}, {U'\uFB01', D::other}, {U'\u2460', D::other}, {U'\u00B2', D::superscript},
           {U'\u00AA', D::superscript}, {U'\u2082', D::subscript}, {U'\u0E33', D::other}, {U'\u0110', D::none},
       }) {
    EXPECT_EQ(u::decomposition_of(c), kind) << static_cast<unsigned>(c);
  }
}

TEST(Utf8, MapCharactersSeesEachCharacterOnce) {
  const auto upper_e = [](std::string& out, char32_t c) { u::append_utf8(out, c == U'\u00E9' ? U'\u00C9' : c); };
  EXPECT_EQ(u::map_characters("caf\u00E9 ok", upper_e), "caf\u00C9 ok");
  EXPECT_EQ(u::map_characters("\xFF\u00E9", upper_e), "\uFFFD\u00C9");
  EXPECT_EQ(u::map_characters("plain", [](std::string& out, char32_t) { out += '?'; }), "plain");
  EXPECT_TRUE(u::all_ascii("plain \x7F"));
  EXPECT_FALSE(u::all_ascii("caf\u00E9"));
}

}  // namespace

namespace {

// Normalization sorts each run of marks; a run longer than 30 is broken by
// a grapheme joiner after every 30 first, so that the sort stays short.
TEST(Normalization, LongRunsOfMarksAreBrokenEveryThirty) {
  const auto marks = [](std::string_view mark, size_t n) {
    std::string out;
    for (size_t i = 0; i < n; ++i) out += mark;
    return out;
  };
  const std::string acute = "\u0301", below = "\u0323", cgj = "\u034F";
  // Thirty marks are left alone, reordered as usual.
  EXPECT_EQ(u::nfd("e" + marks(acute + below, 15)), "e" + marks(below, 15) + marks(acute, 15));
  // Thirty-one: the last is kept apart, so it is never reordered before the others.
  EXPECT_EQ(u::nfd("e" + marks(acute, 30) + below), "e" + marks(acute, 30) + cgj + below);
  EXPECT_EQ(u::nfc("e" + marks(acute, 30) + below), "\u00E9" + marks(acute, 29) + cgj + below);
  // A starter resets the count; precomposed letters count as starters.
  EXPECT_EQ(u::nfd(marks("\u00E9", 40)), marks("e" + acute, 40));
  // Linear on a long run: every 30 marks, one joiner.
  const std::string run = "a" + marks(acute, 300'000);
  std::string expected = "a";
  for (size_t i = 0; i < 300'000; ++i) {
    if (i > 0 && i % 30 == 0) expected += cgj;
    expected += acute;
  }
  EXPECT_TRUE(u::nfd(run) == expected);
}

TEST(Properties, DigitValueOfAnyScript) {
  const std::pair<char32_t, int> cases[] = {
      {U'0', 0}, {U'9', 9}, {U'\u0663', 3} /* Arabic-Indic three */, {U'\u0E57', 7} /* Thai seven */,
      {U'\u00B2', -1} /* superscript two is No, not Nd */, {U'\u216B', -1} /* Roman twelve, Nl */,
      {U'a', -1}, {0x110000, -1},
  };
  for (const auto& [c, value] : cases) EXPECT_EQ(util::unicode::digit_value(c), value) << std::hex << int(c);
}

}  // namespace
