// The Vietnamese word tables: the order in which sources combine, and
// the readings that are easy to get wrong (look-alike code points, padding,
// keys that differ only in case).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/vi/abbreviations/tables.hpp"
#include "lang/vi/resources/resources.hpp"

namespace {

using core::abbrev::Reading;
namespace res = lang::vi::resources;

// The entries of two words or more, joined by a space.
std::set<std::string_view> words_joined_by_space(const res::TextSet& set) {
  // Only entries holding a space are kept, so an empty result means the table has no multi-word
  // entries. The std::set orders the views, so the comparisons with braced sets below ignore the
  // table's own order.
  std::set<std::string_view> out;
  for (const std::string_view s : set)
    if (s.find(' ') != std::string_view::npos) out.insert(s);
  return out;
}

// --- The table container ---

TEST(ViOrderedMap, LaterValueWinsAndFirstPlaceStays) {
  // Short keys sit in the strings' inline buffers, which move with the
  // strings: the index must still find them after the map itself moves.
  std::vector<std::pair<std::string, std::string>> entries = {
      {"kwh", "a"}, {"m", "mét"}, {"kwh", "b"}, {"a-key-long-enough-to-live-on-the-heap", "c"}};
  res::OwnedTextMap built(entries);
  // The source vector is cleared right after construction. The lookups below can then pass only if
  // the map keeps its own copies of every key and value, not views into the vector.
  entries.clear();
  // Move construction is what relocates the short keys' inline buffers. The moved-from built is
  // not touched again.
  const res::OwnedTextMap map(std::move(built));
  // Four entries give three keys because "kwh" appears twice and the repeat adds no second entry.
  ASSERT_EQ(map.size(), 3u);
  // The third entry's value "b" replaced the first entry's "a" for the same key.
  EXPECT_EQ(map.get("kwh"), "b");
  EXPECT_EQ(map.get("m"), "mét");
  EXPECT_EQ(map.get("a-key-long-enough-to-live-on-the-heap"), "c");
  // Lookups compare bytes exactly, so the upper-case spelling of a stored key is not found.
  EXPECT_FALSE(map.contains("KWH"));
  std::vector<std::string> order;
  for (const auto& entry : map) order.push_back(entry.first);
  // Iteration follows first insertion. "kwh" stays first although its value came from the third
  // entry, so rewriting a value never moves its key to the end.
  EXPECT_EQ(order, (std::vector<std::string>{"kwh", "m", "a-key-long-enough-to-live-on-the-heap"}));

  const std::string_view words[] = {"chai", "can", "chai"};
  const res::TextSet set(words);
  // The set follows the same rules: the second "chai" is dropped and the first-seen order "chai",
  // "can" remains.
  EXPECT_EQ(set.items(), (std::vector<std::string_view>{"chai", "can"}));
}

// --- Abbreviations and acronyms ---

TEST(ViAbbrev, HoldsEveryKeyOnceAndFindsEachOfThem) {
  const auto& table = res::VI_ABBREV();
  // keys() yields the table in its stored order. The duplicate check below therefore also confirms
  // that no key was listed twice when the sources combined.
  const auto keys = table.keys();
  ASSERT_FALSE(keys.empty());
  std::set<std::string_view> seen;
  std::set<Reading::Kind> kinds;
  for (std::string_view key : keys) {
    SCOPED_TRACE(key);
    // insert().second is false for a key already seen, which flags a key listed twice.
    EXPECT_TRUE(seen.insert(key).second);
    const auto reading = table.get(key);
    // Every listed key must resolve through get(); a key that the listing yields but the lookup
    // misses stops this iteration.
    ASSERT_TRUE(reading.has_value());
    kinds.insert(reading->kind);
  }
  // Exact set equality: the table must use each of these five kinds at least once, and no other
  // kind.
  EXPECT_EQ(kinds, (std::set<Reading::Kind>{Reading::Kind::Expand, Reading::Kind::Term, Reading::Kind::Word,
                                            Reading::Kind::SpellEnglish, Reading::Kind::Spell}));
}

TEST(ViAbbrev, SourcesFollowOneAnotherInWrittenOrder) {
  // Patterns are built by walking the table, so its order must not depend
  // on hashing: the keys of each source come after those of the source
  // before it, whatever rows a source gains. Each pair is the last key of
  // one source and the first of the next.
  const auto keys = res::VI_ABBREV().keys();
  const auto place = [&keys](std::string_view key) {
    // Returns the key's index, or keys.size() when the key is absent.
    return static_cast<std::size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
  };
  const std::string_view in_order[] = {"CĐV", "QH16", "NSX", "BKS", "JSON", "KI",
                                       "UNESCO", "DESC", "IT", "OT", "VTV", "ROI", "HBsAg"};
  for (std::size_t i = 0; i + 1 < std::size(in_order); ++i) {
    SCOPED_TRACE(in_order[i]);
    // An absent later key would give keys.size() and make any comparison with it pass, so its
    // presence is asserted first. An absent earlier key also gives keys.size(), and that makes the
    // comparison fail.
    ASSERT_LT(place(in_order[i + 1]), keys.size()) << in_order[i + 1];
    EXPECT_LT(place(in_order[i]), place(in_order[i + 1]));
  }
}

TEST(ViAbbrev, Readings) {
  struct Case {
    std::string_view key;
    std::optional<Reading> reading;
  };
  // An expected std::nullopt states that the key is absent. The lower-case "cty" and "relu" find
  // nothing, although "Cty", "CTY" and "ReLU" are keys.
  const Case cases[] = {
      // Held by the technical terms and the word-like acronyms: the first wins.
      {"VRAM", Reading::term("\u0138__start_en__v\u0138__end_en__ ram")},
      {"ASIAD", Reading::term("a si át")},
      // Written twice in their source, one key each.
      {"TTTT", Reading::expand("thông tin truyền thông")},
      {"VHTTDL", Reading::expand("văn hóa thể thao du lịch")},
      {"Cty", Reading::expand("công ty")},
      {"CTY", Reading::expand("công ty")},
      {"cty", std::nullopt},
      {"ThS", Reading::expand("thạc sĩ")},
      {"Th.S", Reading::expand("thạc sĩ")},
      {"UBND", Reading::expand("uỷ ban nhân dân")},
      {"STK", Reading::expand("số tài khoản")},
      {"BXH", Reading::expand("bảng xếp hạng")},
      {"TAND", Reading::expand("tòa án nhân dân")},
      {"TNHH MTV", Reading::expand("trách nhiệm hữu hạn một thành viên")},
      {"LĐ-TB&XH", Reading::expand("lao động thương binh xã hội")},
      {"QĐ-TTg", Reading::expand("qui đê tê tê giê")},
      {"SP500", Reading::expand("ét pê năm trăm")},
      {"IPv6", Reading::term("\u0138__start_en__i p v\u0138__end_en__ sáu")},
      {"B2B", Reading::term("\u0138__start_en__b\u0138__end_en__ two \u0138__start_en__b\u0138__end_en__")},
      {"Washington D.C", Reading::term("washington \u0138__start_en__d c\u0138__end_en__")},
      {"KI", Reading::term("ca i")},
      {"EU", Reading::spell()},
      {"QĐ", Reading::spell()},
      {"VTV", Reading::spell()},
      {"MoE", Reading::spell_english()},
      {"IT", Reading::spell_english()},
      {"ReLU", Reading::word()},
      {"UNESCO", Reading::word()},
      {"SEA", Reading::word()},
      {"relu", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Comparing the optionals checks absence, kind and text together, so an entry with the right
    // text but another kind fails.
    EXPECT_EQ(res::VI_ABBREV().get(c.key), c.reading);
  }
}

TEST(ViAbbrev, CombinedExceptionsAreTheReplacingKeysWithTheirTexts) {
  const auto& combined = res::COMBINED_EXCEPTIONS();
  ASSERT_FALSE(combined.entries().empty());
  // One direction of the rule: every combined entry is a VI_ABBREV key whose reading replaces the
  // text, and it carries that same text.
  for (const auto& [key, text] : combined) {
    SCOPED_TRACE(key);
    const auto reading = res::VI_ABBREV().get(key);
    ASSERT_TRUE(reading.has_value());
    EXPECT_TRUE(reading->replaces());
    EXPECT_EQ(reading->text, text);
  }
  EXPECT_EQ(combined.get("VRAM"), "\u0138__start_en__v\u0138__end_en__ ram");
  EXPECT_EQ(combined.get("2FA"), "two \u0138__start_en__f a\u0138__end_en__");
  EXPECT_EQ(combined.get("SEA Games"), "sea games");
  EXPECT_EQ(combined.get("Washington D.C"), "washington \u0138__start_en__d c\u0138__end_en__");
  EXPECT_EQ(combined.get("TP.HCM"), "thành phố hồ chí minh");
  // The other direction, for a sample. Keys read by kinds such as spell or word in the Readings
  // test are left out, and so is "cty", which is no key at all.
  for (std::string_view absent : {"UNESCO", "IT", "VTV", "SEA", "cty"}) {
    EXPECT_FALSE(combined.contains(absent)) << absent;
  }
  // The order the pipeline's early exception pattern keeps.
  const auto& entries = combined.entries();
  const auto place = [&entries](std::string_view key) {
    // Yields the entry's index, or entries.size() when no entry has the key.
    return std::find_if(entries.begin(), entries.end(), [key](const auto& e) { return e.first == key; }) -
           entries.begin();
  };
  // "CĐV", "JSON", "KI" and "HBsAg" stand in this same relative order in VI_ABBREV's keys, so the
  // combined entries must keep the source order.
  EXPECT_LT(place("CĐV"), place("TP.HCM"));
  EXPECT_LT(place("TP.HCM"), place("JSON"));
  EXPECT_LT(place("JSON"), place("KI"));
  EXPECT_LT(place("KI"), place("HBsAg"));
}

TEST(ViAbbrev, AbbrsKeepTheirLeadingSpaces) {
  const auto& abbrs = res::ABBRS();
  // Values are stored exactly as written, leading space included. "đ/c" shows that no space is
  // added to a value written without one.
  EXPECT_EQ(abbrs.get("v.v"), " vân vân");
  EXPECT_EQ(abbrs.get("v/v"), " về việc");
  EXPECT_EQ(abbrs.get("đ/c"), "địa chỉ");
  // Keys are case-sensitive here too.
  EXPECT_FALSE(abbrs.contains("V.V"));
}

TEST(ViAbbrev, EnglishAmpersandHoldsUpperCaseJoinedGroups) {
  const auto& set = res::ENGLISH_AMPERSAND();
  for (std::string_view key : {"RD", "MA", "SP", "PG", "ATT", "HM", "FB", "QA", "RB", "TC", "JJ",
                               "PL", "MM", "BW", "GT", "AE", "BQ", "DG", "SM", "BB", "PC"}) {
    EXPECT_TRUE(set.contains(key)) << key;
  }
  // Keys are the letters alone, without the ampersand and in upper case. Neither the lower-case
  // "rd" nor the written "R&D" is a key.
  EXPECT_FALSE(set.contains("rd"));
  EXPECT_FALSE(set.contains("R&D"));
  for (std::string_view key : set) {
    SCOPED_TRACE(key);
    // Every key, not only the listed ones, must be made of ASCII capitals alone. Any lower-case
    // letter, or any byte of a multi-byte character, fails this check.
    EXPECT_TRUE(std::all_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
  }
}

// --- Letters, symbols and scripts ---

TEST(ViLetterNames, NamesAndMissingLetters) {
  const auto& names = res::VI_LETTER_NAMES();
  // Every lower-case ASCII letter and the five Vietnamese letters with a
  // name of their own.
  for (char c = 'a'; c <= 'z'; ++c) EXPECT_TRUE(names.contains(std::string(1, c))) << c;
  // Of the letters with marks, only these five must be keys; "ă" and "â" are checked as absent
  // further down.
  for (std::string_view letter : {"đ", "ê", "ô", "ơ", "ư"}) EXPECT_TRUE(names.contains(letter)) << letter;
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"o", "ô"}, {"ô", "ô"},  {"ơ", "ơ"},  {"a", "a"},      {"e", "e"},   {"i", "i"},
      {"u", "u"}, {"y", "y"},  {"ư", "ư"},  {"ê", "ê"},      {"d", "đê"},  {"đ", "đê"},
      {"p", "phê"}, {"q", "qui"}, {"w", "vê kép"}, {"j", "giây"}, {"x", "ích"}, {"z", "dét"},
  };
  // "o" and "ô" share the name "ô", and "d" and "đ" share "đê". The other vowels listed are named
  // by the letter itself.
  for (const auto& [letter, name] : cases) EXPECT_EQ(names.get(letter), name) << letter;
  // Keys are single lower-case letters: capitals, a doubled letter, and the letters "ă" and "â"
  // are all absent.
  for (std::string_view absent : {"ă", "â", "A", "O", "Đ", "Ô", "aa", ""}) {
    EXPECT_FALSE(names.contains(absent)) << absent;
  }
}

TEST(ViSymbolMaps, ReadingsOfLookAlikeCodePoints) {
  // These three tables are keyed by a single char32_t code point rather than by a string.
  const auto& symbols = res::SYMBOLS_MAP();
  const auto& sup = res::SUPERSCRIPTS_MAP();
  const auto& sub = res::SUBSCRIPTS_MAP();

  const std::pair<char32_t, std::string_view> readings[] = {
      {U'\u2211', " xích ma "},       // n-ary summation
      {U'\u03A3', " xích ma "},       // capital sigma
      {U'\u03C3', " xích ma "},       // small sigma
      {U'\u220F', " tích "},          // n-ary product
      {U'\u03F5', " thuộc "},         // lunate epsilon: membership
      {U'\u03B5', " ép si lon "},     // epsilon
      {U'\u0394', " đen ta "},        // capital delta
      {U'\u2206', " đen ta "},        // increment
      {U'\u03B4', " đen ta "},        // small delta
      {U'\u03BF', " o mi ron "},      // omicron
      {U'\u007E', " khoảng "},        // tilde
      {U'\u223C', " tương đương "},   // tilde operator
      {U'\u03BC', " muy "},           // Greek mu
      {U'\u03A9', " ôm "},            // capital omega
      {U'\u00B7', " nhân "},          // middle dot
      {U'\u22C5', " nhân "},          // dot operator
      {U'&', " và "},
      {U'$', " đô la "},
      {U'\u215E', " bảy phần tám "},  // seven eighths
  };
  for (const auto& [c, reading] : readings) {
    // std::hex only formats the failure message, which shows the code point as "U+" followed by
    // hex digits.
    EXPECT_EQ(symbols.get(c), reading) << "U+" << std::hex << static_cast<unsigned>(c);
  }
  // Latin letters, digits, the micro sign and most Greek capitals are no keys.
  for (char32_t absent : {U'o', U'A', U'1', U'\u00B5', U'\u0391', U'\u03A0', U'\u2126'}) {
    // Look-alikes are distinct keys. The Greek mu and the capital omega have readings, while the
    // micro sign U+00B5 and the ohm sign U+2126 do not; nor do the Latin letters, the digit, or
    // the Greek capitals alpha and pi.
    EXPECT_FALSE(symbols.contains(absent)) << "U+" << std::hex << static_cast<unsigned>(absent);
  }

  // Superscript one and zero read as plain numbers, and two and three have words of their own.
  // Superscript four and n share the leading word "mũ" before the number or letter.
  EXPECT_EQ(sup.get(U'\u00B9'), " một ");
  EXPECT_EQ(sup.get(U'\u2070'), " không ");
  EXPECT_EQ(sup.get(U'\u00B2'), " bình phương ");
  EXPECT_EQ(sup.get(U'\u00B3'), " lập phương ");
  EXPECT_EQ(sup.get(U'\u2074'), " mũ bốn ");
  EXPECT_EQ(sup.get(U'\u207F'), " mũ n ");
  EXPECT_EQ(sup.get(U'\u207B'), " trừ ");
  EXPECT_EQ(sub.get(U'\u2082'), " hai ");
  EXPECT_EQ(sub.get(U'\u2095'), " h ");  // the letter itself, not its name
  EXPECT_EQ(sub.get(U'\u2C7C'), " j ");
  EXPECT_EQ(sub.get(U'\u208B'), " trừ ");
  // Each table holds only its own code points: the ASCII digit is not a superscript key, and
  // superscript two is not a subscript key.
  EXPECT_FALSE(sup.contains(U'2'));
  EXPECT_FALSE(sub.contains(U'\u00B2'));
}

// --- Units, currencies and domains ---

TEST(ViUnitTables, HoldTheirListedKeys) {
  // The 80 written keys and "hpa".
  for (std::string_view key :
       {"km",  "dm",   "cm",  "mm",  "nm",   "µm",  "μm",   "m",   "kg",   "g",    "µg",    "mg",   "km2", "m2",
        "cm2", "mm2",  "ha",  "km3", "m3",   "cm3", "mm3",  "l",   "dl",   "ml",   "hl",    "kw",   "mw",  "gw",
        "kwh", "kWh",  "mwh", "wh",  "w",    "hz",  "khz",  "mhz", "ghz",  "pa",   "kpa",   "mpa",  "bar", "mbar",
        "atm", "psi",  "j",   "kj",  "cal",  "kcal", "h",   "p",   "s",    "sqm",  "cum",   "gb",   "mb",  "kb",
        "tb",  "db",   "oz",  "lb",  "lbs",  "ft",  "in",   "dpi", "ph",   "gbps", "mbps",  "kbps", "gallon",
        "mol", "mmol", "ms",  "mah", "ah",   "mmhg", "cmh2o", "µmol", "μmol", "meq", "bpm", "hpa"}) {
    // Each key in the list must be present; the test says nothing against further keys.
    EXPECT_TRUE(res::MEASUREMENT_KEY_VI().contains(key)) << key;
  }
  for (std::string_view key : {"usd", "vnd", "vnđ", "đ", "v n d", "v n đ", "€", "euro", "eur", "¥", "yên", "jpy", "%"}) {
    // The spaced spellings "v n d" and "v n đ" and the symbols "€" and "¥" are keys here, next to
    // the codes and "%".
    EXPECT_TRUE(res::CURRENCY_KEY().contains(key)) << key;
  }
  for (std::string_view key : {"$", "€", "¥", "£", "₩", "₫"}) {
    // The symbol map is a separate table; "€" and "¥" are keys of both.
    EXPECT_TRUE(res::CURRENCY_SYMBOL_MAP().contains(key)) << key;
  }
  for (std::string_view key : {"com", "vn", "net", "org", "edu", "gov", "io", "biz", "info"}) {
    EXPECT_TRUE(res::DOMAIN_SUFFIX_MAP().contains(key)) << key;
  }
}

TEST(ViUnitTables, MetricReadingsArePrefixBaseAndPower) {
  struct Metric {
    std::string_view key, prefix, base;
  };
  const Metric metric[] = {
      {"m", "", "mét"},           {"km", "ki lô", "mét"},      {"dm", "đê xi", "mét"},
      {"cm", "xen ti", "mét"},    {"mm", "mi li", "mét"},      {"nm", "na nô", "mét"},
      {"\u00B5m", "mic rô", "mét"}, {"\u03BCm", "mic rô", "mét"},
      {"g", "", "gam"},           {"kg", "ki lô", "gam"},      {"mg", "mi li", "gam"},
      {"\u00B5g", "mic rô", "gam"},
      {"l", "", "lít"},           {"dl", "đê xi", "lít"},      {"ml", "mi li", "lít"},
      {"hl", "héc tô", "lít"},
      {"w", "", "oát"},           {"kw", "ki lô", "oát"},      {"mw", "mê ga", "oát"},
      {"gw", "gi ga", "oát"},
      {"wh", "", "oát giờ"},      {"kwh", "ki lô", "oát giờ"}, {"kWh", "ki lô", "oát giờ"},
      {"mwh", "mê ga", "oát giờ"},
      {"hz", "", "héc"},          {"khz", "ki lô", "héc"},     {"mhz", "mê ga", "héc"},
      {"ghz", "gi ga", "héc"},
      {"mol", "", "mol"},         {"mmol", "mi li", "mol"},    {"\u00B5mol", "mic rô", "mol"},
      {"\u03BCmol", "mic rô", "mol"},
      {"ms", "mi li", "giây"},
      {"ah", "", "am pe giờ"},    {"mah", "mi li", "am pe giờ"},
  };
  const auto& table = res::MEASUREMENT_KEY_VI();
  std::size_t checked = 0;
  for (const Metric& m : metric) {
    // The expected reading is the base alone when the prefix is empty, and otherwise prefix, one
    // space and base. For example, {"km", "ki lô", "mét"} gives "ki lô mét".
    const std::string reading = m.prefix.empty() ? std::string(m.base) : std::string(m.prefix) + " " + std::string(m.base);
    EXPECT_EQ(table.get(m.key), reading) << m.key;
    ++checked;
    // Only the four metre keys m, km, cm and mm also get square and cubic checks. For "cm", "cm2"
    // must read "xen ti mét vuông" and "cm3" must read "xen ti mét khối".
    if (m.base == "mét" && (m.key == "m" || m.key == "km" || m.key == "cm" || m.key == "mm")) {
      EXPECT_EQ(table.get(std::string(m.key) + "2"), reading + " vuông") << m.key;
      EXPECT_EQ(table.get(std::string(m.key) + "3"), reading + " khối") << m.key;
      checked += 2;
    }
  }
  // 35 rows plus two extra checks for each of the four metre keys: 35 + 4 × 2 = 43. A dropped row,
  // or a metre key that misses the square-and-cube branch, changes the count.
  EXPECT_EQ(checked, 43u);
  // Both spellings of the microgram are keys (the micro sign and the Greek
  // mu); no capital spelling is.
  EXPECT_EQ(table.get("\u03BCg"), "mic rô gam");
  // Among the listed keys only "kWh" has a capital letter; other capital spellings are not keys.
  EXPECT_FALSE(table.contains("KWH"));
  EXPECT_FALSE(table.contains("Km"));
}

TEST(ViUnitTables, OtherReadings) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"h", "giờ"},
      {"p", "phút"},
      {"s", "giây"},
      {"in", "inch"},
      {"ph", "phê hát"},
      {"ha", "héc ta"},
      {"psi", "\u0138__start_en__p s i\u0138__end_en__"},
      {"mmhg", "mi li mét thuỷ ngân"},
      {"cmh2o", "xen ti mét nước"},
      {"gbps", "gi ga bít trên giây"},
      {"mbps", "mê ga bít trên giây"},
      {"kcal", "ki lô ca lo"},
      {"lbs", "pounds"},
      {"sqm", "mét vuông"},
  };
  // These readings are not built from a prefix and a base, so each one is checked whole.
  for (const auto& [key, reading] : cases) EXPECT_EQ(res::MEASUREMENT_KEY_VI().get(key), reading) << key;
}

TEST(ViUnitTables, CurrenciesAndDomains) {
  const auto& currency = res::CURRENCY_KEY();
  EXPECT_EQ(currency.get("%"), "phần trăm");
  EXPECT_EQ(currency.get("v n d"), "việt nam đồng");
  EXPECT_EQ(currency.get("v n đ"), "việt nam đồng");
  EXPECT_EQ(currency.get("đ"), "đồng");
  EXPECT_EQ(currency.get("€"), "euro");
  // Codes are keys in lower case only.
  EXPECT_FALSE(currency.contains("USD"));
  EXPECT_EQ(currency.get("usd"), "\u0138__start_en__u s d\u0138__end_en__");
  // The dollar sign and the code "usd" get the same reading from two different tables.
  EXPECT_EQ(res::CURRENCY_SYMBOL_MAP().get("$"), currency.get("usd"));

  const auto& symbols = res::CURRENCY_SYMBOL_MAP();
  EXPECT_EQ(symbols.get("\u20AB"), "đồng");  // dong sign
  EXPECT_EQ(symbols.get("£"), "pound");
  EXPECT_FALSE(symbols.contains("đ"));  // the letter is a unit, not a symbol

  const auto& domains = res::DOMAIN_SUFFIX_MAP();
  std::set<std::string_view> read_as_written;
  // Collects the suffixes whose reading is the suffix itself; every other suffix has a spoken form
  // of its own.
  for (const auto& [suffix, reading] : domains) {
    if (suffix == reading) read_as_written.insert(suffix);
  }
  // Exact equality: only these three are read as written, so a new suffix that has no spoken form
  // breaks this check.
  EXPECT_EQ(read_as_written, (std::set<std::string_view>{"com", "biz", "info"}));
  EXPECT_EQ(domains.get("vn"), "vê nờ");
  EXPECT_EQ(domains.get("org"), "o rờ gờ");
}

TEST(ViUnitTables, CommonEmailDomainsFollowTheCompositionRule) {
  const auto& table = res::COMMON_EMAIL_DOMAINS();
  // Splits at every dot and keeps what lies between. "a.com.vn" gives {"a", "com", "vn"}, a name
  // without dots gives one label, and two dots in a row give an empty label.
  const auto labels_of = [](std::string_view domain) {
    std::vector<std::string> labels;
    std::size_t start = 0;
    for (std::size_t dot; (dot = domain.find('.', start)) != std::string_view::npos; start = dot + 1) {
      labels.emplace_back(domain.substr(start, dot - start));
    }
    labels.emplace_back(domain.substr(start));
    return labels;
  };
  // Five providers under "com", one of them also under "com.vn", and one
  // Vietnamese provider under both "vn" and "com.vn".
  std::vector<std::string> under_com, under_com_vn, under_vn;
  for (const auto& [domain, reading] : table) {
    auto labels = labels_of(domain);
    // Every domain needs at least one dot.
    ASSERT_GE(labels.size(), 2u) << domain;
    // The three shapes below are the only ones allowed. Any other shape, such as a four-label
    // domain or one under "net", is reported as a failure.
    if (labels.size() == 2 && labels[1] == "com") under_com.push_back(labels[0]);
    else if (labels.size() == 3 && labels[1] == "com" && labels[2] == "vn") under_com_vn.push_back(labels[0]);
    else if (labels.size() == 2 && labels[1] == "vn") under_vn.push_back(labels[0]);
    else ADD_FAILURE() << "unexpected domain " << domain;
  }
  ASSERT_EQ(under_com.size(), 5u);
  ASSERT_EQ(under_com_vn.size(), 2u);
  ASSERT_EQ(under_vn.size(), 1u);
  // The single provider under "vn" is taken as the Vietnamese one. The size assertions above make
  // this indexing and the two-way choice below valid.
  const std::string vietnamese = under_vn[0];
  EXPECT_EQ(vietnamese.size(), 3u);
  // The Vietnamese provider must also be one of the two providers under "com.vn".
  EXPECT_EQ(std::count(under_com_vn.begin(), under_com_vn.end(), vietnamese), 1);
  // The other "com.vn" provider is whichever of the two is not the Vietnamese one, and it must
  // also appear under "com".
  const std::string& other = under_com_vn[0] == vietnamese ? under_com_vn[1] : under_com_vn[0];
  EXPECT_EQ(std::count(under_com.begin(), under_com.end(), other), 1);

  for (const auto& [domain, reading] : table) {
    // The expected reading joins the labels' readings with " chấm ". "vn" has a fixed reading, the
    // Vietnamese provider is spelled letter by letter, and "com" and the other provider names stay
    // as written.
    std::string expected;
    for (const std::string& label : labels_of(domain)) {
      if (!expected.empty()) expected += " chấm ";
      // "vn" is tested first, so a label equal to "vn" is never spelled out even if it also
      // matched the provider.
      if (label == "vn") {
        expected += "vê nờ";
      } else if (label == vietnamese) {
        // Each byte is looked up as a one-byte key, so the provider label must be lower-case ASCII
        // letters. For a label "abc", the reading is the names of a, b and c joined by single
        // spaces.
        for (std::size_t i = 0; i < label.size(); ++i) {
          if (i > 0) expected += ' ';
          // The dereference requires every letter of the label to have a name in VI_LETTER_NAMES.
          expected += *res::VI_LETTER_NAMES().get(label.substr(i, 1));
        }
      } else {
        expected += label;  // "com" and the provider names
      }
    }
    // The table's reading must equal the composed one exactly, spacing included.
    EXPECT_EQ(reading, expected) << domain;
  }
}

// --- Context words ---

TEST(ViContextWords, ListedWordsAndTwoWordEntries) {
  // The 14 written words and the deadline words before a day and month.
  for (std::string_view word : {"sáng", "trưa", "chiều", "tối", "đêm", "khuya", "rạng", "trước", "từ", "hết", "hạn",
                                "đợt", "nghỉ", "lúc", "đến", "tới", "sau", "lễ", "dịp", "hôm", "chót", "hsd", "nsx"}) {
    // Each word is checked on its own; "hôm" and "lễ" must be keys both here and in DATE_KEYWORDS.
    EXPECT_TRUE(res::DATE_LEAD_WORDS().contains(word)) << word;
  }
  for (std::string_view word : {"vào", "ngày", "hôm", "hôm nay", "hôm qua", "hôm kia", "mai", "ngày mai", "ngày kia",
                                "sinh", "sinh nhật", "kỷ niệm", "lễ", "tết", "diễn ra", "tổ chức", "thứ", "tuần",
                                "tháng", "năm", "phiên", "mùng", "mồng"}) {
    EXPECT_TRUE(res::DATE_KEYWORDS().contains(word)) << word;
  }
  for (std::string_view word :
       {"cộng", "trừ", "nhân", "chia", "bằng", "sin", "cos", "tan", "log", "sqrt", "xác suất", "tỷ lệ", "tỉ lệ"}) {
    EXPECT_TRUE(res::MATH_KEYWORDS().contains(word)) << word;
  }
  // The 48 written words and "lớp", after which a school grade is read; the
  // words that number a stage, a level or a grade and the Vietnamese
  // spellings of names of monarchs and popes are more.
  for (std::string_view word :
       {"kỷ",     "kỉ",       "chương",   "phần",   "hồi",    "quyển",  "tập",     "kỳ",      "kì",
        "khoản",  "điều",     "mục",      "đời",    "vua",    "chiến",  "hội",     "khóa",    "khoá",
        "đệ",     "triều",    "quý",      "lần",    "vòng",   "thứ",    "louis",   "napoléon", "napoleon",
        "henry",  "george",   "charles",  "elizabeth", "edward", "william", "james",  "richard", "john",
        "philip", "philippe", "frederick", "ferdinand", "peter", "pierre", "catherine", "pius",  "benedict",
        "leo",    "gregory",  "otto",     "lớp"}) {
    EXPECT_TRUE(res::ROMAN_KEYWORDS().contains(word)) << word;
  }
  // Because these are exact equalities, adding an entry with a space to any of these tables fails
  // here unless the expected set changes with it.
  EXPECT_EQ(words_joined_by_space(res::DATE_LEAD_WORDS()), std::set<std::string_view>{});
  EXPECT_EQ(words_joined_by_space(res::DATE_KEYWORDS()),
            (std::set<std::string_view>{"hôm nay", "hôm qua", "hôm kia", "ngày mai", "ngày kia", "sinh nhật", "kỷ niệm",
                                        "diễn ra", "tổ chức"}));
  EXPECT_EQ(words_joined_by_space(res::MATH_KEYWORDS()), (std::set<std::string_view>{"xác suất", "tỷ lệ", "tỉ lệ"}));
  EXPECT_EQ(words_joined_by_space(res::ROMAN_KEYWORDS()), std::set<std::string_view>{});

  EXPECT_TRUE(res::DATE_LEAD_WORDS().contains("rạng"));
  EXPECT_TRUE(res::DATE_LEAD_WORDS().contains("hsd"));
  EXPECT_TRUE(res::DATE_KEYWORDS().contains("hôm nay"));
  EXPECT_TRUE(res::MATH_KEYWORDS().contains("tỷ lệ"));
  EXPECT_TRUE(res::MATH_KEYWORDS().contains("tỉ lệ"));
  // Lookups do not fold case: "Ngày" is not found, though the lower-case form is listed.
  EXPECT_FALSE(res::DATE_KEYWORDS().contains("Ngày"));
  // Both spellings of the variants, and the monarch's name with and without
  // its accent.
  for (std::string_view word : {"kỷ", "kỉ", "kỳ", "kì", "khóa", "khoá", "lớp", "napoléon", "napoleon", "otto"}) {
    EXPECT_TRUE(res::ROMAN_KEYWORDS().contains(word)) << word;
  }
  // The same holds for the monarch names, which are held in lower case only.
  EXPECT_FALSE(res::ROMAN_KEYWORDS().contains("Louis"));
}

// --- Chemical formulas ---

TEST(ViChemistry, ElementsOneToNinetySix) {
  const auto& elements = res::CHEMICAL_ELEMENTS();
  for (std::string_view symbol :
       {"H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne", "Na", "Mg", "Al", "Si", "P",  "S",
        "Cl", "Ar", "K",  "Ca", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge",
        "As", "Se", "Br", "Kr", "Rb", "Sr", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd",
        "In", "Sn", "Sb", "Te", "I",  "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd",
        "Tb", "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au", "Hg",
        "Tl", "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U",  "Np", "Pu", "Am", "Cm"}) {
    // The symbols of elements 1 to 96 in atomic-number order; each must be a key.
    EXPECT_TRUE(elements.contains(symbol)) << symbol;
  }
  std::set<std::string_view> one_letter;
  for (std::string_view symbol : elements) {
    SCOPED_TRACE(symbol);
    // Every key, listed or not, is one or two bytes: an ASCII capital, then optionally an ASCII
    // lower-case letter.
    ASSERT_TRUE(symbol.size() == 1 || symbol.size() == 2);
    EXPECT_TRUE(symbol[0] >= 'A' && symbol[0] <= 'Z');
    if (symbol.size() == 2) {
      EXPECT_TRUE(symbol[1] >= 'a' && symbol[1] <= 'z');
    } else {
      one_letter.insert(symbol);
    }
  }
  // Exact equality pins the one-letter symbols to these fourteen.
  EXPECT_EQ(one_letter, (std::set<std::string_view>{"H", "B", "C", "N", "O", "F", "P", "S", "K", "V",
                                                    "Y", "I", "W", "U"}));
  for (std::string_view symbol : {"He", "Fe", "Pu", "Am", "Cm", "Tc", "Pm"}) {
    EXPECT_TRUE(elements.contains(symbol)) << symbol;
  }
  for (std::string_view symbol : {"Bk", "Cf", "Es", "Og", "A", "h", "HE"}) {
    // The absent keys are symbols beyond element 96, letters that name no element, and other
    // casings of real symbols.
    EXPECT_FALSE(elements.contains(symbol)) << symbol;
  }
}

TEST(ViChemistry, IsChemicalFormula) {
  // By these cases, a token is a formula only if it reads wholly as ASCII element symbols and
  // digits and holds at least two symbols. A two-letter symbol must also not directly follow
  // itself, and digits between the two do not count as a separation.
  const std::pair<std::string_view, bool> cases[] = {
      {"NaCl", true},
      {"HCl", true},
      {"KMnO", true},
      {"CO2", true},
      {"H2O", true},   // the digit is skipped
      {"OO", true},    // a one-letter symbol may repeat
      {"H2H", true},
      {"NaClNa", true},  // repeated, but not in a row
      {"C6H12O6", true},
      {"Co", false},   // one symbol
      {"H2", false},
      {"O", false},
      {"NaNa", false},  // the same two-letter symbol twice in a row
      {"NaNa2", false},
      {"Na2Na", false},  // digits between do not separate them
      {"Xy", false},     // no such symbol, and no retry with "X" alone
      {"pH", false},     // starts with a lower-case letter
      {"NACL", false},   // N, then no element "A"
      {"Nacl", false},   // "c" after the symbol "Na"
      {"BkO", false},    // element 97 is not included
      {"", false},
      {"123", false},
      {"Na Cl", false},
      {"NaCl-", false},
      {"NaCé", false},
      {"Na\xC3", false},   // truncated UTF-8
      {"C\xFFO", false},
  };
  for (const auto& [token, formula] : cases) {
    // A mismatch names the failing token.
    EXPECT_EQ(res::is_chemical_formula(token), formula) << token;
  }
}

}  // namespace
