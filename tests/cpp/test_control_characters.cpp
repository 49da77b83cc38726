// A control character inside a text (a tool's unit separator, a stray NUL,
// DEL) parts the words on each side as a blank does, in every language:
// two numbers stay two numbers, two words stay two words.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/text/audit.hpp"

namespace {

std::string vi(std::string_view text) { return lang::vi::Normalizer::normalize(text, false); }
std::string th(std::string_view text) { return lang::th::normalizer::normalize(text); }
std::string id(std::string_view text) { return lang::id::normalizer::normalize(text); }

// One of each kind: NUL, the C0 controls around the white-space ones, the
// separators tools write, DEL and a C1 control.
constexpr std::string_view kControls[] = {
    std::string_view("\0", 1), "\x01", "\x08", "\x0E", "\x1B", "\x1C", "\x1F", "\x7F", "\u0081", "\u009F",
};

std::string joined(std::string_view left, std::string_view control, std::string_view right) {
  return std::string(left) + std::string(control) + std::string(right);
}

TEST(ControlCharacters, VietnameseWordsAndNumbersStayApart) {
  const struct {
    std::string_view left, right, want;
  } cases[] = {
      {"Hà", "Nội", "hà nội"},
      {"xin", "chào", "xin chào"},
      {"Sài", "Gòn", "sài gòn"},
      // Between digits: two numbers, never one amount.
      {"12", "5", "mười hai, năm"},
      {"7", "8", "bảy, tám"},
      {"100", "200", "một trăm, hai trăm"},
      {"giá 15", "kg", "giá mười lăm ki lô gam"},
      {"trang", "3", "trang ba"},
  };
  for (const auto& c : cases) {
    for (const std::string_view control : kControls) {
      EXPECT_EQ(vi(joined(c.left, control, c.right)), c.want) << testing::PrintToString(joined(c.left, control, c.right));
    }
  }
  // A blank there is still the spaced thousands of one amount.
  EXPECT_EQ(vi("100 200"), "một trăm nghìn hai trăm");
  // Blanks around the control character add nothing; a text of control
  // characters alone says nothing.
  EXPECT_EQ(vi("xin \x1F chào"), "xin chào");
  EXPECT_EQ(vi("\x01\x02\x7F"), vi(""));
  // The characters a text is made of keep their reading.
  EXPECT_EQ(vi("Hà Nội"), "hà nội");
  EXPECT_EQ(vi("xin\tchào"), vi("xin chào"));
}

TEST(ControlCharacters, VietnameseAuditFindsNothingToReport) {
  for (const std::string_view control : kControls) {
    EXPECT_TRUE(lang::vi::audit::audit_unmapped(joined("100", control, "200")).empty());
    EXPECT_TRUE(lang::vi::audit::audit_unmapped(joined("Hà", control, "Nội")).empty());
  }
}

TEST(ControlCharacters, ThaiWordsAndNumbersStayApart) {
  for (const std::string_view control : kControls) {
    EXPECT_EQ(th(joined("100", control, "200")), th("100 200"));
    EXPECT_EQ(th(joined("ราคา", control, "5")), th("ราคา 5"));
    EXPECT_EQ(th(joined("สวัสดี", control, "ครับ")), th("สวัสดี ครับ"));
  }
  EXPECT_EQ(th(joined("100", "\x1F", "200")), "หนึ่งร้อย สองร้อย");
}

TEST(ControlCharacters, IndonesianWordsAndNumbersStayApart) {
  for (const std::string_view control : kControls) {
    EXPECT_EQ(id(joined("100", control, "200")), "seratus dua ratus");
    EXPECT_EQ(id(joined("saya", control, "pergi")), "saya pergi");
    EXPECT_EQ(id(joined("harga", control, "5")), "harga lima");
  }
}

}  // namespace
