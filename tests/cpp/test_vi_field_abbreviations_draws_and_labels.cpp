// The short forms of airports, military commands, lottery draws, product
// labels and chemistry lessons read as their words; where the same letters
// mean something else (a size, a deputy, a stock exchange) they keep the
// reading they had.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

using tests::expect_cases;
using tests::expect_lacks;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViFieldAbbreviationsDrawsAndLabels, AirportsAndCommands) {
  expect_cases(normalize, {
      {"Cảng HKQT Đà Nẵng đón chuyến bay đầu năm", "cảng hàng không quốc tế đà nẵng đón chuyến bay đầu năm"},
      {"Tổng công ty HKVN công bố lịch bay Tết", "tổng công ty hàng không việt nam công bố lịch bay tết"},
      {"Ngành HKDD tăng trưởng mạnh", "ngành hàng không dân dụng tăng trưởng mạnh"},
      {"CHKVN yêu cầu các hãng báo cáo", "cục hàng không việt nam yêu cầu các hãng báo cáo"},
      {"Ban CHQS huyện tổ chức giao quân", "ban chỉ huy quân sự huyện tổ chức giao quân"},
      {"Chỉ huy trưởng Ban CHQS xã dự lễ", "chỉ huy trưởng ban chỉ huy quân sự xã dự lễ"},
  });
}

TEST(ViFieldAbbreviationsDrawsAndLabels, LotteryDraws) {
  expect_cases(normalize, {
      {"KQXS hôm nay được cập nhật lúc chiều", "kết quả xổ số hôm nay được cập nhật lúc chiều"},
      {"Xem KQXSMB nhanh nhất", "xem kết quả xổ số miền bắc nhanh nhất"},
      {"XSMN có ba đài mở thưởng", "xổ số miền nam có ba đài mở thưởng"},
      {"XSMB, XSMT và XSTD cùng giờ", "xổ số miền bắc, xổ số miền trung và xổ số thủ đô cùng giờ"},
      {"Công ty XSKT Cần Thơ trả thưởng", "công ty xổ số kiến thiết cần thơ trả thưởng"},
      {"Vé XS đài Vĩnh Long bán hết", "vé xổ số đài vĩnh long bán hết"},
      // The special prize beside its prize word.
      {"Khách trúng giải ĐB đã nhận thưởng", "khách trúng giải đặc biệt đã nhận thưởng"},
      {"Tờ vé ĐB bán ở chợ", "tờ vé đặc biệt bán ở chợ"},
      {"Ký hiệu trúng ĐB hôm nay", "ký hiệu trúng đặc biệt hôm nay"},
  });
  expect_lacks({
      // A size, a deputy, a road office.
      {"Áo size XS còn hàng", "xổ số"},
      {"ĐB Nguyễn Văn A giải trình trước cử tri", "đặc biệt"},
      {"Cục ĐB siết chặt đào tạo lái xe", "đặc biệt"},
      {"Mua hai áo XS và một áo S", "xổ số"},
  });
}

TEST(ViFieldAbbreviationsDrawsAndLabels, LabelsAndLessons) {
  expect_cases(normalize, {
      {"TPBVSK dành cho người lớn", "thực phẩm bảo vệ sức khỏe dành cho người lớn"},
      {"Sản phẩm là TPBS, không thay thế bữa ăn", "sản phẩm là thực phẩm bổ sung, không thay thế bữa ăn"},
      {"Lô SX in trên nắp chai", "lô sản xuất in trên nắp chai"},
      {"Số lô SX và HSD xem dưới đáy hộp", "số lô sản xuất và hạn sử dụng xem dưới đáy hộp"},
      {"Thể tích khí ở đktc là 4,48 lít", "thể tích khí ở điều kiện tiêu chuẩn là bốn phẩy bốn tám lít"},
      {"Thu được 3,36 lít CO2 (ĐKTC)", "thu được ba phẩy ba sáu lít xê ô hai, điều kiện tiêu chuẩn"},
      {"Thể tích khí đo ở đkc", "thể tích khí đo ở điều kiện chuẩn"},
  });
  expect_lacks({
      // The stock exchange stays spelled; a size alone is no making.
      {"Cổ phiếu niêm yết trên HSX tăng giá", "sản xuất"},
      {"Mẫu xe SX 125 vừa ra mắt", "sản xuất"},
  });
}

}  // namespace
