// Table-driven checks shared by the test files: each row is a text in and
// the text expected out, and a failure names the row's input.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tests {

struct Case {
  std::string input;
  std::string expected;
};

// `written` turns an expected text as the table spells it into the text
// itself, for tables that make invisible characters visible.
template <class Fn, class Written = std::identity>
void expect_cases(const Fn& fn, const std::vector<Case>& cases, const Written& written = {}) {
  for (const Case& c : cases) {
    EXPECT_EQ(fn(c.input), written(c.expected)) << "input: " << testing::PrintToString(c.input);
  }
}

template <class Fn>
void expect_unchanged(const Fn& fn, const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    EXPECT_EQ(fn(input), input) << "input: " << testing::PrintToString(input);
  }
}

// A stage that rewrites its text in place, as a function of the text.
template <void (*Stage)(std::string&)>
std::string run(std::string text) {
  Stage(text);
  return text;
}

// Each of `words` is in `list`, in the order given; `list` may hold more.
template <class List>
void expect_in_order(const List& list, std::initializer_list<std::string_view> words) {
  auto from = list.begin();
  for (const std::string_view word : words) {
    const auto at = std::find(from, list.end(), word);
    ASSERT_NE(at, list.end()) << word << " is missing or out of order";
    from = at + 1;
  }
}

// Compares two long texts without printing them whole: a failure says
// where the first difference is.
inline void expect_long(const std::string& got, const std::string& want) {
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  EXPECT_TRUE(got == want) << "first difference at byte " << at << " of " << got.size() << " bytes";
}

// The pieces one after the other.
inline std::string cat(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const std::string_view p : parts) out += p;
  return out;
}

// `piece` `times` over, `separator` between each two.
inline std::string repeat(std::string_view piece, std::size_t times, std::string_view separator = {}) {
  std::string out;
  out.reserve((piece.size() + separator.size()) * times);
  for (std::size_t i = 0; i < times; ++i) {
    if (i > 0) out += separator;
    out += piece;
  }
  return out;
}

}  // namespace tests
