// Written forms of real Vietnamese text read end to end: "Đ/c" in either
// case, a slash between words, Roman numerals in lists and after names,
// decimals glued to money slang, masked digits, the minutes of a match and
// abbreviations with a dot before a place name. Each table holds the forms
// and the nearby ones that keep their reading.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViWrittenForms, DcReadsAsAddressOrTitleInEitherCase) {
  expect_cases(normalize, {
      {"Đ/c: 45 Lý Thường Kiệt", "địa chỉ, bốn mươi lăm lý thường kiệt"},
      {"Đ/C: 12 Lê Lợi, Q.1", "địa chỉ, mười hai lê lợi, quận một"},
      {"Gửi Đ/c Minh", "gửi đồng chí minh"},
      {"Kính gửi Đ/C Nguyễn Văn Hùng", "kính gửi đồng chí nguyễn văn hùng"},
      {"Giao hàng tận nơi theo đ/c đã đăng ký.", "giao hàng tận nơi theo địa chỉ đã đăng ký."},
      // Other slashes keep their readings.
      {"Uống 1/2 cốc nước.", "uống nửa cốc nước."},
      {"V/v cấp lại giấy phép", "về việc cấp lại giấy phép"},
  });
}

TEST(ViWrittenForms, SpacedSlashBetweenWordsIsAPause) {
  expect_cases(normalize, {
      {"Trời xanh / mây trắng / nắng vàng", "trời xanh, mây trắng, nắng vàng"},
      {"Giới tính: Nam / Nữ", "giới tính, nam, nữ"},
      {"Chuyến bay Hà Nội / TP.HCM", "chuyến bay hà nội, thành phố hồ chí minh"},
      {"Phó Thủ tướng / Bộ trưởng", "phó thủ tướng, bộ trưởng"},
      // Numbers, one-letter variables, units and a quantity keep "trên".
      {"3 / 4", "ba trên bốn"},
      {"x / y", "ích trên y"},
      {"Giá 50.000 đồng / kg", "giá năm mươi nghìn đồng trên ki lô gam"},
      {"Lương 10 triệu đồng / tháng", "lương mười triệu đồng trên tháng"},
      {"Mua 2 cái / người", "mua hai cái trên người"},
      {"Áo có size XL / XXL", "áo có size ích lờ ích ích lờ"},
      // Glued to two words it is the same pause; glued to a rate's words
      // or after a number it keeps "trên".
      {"Nam/Nữ", "nam, nữ"},
      {"Mạch 88 lần/phút", "mạch tám mươi tám lần trên phút"},
      {"Giá vàng 80 triệu đồng/lượng", "giá vàng tám mươi triệu đồng trên lượng"},
  });
}

TEST(ViWrittenForms, RomanNumeralsInListsAndAfterNames) {
  expect_cases(normalize, {
      {"Chương I, II và IV", "chương một, hai và bốn"},
      {"Phần I, II, III.", "phần một, hai, ba."},
      {"Phần I-III", "phần một đến ba"},
      {"Trường cấp II, III", "trường cấp hai, ba"},
      {"Đợt III", "đợt ba"},
      {"Giai đoạn II", "giai đoạn hai"},
      {"Giáo viên hạng II", "giáo viên hạng hai"},
      {"Quân khu IV", "quân khu bốn"},
      {"Thánh Gioan XXIII", "thánh gioan hai mươi ba"},
      {"Giáo hoàng Phaolô VI", "giáo hoàng phaolô sáu"},
      {"Giáo hoàng Gioan Phaolô II", "giáo hoàng gioan phaolô hai"},
      {"Giáo hoàng Biển Đức XVI", "giáo hoàng biển đức mười sáu"},
      // Already read before, and still.
      {"Khóa IV", "khóa bốn"},
      {"Phần III", "phần ba"},
      {"Kỳ II", "kỳ hai"},
      {"Napoleon III", "napoleon ba"},
      {"Tôi học chương I, bạn học chương II.", "tôi học chương một, bạn học chương hai."},
      // A lone I outside a context stays a letter.
      {"Tôi và I", "tôi và i"},
      {"Chữ I", "chữ i"},
  });
}

TEST(ViWrittenForms, DecimalGluedToMoneySlangKeepsItsValue) {
  expect_cases(normalize, {
      {"12,5tr", "mười hai phẩy năm triệu"},
      {"2,5tr/tháng", "hai phẩy năm triệu trên tháng"},
      {"Lương 12,5tr/tháng", "lương mười hai phẩy năm triệu trên tháng"},
      {"Giá 1.500tr", "giá một nghìn năm trăm triệu"},
      // The forms that already read so.
      {"1,5 tỷ", "một phẩy năm tỷ"},
      {"3,5k", "ba phẩy năm nghìn"},
      {"15tr", "mười lăm triệu"},
      {"5tr2", "năm triệu hai trăm nghìn"},
  });
}

TEST(ViWrittenForms, MaskedDigitsAreReadOneByOne) {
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

TEST(ViWrittenForms, PrimeAfterAMatchMinuteIsTheMinute) {
  expect_cases(normalize, {
      {"phút 23'", "phút hai mươi ba"},
      {"90+3'", "chín mươi cộng ba phút"},
      {"Quang Hải ghi bàn ở phút 90+3’, giúp Việt Nam thắng.",
       "quang hải ghi bàn ở phút chín mươi cộng ba, giúp việt nam thắng."},
      {"Hiệp 1 kết thúc, 45' trôi qua.", "hiệp một kết thúc, bốn mươi lăm phút trôi qua."},
      {"Trận đấu: 12' Quang Hải, 67' Tiến Linh", "trận đấu, mười hai phút quang hải, sáu mươi bảy phút tiến linh"},
      // A short count is minutes in any sentence; a longer number keeps its
      // prime, and so does one that closes a quote.
      {"Góc 5' trong hình học.", "góc năm phút trong hình học."},
      {"15'", "mười lăm phút"},
      {"Khẩu phần: 4 người. Thời gian chuẩn bị: 15'.", "khẩu phần, bốn người. thời gian chuẩn bị, mười lăm phút."},
      {"Luộc 3-5' là chín.", "luộc ba đến năm phút là chín."},
      {"Nướng 10 - 15′ cho vàng.", "nướng mười đến mười lăm phút cho vàng."},
      {"Quay 90-120' mới xong.", "quay chín mươi đến một trăm hai mươi phút mới xong."},
      {"Góc 1500' lớn.", "góc một nghìn năm trăm phẩy lớn."},
      {"Hạng 'Top 10' năm nay.", "hạng top mười phẩy năm nay."},
  });
}

TEST(ViWrittenForms, AbbreviationDotIsNoFullStop) {
  expect_cases(normalize, {
      {"TP. Đà Nẵng", "thành phố đà nẵng"},
      {"Tp. Hồ Chí Minh", "thành phố hồ chí minh"},
      {"TX. Sơn Tây", "thị xã sơn tây"},
      {"Ấp 3, X. Tân Phú, H. Đồng Phú", "ấp ba, xã tân phú, huyện đồng phú"},
      {"Tỉnh Bình Dương, TX. Bến Cát", "tỉnh bình dương, thị xã bến cát"},
      {"P. Bến Nghé, Q. 1, TP. HCM", "phường bến nghé, quận một, thành phố hồ chí minh"},
      {"Q. 3", "quận ba"},
      // A sentence that ends on an acronym keeps its full stop.
      {"Tôi làm ở UBND. Sáng nay trời mưa.", "tôi làm ở uỷ ban nhân dân. sáng nay trời mưa."},
  });
}

}  // namespace
