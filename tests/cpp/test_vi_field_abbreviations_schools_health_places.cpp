// The abbreviations of schools, hospitals, places, the calendar and
// citations that stand for several things: each sense beside its own cue
// words, the key where no cue stands (it keeps its ordinary reading), and
// look-alikes (a longer code, an English word, a unit, a name) that must
// not change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

using tests::expect_cases;

// Fixes the flag at false so that expect_cases can call the normalizer with the text alone. The
// whole sentence comes back lower-cased with every number read as words, so "Tổng kết NH 2025"
// gives "tổng kết năm học hai nghìn không trăm hai mươi lăm".
std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViFieldAbbreviations, SchoolsBesideTheirCues) {
  // Each pair is an input and the exact reading it must give. The word beside a key picks its
  // sense: "HP" after a count or "đăng ký học" reads "học phần", but after "đóng" or "miễn" it
  // reads "học phí". A digit glued to a key is read as well, so "NV2" gives "nguyện vọng hai".
  expect_cases(normalize, {
      {"Trường TH Lê Lợi tuyển sinh", "trường tiểu học lê lợi tuyển sinh"},
      {"giáo viên TH được tăng lương", "giáo viên tiểu học được tăng lương"},
      {"Trường MN Sơn Ca", "trường mầm non sơn ca"},
      {"giáo viên MN vùng cao", "giáo viên mầm non vùng cao"},
      {"ngành GD cả nước", "ngành giáo dục cả nước"},
      {"GD học sinh biết tự lập", "giáo dục học sinh biết tự lập"},
      {"phòng ĐT của trường", "phòng đào tạo của trường"},
      {"chương trình ĐT thạc sĩ", "chương trình đào tạo thạc sĩ"},
      {"sinh viên đánh giá GV", "sinh viên đánh giá giảng viên"},
      {"GV của trường đại học", "giảng viên của trường đại học"},
      {"nộp HS xét tuyển", "nộp hồ sơ xét tuyển"},
      {"bổ sung HS còn thiếu", "bổ sung hồ sơ còn thiếu"},
      {"TS dự thi có mặt sớm", "thí sinh dự thi có mặt sớm"},
      {"đào tạo CN ngôn ngữ Anh", "đào tạo cử nhân ngôn ngữ anh"},
      {"tốt nghiệp CN luật", "tốt nghiệp cử nhân luật"},
      {"Tổng kết NH 2025", "tổng kết năm học hai nghìn không trăm hai mươi lăm"},
      {"nợ 3 HP bắt buộc", "nợ ba học phần bắt buộc"},
      {"đăng ký học HP tự chọn", "đăng ký học học phần tự chọn"},
      {"đóng HP đúng hạn", "đóng học phí đúng hạn"},
      {"được miễn HP", "được miễn học phí"},
      {"thầy HT phát biểu", "thầy hiệu trưởng phát biểu"},
      {"bài KT giữa kỳ", "bài kiểm tra giữa kỳ"},
      {"bài KT cuối kỳ", "bài kiểm tra cuối kỳ"},
      {"thi TN THPT", "thi tốt nghiệp trung học phổ thông"},
      {"đỗ NV2 ngành luật", "đỗ nguyện vọng hai ngành luật"},
      {"sắp xếp NV theo thứ tự", "sắp xếp nguyện vọng theo thứ tự"},
      {"HV Ngân hàng tuyển sinh", "học viện ngân hàng tuyển sinh"},
      {"lớp bồi dưỡng có 40 HV", "lớp bồi dưỡng có bốn mươi học viên"},
      {"học ở TT ngoại ngữ", "học ở trung tâm ngoại ngữ"},
      {"DS trúng tuyển", "danh sách trúng tuyển"},
      {"các em làm SBT", "các em làm sách bài tập"},
      {"cô TPT Đội", "cô tổng phụ trách đội"},
      {"Cô Lan, PHT nhà trường", "cô lan, phó hiệu trưởng nhà trường"},
  });
}

TEST(ViFieldAbbreviations, SchoolKeysWithoutTheirCuesKeepTheirReading) {
  // Each pair is an input and a phrase that must not appear in its reading. A school word that is
  // only part of a longer word ("Thị trường", "Cả lớp") is no cue. Neither is a code that starts
  // with a key ("GDP", "THPT", "KTX", "HP2"), nor lower case: "hs nộp bài" lacks "hồ sơ" though
  // "nộp HS xét tuyển" gains it.
  tests::expect_lacks({
      // Without a school's words: a brand, everyone, a bank's office.
      {"TH True Milk ra mắt sữa mới", "tiểu học"},
      {"chào MN nhé", "mầm non"},
      {"phòng GD của ngân hàng", "giáo dục"},
      {"Liên hệ ĐT 0912345678", "đào tạo"},
      // A school teacher is no lecturer.
      {"GV dạy lớp 5", "giảng viên"},
      {"mã HS của hàng nhập khẩu", "hồ sơ"},
      // Pupils who hand their work in.
      {"HS nộp bài muộn", "hồ sơ"},
      // A syllable of a longer word is no cue: a market, all of them, a
      // problem.
      {"Thị trường sữa có TH True Milk", "tiểu học"},
      {"công ty cung cấp TH True Milk", "tiểu học"},
      {"Cả lớp MN ơi, mai nghỉ học", "mầm non"},
      {"TS Nguyễn Văn An, chủ tịch hội đồng xét tuyển", "thí sinh"},
      {"lớp học có HV Nguyễn Văn An vắng", "học viện"},
      {"toàn bộ GD trong ngày", "giáo dục"},
      {"vấn đề KT xã hội", "kiểm tra"},
      {"TS Nguyễn Văn An phát biểu", "thí sinh"},
      {"CN nghỉ", "cử nhân"},
      {"xe 150 HP", "học"},
      {"máy in HP", "học phí"},
      {"HT điện mặt trời", "hiệu trưởng"},
      {"KT trưởng ký duyệt", "kiểm tra"},
      {"Đoàn TN", "tốt nghiệp"},
      {"NV bán hàng", "nguyện vọng"},
      {"HV Nguyễn Văn An vắng mặt", "học viện"},
      {"TT ký ban hành", "trung tâm"},
      {"DS cổ đông lớn", "danh sách"},
      {"cổ phiếu SBT tăng", "sách bài tập"},
      // Inside a longer code or word, or another case.
      {"GDP tăng", "giáo dục"},
      {"THPT Chu Văn An", "tiểu học"},
      {"KTX mới xây", "kiểm tra"},
      {"mã HP2", "học phí"},
      {"hs nộp bài", "hồ sơ"},
  });
}

TEST(ViFieldAbbreviations, HealthBesideTheirCues) {
  // Health senses sit on keys that mean other things elsewhere in this file. "DS" before "nhà
  // thuốc" is "dược sĩ" but is "danh sách" among the school cases. "TB" after "tiêm" or "một ống"
  // is "tiêm bắp".
  expect_cases(normalize, {
      {"PK tư nhân", "phòng khám tư nhân"},
      {"PK nha khoa", "phòng khám nha khoa"},
      {"cán bộ YT xã", "cán bộ y tế xã"},
      {"ĐD chăm sóc bệnh nhân", "điều dưỡng chăm sóc bệnh nhân"},
      {"DS nhà thuốc tư vấn", "dược sĩ nhà thuốc tư vấn"},
      {"trạm có hai YS", "trạm có hai y sĩ"},
      {"NB điều trị nội trú", "người bệnh điều trị nội trú"},
      {"PT nội soi", "phẫu thuật nội soi"},
      {"tiêm TM chậm", "tiêm tĩnh mạch chậm"},
      {"tiêm TB", "tiêm bắp"},
      {"một ống TB", "một ống tiêm bắp"},
      {"TDD insulin", "tiêm dưới da insulin"},
      {"danh mục BNN", "danh mục bệnh nghề nghiệp"},
  });
}

TEST(ViFieldAbbreviations, HealthKeysWithoutTheirCuesKeepTheirReading) {
  // "DS" before "thuốc BHYT" and "TB" after "liều" must still lose their health senses, so a drug
  // or dose word nearby does not by itself pick them.
  tests::expect_lacks({
      {"PK điện thoại giá rẻ", "phòng khám"},
      {"kênh YT của tôi", "y tế"},
      {"người ĐD theo pháp luật", "điều dưỡng"},
      {"DS cổ đông", "dược sĩ"},
      {"NB: hạn chót", "người bệnh"},
      {"trường PT dân tộc", "phẫu thuật"},
      {"TM điện tử", "tĩnh mạch"},
      {"liều TB mỗi ngày", "bắp"},
      {"dự án làm theo TDD", "tiêm"},
      {"truyền thông TM", "tĩnh mạch"},
      {"DS thuốc BHYT", "dược sĩ"},
      // An average mark keeps its reading beside a shot's words.
      {"điểm TB môn toán", "bắp"},
  });
}

TEST(ViFieldAbbreviations, PlacesBesideTheirCues) {
  // "ĐN" reads "đà nẵng" after "ở" but "đồng nai" before "và Bình Dương". "H." and "T." after "xã
  // …," read "huyện" and "tỉnh". A road key reads its number too, dotted or spaced, so "ĐH.12"
  // gives "đường huyện mười hai". "Sđt", "sđt" and "SDT" all read "số điện thoại".
  expect_cases(normalize, {
      {"về SG ăn Tết", "về sài gòn ăn tết"},
      {"hàng đến cảng HP", "hàng đến cảng hải phòng"},
      {"cầu Rồng ở ĐN", "cầu rồng ở đà nẵng"},
      {"ĐN và Bình Dương", "đồng nai và bình dương"},
      {"xã Tân Phú, H. Đồng Phú", "xã tân phú, huyện đồng phú"},
      {"xã An Bình, T. Đồng Nai", "xã an bình, tỉnh đồng nai"},
      {"huyện Cẩm Mỹ, TT Long Giao", "huyện cẩm mỹ, thị trấn long giao"},
      {"TX Ninh Hòa", "thị xã ninh hòa"},
      {"số 5 Đ. Lê Lợi", "số năm đường lê lợi"},
      {"KP 3, phường Linh Xuân", "khu phố ba, phường linh xuân"},
      {"TDP 5 thị trấn Đông Anh", "tổ dân phố năm thị trấn đông anh"},
      {"SN 12, ngõ 3", "số nhà mười hai, ngõ ba"},
      {"số 8 ng. 45 phố Huế", "số tám ngõ bốn mươi lăm phố huế"},
      {"tuyến TL 10", "tuyến tỉnh lộ mười"},
      {"tuyến ĐH.12", "tuyến đường huyện mười hai"},
      {"mặt tiền HL 2", "mặt tiền hương lộ hai"},
      {"dọc ĐL Võ Văn Kiệt", "dọc đại lộ võ văn kiệt"},
      {"vùng TN", "vùng tây nguyên"},
      {"khu vực BTB", "khu vực bắc trung bộ"},
      {"gửi Sđt", "gửi số điện thoại"},
      {"để lại sđt", "để lại số điện thoại"},
      {"ghi SDT", "ghi số điện thoại"},
  });
  // These pairs are checked only for containing "địa chỉ". "ĐC:" before a lot or a floor gains it,
  // yet "ĐC: Hà Nội" below must lack it, so the colon alone is no cue.
  tests::expect_holds({{"ĐC: Lô B2", "địa chỉ"}, {"ĐC: tầng 3, tòa nhà Sao Mai", "địa chỉ"}});
}

TEST(ViFieldAbbreviations, PlaceKeysWithoutTheirCuesKeepTheirReading) {
  // A dotted capital before a given name is an initial ("H. Ahmad", "T. Nguyễn"), and "P.7, Q.3"
  // after a street must not yield "phòng". "ĐN đã gửi" is checked twice, once for each city it can
  // name.
  tests::expect_lacks({
      {"công ty SG thông báo", "sài gòn"},
      {"máy in HP", "hải phòng"},
      {"ĐN đã gửi", "đà nẵng"},
      {"ĐN đã gửi", "đồng nai"},
      // A person's initial.
      {"H. Ahmad phát biểu", "huyện"},
      {"T. Nguyễn viết", "tỉnh"},
      {"Ông H. Ahmad, đại diện tổ chức, phát biểu", "huyện"},
      {"TX và RX", "thị xã"},
      {"TDP 65W", "tổ dân phố"},
      {"SN vui vẻ", "số nhà"},
      {"tổ chức SN 20 tuổi", "số nhà"},
      {"ĐN thanh toán vé máy bay", "đà nẵng"},
      {"Nói về HP Envy", "hải phòng"},
      {"TT Putin phát biểu", "thị trấn"},
      {"TL câu hỏi", "tỉnh lộ"},
      {"tuyển sinh ĐH 2024", "đường huyện"},
      {"ĐL Ohm", "đại lộ"},
      // A ward before its number is no room.
      {"12 Lê Lợi, P.7, Q.3", "phòng"},
      {"ĐC mới", "địa chỉ"},
      {"ĐC: Hà Nội", "địa chỉ"},
      {"SGK lớp 5", "sài gòn"},
  });
}

TEST(ViFieldAbbreviations, CalendarBesideTheirCues) {
  // A calendar key reads the number beside it, glued or spaced: "Th 3" and "Th5" give weekdays,
  // and "T12" after "Lương" gives "tháng mười hai". Chat forms such as "hnay" and "tg" expand with
  // no number.
  expect_cases(normalize, {
      {"Th 3", "thứ ba"},
      {"lịch họp Th5", "lịch họp thứ năm"},
      {"ngày 3 thg 5", "ngày ba tháng năm"},
      {"Lương T12", "lương tháng mười hai"},
      {"thưởng T8", "thưởng tháng tám"},
      {"thế kỷ đầu CN", "thế kỷ đầu công nguyên"},
      {"hnay mưa", "hôm nay mưa"},
      {"hqua nắng", "hôm qua nắng"},
      {"mất nhiều tg", "mất nhiều thời gian"},
  });
  // "SA", "CH", "AM" and "PM" after a clock time become "sáng" or "chiều". "ph" after a count
  // becomes "phút", and "tk." before a Roman numeral becomes "thế kỷ".
  tests::expect_holds({
      {"mở cửa lúc 7:30 SA", "sáng"},
      {"đóng cửa lúc 5:00 CH", "chiều"},
      {"cất cánh 6:45 AM", "sáng"},
      {"hẹn 2:30 PM", "chiều"},
      {"làm bài trong 90 ph", "phút"},
      {"niên đại tk. XV", "thế kỷ"},
  });
}

TEST(ViFieldAbbreviations, ADottedKeyAtASentencesEndLeavesItsUndottedSenses) {
  // The period stays in the reading, and the neighbours still pick the sense. "CN." after "T7 &"
  // is "chủ nhật", with "&" read "và". "Q." after "kỹ năng" is spelled as a letter marked <en>.
  expect_cases(normalize, {
      {"áp dụng T7 & CN.", "áp dụng thứ bảy và chủ nhật."},
      {"tăng sát thương kỹ năng Q.", "tăng sát thương kỹ năng <en>q</en>."},
  });
}

TEST(ViFieldAbbreviations, CalendarKeysWithoutTheirCuesKeepTheirReading) {
  // Without a clock time before them, "SA", "CH" and "PM" must not read as times of day. "T12" or
  // "T10" after a room or a tower is no month.
  tests::expect_lacks({
      {"tế bào Th2", "thứ hai"},
      {"phòng T12", "tháng"},
      {"phân SA", "sáng"},
      {"bán CH 2 phòng ngủ", "chiều"},
      {"PM cho mình", "chiều"},
      {"độ pH 7", "phút"},
      {"CN nghỉ", "công nguyên"},
      {"tg viết hay quá", "thời gian"},
      {"máy còn bh không", "bây giờ"},
      {"Cần bán 2 CH chung cư", "chiều"},
      {"đầu tư vào tòa T10", "tháng"},
  });
}

TEST(ViFieldAbbreviations, CitationsBesideTheirCues) {
  // "Nxb" reads the same with or without its dot, and the key after it keeps its own sense, so
  // "Nxb. GD" gives "giáo dục". "pp.", "Vol." and "No." read as Vietnamese words.
  expect_cases(normalize, {
      {"tb. lần 2", "tái bản lần hai"},
      {"vd. cam", "ví dụ cam"},
      {"x. chương 2", "xem chương hai"},
      {"xt. mục 3", "xem thêm mục ba"},
      {"Nxb Trẻ", "nhà xuất bản trẻ"},
      {"Nxb. GD", "nhà xuất bản giáo dục"},
      {"Nhóm TG khảo sát", "nhóm tác giả khảo sát"},
      {"Lê và cs.", "lê và cộng sự"},
      {"Lê và nnk", "lê và những người khác"},
      {"điền theo mẫu ở PL 3", "điền theo mẫu ở phụ lục ba"},
      {"làm BT về nhà", "làm bài tập về nhà"},
      {"pp. 10", "trang mười"},
      {"Vol. 2", "tập hai"},
      {"No. 4", "số bốn"},
  });
  // "T. 3, tr. 5" reads "tập ba" beside a page, whereas "T. Đồng Nai" gave "tỉnh". "q. 2, tr. 8"
  // is "quyển hai", whereas "Q. 3" below must not be. "(tt)" in brackets still reads "tiếp theo".
  tests::expect_holds({
      {"xem tr. 5 và tt.", "tiếp theo"},
      {"Kỳ này đăng trên số báo phần (tt)", "tiếp theo"},
      {"VD: 2 + 2", "ví dụ"},
      {"T. 3, tr. 5", "tập ba"},
      {"q. 2, tr. 8", "quyển hai"},
      {"– H.: Văn học", "hà nội"},
      {"Lê et al. (2020)", "và cộng sự"},
      {"hộ ông Hai: nt", "như trên"},
      {"tạp chí số 7, p. 12", "trang mười hai"},
      {"Sđd, tr. 7", "sách đã dẫn"},
  });
}

TEST(ViFieldAbbreviations, CitationKeysWithoutTheirCuesKeepTheirReading) {
  // "x." after "tìm" is no "xem". "tr" after a price or before "ơi" is no page. "p.12" beside
  // "q.3" in an address is no page either, though "p. 12" after "tạp chí số 7" is.
  tests::expect_lacks({
      {"tìm x.", "xem"},
      {"bài này tt cao", "tiếp theo"},
      {"quay VD này", "ví dụ"},
      {"TG đẹp quá", "tác giả"},
      {"nt cho mình", "như trên"},
      {"nt hộ mình nhé", "như trên"},
      {"xem PL mùa này", "phụ lục"},
      {"số 5, p.12, q.3", "trang"},
      {"PL mùa này", "phụ lục"},
      {"đổ BT sàn", "bài tập"},
      {"p. 5", "trang"},
      {"giá 5 tr", "trang"},
      {"xem tr ơi đẹp quá", "trang"},
      // A district before its number is no book.
      {"nhà ở Q. 3", "quyển"},
  });
}

}  // namespace
