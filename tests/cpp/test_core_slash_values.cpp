// The shared readers of slashes between values, through a record of fake
// words so that each reading shows where it came from.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/slash_values.hpp"
#include "table_cases.hpp"

namespace {

std::string fake_n2w(std::string_view digits) { return "N" + std::string(digits); }
std::string fake_decimal(std::string_view number) { return "D" + std::string(number); }
std::string fake_digits(std::string_view digits) { return "S" + std::string(digits); }

constexpr std::string_view kQuotes[] = {"usd"};

constexpr core::SlashWords kWords = {
    .n2w = fake_n2w,
    .decimal = fake_decimal,
    .field_break = ", ",
    .memory_pair = "PAIR",
    .memory_options = "OR",
    .quote_to = "TO",
    .quote_words = kQuotes,
    .digits = fake_digits,
};

// A language that pauses between the sizes.
constexpr core::SlashWords kPaused = {.n2w = fake_n2w, .memory_pair = ", "};

// The same without the words: every reader leaves the text.
constexpr core::SlashWords kNone = {.n2w = fake_n2w, .decimal = fake_decimal};

std::string memory(std::string_view text) { return core::slashes::read_memory_options(text, kWords); }
std::string quotes(std::string_view text) { return core::slashes::read_bid_asks(text, kWords); }
std::string labels(std::string_view text) { return core::slashes::read_label_breaks(text, kWords); }

TEST(CoreSlashValues, MemorySizesBeforeTheirUnit) {
  tests::expect_cases(memory, {
                                  {"a 8/256GB b", "a  N8 PAIR 256GB b"},
                                  {"a 12/512 GB", "a  N12 PAIR 512 GB"},
                                  {"a 8 / 256gb", "a  N8 PAIR 256gb"},
                                  {"128/256/512GB", " N128 OR  N256 OR 512GB"},
                                  {"1/2TB", " N1 PAIR 2TB"},
                              });
  // No memory unit right after, a decimal, a longer number or a code.
  tests::expect_unchanged(memory, {"1/2 kg", "8/256", "1.5/2GB", "12345/2GB", "A8/256GB", "8/256GBX", "8/256  GB"});
  EXPECT_EQ(core::slashes::read_memory_options("8/256GB", kNone), "8/256GB");
  // A long chain with no unit after it, and one with a unit: each slash of
  // the first is left, the second is read whole.
  const std::string chain = tests::repeat("1", 20000, "/");
  EXPECT_EQ(memory(chain), chain);
  EXPECT_EQ(memory("7/" + chain + "GB").substr(0, 10), " N7 OR  N1");
  // A pause stands against the number before it, on every step of a chain.
  EXPECT_EQ(core::slashes::read_memory_options("a 8/256GB", kPaused), "a  N8, 256GB");
  EXPECT_EQ(core::slashes::read_memory_options("128/256/512GB", kPaused), " N128,  N256, 512GB");
}

TEST(CoreSlashValues, BidAndAskInASentenceAboutRates) {
  tests::expect_cases(quotes, {
                                  {"USD 34.25/27 x", "USD  D34.25 TO S27  x"},
                                  {"usd 0.2310/15", "usd  D0.2310 TO S15 "},
                                  {"usd 34.25/3", "usd  D34.25 TO S3 "},
                              });
  // No rate word, an ask longer than the decimals, one decimal, a date.
  tests::expect_unchanged(quotes, {"34.25/27", "usd 34.25/271", "usd 34.2/27", "usd 34.25/27.5", "usd 1.12/25/2024",
                                   "usd 34.25/27a"});
  EXPECT_EQ(core::slashes::read_bid_asks("usd 34.25/27", kNone), "usd 34.25/27");
}

TEST(CoreSlashValues, SpacedSlashBetweenLabelledValues) {
  tests::expect_cases(labels, {
                                  {"Single-Core 2,210 / Multi-Core 6,845", "Single-Core 2,210 , Multi-Core 6,845"},
                                  {"ชนะ 3 / แพ้ 2", "ชนะ 3 , แพ้ 2"},
                              });
  // Glued, a unit on the right, no label on the left, no number after.
  tests::expect_unchanged(labels, {"Single-Core 2,210/Multi-Core 6,845", "ราคา 100 / ชิ้น", "2,210 / Multi-Core 6,845",
                                   "A 1 / B", "A 1 / 2 B 3", "A1 1 / B 2"});
}

}  // namespace
