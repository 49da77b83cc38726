// A telephone number with some digits hidden, after a word that announces
// a number to call: the digits and the mask are said one by one, group by
// group, never the last group as an amount.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViMaskedPhones, TheHiddenGroupsAreSaidAfterEveryCallWord) {
  expect_cases(normalize, {
      {"Gọi 0912 xxx 345.", "gọi không chín một hai, ích ích ích, ba bốn năm."},
      {"gọi 0912 XXX 345 nhé", "gọi không chín một hai, ích ích ích, ba bốn năm nhé"},
      {"Gọi số 0987 xxx 210 để đặt hàng", "gọi số không chín tám bảy, ích ích ích, hai một không để đặt hàng"},
      {"Gọi 0912 *** 345.", "gọi không chín một hai, sao sao sao, ba bốn năm."},
      {"Gọi 0912-xxx-345", "gọi không chín một hai, ích ích ích, ba bốn năm"},
      {"Gọi 0912.xxx.345", "gọi không chín một hai ích ích ích ba bốn năm"},
      {"Gọi 0912xxx345 nhé", "gọi không chín một hai ích ích ích ba bốn năm nhé"},
      {"Gọi 09xx xxx 345", "gọi không chín ích ích, ích ích ích, ba bốn năm"},
      {"Gọi 0912 xxxx 34", "gọi không chín một hai, ích ích ích ích, ba bốn"},
      {"Gọi 0912 345 xxx", "gọi không chín một hai, ba bốn năm, ích ích ích"},
      {"Anh gọi 0912 xxx 345 rồi", "anh gọi không chín một hai, ích ích ích, ba bốn năm rồi"},
      {"Bấm 0912 xxx 345", "bấm không chín một hai, ích ích ích, ba bốn năm"},
      {"SĐT 0912 xxx 345", "số điện thoại không chín một hai, ích ích ích, ba bốn năm"},
      {"Hotline: 0912 xxx 345", "hotline, không chín một hai, ích ích ích, ba bốn năm"},
      {"liên hệ 0912 xxx 345.", "liên hệ không chín một hai, ích ích ích, ba bốn năm."},
  });
}

TEST(ViMaskedPhones, NumbersWithNothingHiddenStay) {
  expect_cases(normalize, {
      // A whole number after the call word keeps its groups.
      {"Gọi 0912 345 678", "gọi không chín một hai, ba bốn năm, sáu bảy tám"},
      {"Gọi 113", "gọi một một ba"},
      // A product after a number is no mask.
      {"Gọi 2 x 3 lần", "gọi hai nhân ba lần"},
      // A Roman century after a number is no mask either.
      {"năm 1990 thế kỷ XX", "năm một nghìn chín trăm chín mươi thế kỷ hai mươi"},
  });
}

}  // namespace
