// The short forms of the trades (utilities, transport, business,
// construction, farming) read as their words beside the words of their
// trade; without them, inside a longer word or code, or where the same
// letters mean something else, they keep the reading they had.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

using tests::expect_cases;
using tests::expect_lacks;

// Fixes the flag at false so that expect_cases can call the normalizer with the text alone.
// Readings come back lower-cased, as "BCT" gives "bộ công thương".
std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViFieldAbbreviationsTrades, PowerWaterAndTelecom) {
  // Each pair is an input and its exact reading. "TĐ" is read by its neighbour: after "Hồ" or "Nhà
  // máy" it is "thủy điện", and before "Điện lực" or "Dầu khí" it is "tập đoàn". A grouped count
  // is read whole before its key, so "5.000 TB" gives "năm nghìn thuê bao".
  expect_cases(normalize, {
      // A dam before its lake or its plant, a group before its trade.
      {"Hồ TĐ Sơn La tích nước", "hồ thủy điện sơn la tích nước"},
      {"Nhà máy TĐ Hòa Bình mở thêm cửa xả", "nhà máy thủy điện hòa bình mở thêm cửa xả"},
      {"TĐ Điện lực Việt Nam công bố kế hoạch", "tập đoàn điện lực việt nam công bố kế hoạch"},
      {"TĐ Dầu khí ký hợp đồng mới", "tập đoàn dầu khí ký hợp đồng mới"},
      // The grid's voltages and gear.
      {"Hành lang lưới điện CA phải thông thoáng", "hành lang lưới điện cao áp phải thông thoáng"},
      {"Lưới điện TA được ngầm hóa", "lưới điện trung áp được ngầm hóa"},
      {"Tủ điện HA đặt sát tường", "tủ điện hạ áp đặt sát tường"},
      {"Cháy MBA khiến cả khu phố mất điện", "cháy máy biến áp khiến cả khu phố mất điện"},
      {"MC tổng của trạm biến áp bị nhảy", "máy cắt tổng của trạm biến áp bị nhảy"},
      {"Thao tác mở DCL trước khi sửa chữa", "thao tác mở dao cách ly trước khi sửa chữa"},
      {"ĐZ mạch hai được cắt điện", "đường dây mạch hai được cắt điện"},
      {"BCT điều chỉnh giá điện", "bộ công thương điều chỉnh giá điện"},
      {"Các NMĐ than vận hành ổn định", "các nhà máy điện than vận hành ổn định"},
      // Water.
      {"NMN Sông Đà ngừng cấp nước", "nhà máy nước sông đà ngừng cấp nước"},
      {"Ghi chỉ số ĐHN đầu tháng", "ghi chỉ số đồng hồ nước đầu tháng"},
      {"Nhà máy XLNT mới khánh thành", "nhà máy xử lý nước thải mới khánh thành"},
      // Subscribers: a count of them, or their kind after the key.
      {"Nhà mạng khóa 5.000 TB chưa chuẩn hóa", "nhà mạng khóa năm nghìn thuê bao chưa chuẩn hóa"},
      {"TB trả trước được cộng tiền", "thuê bao trả trước được cộng tiền"},
      {"Số DĐ chính chủ", "số di động chính chủ"},
      {"Ghi lại số ĐT của khách", "ghi lại số điện thoại của khách"},
      {"Doanh nghiệp VT chặn tin nhắn rác", "doanh nghiệp viễn thông chặn tin nhắn rác"},
      {"Tiền trong TKKM dùng gọi nội mạng", "tiền trong tài khoản khuyến mãi dùng gọi nội mạng"},
  });
  // Each pair is an input and a sense that must not appear in its reading. A count before "TB"
  // gave "thuê bao" above, but "2 TB" after "ổ cứng" must not, so the number alone does not pick
  // the sense. Keys fused to a digit or a hyphenated suffix ("NMN2", "MBA-3") stay codes.
  expect_lacks({
      {"Anh ấy học MBA ở Singapore", "máy biến áp"},
      {"MC dẫn chương trình rất duyên", "máy cắt"},
      {"CA phường bắt đối tượng trộm dây điện", "cao áp"},
      {"Đường dây ma túy bị CA triệt phá", "cao áp"},
      {"Điểm TA của em cao nhất lớp", "trung áp"},
      {"Uống NMN mỗi sáng", "nhà máy nước"},
      {"TB: lớp nghỉ học chiều nay", "thuê bao"},
      {"Nhà mạng TB tạm ngưng dịch vụ", "thuê bao"},
      {"BCT họp bàn công tác cán bộ", "bộ công thương"},
      {"Mua ổ cứng 2 TB", "thuê bao"},
      // Inside a code.
      {"Mã hàng NMN2 hết", "nhà máy nước"},
      {"Lỗi MBA-3 trên máy", "máy biến áp"},
  });
}

TEST(ViFieldAbbreviationsTrades, RoadsRailsAndCarriers) {
  // A road key before its number reads the number in full, so "ĐT 741" gives "đường tỉnh bảy trăm
  // bốn mươi mốt", with the final one after tens as "mốt". "HH" reads "hàng hải" after "Cục" but
  // "hàng hóa" after "chở".
  expect_cases(normalize, {
      // A road of a province, a district or a commune before its number.
      {"Tuyến TL 10 được mở rộng", "tuyến tỉnh lộ mười được mở rộng"},
      {"Dự án nâng cấp ĐT 741", "dự án nâng cấp đường tỉnh bảy trăm bốn mươi mốt"},
      {"Tuyến ĐH 12 nối ba xã", "tuyến đường huyện mười hai nối ba xã"},
      {"Nhà mặt tiền HL 2 gần chợ", "nhà mặt tiền hương lộ hai gần chợ"},
      {"Tuyến ĐS Bắc Nam dài nhất nước", "tuyến đường sắt bắc nam dài nhất nước"},
      {"Ga ĐS Hà Nội đông khách", "ga đường sắt hà nội đông khách"},
      {"Cục ĐB yêu cầu khắc phục", "cục đường bộ yêu cầu khắc phục"},
      {"Chủ xe nộp phí ĐB", "chủ xe nộp phí đường bộ"},
      {"Hãng HK giá rẻ mở đường bay", "hãng hàng không giá rẻ mở đường bay"},
      {"Cục HH cấm tàu ra khơi", "cục hàng hải cấm tàu ra khơi"},
      {"Xe tải chở HH vượt tải trọng", "xe tải chở hàng hóa vượt tải trọng"},
      {"Xuất trình giấy ĐK xe", "xuất trình giấy đăng ký xe"},
      {"DA chậm tiến độ vì vướng mặt bằng", "dự án chậm tiến độ vì vướng mặt bằng"},
      {"Mặt đường được thảm BTN", "mặt đường được thảm bê tông nhựa"},
      {"Phương tiện ĐTNĐ phải có áo phao", "phương tiện đường thủy nội địa phải có áo phao"},
  });
  // Checking that "HH Thùy Tiên" lacks "hàng" rules out both readings of "HH" at once, since each
  // begins with that word. "TL 10 câu hỏi" and "Em học ĐH 4 năm" show that a number after a road
  // key is not enough when the words after it belong elsewhere.
  expect_lacks({
      {"Em học ĐH 4 năm", "đường huyện"},
      {"Gọi ĐT 0912345678", "đường tỉnh"},
      {"Đủ ĐK dự thi", "đăng ký"},
      {"Bay đi HK thăm bạn", "hàng không"},
      {"HH Thùy Tiên về nước", "hàng"},
      {"ĐB sông Cửu Long", "đường bộ"},
      {"TL 10 câu hỏi", "tỉnh lộ"},
      {"Chỉ số ĐS của tỉnh", "đường sắt"},
      // Inside a code.
      {"Mẫu HH10 còn nhiều", "hàng"},
  });
}

TEST(ViFieldAbbreviationsTrades, FirmsTradeAndTheirBooks) {
  // "KT.", "TL." and "TM." before a capitalised post read "ký thay", "thừa lệnh" and "thay mặt". A
  // hyphen between two trade keys adds no word, so "TM-DV" gives "thương mại dịch vụ". "55%" gives
  // "năm mươi lăm phần trăm".
  expect_cases(normalize, {
      // "CP": a firm's joint stock, a market's share, an account's cost.
      {"Công ty CP Sông Đà", "công ty cổ phần sông đà"},
      {"Khối ngoại bán ròng 2 triệu CP", "khối ngoại bán ròng hai triệu cổ phiếu"},
      {"CP bán hàng tăng mạnh", "chi phí bán hàng tăng mạnh"},
      {"Doanh thu tăng nhưng CP cũng tăng", "doanh thu tăng nhưng chi phí cũng tăng"},
      {"Vượt KH năm", "vượt kế hoạch năm"},
      {"Đạt 55% KH năm", "đạt năm mươi lăm phần trăm kế hoạch năm"},
      {"Tổng vốn ĐT của dự án", "tổng vốn đầu tư của dự án"},
      {"BKS gồm 3 thành viên", "ban kiểm soát gồm ba thành viên"},
      {"Phòng KT chốt sổ cuối tháng", "phòng kế toán chốt sổ cuối tháng"},
      // A signature on behalf of a head.
      {"KT. GIÁM ĐỐC", "ký thay giám đốc"},
      {"TL. BỘ TRƯỞNG", "thừa lệnh bộ trưởng"},
      {"TM. HỘI ĐỒNG QUẢN TRỊ", "thay mặt hội đồng quản trị"},
      // Trades after a firm's word.
      {"Công ty CP DV Bảo vệ An Khang", "công ty cổ phần dịch vụ bảo vệ an khang"},
      {"Công ty TNHH TM-DV Hòa Bình", "công ty trách nhiệm hữu hạn thương mại dịch vụ hòa bình"},
      {"Ngân hàng TM Á Châu", "ngân hàng thương mại á châu"},
      {"Công ty TNHH SX bao bì", "công ty trách nhiệm hữu hạn sản xuất bao bì"},
      {"Ngày SX in trên bao bì", "ngày sản xuất in trên bao bì"},
      {"Phòng KD cần tuyển gấp", "phòng kinh doanh cần tuyển gấp"},
      {"Kim ngạch XK gạo tăng", "kim ngạch xuất khẩu gạo tăng"},
      {"Thuế NK ô tô còn cao", "thuế nhập khẩu ô tô còn cao"},
      {"Nộp tờ khai HQ tại cảng", "nộp tờ khai hải quan tại cảng"},
      // Taxes and the office.
      {"NNT tra cứu nghĩa vụ thuế", "người nộp thuế tra cứu nghĩa vụ thuế"},
      {"Mỗi NPT được giảm trừ gia cảnh", "mỗi người phụ thuộc được giảm trừ gia cảnh"},
      {"Chủ tịch CĐ cơ sở", "chủ tịch công đoàn cơ sở"},
      {"Chủ tịch CĐ công ty phát biểu", "chủ tịch công đoàn công ty phát biểu"},
      {"Phòng HC nhận đơn", "phòng hành chính nhận đơn"},
      {"Bộ phận NS rà soát bảng lương", "bộ phận nhân sự rà soát bảng lương"},
      {"Bộ TC ban hành hướng dẫn", "bộ tài chính ban hành hướng dẫn"},
      {"Phòng TC-KT hướng dẫn thủ tục", "phòng tài chính kế toán hướng dẫn thủ tục"},
      // Money in a bank and on a market.
      {"Lãi suất gửi TK kỳ hạn dài", "lãi suất gửi tiết kiệm kỳ hạn dài"},
      {"Nhà đầu tư rời thị trường CK", "nhà đầu tư rời thị trường chứng khoán"},
      {"Mã GD của bạn", "mã giao dịch của bạn"},
      {"GD thành công", "giao dịch thành công"},
      {"Phương thức TT linh hoạt", "phương thức thanh toán linh hoạt"},
      {"TT hóa đơn trước ngày 10", "thanh toán hóa đơn trước ngày mười"},
      {"Khách đã TT đủ", "khách đã thanh toán đủ"},
      {"PTTT chuyển khoản", "phương thức thanh toán chuyển khoản"},
      {"Cột ĐG ghi giá chưa thuế", "cột đơn giá ghi giá chưa thuế"},
      {"SP được bảo hành 12 tháng", "sản phẩm được bảo hành mười hai tháng"},
      {"Ngân hàng mở thêm PGD", "ngân hàng mở thêm phòng giao dịch"},
      {"Công ty bị thu hồi GP", "công ty bị thu hồi giấy phép"},
      {"Xin GP lao động", "xin giấy phép lao động"},
  });
  // "KT" after "Phòng" gave "kế toán" above, yet before "kiểm tra máy móc" it must not. "TK"
  // before an account number or after "Gửi tiền vào" must not read "tiết kiệm". "TT" before a
  // place name must not read "thanh toán". "Mã GD của bạn" gains "giao dịch", but "GD123" is a
  // code and does not.
  expect_lacks({
      {"CP yêu cầu quản lý chặt giá", "chi phí"},
      {"Xe mang BKS 30A-123.45", "ban kiểm soát"},
      {"Phòng KT kiểm tra máy móc", "kế toán"},
      {"DV Trấn Thành ra phim mới", "dịch vụ"},
      {"Thanh toán bằng TM", "thương mại"},
      {"Ghi NK hàng ngày", "nhập khẩu"},
      {"Du học HQ", "hải quan"},
      {"NS Trịnh Công Sơn", "nhân sự"},
      {"Ghi sổ vào TK 331", "tiết kiệm"},
      {"Học phí do Sở GD quy định", "giao dịch"},
      {"Hạn chế xe vào TT thành phố", "thanh toán"},
      {"ĐG năng lực", "đơn giá"},
      {"PGD huyện tổ chức thi", "phòng giao dịch"},
      {"Chặng đua GP Monaco", "giấy phép"},
      {"Gửi tiền vào TK", "tiết kiệm"},
      {"Căn hộ hai phòng ngủ, nội thất TC", "tài chính"},
      {"Chủ nhà cần bán gấp, ĐT chính chủ", "đầu tư"},
      {"Công ty giải trí ký hợp đồng với DV Trấn Thành", "dịch vụ"},
      {"Ông đã đến TT Phú Mỹ", "thanh toán"},
      {"KH năm nay mua nhiều hơn", "kế hoạch"},
      // Inside a code.
      {"Mã CP123", "cổ phiếu"},
      {"Tra mã GD123", "giao dịch"},
  });
}

TEST(ViFieldAbbreviationsTrades, BuildingSitesAndTheirDrawings) {
  // A grade of concrete or mortar is read "mác" with its number, so "M75" after "Vữa" gives "mác
  // bảy mươi lăm". "TCVN" reads as its words before "hiện hành", but before a number it is spelled
  // "tê xê vê nờ" and the number is read whole.
  expect_cases(normalize, {
      {"Sở XD kiểm tra công trình", "sở xây dựng kiểm tra công trình"},
      {"Đổ BT sàn tầng hai", "đổ bê tông sàn tầng hai"},
      {"Dùng bê tông M300 cho móng", "dùng bê tông mác ba trăm cho móng"},
      {"Vữa M75 để xây tường", "vữa mác bảy mươi lăm để xây tường"},
      {"Lập DT gói thầu", "lập dự toán gói thầu"},
      {"TMĐT của dự án được điều chỉnh", "tổng mức đầu tư của dự án được điều chỉnh"},
      {"Bản vẽ MB tầng 1", "bản vẽ mặt bằng tầng một"},
      {"MC ngang đường rộng", "mặt cắt ngang đường rộng"},
      {"Bản vẽ MĐ chính", "bản vẽ mặt đứng chính"},
      {"KL đất đào vượt dự toán", "khối lượng đất đào vượt dự toán"},
      {"KTS Lê Minh Tâm thiết kế", "kiến trúc sư lê minh tâm thiết kế"},
      {"Căn hộ CC mini", "căn hộ chung cư mini"},
      {"Chuyển sang đất ONT", "chuyển sang đất ở tại nông thôn"},
      {"Bán CH hai phòng ngủ", "bán căn hộ hai phòng ngủ"},
      {"Tổng DTS xây dựng lớn", "tổng diện tích sàn xây dựng lớn"},
      {"CĐT cam kết bàn giao", "chủ đầu tư cam kết bàn giao"},
      {"Ba nhà thầu nộp HSDT", "ba nhà thầu nộp hồ sơ dự thầu"},
      {"Tuân thủ QCVN về an toàn cháy", "tuân thủ quy chuẩn việt nam về an toàn cháy"},
      {"Vật liệu phải phù hợp TCVN hiện hành", "vật liệu phải phù hợp tiêu chuẩn việt nam hiện hành"},
      {"Nhiều TCXDVN cũ đã được chuyển đổi", "nhiều tiêu chuẩn xây dựng việt nam cũ đã được chuyển đổi"},
      {"MB tổng thể khu đô thị", "mặt bằng tổng thể khu đô thị"},
      // Before its number a standard is a code, spelled.
      {"Theo TCVN 4453", "theo tê xê vê nờ bốn nghìn bốn trăm năm mươi ba"},
  });
  // A lacked sense does not fix what a key reads instead. "Sàn TMĐT lớn nhất" is checked here to
  // lack "tổng mức", then pinned to its full reading by the expect_cases call below. "Gói 500 MB"
  // and "Thời tiết MB" must not read "mặt bằng", nor "Galaxy M30" "mác".
  expect_lacks({
      {"Haha XD", "xây dựng"},
      {"Làm BT toán", "bê tông"},
      {"Bán BT song lập", "bê tông"},
      {"Điện thoại Galaxy M30 giá rẻ", "mác"},
      {"Sàn TMĐT lớn nhất", "tổng mức"},
      {"Dự án phát triển TMĐT quốc gia", "tổng mức"},
      {"Dự án có DT 5 ha", "dự toán"},
      {"Ứng viên nộp HSDT trước ngày 15", "dự thầu"},
      {"Gói 500 MB", "mặt bằng"},
      {"Thời tiết MB hôm nay", "mặt bằng"},
      {"CH tiện lợi mở cửa", "căn hộ"},
      {"Loa hỗ trợ DTS", "diện tích"},
      // After its own name in brackets a land's use is a code.
      {"Đất ở tại đô thị (ODT) lâu dài", "đô thị, ở tại"},
      {"Lắp ONT cáp quang", "nông thôn"},
      // Inside a code.
      {"Mã XD12 đã hết", "xây dựng"},
  });
  // The sales site keeps its reading.
  expect_cases(normalize, {{"Sàn TMĐT lớn nhất", "sàn thương mại điện tử lớn nhất"}});
}

TEST(ViFieldAbbreviationsTrades, FarmsForestsAndFisheries) {
  // Farm keys share letters with other trades. "TĐ" after "vụ" is "thu đông" here but "thủy điện"
  // above. "NS" before "lúa" is "năng suất" but "nhân sự" after "Bộ phận". "KL" after "Hạt" is
  // "kiểm lâm" but "khối lượng" before "đất đào". "&" in "NN&PTNT" is read "và".
  expect_cases(normalize, {
      {"Sở NN&PTNT tỉnh", "sở nông nghiệp và phát triển nông thôn tỉnh"},
      {"Ngành NN tỉnh tăng trưởng", "ngành nông nghiệp tỉnh tăng trưởng"},
      {"Trạm TY huyện cấp thuốc", "trạm thú y huyện cấp thuốc"},
      {"Cán bộ KN xuống ruộng", "cán bộ khuyến nông xuống ruộng"},
      {"Chi cục TS tỉnh cấm khai thác", "chi cục thủy sản tỉnh cấm khai thác"},
      {"Công ty TL mở cống", "công ty thủy lợi mở cống"},
      {"NS lúa đạt 70 tạ", "năng suất lúa đạt bảy mươi tạ"},
      {"Vụ ĐX năm nay", "vụ đông xuân năm nay"},
      {"Lúa HT sớm trổ bông", "lúa hè thu sớm trổ bông"},
      {"Không sản xuất vụ TĐ để tránh lũ", "không sản xuất vụ thu đông để tránh lũ"},
      {"Mô hình VAC", "mô hình vườn ao chuồng"},
      {"Đất LN chiếm phần lớn", "đất lâm nghiệp chiếm phần lớn"},
      {"Hạt KL huyện", "hạt kiểm lâm huyện"},
      {"DTLCP tái phát", "dịch tả lợn châu phi tái phát"},
      {"Sở NN tỉnh khuyến cáo", "sở nông nghiệp tỉnh khuyến cáo"},
      {"Chuyển đất LUC sang đất ở", "chuyển đất chuyên trồng lúa nước sang đất ở"},
      {"Thửa CLN trồng sầu riêng", "thửa trồng cây lâu năm trồng sầu riêng"},
      {"Tổ BVR tuần tra", "tổ bảo vệ rừng tuần tra"},
  });
  // A land code in brackets after its name, "(LUC)", must not be expanded, though "đất LUC" is.
  // The names that stood against "nhân sự" and "thí sinh" elsewhere ("NS Trịnh Công Sơn", "TS
  // Nguyễn Văn An") are checked here against the farm senses.
  expect_lacks({
      {"Vốn sở hữu NN giảm", "nông nghiệp"},
      {"NN hỗ trợ nông dân vay vốn", "nông nghiệp"},
      {"Bài hát của NS Trịnh Công Sơn nghe giống mưa", "năng suất"},
      {"Tuyển nhân viên có KN", "khuyến nông"},
      {"TS Nguyễn Văn An", "thủy sản"},
      {"ĐX khen thưởng tập thể", "đông xuân"},
      {"HT điều hòa hỏng", "hè thu"},
      {"Nguồn 220 VAC", "vườn"},
      {"LN sau thuế tăng", "lâm nghiệp"},
      {"TL: ok bạn", "thủy lợi"},
      {"KL của tòa", "kiểm lâm"},
      {"Tên lửa BVR tầm xa", "bảo vệ rừng"},
      {"Đất trồng lúa (LUC)", "chuyên trồng"},
      {"KL thanh tra về giao đất rừng", "kiểm lâm"},
      {"Lãi LN từ trồng rừng", "lâm nghiệp"},
  });
}

}  // namespace
