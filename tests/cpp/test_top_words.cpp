#include "lang/en/top_words.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <latch>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tw = lang::en::top_words;

namespace {

const char* const kListPath = TARVEK_TEST_DATA_DIR "/../../data/en_top_words.txt";

std::vector<std::string> read_list() {
  std::ifstream in(kListPath);
  std::vector<std::string> words;
  for (std::string line; std::getline(in, line);) words.push_back(line);
  return words;
}

const std::vector<std::string_view> kMembers = {
    // The start of the frequency-ordered part and its end.
    "the", "of", "and", "to", "in", "for", "is", "on", "that", "by", "this", "with", "you", "it",
    "not", "or", "be", "are", "from", "at", "as", "your", "all", "have", "new", "more", "an", "was",
    "we", "will", "home", "can", "us", "about", "if", "page", "my", "has", "search", "free",
    "varieties", "arbor", "mediawiki", "configurations", "poison",
    // The words added after it.
    "ielts", "toeic", "toefl", "zalo", "momo", "vnpay", "shopee", "lazada", "tiktok", "youtube",
    "facebook", "instagram", "telegram", "gmail", "fintech", "livestream", "blockchain", "chatbot",
    "fanpage", "voucher", "homestay", "vlog",
    // Abbreviations, Roman numerals, web tokens.
    "pm", "am", "uk", "tv", "pc", "ok", "kb", "mb", "xp", "ii", "iii", "iv", "vi", "vii", "viii",
    "ix", "xi", "xx", "gzip", "ctrl", "lightbox", "sublimedirectory", "telecommunications",
    "vietnam", "google", "email", "wifi", "internet",
    // Vietnamese syllables without their marks that are also English words.
    "la", "co", "do", "an", "em", "con", "ban", "cho", "nam", "mai", "sao"};

TEST(TopWords, HoldsTheListedWords) {
  for (std::string_view word : kMembers) EXPECT_TRUE(tw::contains(word)) << word;
}

TEST(TopWords, MembershipIsByteExact) {
  const std::vector<std::string_view> non_members = {
      "The", "THE", " the", "the ", "the.", std::string_view("the\0", 4),
      "", "a", "i", "v", "x", "xii",
      "viet", "anh", "toi", "khong", "nguoi",
      "don't", "e-mail", "mp3", "caf\u00E9", "vi\u1EC7t",
      "telecommunication",   // 17 letters
      "telecommunicationss", // longer than any entry
      "Vlog", "ZALO"};
  for (std::string_view word : non_members) {
    EXPECT_FALSE(tw::contains(word)) << testing::PrintToString(std::string(word));
  }
}

// The compiled set must equal the checked-in list: this fails when the
// generated source is stale.
TEST(TopWords, EqualsTheListWithItsCountsByLength) {
  const std::vector<std::string> words = read_list();
  ASSERT_FALSE(words.empty()) << kListPath;
  // Every listed word is a member and there are as many members as words:
  // the set is the list, with no word twice.
  EXPECT_EQ(tw::size(), words.size());

  std::map<std::size_t, std::size_t> by_length;
  std::string letters_seen(26, '-');
  for (const std::string& word : words) {
    EXPECT_TRUE(tw::contains(word)) << word;
    ++by_length[word.size()];
    for (char c : word) {
      ASSERT_TRUE(c >= 'a' && c <= 'z') << word;
      letters_seen[c - 'a'] = c;
    }
  }
  const std::map<std::size_t, std::size_t> expected = {
      {2, 396},   {3, 672},  {4, 1128}, {5, 1387}, {6, 1512}, {7, 1471}, {8, 1169}, {9, 910},
      {10, 612},  {11, 376}, {12, 209}, {13, 101}, {14, 39},  {15, 10},  {16, 3},   {18, 1}};
  EXPECT_EQ(by_length, expected);
  EXPECT_EQ(letters_seen, "abcdefghijklmnopqrstuvwxyz");
}

// Threads that start together and ask the set at once; exits with 0 when
// every thread got the same right answers.
[[noreturn]] void race_to_first_use() {
  const std::vector<std::string_view> probes = {"the", "vlog", "telecommunications", "poison",
                                                "The", "viet", "a", ""};
  const std::vector<bool> expected = {true, true, true, true, false, false, false, false};
  constexpr int kThreads = 8;
  std::latch start(kThreads);
  std::vector<std::vector<bool>> answers(kThreads);
  std::vector<std::size_t> sizes(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      start.arrive_and_wait();
      for (std::string_view word : probes) answers[t].push_back(tw::contains(word));
      sizes[t] = tw::size();
    });
  }
  for (std::thread& thread : threads) thread.join();
  bool ok = true;
  for (int t = 0; t < kThreads; ++t) ok = ok && answers[t] == expected && sizes[t] == 9996;
  std::exit(ok ? 0 : 1);
}

// Run in a fresh process, so that the set is not built yet when the threads
// race for it, whichever tests ran before.
TEST(TopWordsDeathTest, ConcurrentFirstUseBuildsOneSet) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(race_to_first_use(), testing::ExitedWithCode(0), "");
}

}  // namespace
