// The neighbours of the real-text forms through the whole Vietnamese
// normalizer: days of one month, places named after a day, roads, scores
// beside a calculation word, match words inside other words, squared units,
// mixed-case codes, weekdays, counter nouns, units after a power of ten,
// ranges of quantities, rates with a spaced slash, Roman ranges and an
// address in capitals; each beside the nearby forms that keep their
// readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViNeighbourForms, TwoDaysOfOneMonth) {
  expect_cases(normalize, {
      {"Hội nghị diễn ra từ 18-20/9.", "hội nghị diễn ra từ ngày mười tám đến ngày hai mươi tháng chín."},
      {"Triển lãm 5 – 7/12 tại Giảng Võ.", "triển lãm ngày năm đến ngày bảy tháng mười hai tại giảng võ."},
      {"Khuyến mãi (20-25/11/2024)",
       "khuyến mãi, ngày hai mươi đến ngày hai mươi lăm tháng mười một năm hai nghìn không trăm hai mươi bốn"},
      {"Đoàn công tác khoảng 3-5/6 sẽ về.", "đoàn công tác khoảng ngày ba đến ngày năm tháng sáu sẽ về."},
      // A falling pair, a day past the month's end, a unit after, and a
      // range without a month stay what they were.
      {"Tỉ lệ 20-18/9 phiếu.", "tỉ lệ hai mươi đến mười tám trên chín phiếu."},
      {"từ 30-31/2", "từ ba mươi đến ba mươi mốt trên hai"},
      {"Uống 1-2/3 kg.", "uống một đến hai trên ba ki lô gam."},
      {"Nghỉ từ 5-7 ngày.", "nghỉ từ năm đến bảy ngày."},
  });
}

TEST(ViNeighbourForms, PlacesNamedAfterADay) {
  expect_cases(normalize, {
      {"Bắn pháo hoa tại công viên 29/3.", "bắn pháo hoa tại công viên hai mươi chín tháng ba."},
      {"Chợ 8/3 đông khách.", "chợ tám tháng ba đông khách."},
      {"Đại lộ 30/4 rợp cờ hoa.", "đại lộ ba mươi tháng tư rợp cờ hoa."},
      {"Sự kiện tại quảng trường 30/4.", "sự kiện tại quảng trường ba mươi tháng tư."},
      {"Trường THPT 19/5 khai giảng.", "trường trung học phổ thông mười chín tháng năm khai giảng."},
      {"Khám tại bệnh viện 30/4.", "khám tại bệnh viện ba mươi tháng tư."},
      // Not a day and a month, or no place before it.
      {"Công viên 31/2 vắng.", "công viên ba mươi mốt trên hai vắng."},
      {"Bán 1/2 số hàng ở chợ.", "bán nửa số hàng ở chợ."},
  });
}

TEST(ViNeighbourForms, RoadNumbers) {
  expect_cases(normalize, {
      {"Tai nạn trên QL1A.", "tai nạn trên quốc lộ một a."},
      {"Đi QL.14 rồi QL 279.", "đi quốc lộ mười bốn rồi quốc lộ hai trăm bảy mươi chín."},
      {"Sửa tuyến ĐT.741 và TL.10.", "sửa tuyến đường tỉnh bảy trăm bốn mươi mốt và tỉnh lộ mười."},
      {"Quốc lộ 1A thông xe.", "quốc lộ một a thông xe."},
      // "ĐT" without its dot is as often a telephone: before a number to
      // call, it is one.
      {"ĐT: 0912345678", "điện thoại, không chín một hai ba bốn năm sáu bảy tám"},
  });
}

TEST(ViNeighbourForms, AScoreOfAMatchBesideACalculationWord) {
  expect_cases(normalize, {
      {"Trận đấu có kết quả 3-1 nghiêng về chủ nhà.", "trận đấu có kết quả ba một nghiêng về chủ nhà."},
      {"Chung cuộc, kết quả 2 – 0 thuộc về đội khách.", "chung cuộc, kết quả hai không thuộc về đội khách."},
      // Without a match word, or with a decimal, it is a calculation.
      {"Kết quả 10–4 là 6.", "kết quả mười trừ bốn là sáu."},
      {"7 - 2 bằng 5.", "bảy trừ hai bằng năm."},
      {"Đề bài: tính 12 - 5.", "đề bài, tính mười hai trừ năm."},
  });
}

TEST(ViNeighbourForms, MatchWordsInsideOtherWords) {
  expect_cases(normalize, {
      {"Hướng dẫn 2-3.", "hướng dẫn hai đến ba."},
      {"Chương trình hấp dẫn cho trẻ 6-10.", "chương trình hấp dẫn cho trẻ sáu đến mười."},
      {"Máy điều hòa giảm giá 2-3 triệu.", "máy điều hòa giảm giá hai đến ba triệu."},
      // The match word itself still makes a score.
      {"Theo hướng dẫn, đội nhà dẫn 2-1.", "theo hướng dẫn, đội nhà dẫn hai một."},
  });
}

TEST(ViNeighbourForms, UnitsGluedToASquareOrCube) {
  expect_cases(normalize, {
      {"Cho thuê phòng 20m².", "cho thuê phòng hai mươi mét vuông."},
      {"Phòng 30-40m².", "phòng ba mươi đến bốn mươi mét vuông."},
      {"Hồ chứa 5km³ nước.", "hồ chứa năm ki lô mét khối nước."},
      {"Giá 45 triệu/m².", "giá bốn mươi lăm triệu trên mét vuông."},
      {"Diện tích 68 m².", "diện tích sáu mươi tám mét vuông."},
  });
}

TEST(ViNeighbourForms, MixedCaseCodesOfOfficialLetters) {
  expect_cases(normalize, {
      {"Quyết định 1234/QĐ-TTg.", "quyết định một nghìn hai trăm ba mươi bốn trên qui đê tê tê giê."},
      {"Chỉ thị 16/CT-TTg", "chỉ thị mười sáu trên xê tê tê tê giê"},
      // Camel case is still parted where it is no code.
      {"Mua iPhone mới.", "mua i phone mới."},
  });
}

TEST(ViNeighbourForms, ADateAfterAWeekday) {
  expect_cases(normalize, {
      {"Họp vào chiều CN, 22/9.", "họp vào chiều chủ nhật, ngày hai mươi hai tháng chín."},
      {"Chủ nhật 13/10 có mưa.", "chủ nhật ngày mười ba tháng mười có mưa."},
      {"Hạn nộp thứ 6 (4/10).", "hạn nộp thứ sáu, ngày bốn tháng mười."},
      // A weekday that is no date's: a fraction elsewhere in the sentence.
      {"Nhật Bản chiếm 1/3 thị phần.", "nhật bản chiếm một trên ba thị phần."},
  });
}

TEST(ViNeighbourForms, WeekdayRangesAndLists) {
  expect_cases(normalize, {
      {"Mở cửa thứ 2 – CN.", "mở cửa thứ hai đến chủ nhật."},
      {"Làm việc Thứ Hai - Thứ Sáu.", "làm việc thứ hai đến thứ sáu."},
      {"Học thứ 2-thứ 7.", "học thứ hai đến thứ bảy."},
      {"Mở cửa thứ 2-6.", "mở cửa thứ hai đến sáu."},
      {"Thứ 2-3 nghỉ.", "thứ hai đến ba nghỉ."},
      {"Đội xếp thứ 2-3 bảng A.", "đội xếp thứ hai đến ba bảng a."},
      {"Nghỉ thứ 7 và CN.", "nghỉ thứ bảy và chủ nhật."},
      {"Sáng T2 - T6 có lớp.", "sáng thứ hai đến thứ sáu có lớp."},
      // A dash before another word is a pause, as before.
      {"Thứ 7 - ngày hội.", "thứ bảy, ngày hội."},
  });
}

TEST(ViNeighbourForms, RangesBeforeCounterNouns) {
  expect_cases(normalize, {
      {"Hằng năm có 10-12 cơn bão.", "hằng năm có mười đến mười hai cơn bão."},
      {"Ghi nhận 10-12 ca mắc mới mỗi ngày.", "ghi nhận mười đến mười hai ca mắc mới mỗi ngày."},
      {"Tiêm 2-3 mũi.", "tiêm hai đến ba mũi."},
      {"Có 5-7 đợt rét trong năm.", "có năm đến bảy đợt rét trong năm."},
      // What a match counts is no score.
      {"Trận đấu có 2-3 cầu thủ bị thẻ vàng.", "trận đấu có hai đến ba cầu thủ bị thẻ vàng."},
      // Without a counter a date stays a date.
      {"Sáng 10-12, trời rét.", "sáng ngày mười tháng mười hai, trời rét."},
  });
}

TEST(ViNeighbourForms, AUnitAfterAPowerOfTen) {
  expect_cases(normalize, {
      {"Khoảng cách là 1,5.10^11 m.", "khoảng cách là một phẩy năm nhân mười mũ mười một mét."},
      {"Bước sóng 5.10^-7 m, rất ngắn.", "bước sóng năm nhân mười mũ trừ bảy mét, rất ngắn."},
      {"Cần 10^3 g muối.", "cần mười mũ ba gam muối."},
      {"Tốc độ 3.10^8 m/s.", "tốc độ ba nhân mười mũ tám mét trên giây."},
      // A capital alone, or a word that is no unit, stays for its readers.
      {"Điện tích 1,6.10^-19 C.", "điện tích một phẩy sáu nhân mười mũ trừ mười chín xê."},
      {"Có 10^9 vi khuẩn.", "có mười mũ chín vi khuẩn."},
  });
}

TEST(ViNeighbourForms, RangesOfQuantitiesWithUnits) {
  expect_cases(normalize, {
      {"Cao 1m60 - 1m75.", "cao một mét sáu mươi đến một mét bảy mươi lăm."},
      {"Nặng 5kg-10kg.", "nặng năm ki lô gam đến mười ki lô gam."},
      {"Lương 12,5tr - 15tr.", "lương mười hai phẩy năm triệu đến mười lăm triệu."},
      {"Giá 300k–500k/đêm.", "giá ba trăm nghìn đến năm trăm nghìn trên đêm."},
      {"Giá 200.000đ-300.000đ.", "giá hai trăm nghìn đồng đến ba trăm nghìn đồng."},
      {"Giá 200.000đ - 300.000đ.", "giá hai trăm nghìn đồng đến ba trăm nghìn đồng."},
      // A bare number before millions written short shares their unit.
      {"Giá 2-3tr/tháng.", "giá hai đến ba triệu trên tháng."},
      {"Lương 10 - 15tr.", "lương mười đến mười lăm triệu."},
      // Two numbers with one sign after each.
      {"Giảm 10% - 20%.", "giảm mười phần trăm đến hai mươi phần trăm."},
      {"Nhiệt độ 20°C – 25°C.", "nhiệt độ hai mươi độ xê đến hai mươi lăm độ xê."},
      // A formula stays a formula; a clock range is read as one.
      {"Nếu 2m - 3m = 5 thì sao?", "nếu hai mét trừ ba mét bằng năm thì sao?"},
      {"Ca 8h - 10h.", "ca tám giờ đến mười giờ."},
      // Hours with a decimal comma are a length of time: no clock reads them.
      {"Hẹn giờ 0,5h – 7,5h.", "hẹn giờ không phẩy năm giờ đến bảy phẩy năm giờ."},
      {"Sạc 1,5h-2h là đầy.", "sạc một phẩy năm giờ đến hai giờ là đầy."},
      {"Pin dùng 8h - 9,5h.", "pin dùng tám giờ đến chín phẩy năm giờ."},
  });
}

// Capitals that no unit table knows, glued to the second number of a range:
// the range keeps its word and never merges with them.
TEST(ViNeighbourForms, CapitalsGluedToARange) {
  expect_cases(normalize, {
      {"Điều hòa 1-1,5HP.", "điều hòa một đến một phẩy năm mã lực."},
      {"Máy 1,5-2HP.", "máy một phẩy năm đến hai mã lực."},
      {"Áo size 1-2XL.", "áo size một đến hai ích lờ."},
      // The same without a range, as before.
      {"Điều hòa 1,5HP.", "điều hòa một phẩy năm mã lực."},
  });
}

TEST(ViNeighbourForms, RatesWithASpacedSlash) {
  expect_cases(normalize, {
      {"Tốc độ 80 km / h.", "tốc độ tám mươi ki lô mét trên giờ."},
      {"Đơn vị km / h.", "đơn vị ki lô mét trên giờ."},
      {"Gió 15 m / s.", "gió mười lăm mét trên giây."},
      // Words on both sides are a pause, as before.
      {"Giới tính: Nam / Nữ", "giới tính, nam, nữ"},
  });
}

TEST(ViNeighbourForms, RomanRangesWithASpacedDash) {
  expect_cases(normalize, {
      {"Chương I – III", "chương một đến ba"},
      {"Thế kỷ XV - XVII.", "thế kỷ mười lăm đến mười bảy."},
      {"Chương I, II – IV.", "chương một, hai đến bốn."},
      // No word announces a numeral: two sizes make a range of sizes, and
      // a title stays a pause.
      {"Áo size M – L.", "áo size mờ đến lờ."},
      {"Phần I - Tổng quan.", "phần một, tổng quan."},
  });
}

TEST(ViNeighbourForms, AddressInCapitalsBeforeAColonAndANumber) {
  expect_cases(normalize, {
      {"ĐC: 12 Lê Lợi", "địa chỉ, mười hai lê lợi"},
      {"ĐC : 5 Hàng Bài.", "địa chỉ, năm hàng bài."},
      {"ĐC: Số 2 Hoàng Văn Thụ", "địa chỉ, số hai hoàng văn thụ"},
      // Elsewhere the capitals are spelled, as before.
      {"ĐC: Hà Nội", "đê xê, hà nội"},
  });
}

// A span of the alphabet after "từ" keeps its "đến", however the dash is
// written.
TEST(ViNeighbourForms, ASpanOfLettersAfterFrom) {
  expect_cases(normalize, {
      {"Được đào tạo từ A–Z.", "được đào tạo từ a đến dét."},
      {"Học từ A-Z trong một khóa.", "học từ a đến dét trong một khóa."},
      {"Từ A — F là dãy nhà cũ.", "từ a đến ép là dãy nhà cũ."},
  });
}

// Three or more small numbers parted by spaced dashes are a list; two are
// still a range, and a date or a phone number written with dashes keeps
// its reader.
TEST(ViNeighbourForms, ADashedListOfSmallNumbers) {
  expect_cases(normalize, {
      {"Điểm kiểm tra: 9 – 10 – 8; giữa kỳ: 8,5.", "điểm kiểm tra, chín, mười, tám, giữa kỳ, tám phẩy năm."},
      {"Điểm: 7,5 - 8 - 6,5 - 9.", "điểm, bảy phẩy năm, tám, sáu phẩy năm, chín."},
      {"Nghỉ 5 – 7 ngày.", "nghỉ năm đến bảy ngày."},
      {"Ngày 12-10-2024 khai giảng.", "ngày mười hai tháng mười năm hai nghìn không trăm hai mươi bốn khai giảng."},
  });
}

}  // namespace
