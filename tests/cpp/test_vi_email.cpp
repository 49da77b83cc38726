#include "lang/vi/technical/email.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "pattern_checks.hpp"
#include "table_cases.hpp"

namespace technical = lang::vi::technical;

namespace {

using tests::expect_cases;
using tests::repeat;

// Single letters, letter clusters without a vowel and numbers read the same
// with or without the normalization dictionary; these tables use only them
// (and words the has_vi-free reading keeps whole).
std::string with_vi(std::string_view text) { return technical::normalize_emails(text, true, false); }
std::string in_english(std::string_view text) { return technical::normalize_emails(text, false, true); }
std::string without_flags(std::string_view text) { return technical::normalize_emails(text, false, false); }

std::string en(std::string_view letters) { return "\u0138__start_en__" + std::string(letters) + "\u0138__end_en__"; }

TEST(Emails, SeparatorWordsFollowTheFlags) {
  expect_cases(with_vi, {
      {"a.b_c-d+1@x.vn", "a chấm bê gạch dưới xê gạch nối đê cộng một a còng ích chấm vê nờ"},
  });
  expect_cases(in_english, {
      {"a.b_c-d+1@x.vn", en("a") + " dot " + en("b") + " underscore " + en("c") + " dash " + en("d") +
                             " plus one at " + en("x") + " dot vn"},
  });
  expect_cases(without_flags, {
      {"a.b_c-d+1@x.vn", en("a") + " chấm " + en("b") + " gạch dưới " + en("c") + " gạch ngang " + en("d") +
                             " cộng một a còng " + en("x") + " chấm vê nờ"},
      {"mail@x.vn", "mail a còng " + en("x") + " chấm vê nờ"},
  });
}

TEST(Emails, DomainsAndSuffixes) {
  expect_cases(with_vi, {
      // A provider's domain, in any case, reads as the table says.
      {"x@gmail.com", "ích a còng gmail chấm com"},
      {"x@GMail.COM", "ích a còng gmail chấm com"},
      {"x@y.edu.vn", "ích a còng y chấm ê đu chấm vê nờ"},
      {"x@y.org", "ích a còng y chấm o rờ gờ"},
      {"x@y.VN", "ích a còng y chấm vê nờ"},
      // A last label that is no suffix key is a letter run after the dot.
      {"x@y.qz", "ích a còng y chấm qui dét"},
  });
  expect_cases(in_english, {
      // No table readings in English: the provider is read piece by piece.
      {"x@gmail.com", en("x") + " at gmail dot com"},
      {"x@y.edu.vn", en("x") + " at " + en("y") + " dot edu dot vn"},
  });
  expect_cases(without_flags, {
      // In the local part a dot is always the dot word.
      {"x.org@y.com", en("x") + " chấm org a còng " + en("y") + " chấm com"},
  });
}

TEST(Emails, DigitRunsAreWholeNumbers) {
  expect_cases(with_vi, {
      {"x12@y.vn", "ích mười hai a còng y chấm vê nờ"},
      {"07@y.vn", "không bảy a còng y chấm vê nờ"},
      {"007@y.vn", "bảy a còng y chấm vê nờ"},
      {"2024x@y.vn", "hai nghìn không trăm hai mươi bốn ích a còng y chấm vê nờ"},
      {"x@y2.vn", "ích a còng y hai chấm vê nờ"},
  });
  expect_cases(in_english, {
      {"x12@y.vn", en("x") + " twelve at " + en("y") + " dot vn"},
      {"007@y.vn", "zero zero seven at " + en("y") + " dot vn"},
  });
}

TEST(Emails, OtherCharactersAreSpelled) {
  expect_cases(with_vi, {
      {"a%b@y.vn", "a % bê a còng y chấm vê nờ"},
      {"a%1@y.vn", "a % một a còng y chấm vê nờ"},
  });
  expect_cases(in_english, {{"a%1@y.vn", "a % một at " + en("y") + " dot vn"}});
}

TEST(Emails, RunningText) {
  expect_cases(with_vi, {
      {"Gửi x@y.vn, hoặc z@w.com.", "Gửi ích a còng y chấm vê nờ, hoặc dét a còng vê kép chấm com."},
      {"(x@y.vn)(z@w.vn)", "(ích a còng y chấm vê nờ)(dét a còng vê kép chấm vê nờ)"},
      {"không có địa chỉ", "không có địa chỉ"},
      {"a@b", "a@b"},
      {"x@y.v", "x@y.v"},
      {"", ""},
  });
}

TEST(EmailParts, PiecesUnderTheFlags) {
  const auto part = [](bool is_domain, bool has_vi, bool english_ctx) {
    return [=](std::string_view text) { return technical::read_email_part(text, is_domain, has_vi, english_ctx); };
  };
  // A dot before separators and a suffix reads the suffix; the separators
  // passed over are not read.
  expect_cases(part(true, true, false), {
      {"y.-vn", "y chấm vê nờ"},
      {"y.+_.com", "y chấm com"},
      {"y.-", "y chấm gạch nối"},
      {"y.", "y chấm"},
  });
  expect_cases(part(false, true, false), {
      {"x.vn", "ích chấm vê nờ"},
      {"x..y", "ích chấm chấm y"},
  });
  expect_cases(part(true, false, true), {{"y.-vn", en("y") + " dot dash vn"}});
  // No clean-up at this level: the address reading trims once.
  expect_cases(part(false, true, false), {{"", ""}, {"-", "gạch nối"}});
}

TEST(EmailPatterns, AgreeWithTheGoldenCases) {
  tests::expect_golden_patterns({
      {"technical::RE_EMAIL", technical::RE_EMAIL},
      {"RE_EMAIL_SPLIT", technical::RE_EMAIL_SPLIT},
  });
}

TEST(EmailPatterns, LinearFormMatchesTheQuotedForm) {
  // Letters that fold to ASCII ones, a letter and a digit of other scripts
  // and an invalid byte among them.
  tests::expect_same_matches_on_random(
      technical::RE_EMAIL(), util::Regex(R"((?i)\b[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Z|a-z]{2,}\b)"),
      {"a", "B", "1", ".", "_", "%", "+", "-", "@", "@", "vn", "com", "|", " ", "\u212A", "\u017F", "\u0103", "\xff",
       "x.y", "\u0663"});
}

TEST(EmailPatterns, LongRunsStayLinear) {
  constexpr size_t kSize = 100'000;
  const std::string dots = repeat("a.", kSize / 2);
  const std::string letters(kSize, 'a');
  tests::expect_long_cases(with_vi, {
      {dots + "@", dots + "@"},
      {dots + "@x", dots + "@x"},
      {"a@" + dots + "!", "a@" + dots + "!"},
      {repeat("a@", kSize / 2), repeat("a@", kSize / 2)},
      {letters + "@" + letters + ".", letters + "@" + letters + "."},
      {"a@b." + repeat("|", kSize) + "!", "a@b." + repeat("|", kSize) + "!"},
      {"a" + repeat("-", kSize) + "@x.vn", "a" + repeat(" gạch nối", kSize) + " a còng ích chấm vê nờ"},
  });
}

}  // namespace
