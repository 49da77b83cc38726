// E-mail letter runs that the loaded normalization dictionary can read.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lang/vi/technical/email.hpp"
#include "table_cases.hpp"

namespace {

namespace technical = lang::vi::technical;
using tests::expect_cases;

TEST(EmailsWithDictionary, KnownWordsAreReadAsWords) {
  expect_cases([](std::string_view text) { return technical::normalize_emails(text, true, false); }, {
      // Merged entries (English or not) and common entries alike.
      {"server@google.com", "server a còng google chấm com"},
      {"hello.xin@x.vn", "hello chấm xin a còng ích chấm vê nờ"},
      {"Hello@x.vn", "hello a còng ích chấm vê nờ"},
      {"file2@x.vn", "file hai a còng ích chấm vê nờ"},
  });
  // Without a Vietnamese letter in the text, letter runs are never looked up.
  expect_cases([](std::string_view text) { return technical::normalize_emails(text, false, true); }, {
      {"server@google.com", "server at google dot com"},
  });
}

}  // namespace
