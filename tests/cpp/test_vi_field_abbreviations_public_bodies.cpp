// The short forms of public bodies' writing (administration, the courts
// and the police, elections and statistics, the armed forces, religion)
// read as their words where their field's words say so; the same letters
// in other writing, inside a longer form or glued to a number keep the
// reading they had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

using tests::expect_cases;

// Normalizes without the second flag. The expected outputs show lowercase text, kept punctuation
// and numbers read in Vietnamese ("15" as "mười lăm", "96%" as "phần trăm").
std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

// The same letters take different words from their neighbours. "CĐ" is a dispatch after "ký", a
// union before "cơ sở" and a college after "hệ". "TB" is a notice after "ra" and an average after
// "Điểm". "KH" is a plan beside "ban hành" or "so với" and a customer after "Chăm sóc". "HĐ" is a
// council before "thi đua" and a contract after "ký". "CT" is a directive before "số" and a
// chairman before "HĐND".
TEST(ViFieldAbbreviationsPublicBodies, DocumentsBesideTheirWords) {
  expect_cases(normalize, {
      {"Thủ tướng vừa ký CĐ hỏa tốc về ứng phó bão.", "thủ tướng vừa ký công điện hỏa tốc về ứng phó bão."},
      {"Chủ tịch CĐ cơ sở trao quà cho đoàn viên.", "chủ tịch công đoàn cơ sở trao quà cho đoàn viên."},
      {"Em học hệ CĐ ngành điện.", "em học hệ cao đẳng ngành điện."},
      {"Các sở quán triệt CT số 15 của Ban Bí thư.", "các sở quán triệt chỉ thị số mười lăm của ban bí thư."},
      {"CT HĐND tỉnh phát biểu.", "chủ tịch hội đồng nhân dân tỉnh phát biểu."},
      {"Sở đã có CV phúc đáp kiến nghị của cử tri.", "sở đã có công văn phúc đáp kiến nghị của cử tri."},
      {"Phòng gửi BC tổng kết năm.", "phòng gửi báo cáo tổng kết năm."},
      {"Văn phòng ra TB kết luận của chủ tịch.", "văn phòng ra thông báo kết luận của chủ tịch."},
      {"Điểm TB môn toán là 8.", "điểm trung bình môn toán là tám."},
      {"Huyện ban hành KH triển khai tiêm chủng.", "huyện ban hành kế hoạch triển khai tiêm chủng."},
      {"Tỷ lệ TH so với KH đạt 96%.", "tỷ lệ thực hiện so với kế hoạch đạt chín mươi sáu phần trăm."},
      {"Chăm sóc KH chu đáo.", "chăm sóc khách hàng chu đáo."},
      {"HĐ thi đua khen thưởng huyện họp.", "hội đồng thi đua khen thưởng huyện họp."},
      {"Hai bên ký HĐ thuê nhà.", "hai bên ký hợp đồng thuê nhà."},
      {"Đoàn kiểm tra lập BB vi phạm.", "đoàn kiểm tra lập biên bản vi phạm."},
      {"Mỗi CB phụ trách hai thôn.", "mỗi cán bộ phụ trách hai thôn."},
      {"Thủ tướng chủ trì phiên họp CP thường kỳ.", "thủ tướng chủ trì phiên họp chính phủ thường kỳ."},
      {"Liên hệ VP Sở Tư pháp.", "liên hệ văn phòng sở tư pháp."},
      {"Bà Hoa, PCT thường trực HĐND tỉnh, dự họp.",
       "bà hoa, phó chủ tịch thường trực hội đồng nhân dân tỉnh, dự họp."},
  });
}

// A dotted form before a title, in capitals or not, becomes a signing formula. "Q." and "TL."
// change meaning with what follows: a title gives acting or by-order, while a number or a place
// name gives a district or a provincial road. "TP.HCM" expands in the same run.
TEST(ViFieldAbbreviationsPublicBodies, SignaturesAndActingTitles) {
  expect_cases(normalize, {
      {"KT. CHỦ TỊCH", "ký thay chủ tịch"},
      {"KT. Giám đốc", "ký thay giám đốc"},
      {"TM. ỦY BAN NHÂN DÂN", "thay mặt ủy ban nhân dân"},
      {"TL. Bộ trưởng", "thừa lệnh bộ trưởng"},
      {"TUQ. Giám đốc", "thừa ủy quyền giám đốc"},
      {"Q. Giám đốc Sở Y tế ký thông báo.", "quyền giám đốc sở y tế ký thông báo."},
      {"Q. HIỆU TRƯỞNG", "quyền hiệu trưởng"},
      // "Q." before a number or a name is a district; "TL." before a
      // number a provincial road.
      {"Trụ sở ở Q. 1, TP.HCM.", "trụ sở ở quận một, thành phố hồ chí minh."},
      {"Nhà ở Q. Bình Thạnh.", "nhà ở quận bình thạnh."},
      {"Đi theo TL. 10 tới xã.", "đi theo tỉnh lộ mười tới xã."},
  });
}

// "BCH" takes its word from the phrase after it: before "Đảng bộ" it is an executive committee,
// and before "Quân sự" it is a district command with "huyện" but a provincial one with "tỉnh".
// "TT" is a town before a place name, a centre before "Y tế" and a circular after "ban hành". "HK"
// is household registration after "Sổ" but a term after "Điểm" before a number.
TEST(ViFieldAbbreviationsPublicBodies, CommitteesAndPlaces) {
  expect_cases(normalize, {
      // A party's committee, a district's and a province's military
      // command.
      {"Hội nghị BCH Đảng bộ tỉnh lần thứ 18.", "hội nghị ban chấp hành đảng bộ tỉnh lần thứ mười tám."},
      {"BCH Quân sự huyện giao quân.", "ban chỉ huy quân sự huyện giao quân."},
      {"BCH Quân sự tỉnh giao quân.", "bộ chỉ huy quân sự tỉnh giao quân."},
      {"BCH Biên phòng tỉnh tuần tra.", "bộ chỉ huy biên phòng tỉnh tuần tra."},
      {"BTV Tỉnh ủy họp.", "ban thường vụ tỉnh ủy họp."},
      {"Chị là BTV của đài truyền hình.", "chị là biên tập viên của đài truyền hình."},
      // A town before its name, a centre before its kind, a circular.
      {"Nhà ở TT Phong Điền, huyện Phong Điền.", "nhà ở thị trấn phong điền, huyện phong điền."},
      {"Khám tại TT Y tế huyện.", "khám tại trung tâm y tế huyện."},
      {"Bộ ban hành TT hướng dẫn.", "bộ ban hành thông tư hướng dẫn."},
      {"Phường 1, TX Bình Minh.", "phường một, thị xã bình minh."},
      {"Ban điều hành KP 5 họp.", "ban điều hành khu phố năm họp."},
      {"Các hộ ở TDP số 7 góp tiền.", "các hộ ở tổ dân phố số bảy góp tiền."},
      {"Bố trí đất TĐC cho các hộ.", "bố trí đất tái định cư cho các hộ."},
      {"Sổ HK giấy hết giá trị.", "sổ hộ khẩu giấy hết giá trị."},
      {"Điểm HK 2 của em cao.", "điểm học kỳ hai của em cao."},
      {"Trung tâm phục vụ HCC tỉnh mở cửa.", "trung tâm phục vụ hành chính công tỉnh mở cửa."},
  });
}

// "LS" is a lawyer beside trial words or dotted before a name, but an interest rate before "vay".
// "ĐH" is a congress before "Đảng bộ" and a university after "Sinh viên". "TBC" is an election
// team before "khu vực bỏ phiếu" and an arithmetic mean after "Lấy". "NK" is a term after a party
// congress and imports after "Kim ngạch".
TEST(ViFieldAbbreviationsPublicBodies, PoliceCourtsAndElections) {
  expect_cases(normalize, {
      {"CA phường Dịch Vọng tiếp nhận tin báo.", "công an phường dịch vọng tiếp nhận tin báo."},
      {"LS bào chữa cho bị cáo.", "luật sư bào chữa cho bị cáo."},
      {"LS. Trần Văn Nam phát biểu.", "luật sư trần văn nam phát biểu."},
      {"Bị cáo không mời LS.", "bị cáo không mời luật sư."},
      {"LS vay mua nhà tăng.", "lãi suất vay mua nhà tăng."},
      {"BTP thẩm định dự án luật.", "bộ tư pháp thẩm định dự án luật."},
      {"Giám đốc STP ký văn bản.", "giám đốc sở tư pháp ký văn bản."},
      {"ĐB Quốc hội chất vấn bộ trưởng.", "đại biểu quốc hội chất vấn bộ trưởng."},
      {"ĐH Đảng bộ xã nhiệm kỳ mới.", "đại hội đảng bộ xã nhiệm kỳ mới."},
      {"Sinh viên ĐH Bách khoa thi.", "sinh viên đại học bách khoa thi."},
      {"Trưởng BBC đơn vị bầu cử số 3.", "trưởng ban bầu cử đơn vị bầu cử số ba."},
      {"TBC khu vực bỏ phiếu số 2 kiểm phiếu.", "tổ bầu cử khu vực bỏ phiếu số hai kiểm phiếu."},
      {"Lấy TBC của ba lần đo.", "lấy trung bình cộng của ba lần đo."},
      {"Đại hội đảng bộ NK tới.", "đại hội đảng bộ nhiệm kỳ tới."},
      {"Kim ngạch NK tăng.", "kim ngạch nhập khẩu tăng."},
      {"Ủy viên BCT dự họp.", "ủy viên bộ chính trị dự họp."},
  });
}

// Statistics words around the form decide its reading. In "Cột TT trong bảng", "TT" is a row
// order, unlike its town, centre or circular readings elsewhere.
TEST(ViFieldAbbreviationsPublicBodies, StatisticsTables) {
  expect_cases(normalize, {
      {"Thu nhập BQ tăng.", "thu nhập bình quân tăng."},
      {"SL lúa đạt 5 tấn.", "sản lượng lúa đạt năm tấn."},
      {"Bảng kê số lượng và GT hàng hóa.", "bảng kê số lượng và giá trị hàng hóa."},
      {"Kim ngạch XK gạo tăng.", "kim ngạch xuất khẩu gạo tăng."},
      {"Tăng mạnh so với CK năm trước.", "tăng mạnh so với cùng kỳ năm trước."},
      {"Giải ngân vốn ĐTC chậm.", "giải ngân vốn đầu tư công chậm."},
      {"Mật độ DS cao.", "mật độ dân số cao."},
      {"Khu vực DV tăng trưởng.", "khu vực dịch vụ tăng trưởng."},
      {"KV ngoài nhà nước tăng.", "khu vực ngoài nhà nước tăng."},
      {"Chính sách an sinh XH.", "chính sách an sinh xã hội."},
      {"Cột TT trong bảng.", "cột thứ tự trong bảng."},
  });
}

// "QK" with a number, spaced or glued as "QK7", is a military region, and unit numbers are read as
// cardinals ("363"). "PK" is air defence in a division before a number but a clinic after "khám
// ở". "TB, LS" after "gia đình" are war invalid and martyr, not the readings of the police test.
TEST(ViFieldAbbreviationsPublicBodies, ArmedForces) {
  expect_cases(normalize, {
      {"Bộ tư lệnh QK 7 họp.", "bộ tư lệnh quân khu bảy họp."},
      {"Cán bộ QK7 dự lễ.", "cán bộ quân khu bảy dự lễ."},
      {"Học viên BTL Thủ đô.", "học viên bộ tư lệnh thủ đô."},
      {"QC Hải quân tổ chức diễn tập.", "quân chủng hải quân tổ chức diễn tập."},
      {"Sư đoàn PK 363 trực chiến.", "sư đoàn phòng không ba trăm sáu mươi ba trực chiến."},
      {"Đi khám ở PK.", "đi khám ở phòng khám."},
      {"Chiến sĩ HQ trên đảo.", "chiến sĩ hải quân trên đảo."},
      {"CHT Ban chỉ huy quân sự huyện.", "chỉ huy trưởng ban chỉ huy quân sự huyện."},
      {"Cơ quan QS huyện tuyển quân.", "cơ quan quân sự huyện tuyển quân."},
      {"Trường SQ Lục quân.", "trường sĩ quan lục quân."},
      {"Phòng TM sư đoàn.", "phòng tham mưu sư đoàn."},
      {"Ngành HC quân đội.", "ngành hậu cần quân đội."},
      {"Bảo đảm KT vũ khí.", "bảo đảm kỹ thuật vũ khí."},
      {"SĐ 9 được tuyên dương anh hùng LLVT.", "sư đoàn chín được tuyên dương anh hùng lực lượng vũ trang."},
      {"LĐ công binh 229.", "lữ đoàn công binh hai trăm hai mươi chín."},
      {"Trung đoàn BB huấn luyện.", "trung đoàn bộ binh huấn luyện."},
      {"Lữ đoàn PB 168 bắn đạn thật.", "lữ đoàn pháo binh một trăm sáu mươi tám bắn đạn thật."},
      {"Thăm gia đình TB, LS.", "thăm gia đình thương binh, liệt sĩ."},
      {"Nghĩa trang LS huyện.", "nghĩa trang liệt sĩ huyện."},
      {"Bệnh viện QY 175.", "bệnh viện quân y một trăm bảy mươi lăm."},
  });
}

// A dotted title before a Buddhist name becomes a clergy title, and "TT." before any other name
// stays a town. Scripture short forms before a chapter number read as book names ("Ga 3", "Mt 5",
// "Is 9"). "CN" is the Lord's day after "Thánh lễ" but Sunday after a weekday.
TEST(ViFieldAbbreviationsPublicBodies, ClergyAndScripture) {
  expect_cases(normalize, {
      {"HT. Thích Trí Quảng chứng minh.", "hòa thượng thích trí quảng chứng minh."},
      {"TT. Thích Nhật Từ giảng pháp.", "thượng tọa thích nhật từ giảng pháp."},
      {"NS. Thích Nữ Như Thanh.", "ni sư thích nữ như thanh."},
      // "TT." before any other name is a town.
      {"Sống ở khu phố 3, TT. Long Thành.", "sống ở khu phố ba, thị trấn long thành."},
      {"Giáo hội PG Việt Nam.", "giáo hội phật giáo việt nam."},
      {"Trưởng BTS Phật giáo tỉnh.", "trưởng ban trị sự phật giáo tỉnh."},
      {"MS. Nguyễn Văn Ân của Hội thánh.", "mục sư nguyễn văn ân của hội thánh."},
      {"Lm. Giuse Nguyễn cử hành.", "linh mục giuse nguyễn cử hành."},
      {"Đức HY Phạm Minh Mẫn.", "đức hồng y phạm minh mẫn."},
      {"ĐTC Phanxicô cử hành thánh lễ.", "đức thánh cha phanxicô cử hành thánh lễ."},
      {"GP Xuân Lộc có nhiều linh mục.", "giáo phận xuân lộc có nhiều linh mục."},
      {"GX Tân Định rước kiệu Đức Mẹ.", "giáo xứ tân định rước kiệu đức mẹ."},
      {"Sr. Maria Thu, nữ tu dòng MTG.", "sơ maria thu, nữ tu dòng mến thánh giá."},
      {"Theo GL về hôn phối.", "theo giáo luật về hôn phối."},
      {"Thánh lễ CN Phục sinh.", "thánh lễ chúa nhật phục sinh."},
      {"Thứ 7 làm, CN nghỉ.", "thứ bảy làm, chủ nhật nghỉ."},
      {"Tin Mừng theo Ga 3.", "tin mừng theo gio an ba."},
      {"Đọc Mt 5 trước.", "đọc mát thêu năm trước."},
      {"Bài đọc trích Is 9.", "bài đọc trích i sai a chín."},
  });
}

// The same letters outside their field, inside a longer form or glued to a
// number.
TEST(ViFieldAbbreviationsPublicBodies, OtherWritingKeepsItsReading) {
  // Each pair is a text and a reading its output must not contain. The same text appears twice to
  // rule out two readings ("Kem BB", "Nha khoa NK"). Foreign places, electrical units, company and
  // product names keep the letters. So do forms glued to digits or inside longer forms, even where
  // the spaced form is read ("Ga3" against "Ga 3", "QK7A" against "QK7").
  tests::expect_lacks({
      {"Bạn nên gửi CV qua email.", "công văn"},
      {"Ổ cứng 2 TB giá rẻ.", "thông báo"},
      {"Kem BB dưỡng da.", "biên bản"},
      {"Kem BB dưỡng da.", "bộ binh"},
      {"Thay CB 2 cực cho tủ điện.", "cán bộ"},
      {"Công ty CP Sữa Việt Nam.", "chính phủ"},
      {"VP Marketing của hãng.", "văn phòng"},
      {"Đơn PCT nộp tại WIPO.", "phó chủ tịch"},
      {"Houston, TX.", "thị xã"},
      {"Chip có TDP 65 W.", "tổ dân phố"},
      {"Bay từ HK về Hà Nội.", "hộ khẩu"},
      {"Anh ấy làm ở phòng KT.", "ký thay"},
      {"Nhóm nhạc diễn ở CA, Mỹ.", "công an"},
      {"Kho BTP của xưởng.", "bộ tư pháp"},
      {"Theo BBC, cuộc bầu cử Mỹ sôi động.", "ban bầu cử"},
      {"Nha khoa NK khai trương.", "nhiệm kỳ"},
      {"Nha khoa NK khai trương.", "nhập khẩu"},
      {"Đường GT nông thôn.", "giá trị"},
      {"Án DS được xử.", "dân số"},
      {"DV Ngọc Trinh đóng phim.", "dịch vụ"},
      {"Đường dây 110 KV.", "khu vực"},
      {"QC trên mạng xã hội.", "quân chủng"},
      {"Cục HQ Hải Phòng.", "hải quân"},
      {"Bảng xếp hạng QS năm nay.", "quân sự"},
      {"Công ty TM Hòa Bình.", "tham mưu"},
      {"Phòng HC tổng hợp.", "hậu cần"},
      {"Nhà đã có SĐ.", "sư đoàn"},
      {"PB mới của phần mềm.", "pháo binh"},
      {"PG Bank tăng vốn.", "phật giáo"},
      {"Nhóm BTS biểu diễn.", "ban trị sự"},
      {"GP lái xe hạng B2.", "giáo phận"},
      {"Tàu đến Ga 3 lúc 5 giờ.", "gio an"},
      {"Mua Tv 55 inch.", "thánh vịnh"},
      {"Đất Dt 50 m2.", "do thái"},
      {"Xem MV mới ra.", "mùa vọng"},
      {"Vụ này SL hàng ít.", "sản lượng"},
      {"Mua MS. Office, giảng viên hướng dẫn cài.", "mục sư"},
      {"Căn hộ có BQ 2 phòng, giá tốt.", "bình quân"},
      {"Công ty CP Minh Phát làm theo nghị định mới.", "chính phủ"},
      {"Sữa TH có kế hoạch mở trang trại.", "thực hiện"},
      {"TT Anh ngữ Quốc tế ở huyện Củ Chi.", "thị trấn"},
      {"Ra MV vào CN tới.", "chúa nhật"},
      {"Cuộc họp bàn về HĐ nhanh.", "hội đồng"},
      // Inside a longer form or glued to a number.
      {"Hồ sơ KTX sinh viên.", "ký thay"},
      {"Mã CA2 của lô hàng.", "công an"},
      {"Làm KT3 ở Hà Nội.", "kỹ thuật"},
      {"Bản đồ QK7A.", "quân khu"},
      {"Tuyến Ga3 ra sân bay.", "gio an"},
  });
}

}  // namespace
