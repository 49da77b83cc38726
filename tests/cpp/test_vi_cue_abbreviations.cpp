// Everyday Vietnamese abbreviations read as the words they stand for; an
// ambiguous one without its cue, a look-alike inside a longer word or
// code, and a lower-case word keep the reading they had.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cue_rows.hpp"
#include "lang/vi/abbreviations/everyday.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/text/marks.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViCueAbbreviations, RowsInTheirSentences) {
  expect_cases(normalize, {
      {"GVCN lớp 10A1", "giáo viên chủ nhiệm lớp mười a một"},
      {"họp BGH", "họp ban giám hiệu"},
      {"đóng BHXH cho NLĐ", "đóng bảo hiểm xã hội cho người lao động"},
      {"theo QĐ số 12", "theo quyết định số mười hai"},
      // A bracket is read as a pause.
      {"chuyển khoản (CK) cho KH", "chuyển khoản, chuyển khoản, cho khách hàng"},
      {"BN nhập viện", "bệnh nhân nhập viện"},
      {"đặt VMB khứ hồi", "đặt vé máy bay khứ hồi"},
      {"gọi SĐT của cửa hàng", "gọi số điện thoại của cửa hàng"},
      {"ngày 18/8 DL", "ngày mười tám tháng tám dương lịch"},
  });
}

TEST(ViCueAbbreviations, AmbiguousRowsFollowTheirCues) {
  expect_cases(normalize, {
      // A company before its kind, a chairman before a name or after
      // "ông"/"bà", a programme beside an offer.
      {"CT TNHH Minh Phát", "công ty trách nhiệm hữu hạn minh phát"},
      {"CT Nguyễn Văn An phát biểu", "chủ tịch nguyễn văn an phát biểu"},
      {"ông CT phát biểu", "ông chủ tịch phát biểu"},
      {"CT khuyến mãi tháng 9", "chương trình khuyến mãi tháng chín"},
      // A day or a month before it makes "DL" the calendar.
      {"tháng 8 DL", "tháng tám dương lịch"},
      {"rằm tháng 7 AL", "rằm tháng bảy âm lịch"},
      // Weekdays around "CN".
      {"Thứ 7 làm nửa ngày, CN nghỉ.", "thứ bảy làm nửa ngày, chủ nhật nghỉ."},
      {"Điểm TB môn Toán là 8,7", "điểm trung bình môn toán là tám phẩy bảy"},
      {"Lô đất DT 120m²", "lô đất diện tích một trăm hai mươi mét vuông"},
      {"tần số 76 ck/phút", "tần số bảy mươi sáu chu kỳ trên phút"},
      {"Lần BH thứ 2 thay màn hình", "lần bảo hành thứ hai thay màn hình"},
      {"tốc độ TB 24 km/h", "tốc độ trung bình hai mươi bốn ki lô mét trên giờ"},
      {"Khớp lệnh 1,2 triệu cp", "khớp lệnh một phẩy hai triệu cổ phiếu"},
      // An account beside its balance or its bonus; each of "TK KM" is the
      // other's cue.
      {"Nạp tiền vào TK chính", "nạp tiền vào tài khoản chính"},
      {"Số dư TK của bạn thấp", "số dư tài khoản của bạn thấp"},
      {"TK KM còn ít", "tài khoản khuyến mãi còn ít"},
      // The assembly in session, the plan of a plot.
      {"Kỳ họp thứ tám của QH khóa mười lăm", "kỳ họp thứ tám của quốc hội khóa mười lăm"},
      {"Đại biểu QH tiếp xúc cử tri", "đại biểu quốc hội tiếp xúc cử tri"},
      {"Đất dính QH treo", "đất dính quy hoạch treo"},
      {"Xem bản đồ QH phân khu", "xem bản đồ quy hoạch phân khu"},
      {"Tuyển TTS kế toán", "tuyển thực tập sinh kế toán"},
      {"Giành HCV và HCB", "giành huy chương vàng và huy chương bạc"},
      {"Đoạt 2 HCV", "đoạt hai huy chương vàng"},
      // A year or a century before the era.
      {"Năm 207 TCN", "năm hai trăm lẻ bảy trước công nguyên"},
      {"năm 40 SCN", "năm bốn mươi sau công nguyên"},
      {"Thế kỷ thứ hai TCN", "thế kỷ thứ hai trước công nguyên"},
      {"Khách chọn PTTT khi mua hàng", "khách chọn phương thức thanh toán khi mua hàng"},
  });
}

TEST(ViCueAbbreviations, WithoutTheirCueAmbiguousRowsStaySpelled) {
  // Spelled letter by letter.
  expect_cases(normalize, {
      {"Mã CK", "mã xê ca"},
      {"gửi KH", "gửi ca hát"},
      // A design.
      {"Bản vẽ TK nhà phố", "bản vẽ tê ca nhà phố"},
  });
  tests::expect_lacks({
      {"CT phát biểu", "chủ tịch"},
      {"CT phát biểu", "công ty"},
      {"Gửi TB cho cả lớp", "trung bình"},
      {"Họp CĐ tuần này", "cao đẳng"},
      {"DL 5", "dương lịch"},  // no day or month before it
      // A cue in another sentence is none.
      {"Ông về rồi. CT phát biểu.", "chủ tịch"},
      {"Lô đất đẹp. DT tăng.", "diện tích"},
      {"Gói BH xe máy", "bảo hành"},
      {"Tôi cp xong", "cổ phiếu"},
      {"ổ cứng 2 TB tốc độ cao", "trung bình"},
      // A voice engine.
      {"Hệ thống TTS đọc văn bản", "thực tập sinh"},
      {"Mô hình TTS nhận văn bản và hỗ trợ tiếng Việt", "thực tập sinh"},
      {"Lấy vector của token CLS", "cận lâm sàng"},
      {"Hệ thống NHS của Anh quá tải", "nữ hộ sinh"},
      {"Bàn về QH", "quốc hội"},
      {"Bàn về QH", "quy hoạch"},
      {"Bệnh nhân nhiễm HCV mạn tính", "huy chương"},
      // The era's cue stands before it: "năm" after it is the year a school opened.
      {"Trường TCN thành lập năm 2010", "công nguyên"},
      {"PTTT nội soi", "thanh toán"},
      {"TK nhà phố hiện đại", "tài khoản"},
      // A balance in another sentence is none.
      {"Số dư còn ít. TK nhà phố hiện đại", "tài khoản"},
  });
}

TEST(ViCueAbbreviations, InsideLongerWordsAndCodesNothingChanges) {
  tests::expect_lacks({
      {"BGHX", "ban giám hiệu"},
      {"XBGH", "ban giám hiệu"},
      {"mã QĐ12", "quyết định"},
      {"mã 12QĐ", "quyết định"},
      {"GVCN_2", "giáo viên"},
  });
  // Words written like a key in another case.
  expect_cases(normalize, {{"thứ tư", "thứ tư"}, {"Bà Tư", "bà tư"}});
}

TEST(ViCueAbbreviations, EveryRowIsReadBesideItsCue) {
  // A row said in English letters is marked as English in the reading.
  tests::expect_every_row_read(lang::vi::everyday_abbrev_rows(), {"Nguyễn", "12"}, normalize,
                               [](std::string_view said) {
                                 std::string out(said);
                                 for (const auto& [mark, tag] : {std::pair{lang::vi::kEnStart, "<en>"},
                                                                 std::pair{lang::vi::kEnEnd, "</en>"}}) {
                                   for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark))
                                     out.replace(at, mark.size(), tag);
                                 }
                                 return out;
                               });
}

}  // namespace

namespace {

TEST(ViCueAbbreviations, ServiceAndWarrantyWords) {
  expect_cases(normalize, {
      {"Tổng đài CSKH miễn phí", "tổng đài chăm sóc khách hàng miễn phí"},
      {"liên hệ bộ phận DVKH", "liên hệ bộ phận dịch vụ khách hàng"},
      {"mang máy đến TTBH gần nhất", "mang máy đến trung tâm bảo hành gần nhất"},
      {"ngày hết hạn BH còn xa", "ngày hết hạn bảo hành còn xa"},
      {"Lần BH thứ hai thay màn hình", "lần bảo hành thứ hai thay màn hình"},
      {"tích lũy 120 TC", "tích lũy một trăm hai mươi tín chỉ"},
  });
}

TEST(ViCueAbbreviations, KmIsAnOfferAloneOrBeforeAPercentage) {
  expect_cases(normalize, {
      {"đợt KM cuối năm", "đợt khuyến mãi cuối năm"},
      {"hàng KM có hạn", "hàng khuyến mãi có hạn"},
      // Before a percentage: so much off.
      {"Cuối tuần KM 30% son môi", "cuối tuần khuyến mãi ba mươi phần trăm son môi"},
      {"KM 12,5% cho hội viên", "khuyến mãi mười hai phẩy năm phần trăm cho hội viên"},
  });
  tests::expect_lacks({{"cách 15 KM nữa", "khuyến mãi"}, {"cột KM 15 quốc lộ", "khuyến mãi"}});
}

TEST(ViCueAbbreviations, BtcIsACoinBesideItsTradeAndTheOrganisersElsewhere) {
  expect_cases(normalize, {
      {"Ví mình có 2 BTC", "ví mình có hai <en>b t c</en>"},
      {"Giá BTC trên sàn tăng", "giá <en>b t c</en> trên sàn tăng"},
      {"mua BTC bằng USDT", "mua <en>b t c</en> bằng <en>u s d t</en>"},
      {"BTC giải chạy thông báo", "ban tổ chức giải chạy thông báo"},
      {"BTC bán vé từ hôm nay", "ban tổ chức bán vé từ hôm nay"},
      {"Cảm ơn BTC", "cảm ơn ban tổ chức"},
  });
}

TEST(ViCueAbbreviations, ASkillsKeyIsAnEnglishLetter) {
  expect_cases(normalize, {
      {"tăng sát thương kỹ năng Q", "tăng sát thương kỹ năng <en>q</en>"},
      {"Chiêu cuối (R) gây choáng", "chiêu cuối, <en>r</en>, gây choáng"},
      {"dùng chiêu E để lướt", "dùng chiêu <en>e</en> để lướt"},
      {"bấm phím W", "bấm phím <en>w</en>"},
      {"kỹ năng D", "kỹ năng <en>d</en>"},
  });
  // Far from a skill word the letters stay letters.
  tests::expect_lacks({{"lỗi E trên màn hình", "<en>e</en>"}, {"kỹ năng tốt, hạng R", "<en>r</en>"}});
}

TEST(ViCueAbbreviations, KoAndKAreNotOnlyAsWordsOfTheirOwn) {
  expect_cases(normalize, {
      {"ko cần lên bản cao", "không cần lên bản cao"},
      {"Ko biết nữa", "không biết nữa"},
      {"mình k thích màu này", "mình không thích màu này"},
      {"giá 30k thôi", "giá ba mươi nghìn thôi"},
  });
  tests::expect_lacks({
      {"giá 30 k thôi", "không"},
      {"vitamin k rất tốt", "không"},
      {"kol ko", "không"},
      {"ko.", "không"},
  });
}

TEST(ViCueAbbreviations, ACapitalisedSyllableInASumIsAWord) {
  expect_cases(normalize, {
      {"Toán 9,5 + Anh 8,5 = 18", "toán chín phẩy năm cộng anh tám phẩy năm bằng mười tám"},
      {"Lan 5 + Minh 3 = 8", "lan năm cộng minh ba bằng tám"},
  });
}

}  // namespace

namespace {

TEST(ViCueAbbreviations, LawInsuranceSchoolAndFarmRows) {
  expect_cases(normalize, {
      {"tại Cục CS QLHC về TTXH", "tại cục cảnh sát quản lý hành chính về trật tự xã hội"},
      {"Phòng QLHC về TTXH công an tỉnh", "phòng quản lý hành chính về trật tự xã hội công an tỉnh"},
      {"Chi cục THADS quận Hoàn Kiếm", "chi cục thi hành án dân sự quận hoàn kiếm"},
      {"Bảo hiểm TNDS bắt buộc", "bảo hiểm trách nhiệm dân sự bắt buộc"},
      {"100% STBH", "một trăm phần trăm số tiền bảo hiểm"},
      // Before the kind of cover "BH" is insurance.
      {"BH sức khỏe cho trẻ", "bảo hiểm sức khỏe cho trẻ"},
      {"Mua BH xe máy online", "mua bảo hiểm xe máy online"},
      {"gói BH nhân thọ", "gói bảo hiểm nhân thọ"},
      // Beside the warranty's words it stays a warranty.
      {"Phiếu BH còn hạn", "phiếu bảo hành còn hạn"},
      {"nộp học phí HK2", "nộp học phí học kỳ hai"},
      {"điểm thi HK1", "điểm thi học kỳ một"},
      {"ưu tiên KV1", "ưu tiên khu vực một"},
      {"thí sinh KV2-NT", "thí sinh khu vực hai nông thôn"},
      {"tốt nghiệp CĐ hoặc ĐH", "tốt nghiệp cao đẳng hoặc đại học"},
      {"lúa được 20 NSS", "lúa được hai mươi ngày sau sạ"},
      {"phun thuốc lúc 7 NSG", "phun thuốc lúc bảy ngày sau gieo"},
      {"Tiêm vắc xin LMLM cho bò", "tiêm vắc xin lở mồm long móng cho bò"},
      {"vữa XM mác 75", "vữa xi măng mác bảy mươi lăm"},
      {"suất đi CKTG", "suất đi chung kết thế giới"},
      {"ngày GDKHQ là thứ sáu", "ngày giao dịch không hưởng quyền là thứ sáu"},
      {"Đại lễ Phật đản PL.2570", "đại lễ phật đản phật lịch hai nghìn năm trăm bảy mươi"},
      {"chùa mừng năm PL 2569", "chùa mừng năm phật lịch hai nghìn năm trăm sáu mươi chín"},
      {"2 tbsp dầu hào, 1 tsp muối", "hai muỗng canh dầu hào, một muỗng cà phê muối"},
  });
  tests::expect_lacks({
      {"CĐ tuần này họp", "cao đẳng"},
      {"lỗi NSS trên máy chủ", "ngày sau"},
      {"XM nhé", "xi măng"},
      // An appendix before its number, with no word of the Buddhist calendar.
      {"Xem PL.01 kèm theo", "phật lịch"},
      {"Bình luận PL 2", "phật lịch"},
      {"Gói BH này", "bảo hiểm"},
  });
}

TEST(ViCueAbbreviations, ABranchAndAnAccountBesideABank) {
  expect_cases(normalize, {
      {"tại Vietcombank – CN Sài Gòn.", "tại vietcombank, chi nhánh sài gòn."},
      {"Ngân hàng Vietinbank CN Hà Nội", "ngân hàng vietinbank chi nhánh hà nội"},
      {"Công ty Minh Phát – CN Đà Nẵng", "công ty minh phát, chi nhánh đà nẵng"},
      // A colon is read as a pause.
      {"Gửi về STK 0011, chủ TK: Chùa Phước Hải.", "gửi về số tài khoản không không một một, chủ tài khoản, chùa phước hải."},
      // Sunday stays Sunday beside the week's days.
      {"Thứ 7 làm nửa ngày, CN nghỉ.", "thứ bảy làm nửa ngày, chủ nhật nghỉ."},
  });
  tests::expect_lacks({{"CN Sài Gòn", "chi nhánh"}, {"Vietcombank CN", "chi nhánh"}});
}

TEST(ViCueAbbreviations, ACodesLettersAndACoinInATradersChat) {
  expect_cases(normalize, {
      {"Mã BHYT: DN4797912345678.", "mã bảo hiểm y tế, đê nờ bốn bảy chín bảy chín một hai ba bốn năm sáu bảy tám."},
      {"DN vừa và nhỏ", "doanh nghiệp vừa và nhỏ"},
      {"DN 100% vốn nước ngoài", "doanh nghiệp một trăm phần trăm vốn nước ngoài"},
      {"BTC vừa test lại vùng 95k", "<en>b t c</en> vừa test lại vùng chín mươi lăm nghìn"},
      {"BTC bật lên từ vùng kháng cự", "<en>b t c</en> bật lên từ vùng kháng cự"},
      {"BTC giải chạy thông báo", "ban tổ chức giải chạy thông báo"},
  });
}

TEST(ViCueAbbreviations, DtBeforeATelephonesNumberIsTheTelephone) {
  expect_cases(normalize, {
      // A dotted landline, read digit by digit after its label.
      {"Khoa Xét nghiệm – Bệnh viện Đa khoa tỉnh, ĐT: 0236.3821.118.",
       "khoa xét nghiệm, bệnh viện đa khoa tỉnh, điện thoại, không hai ba sáu ba tám hai một một một tám."},
      {"ĐT: 028.3822.5566", "điện thoại, không hai tám ba tám hai hai năm năm sáu sáu"},
      // Without a colon the number's shape says it: a 1800/1900 line, a
      // mobile spaced in groups.
      {"ĐT 1900.6868", "điện thoại một chín không không sáu tám sáu tám"},
      {"ĐT 0912 345 678", "điện thoại không chín một hai, ba bốn năm, sáu bảy tám"},
      {"ĐT/Zalo: 0912.345.678", "điện thoại, zalo, không chín một hai ba bốn năm sáu bảy tám"},
  });
  // A training office, a team, an investment: no telephone follows.
  tests::expect_lacks({
      {"Phòng ĐT thông báo lịch học.", "điện thoại"},
      {"ĐT U23 Việt Nam thắng.", "điện thoại"},
      {"Vốn ĐT 500 tỷ đồng.", "điện thoại"},
      {"ĐT 84 người tham gia.", "điện thoại"},
  });
}

TEST(ViCueAbbreviations, SlIsAStopLossInATradersOrder) {
  tests::expect_holds({
      {"Mình vào lệnh ở 0.85$, target 1.2$, SL 0.78$.", "<en>stop loss</en>"},
      {"Entry 25.4, SL 24.9, chốt lời 27.", "<en>stop loss</en>"},
      {"Đặt lệnh mua, SL dưới đáy cũ.", "<en>stop loss</en>"},
  });
  expect_cases(normalize, {
      // A shop's quantity stays one.
      {"Đơn hàng SL 5 cái, giá 200k.", "đơn hàng số lượng năm cái, giá hai trăm nghìn."},
  });
  // A shop's order in a city: "TP" and "short" are no trade.
  tests::expect_lacks({
      {"Giao TP HCM, quần short SL 2, giá 150k.", "stop loss"},
      {"SL 2 cái.", "stop loss"},
  });
}

TEST(ViCueAbbreviations, AShareRecordDayIsADateWithoutASecondNgay) {
  expect_cases(normalize, {
      {"Cổ tức tiền mặt 15%, ngày GDKHQ 20/6.",
       "cổ tức tiền mặt mười lăm phần trăm, ngày giao dịch không hưởng quyền hai mươi tháng sáu."},
      {"Ngày chốt quyền 25/6.", "ngày chốt quyền hai mươi lăm tháng sáu."},
      // A deadline keeps its "ngày".
      {"Hạn nộp 30/9.", "hạn nộp ngày ba mươi tháng chín."},
  });
}

TEST(ViCueAbbreviations, AChartsTimeframeIsHoursMinutesDaysOrWeeks) {
  expect_cases(normalize, {
      {"Nến 4H đóng cửa tăng.", "nến bốn giờ đóng cửa tăng."},
      {"Khung H4 và D1 đều tăng.", "khung bốn giờ và một ngày đều tăng."},
      {"Chart 15m đảo chiều.", "chart mười lăm phút đảo chiều."},
      {"Khung M15 xấu, timeframe W1 vẫn tăng.", "khung mười lăm phút xấu, timeframe một tuần vẫn tăng."},
      {"Nến 1H rút chân.", "nến một giờ rút chân."},
  });
  // A pencil's hardness and a form before any chart word stay as they are.
  tests::expect_lacks({
      {"Bút chì 4H vẽ phác thảo.", "bốn giờ"},
      {"4H là mã lớp, nến thơm.", "bốn giờ"},
      // Metres beside a frame.
      {"Khung thép cao 5m.", "phút"},
      {"Khung 5m x 3m.", "phút"},
      {"Khung cửa 3m, chart treo tường.", "phút"},
  });
}

}  // namespace

namespace {

TEST(ViCueAbbreviations, ToursBillsListingsAndHistoryRows) {
  expect_cases(normalize, {
      {"Xe và HDV đón quý khách", "xe và hướng dẫn viên đón quý khách"},
      {"Bảo dưỡng TBA Phúc Xá 3, mất điện", "bảo dưỡng trạm biến áp phúc xá ba, mất điện"},
      {"Honda Vision 2022, BSTP, giấy tờ đầy đủ", "honda vision hai nghìn không trăm hai mươi hai, biển số thành phố, giấy tờ đầy đủ"},
      {"ODO 6 vạn km", "ô đô sáu vạn ki lô mét"},
      {"Chuyển khoản qua NAPAS miễn phí", "chuyển khoản qua napas miễn phí"},
      // A hotel before its stars, written with a sign or the word.
      {"KS 4* gần biển", "khách sạn bốn sao gần biển"},
      {"ở KS 3 sao", "ở khách sạn ba sao"},
      {"nghỉ KS 5★ ven biển", "nghỉ khách sạn năm sao ven biển"},
      // A bill's fields after their labels.
      {"Mã KH 0123", "mã khách hàng không một hai ba"},
      {"Tên KH Nguyễn An", "tên khách hàng nguyễn an"},
      {"Kỳ HĐ tháng 5", "kỳ hóa đơn tháng năm"},
      {"Số HĐ của tháng", "số hóa đơn của tháng"},
  });
}

TEST(ViCueAbbreviations, ACenturyAndItsEra) {
  expect_cases(normalize, {
      {"Khoảng TK III TCN, nhà nước Âu Lạc ra đời.", "khoảng thế kỷ ba trước công nguyên, nhà nước âu lạc ra đời."},
      {"đầu TK XX", "đầu thế kỷ hai mươi"},
      {"cuối TK 19", "cuối thế kỷ mười chín"},
      {"TK II SCN", "thế kỷ hai sau công nguyên"},
      {"năm 208 TCN", "năm hai trăm lẻ tám trước công nguyên"},
  });
  // An account keeps its reading; a design's or a savings book's "TK" with
  // no century after it is no century.
  tests::expect_lacks({
      {"TK 1903xxxx4567 +500.000 VND", "thế kỷ"},
      {"TK: 0451000123456", "thế kỷ"},
      {"TK 25 tuổi", "thế kỷ"},
      {"TK VIP", "thế kỷ"},
  });
}

TEST(ViCueAbbreviations, DtBeforeATeamsNameIsTheTeam) {
  expect_cases(normalize, {
      {"tỷ số 2-1 cho ĐT Việt Nam", "tỷ số hai một cho đội tuyển việt nam"},
      {"ĐT Thái Lan thắng trận mở màn", "đội tuyển thái lan thắng trận mở màn"},
      {"HLV triệu tập ĐT Indonesia", "huấn luyện viên triệu tập đội tuyển indonesia"},
      {"ĐT U23 lên đường", "đội tuyển u hai mươi ba lên đường"},
      {"ĐTQG nữ", "đội tuyển quốc gia nữ"},
      // A country's name says it with no match word in the sentence.
      {"ĐT Việt Nam lên đường", "đội tuyển việt nam lên đường"},
      {"cổ vũ ĐT Hàn Quốc", "cổ vũ đội tuyển hàn quốc"},
  });
  // A telephone's number after it, or no match word in its sentence.
  tests::expect_lacks({
      {"ĐT 0912 345 678", "đội tuyển"},
      {"Gọi ĐT: 0912345678", "đội tuyển"},
      {"Phòng ĐT Hà Nội thông báo lịch học.", "đội tuyển"},
      {"ĐT anh hỏng rồi", "đội tuyển"},
      {"Phòng ĐT Việt Nhật", "đội tuyển"},
  });
  // "KS" with no stars after it stays the engineer.
  expect_cases(normalize, {{"KS Trần Văn An", "kỹ sư trần văn an"}});
  tests::expect_lacks({
      {"KS 4 người", "khách sạn"},
      {"TBA sẽ công bố", "trạm biến áp"},
  });
}

}  // namespace

namespace {

// Weather, bills and bank messages: the forecasters, a river's alarm level,
// the environment's fee, and the labels of a bank message beside what
// makes them labels; the same letters elsewhere keep their reading.
TEST(ViCueAbbreviations, WeatherBillAndBankLabels) {
  expect_cases(normalize, {
      {"Trung tâm Dự báo KTTV quốc gia", "trung tâm dự báo khí tượng thủy văn quốc gia"},
      {"Phí BVMT đối với nước thải", "phí bảo vệ môi trường đối với nước thải"},
      // A flood's alarm level, glued or spaced, after a word or alone.
      {"trên BĐ3 0,5m", "trên báo động ba không phẩy năm mét"},
      {"mực nước dưới BĐ 2", "mực nước dưới báo động hai"},
      {"BĐ1 trên sông Cầu", "báo động một trên sông cầu"},
      // A bank message's transaction before its amount, a balance before
      // its kind or account, an account before its kind or dashed number.
      {"GD: -35.000đ", "giao dịch, trừ ba mươi lăm nghìn đồng"},
      {"GD +1.200.000 VND", "giao dịch cộng một triệu hai trăm nghìn việt nam đồng"},
      {"SD cuối: 2.104.500đ", "số dư cuối, hai triệu một trăm lẻ bốn nghìn năm trăm đồng"},
      {"SD khả dụng 500.000đ", "số dư khả dụng năm trăm nghìn đồng"},
      {"TK tiết kiệm đáo hạn", "tài khoản tiết kiệm đáo hạn"},
      {"TK thanh toán của bạn", "tài khoản thanh toán của bạn"},
      // A century stays a century.
      {"TK 19", "thế kỷ mười chín"},
  });
  tests::expect_lacks({
      // A level past the three a river has, or a decimal, is no alarm.
      {"mực nước BĐ 12 m", "báo động"},
      {"BĐ 2,5 m", "báo động"},
      // A director's label before a name, no amount.
      {"GD: Nguyễn Văn A", "giao dịch"},
      {"SD card 64GB", "số dư"},
      {"TK thiết kế nội thất", "tài khoản"},
  });
}

// A capital abbreviation glued to a capitalised word is part of a brand's
// name: its letters are spelled, never the abbreviation's words.
TEST(ViCueAbbreviations, CapitalsGluedToABrandWord) {
  expect_cases(normalize, {
      {"TPBank thông báo", "tê phê bank thông báo"},
      {"Ví của TPBank", "ví của tê phê bank"},
      {"VPBank thông báo", "vê phê bank thông báo"},
  });
  tests::expect_lacks({{"TPBank thông báo", "thành phố"}});
  // The city stays a city.
  expect_cases(normalize, {{"TP Hồ Chí Minh", "thành phố hồ chí minh"}});
}

// An era after a year, with no year word before it, and "CN" as the era
// only after a year counted as such; a school and a count of branches are
// no era.
TEST(ViCueAbbreviations, ErasAfterAYear) {
  tests::expect_heard({
      {"Khoảng 500 TCN, nghề đúc đồng phát triển", "khoảng năm trăm trước công nguyên nghề đúc đồng phát triển"},
      {"Nền văn hóa này tồn tại khoảng 300 TCN–100 SCN.",
       "nền văn hóa này tồn tại khoảng ba trăm trước công nguyên đến một trăm sau công nguyên"},
      {"Thành cổ xây dựng vào khoảng 1200 SCN", "thành cổ xây dựng vào khoảng một nghìn hai trăm sau công nguyên"},
      {"Sự kiện xảy ra vào năm 40 CN", "sự kiện xảy ra vào năm bốn mươi công nguyên"},
      {"Đế chế kéo dài từ 27 TCN đến 476 CN",
       "đế chế kéo dài từ hai mươi bảy trước công nguyên đến bốn trăm bảy mươi sáu công nguyên"},
  });
  tests::expect_lacks({
      {"Ngân hàng có 2 CN tại Hà Nội", "công nguyên"},
      {"Trường TCN Hà Nội tuyển sinh", "công nguyên"},
      {"Nghỉ T7 và CN", "công nguyên"},
  });
}

}  // namespace
