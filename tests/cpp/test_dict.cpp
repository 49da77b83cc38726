/*
 * Tests for PhonemeDict, driven by fixture files: loading and its error kinds and messages, which
 * header layout each version gets, and the release of descriptors and memory mappings. They go on
 * to string reads with their bounds and strict UTF-8, searches of the merged, common and section
 * tables checked against a JSON listing, and how each search behaves when a table runs past the
 * end of the file. The load and load_error helpers unwrap the variant that PhonemeDict::load
 * returns, so each test reads as plain expectations. The last group covers check_entries and
 * longest_table_key_chars.
 */
#include "core/dict.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "util/error.hpp"

namespace {

using core::dict::LoadError;
using core::dict::PhonemeDict;
using Kind = LoadError::Kind;
using Pair = PhonemeDict::Pair;
using Views = std::vector<std::string_view>;

// TARVEK_FIXTURE_DIR comes from the build; the name is joined as given, so a missing fixture shows
// up later as a load failure, not here.
std::string fixture(std::string_view name) { return std::string(TARVEK_FIXTURE_DIR) + "/" + std::string(name); }

// PhonemeDict::load returns either a dictionary or a LoadError. A fixture that is meant to load
// but fails turns into a runtime_error carrying the loader's message, and gtest reports it as a
// failure of the calling test.
PhonemeDict load(std::string_view name) {
  auto result = PhonemeDict::load(fixture(name));
  if (auto* error = std::get_if<LoadError>(&result)) {
    throw std::runtime_error(std::string(name) + " failed to load: " + error->message);
  }
  return std::move(std::get<PhonemeDict>(result));
}

// Takes the path as given, not through fixture(), so tests can pass an empty path, a directory or
// /dev/null; a successful load is itself the failure here.
LoadError load_error(std::string_view path) {
  auto result = PhonemeDict::load(path);
  if (std::holds_alternative<PhonemeDict>(result)) throw std::runtime_error(std::string(path) + " loaded");
  return std::get<LoadError>(std::move(result));
}

// ---- loading --------------------------------------------------------------

TEST(PhonemeDictLoad, RejectsBrokenFilesWithTheirMessages) {
  // Every one of these fixtures is expected to fail with kind invalid_data; only the exact message
  // differs.
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"empty.trvk", "Invalid dictionary format"},
      {"short31.trvk", "Invalid dictionary format"},
      {"bad_magic32.trvk", "Invalid dictionary format"},
      {"v2_40.trvk", "Truncated v2 header"},
      {"v2_47.trvk", "Truncated v2 header"},
      {"section_past_eof.trvk", "Truncated section table"},
      // Both overflow 32-bit arithmetic; the count one would also reserve 64 GiB.
      {"section_count_huge.trvk", "Truncated section table"},
      {"section_offset_wrap.trvk", "Truncated section table"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // SCOPED_TRACE names the file, so a failed expectation inside the loop shows which case it
    // came from.
    const LoadError error = load_error(fixture(c.file));
    EXPECT_EQ(error.kind, Kind::invalid_data);
    EXPECT_EQ(error.message, c.message);
  }
}

// A missing fixture and an empty path both give kind system with errno 2, and the message is the
// system text followed by "(os error N)".
TEST(PhonemeDictLoad, MissingFileAndEmptyPathGiveTheSystemError) {
  for (const std::string& path : {fixture("no-such-file.trvk"), std::string()}) {
    SCOPED_TRACE(path);
    const LoadError error = load_error(path);
    EXPECT_EQ(error.kind, Kind::system);
    EXPECT_EQ(error.os_error, 2);
    EXPECT_EQ(error.message, "No such file or directory (os error 2)");
  }
}

// Opening a FIFO for reading would wait for a writer forever; a directory
// or a device is no dictionary either. Each is refused like a missing file.
TEST(PhonemeDictLoad, OnlyRegularFilesAreOpened) {
  // The process id keeps concurrent runs of this test from sharing a directory; create_directories
  // does not fail if the directory already exists.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("tarvek-kinds-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string fifo = (dir / "pipe.trvk").string();
  // mkfifo fails when the path already exists, so a pipe left by an earlier run with the same pid
  // stops the test here, before any case runs.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A FIFO and a character device both give ENODEV and a directory gives EISDIR, all with kind
  // system, as for a missing file.
  const struct {
    std::string path;
    int os_error;
    const char* message;
  } cases[] = {
      {fifo, ENODEV, "No such device (os error 19)"},
      {dir.string(), EISDIR, "Is a directory (os error 21)"},
      {"/dev/null", ENODEV, "No such device (os error 19)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const LoadError error = load_error(c.path);
    EXPECT_EQ(error.kind, Kind::system);
    EXPECT_EQ(error.os_error, c.os_error);
    EXPECT_EQ(error.message, c.message);
  }
  // Runs after EXPECT failures too, but not after a failed ASSERT above, which returns from the
  // test early.
  std::filesystem::remove_all(dir);
}

TEST(PhonemeDictLoad, PathWithNulIsRefusedBeforeOpening) {
  // Cut at the NUL, the path would name a valid dictionary.
  const std::string path = fixture("version1.trvk") + std::string(1, '\0') + "x";
  // The NUL is refused with kind invalid_input, not as a system error, so the loader checks it
  // before any open call.
  const LoadError error = load_error(path);
  EXPECT_EQ(error.kind, Kind::invalid_input);
  EXPECT_EQ(error.message, "file name contained an unexpected NUL byte");
}

// Each fixture maps «ab» to "x"; only versions 2 and above carry the section table with section 3
// holding «กา».
TEST(PhonemeDictLoad, VersionChoosesTheHeaderLayout) {
  // Strings are found at the header size plus their offset, so reading "x"
  // back proves the header size.
  const struct {
    const char* file;
    bool has_sections;
  } cases[] = {
      {"version0.trvk", false},
      {"version1.trvk", false},
      {"version2.trvk", true},
      {"version_max.trvk", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const PhonemeDict dict = load(c.file);
    EXPECT_EQ(dict.lookup_merged("ab"), "x");
    // Files without sections still answer section queries, with nullopt and empty lists rather
    // than an error.
    EXPECT_EQ(dict.sections().size(), c.has_sections ? 1u : 0u);
    EXPECT_EQ(dict.lookup_section(3, "กา"), c.has_sections ? std::optional<std::string_view>("kaː") : std::nullopt);
    EXPECT_EQ(dict.section_keys(3), c.has_sections ? Views{"กา"} : Views{});
  }
}

// With no tables at all, string 0 reads as "" and even the empty key is not found.
TEST(PhonemeDictLoad, HeaderOnlyFilesLoadEmpty) {
  for (const char* file : {"v1_header_only.trvk", "v2_header_only.trvk"}) {
    SCOPED_TRACE(file);
    const PhonemeDict dict = load(file);
    EXPECT_TRUE(dict.sections().empty());
    EXPECT_EQ(dict.get_string(0), "");
    EXPECT_EQ(dict.lookup_merged(""), std::nullopt);
    EXPECT_EQ(dict.lookup_common(""), std::nullopt);
    EXPECT_TRUE(dict.section_entries(3).empty());
  }
}

// A table whose end equals the file size is accepted, so the bound counts the end as inclusive.
TEST(PhonemeDictLoad, SectionTableEndingExactlyAtEndOfFileLoads) {
  const PhonemeDict dict = load("section_table_at_eof.trvk");
  ASSERT_EQ(dict.sections().size(), 1u);
  EXPECT_EQ(dict.sections()[0].id, 3u);
  EXPECT_EQ(dict.sections()[0].count, 0u);
  EXPECT_EQ(dict.lookup_merged("ab"), "x");
}

// With a section count of zero, the table offset and the reserved bytes are not checked, whatever
// they hold.
TEST(PhonemeDictLoad, ZeroSectionsIgnoreTheTableOffsetAndReservedBytes) {
  const PhonemeDict dict = load("section_count_zero_garbage.trvk");
  EXPECT_TRUE(dict.sections().empty());
  EXPECT_EQ(dict.lookup_merged("ab"), "x");
}

TEST(PhonemeDictLoad, ReservedBytesAreNotRead) {
  const PhonemeDict dict = load("reserved_nonzero.trvk");
  EXPECT_EQ(dict.lookup_merged("ab"), "x");
  EXPECT_EQ(dict.lookup_section(3, "กา"), "kaː");
}

// ---- resources -------------------------------------------------------------

std::size_t open_descriptors() {
  // Counts the entries of /proc/self/fd, which exists only on Linux. The iterator's own descriptor
  // is counted in every call alike, so counts taken at different times compare fairly.
  const auto fds = std::filesystem::directory_iterator("/proc/self/fd");
  return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
}

bool is_mapped(std::string_view name) {
  std::ifstream maps("/proc/self/maps");
  const std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
  // canonical resolves the fixture path the way /proc/self/maps lists it; it throws if the fixture
  // is missing.
  return text.find(std::filesystem::canonical(fixture(name)).string()) != std::string::npos;
}

// Each failed load must leave no mapping and no extra descriptor behind. A loaded dictionary keeps
// its mapping but not its descriptor, and the mapping goes when the dictionary leaves the inner
// scope.
TEST(PhonemeDictResources, DescriptorIsClosedAndMappingReleasedOnEveryPath) {
  const std::size_t descriptors = open_descriptors();
  for (const char* file : {"bad_magic32.trvk", "v2_40.trvk", "section_past_eof.trvk", "empty.trvk"}) {
    SCOPED_TRACE(file);
    EXPECT_TRUE(std::holds_alternative<LoadError>(PhonemeDict::load(fixture(file))));
    EXPECT_FALSE(is_mapped(file));
    EXPECT_EQ(open_descriptors(), descriptors);
  }
  {
    const PhonemeDict dict = load("search.trvk");
    EXPECT_TRUE(is_mapped("search.trvk"));
    EXPECT_EQ(open_descriptors(), descriptors);
  }
  EXPECT_FALSE(is_mapped("search.trvk"));
}

// After a move the source answers lookups with nullopt, and move assignment drops the target's old
// mapping, so each mapping has a single owner.
TEST(PhonemeDictResources, MovesKeepOneOwnerOfEachMapping) {
  PhonemeDict first = load("version2.trvk");
  PhonemeDict second = std::move(first);
  EXPECT_EQ(second.lookup_merged("ab"), "x");
  EXPECT_EQ(first.lookup_merged("ab"), std::nullopt);  // NOLINT(bugprone-use-after-move): left empty

  PhonemeDict other = load("strings.trvk");
  other = std::move(second);
  EXPECT_FALSE(is_mapped("strings.trvk"));  // the replaced mapping is released
  EXPECT_EQ(other.lookup_section(3, "กา"), "kaː");
}

// ---- strings ---------------------------------------------------------------

TEST(PhonemeDictStrings, IdsOutOfRangeReadAsEmpty) {
  // The writer numbers strings in order of first use: 0 "k", 1 "v".
  const PhonemeDict dict = load("strings.trvk");
  EXPECT_EQ(dict.get_string(0), "k");
  EXPECT_EQ(dict.get_string(1), "v");
  // Any id from string_count upward, up to the largest 32-bit value, reads as "" instead of
  // throwing.
  EXPECT_EQ(dict.get_string(2), "");  // string_count
  EXPECT_EQ(dict.get_string(0xFFFFFFFF), "");
}

TEST(PhonemeDictStrings, EndOfFileEndsOrEmptiesAString) {
  // A string with no NUL ends at the end of the file; a string starting exactly there is empty,
  // and lookups return the same text.
  EXPECT_EQ(load("string_tail_no_nul.trvk").get_string(1), "tail");
  EXPECT_EQ(load("string_at_eof.trvk").get_string(1), "");
  EXPECT_EQ(load("string_tail_no_nul.trvk").lookup_merged("k"), "tail");
}

// A string that starts past the end of the file throws InternalError. The throw affects only that
// read: other ids still read, and lookups that name the bad string throw too.
TEST(PhonemeDictStrings, ReadsOutsideTheFileThrowAndLeaveTheDictUsable) {
  const PhonemeDict past = load("string_past_eof.trvk");
  EXPECT_THROW(past.get_string(1), util::InternalError);
  EXPECT_THROW(past.lookup_merged("k"), util::InternalError);
  EXPECT_EQ(past.get_string(0), "k");

  const PhonemeDict slot = load("string_slot_outside.trvk");  // slot 2 straddles the end
  EXPECT_THROW(slot.get_string(2), util::InternalError);
  EXPECT_EQ(slot.get_string(3), "");
  EXPECT_EQ(slot.lookup_merged("k"), "v");
}

TEST(PhonemeDictStrings, StrictUtf8) {
  // Values of utf8.trvk: each valid one reads back as itself, each invalid one as "".
  const struct {
    const char* key;
    std::string_view value;
  } cases[] = {
      {"good_ascii_max", "\x7f"},
      {"good_2_min", "\xc2\x80"},
      {"good_2_max", "\xdf\xbf"},
      {"good_3_min", "\xe0\xa0\x80"},
      {"good_before_surrogates", "\xed\x9f\xbf"},
      {"good_after_surrogates", "\xee\x80\x80"},
      {"good_3_max", "\xef\xbf\xbf"},
      {"good_4_min", "\xf0\x90\x80\x80"},
      {"good_4_max", "\xf4\x8f\xbf\xbf"},
      {"good_mixed", "aé中𐍈"},
      {"bad_lone_continuation", ""},
      {"bad_overlong_2", ""},
      {"bad_overlong_2_c1", ""},
      {"bad_overlong_3", ""},
      {"bad_overlong_4", ""},
      {"bad_surrogate_high", ""},
      {"bad_surrogate_low", ""},
      {"bad_above_max", ""},
      {"bad_lead_f5", ""},
      {"bad_lead_ff", ""},
      {"bad_truncated_at_end", ""},
      {"bad_truncated_before_ascii", ""},
      {"bad_continuation_missing", ""},
  };
  // A value with an invalid encoding reads as "", not as an exception, so a key that is present
  // can still yield an empty reading.
  const PhonemeDict dict = load("utf8.trvk");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(dict.lookup_merged(c.key), c.value);
  }
}

// A key whose string cannot be read, whether its encoding is invalid or its id is out of range,
// compares as the empty key. So "" finds "v", while the raw bytes and «k» do not.
TEST(PhonemeDictStrings, UnreadableKeysSearchAsTheEmptyKey) {
  for (const char* file : {"key_bad_utf8.trvk", "key_id_out_of_range.trvk"}) {
    SCOPED_TRACE(file);
    const PhonemeDict dict = load(file);
    // Twice: a key read once is remembered as valid or not, and what was
    // found the first time must not change the second.
    for (int round = 0; round < 2; ++round) {
      // Repeated in a second round so a cached verdict on the key's validity gives the same
      // results as the first reading.
      EXPECT_EQ(dict.lookup_merged("\xff"), std::nullopt);
      EXPECT_EQ(dict.lookup_merged("k"), std::nullopt);
      EXPECT_EQ(dict.lookup_merged(""), "v");
    }
  }
}

// The entry is still found, with "" as its reading, which is different from nullopt for an absent
// key.
TEST(PhonemeDictStrings, ValueIdOutOfRangeIsFoundWithEmptyReading) {
  EXPECT_EQ(load("value_id_out_of_range.trvk").lookup_merged("k"), "");
}

// ---- searching ---------------------------------------------------------------

class PhonemeDictSearch : public ::testing::Test {
 protected:
  // Runs once for the whole suite, so the JSON is parsed once and shared through the static
  // member; each test loads its own dict_.
  static void SetUpTestSuite() {
    std::ifstream in(fixture("search.json"));
    tables_ = nlohmann::json::parse(in);
  }
  static nlohmann::json tables_;
  const PhonemeDict dict_ = load("search.trvk");
};
nlohmann::json PhonemeDictSearch::tables_;

// JSON layout: merged rows are [key, value], common rows are [key, first, second], and sections
// are [id, rows].
TEST_F(PhonemeDictSearch, FindsEveryKeyOfEveryTable) {
  for (const auto& row : tables_["merged"]) {
    const std::string key = row[0];
    EXPECT_EQ(dict_.lookup_merged(key), row[1].get<std::string>()) << key;
  }
  for (const auto& row : tables_["common"]) {
    const std::string key = row[0];
    const auto found = dict_.lookup_common(key);
    ASSERT_TRUE(found) << key;
    EXPECT_EQ(found->first, row[1].get<std::string>()) << key;
    EXPECT_EQ(found->second, row[2].get<std::string>()) << key;
  }
  for (const auto& section : tables_["sections"]) {
    const std::uint32_t id = section[0];
    for (const auto& row : section[1]) {
      const std::string key = row[0];
      EXPECT_EQ(dict_.lookup_section(id, key), row[1].get<std::string>()) << id << " " << key;
    }
  }
}

TEST_F(PhonemeDictSearch, MissesEveryAbsentKey) {
  // Each absent query must miss in every table, including section ids 4 and 9, which are not in
  // the JSON listing.
  for (const auto& query : tables_["absent"]) {
    const std::string key = query;
    EXPECT_EQ(dict_.lookup_merged(key), std::nullopt) << key;
    EXPECT_EQ(dict_.lookup_common(key), std::nullopt) << key;
    for (std::uint32_t id : {3u, 4u, 5u, 9u}) EXPECT_EQ(dict_.lookup_section(id, key), std::nullopt) << key;
  }
  // Queries that are not valid UTF-8 simply miss; they do not match a stored key that reads as
  // empty.
  for (std::string_view key : {"\xff\xfe", "\xe2\x82", "ab\x80"}) {
    EXPECT_EQ(dict_.lookup_merged(key), std::nullopt);
  }
}

// Matching is exact on bytes: neither a prefix, an extension nor a different case finds an entry.
TEST_F(PhonemeDictSearch, PrefixesAndCaseAreDistinctKeys) {
  EXPECT_EQ(dict_.lookup_merged("ab"), "ʔap");
  EXPECT_EQ(dict_.lookup_merged("abc"), "ʔap.se");
  EXPECT_EQ(dict_.lookup_merged("a"), std::nullopt);
  EXPECT_EQ(dict_.lookup_merged("AB"), std::nullopt);
  EXPECT_EQ(dict_.lookup_merged("Bà"), std::nullopt);
  EXPECT_EQ(dict_.lookup_merged("bà"), "m6");
  EXPECT_EQ(dict_.lookup_common("ab"), Pair("ʔa", "<en>æb"));
}

// section_entries and section_keys list a section in the order of its JSON rows; an id with no
// section, such as 6, gives empty lists.
TEST_F(PhonemeDictSearch, ListsSectionsInTableOrder) {
  for (const auto& section : tables_["sections"]) {
    const std::uint32_t id = section[0];
    std::vector<std::pair<std::string, std::string>> expected;
    Views expected_keys;
    for (const auto& row : section[1]) expected.emplace_back(row[0], row[1]);
    for (const auto& entry : expected) expected_keys.push_back(entry.first);
    const auto entries = dict_.section_entries(id);
    // Copied into owned string pairs so the listing compares directly with the rows built from the
    // JSON.
    const std::vector<std::pair<std::string, std::string>> owned(entries.begin(), entries.end());
    EXPECT_EQ(owned, expected) << id;
    EXPECT_EQ(dict_.section_keys(id), expected_keys) << id;
  }
  EXPECT_TRUE(dict_.section_keys(6).empty());
  EXPECT_TRUE(dict_.section_entries(6).empty());
}

// Because each count is zero, none of the far offsets is read, and every query returns nullopt or
// an empty list instead of throwing.
TEST(PhonemeDictTables, CountZeroReadsNothing) {
  // Every table offset, the string index and both section blocks point far outside the file.
  const PhonemeDict dict = load("empty_tables_outside.trvk");
  EXPECT_EQ(dict.lookup_merged("a"), std::nullopt);
  EXPECT_EQ(dict.lookup_common("a"), std::nullopt);
  for (std::uint32_t id : {3u, 4u}) {
    EXPECT_EQ(dict.lookup_section(id, "a"), std::nullopt);
    EXPECT_TRUE(dict.section_keys(id).empty());
    EXPECT_TRUE(dict.section_entries(id).empty());
  }
  EXPECT_EQ(dict.get_string(0), "");
}

// Keys on both sides of «m» must miss without throwing, which shows a one-entry table never reads
// past its only entry.
TEST(PhonemeDictTables, CountOneMakesExactlyOneProbe) {
  // Each table holds only «m» and ends the file: a second probe would leave it.
  const struct {
    const char* file;
    std::function<bool(const PhonemeDict&, std::string_view)> found;
  } tables[] = {
      {"one_merged_entry_last.trvk", [](const PhonemeDict& d, std::string_view k) { return d.lookup_merged(k).has_value(); }},
      {"one_common_entry_last.trvk", [](const PhonemeDict& d, std::string_view k) { return d.lookup_common(k).has_value(); }},
      {"one_section_entry_last.trvk",
       [](const PhonemeDict& d, std::string_view k) { return d.lookup_section(3, k).has_value(); }},
  };
  for (const auto& table : tables) {
    SCOPED_TRACE(table.file);
    const PhonemeDict dict = load(table.file);
    EXPECT_TRUE(table.found(dict, "m"));
    for (std::string_view key : {"", "a", "l", "mm", "n", "z"}) EXPECT_FALSE(table.found(dict, key)) << key;
  }
  EXPECT_EQ(load("one_common_entry_last.trvk").lookup_common("m"), Pair("v", "w"));
}

TEST(PhonemeDictTables, CountPastEndOfFileFailsOnlyWhenAProbeLeavesTheFile) {
  // Seven entries «a»…«g» (values "1"…"7") at the end of the file, count 10:
  // the first probe is «e» (index 4); going right probes index 7, outside.
  const PhonemeDict dict = load("merged_count_past_eof.trvk");
  // Keys to the left of «e», and «e» itself, are found or missed while every probe stays inside
  // the seven written entries; only keys to the right of «e» throw.
  EXPECT_EQ(dict.lookup_merged("e"), "5");
  EXPECT_EQ(dict.lookup_merged("a"), "1");
  EXPECT_EQ(dict.lookup_merged("b"), "2");
  EXPECT_EQ(dict.lookup_merged("d"), "4");
  EXPECT_EQ(dict.lookup_merged("0"), std::nullopt);
  EXPECT_THROW(dict.lookup_merged("f"), util::InternalError);
  EXPECT_THROW(dict.lookup_merged("z"), util::InternalError);
}

// A lookup for «d» misses without throwing, because the value fields are read only once a key has
// matched.
TEST(PhonemeDictTables, MatchedEntryNeedsAllItsValueFieldsInsideTheFile) {
  // The last entry («c») lost its last 4 bytes: its key is readable, a value is not.
  const PhonemeDict merged = load("merged_value_cut.trvk");
  EXPECT_THROW(merged.lookup_merged("c"), util::InternalError);
  EXPECT_EQ(merged.lookup_merged("a"), "1");
  EXPECT_EQ(merged.lookup_merged("d"), std::nullopt);

  // The common table behaves the same way: its value fields are read only for the key that
  // matches.
  const PhonemeDict common = load("common_value_cut.trvk");
  EXPECT_THROW(common.lookup_common("c"), util::InternalError);
  EXPECT_EQ(common.lookup_common("a"), Pair("1", "x"));
}

// ---- sections ------------------------------------------------------------------

TEST(PhonemeDictSections, OnlyTheFirstRecordWithAnIdIsRead) {
  // Records in file order: 3 (empty), 3 {กา}, 5 {a}, 5 {b}, 9 {x}.
  const PhonemeDict dict = load("sections_dup.trvk");
  // sections() keeps all five records, duplicates included, while lookups for an id use only the
  // first record carrying it.
  ASSERT_EQ(dict.sections().size(), 5u);
  // The first record for id 3 is empty, so «กา» in the second record with that id is never seen.
  EXPECT_EQ(dict.lookup_section(3, "กา"), std::nullopt);
  EXPECT_TRUE(dict.section_keys(3).empty());
  EXPECT_TRUE(dict.section_entries(3).empty());
  EXPECT_EQ(dict.lookup_section(5, "a"), "1");
  EXPECT_EQ(dict.lookup_section(5, "b"), std::nullopt);
  EXPECT_EQ(dict.section_entries(5), std::vector<Pair>{Pair("a", "1")});
  EXPECT_EQ(dict.lookup_section(9, "x"), "y");
  EXPECT_EQ(dict.lookup_section(4, "a"), std::nullopt);
}

// section_keys reads only key fields, and section_entries checks the whole block, throwing even
// when its first entries are readable. A single lookup reads only the fields it probes.
TEST(PhonemeDictSections, ListingsTestTheirBoundsFirst) {
  // Block «a» «b» «c» at the end of the file. Cut by 4 bytes: every key field
  // is inside, the last value field is not. Cut by 5: the last key field is short.
  const PhonemeDict cut4 = load("section_block_cut4.trvk");
  EXPECT_EQ(cut4.section_keys(3), (Views{"a", "b", "c"}));
  EXPECT_THROW(cut4.section_entries(3), util::InternalError);
  EXPECT_EQ(cut4.lookup_section(3, "a"), "1");
  EXPECT_THROW(cut4.lookup_section(3, "c"), util::InternalError);

  const PhonemeDict cut5 = load("section_block_cut5.trvk");
  EXPECT_THROW(cut5.section_keys(3), util::InternalError);
  EXPECT_THROW(cut5.section_entries(3), util::InternalError);
  EXPECT_EQ(cut5.lookup_section(3, "a"), "1");
}

}  // namespace

namespace {

// The check made before a file becomes the process's normalization
// dictionary: every entry, and every string an entry names, lies inside the
// file. Strings that no entry names, ids out of range and empty tables
// whose offsets point anywhere are never read, and pass.
TEST(PhonemeDictTables, CheckEntriesFindsEveryEntryThatLeavesTheFile) {
  struct Case {
    const char* name;
    const char* failure;  // a part of the message; null when the file passes
  };
  const Case cases[] = {
      {"search.trvk", nullptr},
      {"sections_dup.trvk", nullptr},
      {"longest_key.trvk", nullptr},
      {"v1_header_only.trvk", nullptr},
      {"string_at_eof.trvk", nullptr},
      {"string_slot_outside.trvk", nullptr},
      {"value_id_out_of_range.trvk", nullptr},
      {"key_id_out_of_range.trvk", nullptr},
      {"empty_tables_outside.trvk", nullptr},
      {"one_merged_entry_last.trvk", nullptr},
      {"one_common_entry_last.trvk", nullptr},
      {"one_section_entry_last.trvk", nullptr},
      {"string_past_eof.trvk", "merged entry 0 names string 1, which lies past the end of the file"},
      {"merged_count_past_eof.trvk", "the merged table runs past the end of the file"},
      {"merged_value_cut.trvk", "the merged table runs past the end of the file"},
      {"common_value_cut.trvk", "the common table runs past the end of the file"},
      {"section_block_cut4.trvk", "the section 3 table runs past the end of the file"},
      {"section_block_cut5.trvk", "the section 3 table runs past the end of the file"},
  };
  for (const Case& c : cases) {
    // check_entries returns no error when every entry and every string it names lies inside the
    // file, and a LoadError otherwise.
    const std::optional<LoadError> error = load(c.name).check_entries();
    if (c.failure == nullptr) {
      // gtest evaluates the streamed message only when the expectation fails, that is when error
      // holds a value, so error->message is read only then.
      EXPECT_FALSE(error) << c.name << ": " << error->message;
      continue;
    }
    ASSERT_TRUE(error) << c.name;
    EXPECT_EQ(error->kind, Kind::invalid_data) << c.name;
    // Only part of the message is checked, so the wording around it may change without breaking
    // the test.
    EXPECT_NE(error->message.find(c.failure), std::string::npos) << c.name << ": " << error->message;
  }
}

// The length is counted in characters, not bytes: «ươiươi» counts 6 although it takes 12 bytes,
// and both the merged and common tables are searched.
TEST(PhonemeDictTables, LongestKeyIsCountedInCharactersOverBothTables) {
  // «ươiươi» has 6 characters in 12 bytes; the common table's «abcde» has 5.
  EXPECT_EQ(load("longest_key.trvk").longest_table_key_chars(), 6u);
  // With no tables the longest key is 0, which is different from nullopt, the result when a table
  // reaches past the end of the file.
  EXPECT_EQ(load("v1_header_only.trvk").longest_table_key_chars(), 0u);
  // A table reaching past the end of the file has no known bound, and asking
  // for it does not fail.
  EXPECT_EQ(load("merged_count_past_eof.trvk").longest_table_key_chars(), std::nullopt);
}

}  // namespace
