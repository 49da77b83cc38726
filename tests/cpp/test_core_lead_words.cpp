#include "core/neighbours.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using core::neighbours::said_before;

bool said_at_end(std::string_view text, std::string_view word) { return said_before(text, text.size(), word); }

TEST(LeadWords, SaidWhereTheTextEndsWithTheWord) {
  EXPECT_TRUE(said_at_end("ประชุมวันที่ ", "วันที่"));  // glued to the word before, as Thai writes
  EXPECT_TRUE(said_at_end("วันที่", "วันที่"));
  EXPECT_TRUE(said_at_end("Rapat Tanggal \t\n", "tanggal"));  // any case, any white space after
  EXPECT_TRUE(said_at_end("Rapat TANGGAL", "Tanggal"));
}

TEST(LeadWords, NotSaidOtherwise) {
  EXPECT_FALSE(said_at_end("", "วันที่"));
  EXPECT_FALSE(said_at_end("ที่", "วันที่"));        // only part of the word
  EXPECT_FALSE(said_at_end("วันที่ 5 และ", "วันที่"));  // said earlier, not right before
  EXPECT_FALSE(said_at_end("วันที่", ""));            // an empty word is never said
}

TEST(LeadWords, OnlyTheTextBeforeEndCounts) {
  const std::string_view text = "วันที่ 5/4 วันที่";
  EXPECT_TRUE(said_before(text, text.find('5'), "วันที่"));
  EXPECT_FALSE(said_before(text, text.find('/'), "วันที่"));
}

TEST(LeadWords, LongTextIsReadFromItsEndOnly) {
  std::string text(1'000'000, 'x');
  text += "tanggal";
  text += std::string(1'000'000, ' ');
  EXPECT_TRUE(said_at_end(text, "tanggal"));
}

}  // namespace
