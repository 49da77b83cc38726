// The symbol clean-up with the normalization dictionary loaded: only the
// acronym pass asks it, and the flag decides what an English entry gives.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lang/vi/symbols/cleanup.hpp"
#include "table_cases.hpp"

namespace {

namespace symbols = lang::vi::symbols;

using tests::expect_cases;

std::string others_vi(std::string_view text) { return symbols::normalize_others(std::string(text), false); }
std::string others_en(std::string_view text) { return symbols::normalize_others(std::string(text), true); }

TEST(ViSymbolsCleanupWithDict, SyllablesTheDictionaryKnowsAreWords) {
  // "hoa" has a Vietnamese reading, "ban" a common entry: read as words in
  // either context.
  for (const auto others : {others_vi, others_en}) {
    expect_cases(others, {
        {"cây HOA đẹp", "cây hoa đẹp"},
        {"bàn BAN mới", "bàn ban mới"},
        {"m^2 (HOA)", " mét mũ hai  , hoa, "},
    });
  }
}

TEST(ViSymbolsCleanupWithDict, EnglishEntriesOnlyInEnglishContext) {
  // "top" is held as English only: spelled outside English context, the
  // word itself inside it.
  expect_cases(others_vi, {{"giá TOP đầu", "giá tê ô phê đầu"}});
  expect_cases(others_en, {{"giá TOP đầu", "giá top đầu"}});
  // Table readings and the passes skipped in English context do not depend
  // on the dictionary.
  expect_cases(others_vi, {{"Trụ sở UBND", "Trụ sở uỷ ban nhân dân"}, {"kênh VTV", "kênh vê tê vê"}});
  expect_cases(others_en, {{"Trụ sở UBND", "Trụ sở \u0138__start_en__u b n d\u0138__end_en__"},
                           {"kênh VTV", "kênh \u0138__start_en__v t v\u0138__end_en__"}});
}

}  // namespace
