// Numbers with some digits masked by "x", "X" or "*", read one character at
// a time, and a card's mask, which hides all but its last digits.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/codes/masked_digits.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

namespace codes = lang::vi::codes;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::repeat;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViMaskedDigits, ReadOneCharacterAtATime) {
  expect_cases(codes::read_masked_digits, {
      {"0987xxx456", " không chín tám bảy ích ích ích bốn năm sáu "},
      {"09xx.xxx.123", " không chín ích ích ích ích ích một hai ba "},
      {"0912 xxx 345", " không chín một hai, ích ích ích, ba bốn năm "},
      {"0912-XXX-345", " không chín một hai, ích ích ích, ba bốn năm "},
      {"0912***456", " không chín một hai sao sao sao bốn năm sáu "},
      {"09** *** 456", " không chín sao sao, sao sao sao, bốn năm sáu "},
      {"xxxx1234", " ích ích ích ích một hai ba bốn "},
      {"0987.654.xxx", " không chín tám bảy sáu năm bốn ích ích ích "},
      {"19xx", " một chín ích ích "},
      {"lỗi 4xx.", "lỗi  bốn ích ích ."},
      {"SĐT: 0912xxx345, gọi nhé", "SĐT:  không chín một hai ích ích ích ba bốn năm , gọi nhé"},
  });
}

TEST(ViMaskedDigits, OtherFormsStay) {
  expect_unchanged(codes::read_masked_digits, {
      "",
      // Products and hexadecimal numbers hold one "x".
      "3 x 4",
      "3x4",
      "20 x 30 x 15",
      "0x1F",
      // No digit: Roman numerals, letters.
      "thế kỷ XX",
      "xxx",
      // Too short to be a masked number with "*" or with spaces.
      "2**3",
      "XX 2024",
      "2 xx 3",
      // Glued to a word or to another number.
      "A09xxx",
      "0987xxx456B",
      "51F-xxx.xx",
      // Plain numbers.
      "0912 345 678",
      "0912.345.678",
  });
}

TEST(ViMaskedDigits, LinearOnLongInputs) {
  expect_cases(codes::read_masked_digits, {
      {repeat("1x", 50'000), repeat("1x", 50'000)},
      {repeat("1 x ", 25'000), repeat("1 x ", 25'000)},
      {std::string(100'000, 'x'), std::string(100'000, 'x')},
      {repeat("1xx, ", 20'000), repeat(" một ích ích , ", 20'000)},
      // One chain of spaced groups.
      {"0" + repeat(" xx", 30'000), " không" + repeat(", ích ích", 30'000) + " "},
      {"a" + repeat("1.xx", 25'000), "a" + repeat("1.xx", 25'000)},
  });
}

}  // namespace

namespace {

TEST(ViCardMasks, TheHiddenDigitsGoUnsaid) {
  expect_cases(codes::read_card_masks, {
      {"Visa ****1234 giao dịch", "Visa  một hai ba bốn  giao dịch"},
      {"thẻ •••• 5678", "thẻ  năm sáu bảy tám "},
      {"●●●● 9012", " chín không một hai "},
      {"**** **** **** 4321", " bốn ba hai một "},
      {"****-****-****-4321", " bốn ba hai một "},
      {"thẻ **** 5678.", "thẻ  năm sáu bảy tám ."},
      {"(****567)", "( năm sáu bảy )"},
  });
  expect_unchanged(codes::read_card_masks, {
      // A mask between digits, or too short to hide a card's number.
      "0912***456",
      "0987xxx456",
      "19xx",
      "***12",
      "xxx1234",
      // A mask of "x" keeps its letters, as a phone's does.
      "xxxx1234",
      "XXXX 5678",
      // Glued to a word, or too many digits after it.
      "ma****1234",
      "****1234567",
      "****12ab",
      "size XXXXL",
      "",
  });
}

TEST(ViMaskedDigits, InRunningText) {
  expect_cases(normalize, {
      {"0987xxx456", "không chín tám bảy ích ích ích bốn năm sáu"},
      {"09xx.xxx.123", "không chín ích ích ích ích ích một hai ba"},
      {"0912 xxx 345", "không chín một hai, ích ích ích, ba bốn năm"},
      {"0912-XXX-345", "không chín một hai, ích ích ích, ba bốn năm"},
      {"Gọi 0912***456 nhé", "gọi không chín một hai sao sao sao bốn năm sáu nhé"},
      // A card's mask: the hidden digits go unsaid.
      {"Tài khoản ****1234", "tài khoản một hai ba bốn"},
      {"Sinh năm 19xx", "sinh năm một chín ích ích"},
      // Products, phone numbers, plates and Roman numerals stay as they were.
      {"3 x 4", "ba nhân bốn"},
      {"3x4", "ba nhân bốn"},
      {"0912 345 678", "không chín một hai, ba bốn năm, sáu bảy tám"},
      {"Biển số 51F-123.45", "biển số năm mươi mốt ép một hai ba chấm bốn năm"},
      {"thế kỷ XX", "thế kỷ hai mươi"},
  });
}

TEST(ViCardMasks, ReadAsItsLastDigits) {
  expect_cases(normalize, {
      {"Thẻ Visa ****1234 giao dịch 1.599.000 VND", "thẻ visa một hai ba bốn giao dịch một triệu năm trăm chín mươi "
                                                    "chín nghìn việt nam đồng"},
      {"thẻ •••• 5678 vừa thanh toán", "thẻ năm sáu bảy tám vừa thanh toán"},
      {"thẻ **** **** **** 1234 đã khóa", "thẻ một hai ba bốn đã khóa"},
      // A phone's mask between its digits, and a mask of "x", are still read
      // character by character.
      {"Gọi 0912***456 nhé", "gọi không chín một hai sao sao sao bốn năm sáu nhé"},
      {"Tài khoản đuôi xxxx5678 vừa nhận", "tài khoản đuôi ích ích ích ích năm sáu bảy tám vừa nhận"},
  });
}

}  // namespace
