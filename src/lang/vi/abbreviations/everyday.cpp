#include "lang/vi/abbreviations/everyday.hpp"

#include <iterator>
#include <vector>

#include "lang/vi/abbreviations/domains/domains.hpp"
#include "lang/vi/abbreviations/surroundings.hpp"
#include "util/forever.hpp"

namespace lang::vi {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;

constexpr CueSide kBefore = CueSide::kBefore;
constexpr CueSide kAfter = CueSide::kAfter;
constexpr CueSide kAnywhere = CueSide::kAnywhere;
constexpr core::cue_abbrevs::Next kAnything = core::cue_abbrevs::Next::kAnything;
namespace around = abbrev_surroundings;

// Cue lists shared by several rows.
constexpr std::string_view kSchoolCues = "lớp|trường|học|điểm|thi|giáo viên|môn|khối|sĩ số|giỏi|khá";
constexpr std::string_view kShopCues =
    "mua|bán|giá|đơn|đơn hàng|shop|ship|giao|hàng|sản phẩm|khách|tặng|freeship|thanh toán|size";
constexpr std::string_view kBankCues = "tài khoản|stk|ngân hàng|thanh toán|tiền|chuyển|số tk|nội dung|vnđ|đồng";
constexpr std::string_view kWeekCues =
    "thứ|thứ hai|thứ ba|thứ tư|thứ năm|thứ sáu|thứ bảy|t2|t3|t4|t5|t6|t7|nghỉ|làm việc|mở cửa|tuần|lịch";
constexpr std::string_view kHealthCues = "bệnh|bệnh viện|khám|bác sĩ|điều trị|thuốc|xét nghiệm|nhập viện|viện phí";
// Words of a coin's trade and of an event's organisers, for "BTC".
constexpr std::string_view kCryptoCues =
    "ví|coin|eth|usdt|sàn|pump|dump|crypto|tiền điện tử|tiền số|token|altcoin|bitcoin|sol|bnb|hodl|"
    "binance|futures|long|short|holder|nắm giữ|đào|mua|bán|giá|vùng|test|kháng cự|chart|nến|breakout|ath|halving|"
    "entry|target|cắt lỗ|chốt lời|margin";
constexpr std::string_view kEventCues =
    "giải|giải đấu|sự kiện|cuộc thi|lễ hội|vận động viên|thí sinh|khán giả|đăng ký|trao|hội nghị|hội thảo|"
    "đêm nhạc|chương trình|vé|tổ chức|thông báo";
// Words before a game's skill letter.
constexpr std::string_view kSkillCues = "kỹ năng|kĩ năng|chiêu|skill|phím|nút|nội tại";
// Words of a farm field, for the days counted from sowing or planting.
constexpr std::string_view kFieldCues = "lúa|sạ|gieo|cấy|ruộng|phun|bón|thuốc|cỏ|vụ|mạ|rầy";
// Words of a bank or a firm beside its branch ("Vietcombank – CN Sài Gòn").
constexpr std::string_view kBranchCues =
    "ngân hàng|nh|tài khoản|stk|vietcombank|vietinbank|bidv|agribank|techcombank|sacombank|acb|vpbank|tpbank|"
    "mbbank|hdbank|shb|vib|ocb|seabank|msb|eximbank|công ty|cty|tnhh|cổ phần|phòng giao dịch|pgd|trụ sở|"
    "văn phòng|giám đốc";
// Words of an admission's priority areas.
constexpr std::string_view kAreaCues = "ưu tiên|điểm|tuyển sinh|thí sinh|xét tuyển|khu vực|đối tượng";
// Words of the Buddhist calendar, before its year.
constexpr std::string_view kBuddhistCues = "phật|phật đản|phật lịch|chùa|vu lan|giáo hội|đại lễ|lễ|thiền viện";
// Words of a match, a squad or a tournament, for "ĐT" before a team's name.
constexpr std::string_view kTeamCues =
    "trận|thắng|thua|hòa|hoà|vòng loại|vòng bảng|chung kết|bán kết|giải|hlv|huấn luyện viên|cầu thủ|tỷ số|tỉ số|"
    "bàn|ghi bàn|đánh đầu|phút|vô địch|triệu tập|đội hình|đối đầu|gặp|đấu|tiền đạo|thủ môn|sea games|asian cup|"
    "world cup|aff cup|bảng xếp hạng|fifa";
// Words of an electricity supply, for "TBA" (in English text "to be announced").
constexpr std::string_view kPowerCues =
    "điện|điện lực|cấp điện|cắt điện|mất điện|ngừng|bảo dưỡng|sửa chữa|lưới điện|đường dây|công suất|kva|mba|"
    "máy biến áp|trạm";
// Words of a bank transfer, for its "ND" (the transfer's message).
constexpr std::string_view kTransferCues =
    "tài khoản|tk|stk|số dư|sd|chuyển khoản|ck|giao dịch|gd|vnd|vnđ|đồng|nhận|chuyển";
constexpr std::string_view kHouseCues = "nhà|lô|đất|căn|căn hộ|bán|thuê|mặt tiền|sổ hồng|sổ đỏ|tầng|phòng ngủ";

// Words of an order on a market, for "SL" (its stop loss). Not "TP", as
// often a city in a shop's address, nor "long" and "short", a garment too.
constexpr std::string_view kTradeCues =
    "target|entry|vào lệnh|đặt lệnh|lệnh|chốt lời|cắt lỗ|take profit|đòn bẩy|margin|futures";
// Words before a chart's timeframe ("nến 4H", "khung H4", "chart D1").
constexpr std::string_view kChartCues = "nến|khung|chart|timeframe|tf|khung thời gian|biểu đồ";

// A coin's ticker is spelled by English letter names.
constexpr std::string_view kCoinLetters = "\u0138__start_en__b t c\u0138__end_en__";

// Rows of one key are tried in order; a key whose rows all need a cue that
// is missing stays as written.
constexpr CueRow kRows[] = {
    // School.
    {"GVCN", "giáo viên chủ nhiệm"},
    {"GVBM", "giáo viên bộ môn"},
    {"GVHD", "giáo viên hướng dẫn"},
    {"BGH", "ban giám hiệu"},
    {"HSG", "học sinh giỏi"},
    {"HS", "học sinh", kSchoolCues},
    {"PHHS", "phụ huynh học sinh"},
    {"CMHS", "cha mẹ học sinh"},
    {"MSHS", "mã số học sinh"},
    {"MSSV", "mã số sinh viên"},
    {"GDCD", "giáo dục công dân"},
    {"GDTC", "giáo dục thể chất"},
    {"GDQP", "giáo dục quốc phòng"},
    {"GDQP-AN", "giáo dục quốc phòng an ninh"},
    {"THPTQG", "trung học phổ thông quốc gia"},
    {"ĐTB", "điểm trung bình"},
    {"TB", "trung bình", "điểm|học lực|xếp loại|hạnh kiểm|môn|mức|loại"},
    // A speed or a wage before its number; after a number "TB" is a terabyte.
    {"TB", "trung bình", "tốc độ|nhiệt độ|thu nhập|lương", kBefore, core::cue_abbrevs::Next::kNumber},
    {"TBNN", "trung bình nhiều năm"},
    {"HKI", "học kỳ một"},
    {"HKII", "học kỳ hai"},
    {"HK", "học kỳ", "năm học|điểm|lớp|môn|thi|học sinh|sinh viên|kết quả học tập"},
    {"HK1", "học kỳ một", kSchoolCues},
    {"HK2", "học kỳ hai", kSchoolCues},
    {"HK3", "học kỳ ba", kSchoolCues},
    // The priority areas of an admission; "2-NT" is its countryside part.
    {"KV1", "khu vực một", kAreaCues},
    {"KV2", "khu vực hai", kAreaCues},
    {"KV2-NT", "khu vực hai nông thôn", kAreaCues},
    {"KV3", "khu vực ba", kAreaCues},
    {"TC", "tín chỉ",
     "học phần|môn|môn học|tín chỉ|sinh viên|đăng ký học|tích lũy|tích luỹ|học kỳ|điểm|gpa|tốt nghiệp|học lại|"
     "chương trình đào tạo|nợ"},
    {"SGK", "sách giáo khoa"},
    {"SBD", "số báo danh"},
    {"TKB", "thời khóa biểu"},
    {"SHL", "sinh hoạt lớp"},
    {"ĐGNL", "đánh giá năng lực"},
    {"ĐHSP", "đại học sư phạm"},
    {"ĐHBK", "đại học bách khoa"},
    {"ĐHKHTN", "đại học khoa học tự nhiên"},
    {"ĐHQGHN", "đại học quốc gia hà nội"},
    {"SĐH", "sau đại học"},
    {"KHTN", "khoa học tự nhiên"},
    {"KHXH", "khoa học xã hội"},
    {"NCS", "nghiên cứu sinh"},
    {"CĐ", "cao đẳng", "trường|sinh viên|tuyển sinh|hệ|đại học|học|đh|trung cấp"},
    {"ĐVHT", "đơn vị học trình"},
    {"TTGDTX", "trung tâm giáo dục thường xuyên"},
    {"GDMN", "giáo dục mầm non"},
    {"TTCM", "tổ trưởng chuyên môn"},
    {"CSVC", "cơ sở vật chất"},
    {"ĐDDH", "đồ dùng dạy học"},
    {"PPDH", "phương pháp dạy học"},
    {"KHBD", "kế hoạch bài dạy"},
    {"SKKN", "sáng kiến kinh nghiệm"},
    {"HĐTN", "hoạt động trải nghiệm"},
    {"KTGK", "kiểm tra giữa kỳ"},
    {"KTCK", "kiểm tra cuối kỳ"},
    {"BTVN", "bài tập về nhà"},
    {"TNTP", "thiếu niên tiền phong"},
    {"ĐVTN", "đoàn viên thanh niên"},
    {"NCKH", "nghiên cứu khoa học"},
    {"KLTN", "khóa luận tốt nghiệp"},
    {"ĐATN", "đồ án tốt nghiệp"},
    {"CLC", "chất lượng cao"},
    // Work.
    {"NLĐ", "người lao động"},
    {"NSDLĐ", "người sử dụng lao động"},
    {"CBNV", "cán bộ nhân viên"},
    {"CNV", "công nhân viên"},
    {"MSNV", "mã số nhân viên"},
    {"NV", "nhân viên", "công ty|tuyển|tuyển dụng|phòng|lương|ca|cửa hàng|bán hàng|kinh doanh"},
    {"GĐ", "giám đốc"},
    {"PGĐ", "phó giám đốc"},
    {"KTT", "kế toán trưởng"},
    {"HCNS", "hành chính nhân sự"},
    {"HĐTV", "hội đồng thành viên"},
    {"BQL", "ban quản lý"},
    {"BQLDA", "ban quản lý dự án"},
    {"QLDA", "quản lý dự án"},
    {"TCT", "tổng công ty"},
    {"CTCP", "công ty cổ phần"},
    {"LĐLĐ", "liên đoàn lao động"},
    {"CĐCS", "công đoàn cơ sở"},
    {"KPCĐ", "kinh phí công đoàn"},
    {"TNLĐ", "tai nạn lao động"},
    {"ATVSLĐ", "an toàn vệ sinh lao động"},
    {"BHLĐ", "bảo hộ lao động"},
    {"TCHC", "tổ chức hành chính"},
    {"HCTH", "hành chính tổng hợp"},
    {"TCKT", "tài chính kế toán"},
    {"BGĐ", "ban giám đốc"},
    {"CBQL", "cán bộ quản lý"},
    {"CTV", "cộng tác viên"},
    // Beside hiring words only: a speech engine's "TTS" that receives or
    // supports a text is read as letters.
    {"TTS", "thực tập sinh", "tuyển|tuyển dụng|thực tập|phụ cấp|lương"},
    {"NVKD", "nhân viên kinh doanh"},
    {"NVBH", "nhân viên bán hàng"},
    {"LCB", "lương cơ bản"},
    // Law and administration.
    {"QĐ", "quyết định"},
    {"NĐ", "nghị định"},
    {"NQ", "nghị quyết"},
    {"TT", "thành tiền", "đơn giá|đvt|số lượng|sl"},
    {"TT", "thông tư", "ban hành|hướng dẫn|nghị định|luật|điều|khoản|quy định"},
    {"BLHS", "bộ luật hình sự"},
    {"BLDS", "bộ luật dân sự"},
    {"BLLĐ", "bộ luật lao động"},
    {"BLTTHS", "bộ luật tố tụng hình sự"},
    {"BLTTDS", "bộ luật tố tụng dân sự"},
    {"DSST", "dân sự sơ thẩm"},
    {"DSPT", "dân sự phúc thẩm"},
    {"HSST", "hình sự sơ thẩm"},
    {"HSPT", "hình sự phúc thẩm"},
    {"GCN", "giấy chứng nhận"},
    {"QSDĐ", "quyền sử dụng đất"},
    {"QSH", "quyền sở hữu"},
    {"GCNQSDĐ", "giấy chứng nhận quyền sử dụng đất"},
    {"HĐMB", "hợp đồng mua bán"},
    {"HĐ", "hóa đơn", "vat|gtgt|xuất|điện tử|đỏ|mua hàng|thanh toán"},
    {"HĐ", "hợp đồng", "ký|thuê|lao động|mua bán|thanh lý|gia hạn|hiệu lực"},
    // A bill's fields: "Kỳ HĐ" is its billing period, "Số HĐ" its number.
    {"HĐ", "hóa đơn", "", kAnywhere, kAnything, &around::after_record_label},
    {"XHCN", "xã hội chủ nghĩa"},
    {"CHXHCN", "cộng hòa xã hội chủ nghĩa"},
    {"CSND", "cảnh sát nhân dân"},
    {"CS QLHC", "cảnh sát quản lý hành chính"},
    {"QLHC", "quản lý hành chính"},
    {"TTXH", "trật tự xã hội"},
    {"CSKV", "cảnh sát khu vực"},
    {"THADS", "thi hành án dân sự"},
    {"CCTHADS", "chi cục thi hành án dân sự"},
    {"CTHADS", "cục thi hành án dân sự"},
    {"TTHC", "thủ tục hành chính"},
    {"CBCC", "cán bộ công chức"},
    {"CCVC", "công chức viên chức"},
    {"VPCP", "văn phòng chính phủ"},
    {"BCA", "bộ công an"},
    {"BYT", "bộ y tế"},
    {"BGDĐT", "bộ giáo dục và đào tạo"},
    {"BGD&ĐT", "bộ giáo dục và đào tạo"},
    {"QLTT", "quản lý thị trường"},
    {"GPKD", "giấy phép kinh doanh"},
    {"HKTT", "hộ khẩu thường trú"},
    {"ANTT", "an ninh trật tự"},
    {"TTATGT", "trật tự an toàn giao thông"},
    {"CNCH", "cứu nạn cứu hộ"},
    {"TTXVN", "thông tấn xã việt nam"},
    {"ĐCSVN", "đảng cộng sản việt nam"},
    {"TƯ", "trung ương"},
    {"UBKT", "ủy ban kiểm tra"},
    {"HLHPN", "hội liên hiệp phụ nữ"},
    {"ĐTN", "đoàn thanh niên"},
    {"TNCS", "thanh niên cộng sản"},
    {"TANDTC", "tòa án nhân dân tối cao"},
    {"VKSNDTC", "viện kiểm sát nhân dân tối cao"},
    {"CQĐT", "cơ quan điều tra"},
    {"CQCSĐT", "cơ quan cảnh sát điều tra"},
    {"CSHS", "cảnh sát hình sự"},
    {"CSCĐ", "cảnh sát cơ động"},
    {"HĐXX", "hội đồng xét xử"},
    {"TTLT", "thông tư liên tịch"},
    {"VBQPPL", "văn bản quy phạm pháp luật"},
    {"DVC", "dịch vụ công"},
    {"BCĐ", "ban chỉ đạo"},
    {"BKHĐT", "bộ kế hoạch và đầu tư"},
    {"BTNMT", "bộ tài nguyên và môi trường"},
    {"BLĐTBXH", "bộ lao động thương binh và xã hội"},
    {"KBNN", "kho bạc nhà nước"},
    {"TCHQ", "tổng cục hải quan"},
    {"NVQS", "nghĩa vụ quân sự"},
    {"CCB", "cựu chiến binh"},
    {"TKCN", "tìm kiếm cứu nạn"},
    {"NTM", "nông thôn mới"},
    {"DTTS", "dân tộc thiểu số"},
    {"NOXH", "nhà ở xã hội"},
    // A session of the assembly, or the plan of a piece of land.
    {"QH", "quốc hội", "kỳ họp|đại biểu|khóa|phiên họp|nghị quyết|thông qua|chủ tịch"},
    {"QH", "quy hoạch", "đất|sử dụng đất|dự án|phân khu|bản đồ|treo"},
    // A company before its kind, a chairman before a name or after
    // "ông"/"bà", a programme beside its offer.
    {"CT", "công ty", "tnhh|cổ phần|cp|mtv", kAfter},
    {"CT", "chủ tịch", "", CueSide::kAnywhere, core::cue_abbrevs::Next::kName},
    {"CT", "chủ tịch", "ông|bà", kBefore},
    {"CT", "chương trình", "khuyến mãi|ưu đãi|giảm giá|tri ân"},
    // Health.
    {"BN", "bệnh nhân"},
    {"BVĐK", "bệnh viện đa khoa"},
    {"TTYT", "trung tâm y tế"},
    {"TYT", "trạm y tế"},
    {"PKĐK", "phòng khám đa khoa"},
    {"PK", "phòng khám", kHealthCues},
    {"KQ", "kết quả"},
    {"XN", "xét nghiệm", "máu|kết quả|nước tiểu|bệnh|mẫu|âm tính|dương tính|bệnh viện|bác sĩ"},
    {"SĐK", "số đăng ký"},
    {"ĐTĐ", "đái tháo đường"},
    {"THA", "tăng huyết áp"},
    {"HA", "huyết áp", "đo|mmhg|nhịp tim|mạch|huyết áp|nhiệt độ"},
    {"ck", "chu kỳ", "nhịp|tần số|tim|mạch|kinh nguyệt"},
    {"CKI", "chuyên khoa một"},
    {"CKII", "chuyên khoa hai"},
    {"BSCKI", "bác sĩ chuyên khoa một"},
    {"BSCKII", "bác sĩ chuyên khoa hai"},
    {"HSBA", "hồ sơ bệnh án"},
    {"KCB", "khám chữa bệnh"},
    {"CSYT", "cơ sở y tế"},
    {"YHCT", "y học cổ truyền"},
    {"NMCT", "nhồi máu cơ tim"},
    {"TBMMN", "tai biến mạch máu não"},
    {"SXH", "sốt xuất huyết"},
    {"TCM", "tay chân miệng", "bệnh|trẻ|ca|dịch|mắc"},
    // Britain's health service is "NHS" as well.
    {"NHS", "nữ hộ sinh", "đỡ đẻ|sản phụ|hộ sinh|khoa sản|sinh con|trạm y tế"},
    {"KTV", "kỹ thuật viên"},
    {"NVYT", "nhân viên y tế"},
    {"HSCC", "hồi sức cấp cứu"},
    {"CĐHA", "chẩn đoán hình ảnh"},
    // A language model's "CLS" token is no test.
    {"CLS", "cận lâm sàng", kHealthCues},
    {"CTM", "công thức máu"},
    {"YTDP", "y tế dự phòng"},
    {"TCMR", "tiêm chủng mở rộng"},
    {"SDD", "suy dinh dưỡng"},
    {"TMH", "tai mũi họng"},
    {"RHM", "răng hàm mặt"},
    {"PHCN", "phục hồi chức năng"},
    {"KSK", "khám sức khỏe"},
    // Commerce.
    {"CSKH", "chăm sóc khách hàng"},
    {"DVKH", "dịch vụ khách hàng"},
    {"HTKH", "hỗ trợ khách hàng"},
    {"TTBH", "trung tâm bảo hành"},
    {"PBH", "phiếu bảo hành"},
    {"CSBH", "chính sách bảo hành"},
    {"KH", "khách hàng", "cho|chăm sóc|mua|đơn|ship|sản phẩm|chuyển khoản|shop|giao|tư vấn"},
    // A bill's or an account's fields: "Mã KH", "Tên KH".
    {"KH", "khách hàng", "", kAnywhere, kAnything, &around::after_record_label},
    {"CK", "chuyển khoản", kBankCues},
    {"CK", "chiết khấu", "giảm|giá|%|đại lý|mua"},
    {"SP", "sản phẩm", kShopCues},
    // In a trader's order the stop loss; before the shop's quantity, whose
    // words («giá», «mua», «bán») a trade holds too.
    {"SL", "\u0138__start_en__stop loss\u0138__end_en__", kTradeCues},
    {"SL", "số lượng", kShopCues},
    {"ĐVT", "đơn vị tính"},
    {"STT", "số thứ tự"},
    {"ĐG", "đơn giá", "đvt|số lượng|sl|thành tiền"},
    {"ĐC", "địa chỉ", "giao|gửi|nhận|ship|liên hệ|sđt|điện thoại|hotline"},
    {"SĐT", "số điện thoại"},
    {"ĐT", "điện thoại", "gọi|liên hệ|nhắn|zalo|hotline"},
    {"ĐT", "điện thoại", "", kAnywhere, kAnything, &around::phone_number_after},
    // A national team before its name, beside a match's words; an age
    // group's team wherever it stands.
    {"ĐT", "đội tuyển", "", kAnywhere, kAnything, &around::age_group_after},
    {"ĐT", "đội tuyển", "", kAnywhere, kAnything, &around::country_after},
    {"ĐT", "đội tuyển", kTeamCues, kAnywhere, kAnything, &around::team_after},
    {"ĐTQG", "đội tuyển quốc gia"},
    {"ĐTDĐ", "điện thoại di động"},
    {"CTKM", "chương trình khuyến mãi"},
    // A prepaid line's second account ("TK KM") holds its bonus.
    {"KM", "khuyến mãi", "giá|giảm|chương trình|mua|tặng|quà|ưu đãi|tk|tài khoản"},
    // With no number beside it "KM" is no distance ("đợt KM cuối năm").
    {"KM", "khuyến mãi", "", kAnywhere, kAnything, &around::no_number_beside},
    // Before a percentage it is so much off, never a distance ("KM 30%").
    {"KM", "khuyến mãi", "", kAnywhere, kAnything, &around::percentage_after},
    {"NCC", "nhà cung cấp"},
    {"NPP", "nhà phân phối"},
    {"ĐL", "đại lý", "bán|phân phối|cấp|hàng|chiết khấu"},
    {"TMCP", "thương mại cổ phần"},
    {"NH", "ngân hàng", "tài khoản|chuyển|thẻ|vay|lãi suất|stk|chuyển khoản"},
    {"MSP", "mã sản phẩm"},
    {"MĐH", "mã đơn hàng"},
    {"HĐĐT", "hóa đơn điện tử"},
    {"HĐGTGT", "hóa đơn giá trị gia tăng"},
    {"TTTM", "trung tâm thương mại"},
    {"BH", "bảo hành", "hết hạn|phiếu|sửa|sửa chữa|lần|màn hình|đổi trả|tem|thời hạn|còn|hết|linh kiện|trung tâm"},
    // Before the kind it covers "BH" is insurance ("BH sức khỏe").
    {"BH", "bảo hiểm", "", kAnywhere, kAnything, &around::insurance_kind_after},
    {"STBH", "số tiền bảo hiểm"},
    {"TNDS", "trách nhiệm dân sự"},
    {"PTTT", "phương thức thanh toán", kShopCues},
    {"ĐVVC", "đơn vị vận chuyển"},
    {"PXK", "phiếu xuất kho"},
    {"PNK", "phiếu nhập kho"},
    {"XNK", "xuất nhập khẩu"},
    {"HKD", "hộ kinh doanh"},
    {"TPCN", "thực phẩm chức năng"},
    {"HDSD", "hướng dẫn sử dụng"},
    // Finance.
    {"LN", "lợi nhuận", "doanh thu|quý|tăng|ròng|trước thuế|sau thuế|tỷ đồng"},
    {"DT", "doanh thu", "lợi nhuận|quý|tăng trưởng|tỷ đồng|doanh nghiệp"},
    {"DT", "diện tích", kHouseCues},
    {"LNST", "lợi nhuận sau thuế"},
    {"LNTT", "lợi nhuận trước thuế"},
    {"VCSH", "vốn chủ sở hữu"},
    {"VĐL", "vốn điều lệ"},
    {"TTCK", "thị trường chứng khoán"},
    {"CTCK", "công ty chứng khoán"},
    {"NĐT", "nhà đầu tư"},
    {"ĐHCĐ", "đại hội cổ đông"},
    {"DN", "doanh nghiệp", "", kAnywhere, kAnything, &around::no_code_after},
    {"DNNVV", "doanh nghiệp nhỏ và vừa"},
    {"LS", "lãi suất", "vay|gửi|tiết kiệm|ngân hàng|kỳ hạn"},
    {"TCTD", "tổ chức tín dụng"},
    {"NHTM", "ngân hàng thương mại"},
    {"NHTW", "ngân hàng trung ương"},
    {"TPDN", "trái phiếu doanh nghiệp"},
    {"CCQ", "chứng chỉ quỹ"},
    {"TSĐB", "tài sản đảm bảo"},
    {"TSCĐ", "tài sản cố định"},
    {"KQKD", "kết quả kinh doanh"},
    {"cp", "cổ phiếu", "khớp lệnh|mã|sàn|giao dịch|cổ đông|chia"},
    // A century before its number ("TK III", "TK 19"); "TK" is an account
    // or a design elsewhere.
    {"TK", "thế kỷ", "", kAnywhere, kAnything, &around::century_after},
    // An account beside its balance, a top-up or its login; "TK" is as
    // often a design or a savings book.
    {"TK", "tài khoản",
     "số dư|nạp|nạp tiền|mật khẩu|đăng nhập|chuyển|chuyển khoản|khóa|thẻ|km|khuyến mãi|stk|chủ tk|số tk|tên tk"},
    // A savings or current account, or one by its dashed number.
    {"TK", "tài khoản", "", kAnywhere, kAnything, &around::account_after},
    // A balance before its kind or its account ("SD cuối", "SD TK").
    {"SD", "số dư", "", kAnywhere, kAnything, &around::balance_word_after},
    // A bank message's transaction, before its amount ("GD: -35.000đ").
    {"GD", "giao dịch", "", kAnywhere, kAnything, &around::amount_after},
    // The message of a transfer, after its amount and balance.
    {"ND", "nội dung", kTransferCues},
    {"ND", "nội dung", "", kAnywhere, kAnything, &around::label_colon_after},
    // The interbank switch is said as a word.
    {"NAPAS", "napas"},
    // The day after which a holder no longer has the dividend.
    {"GDKHQ", "giao dịch không hưởng quyền"},
    {"UBCKNN", "ủy ban chứng khoán nhà nước"},
    {"SGDCK", "sở giao dịch chứng khoán"},
    {"TPCP", "trái phiếu chính phủ"},
    {"TTĐB", "tiêu thụ đặc biệt"},
    {"DTT", "doanh thu thuần"},
    {"HTK", "hàng tồn kho"},
    {"BCTN", "báo cáo thường niên"},
    {"KSNB", "kiểm soát nội bộ"},
    // A chart's timeframe: its candles' hours, minutes, day or week, as
    // traders write it both ways round ("4H", "H4", "15m", "M15"). A
    // number of "m" is as often metres: right after a chart's word only.
    {"1H", "một giờ", kChartCues, kBefore},
    {"2H", "hai giờ", kChartCues, kBefore},
    {"4H", "bốn giờ", kChartCues, kBefore},
    {"6H", "sáu giờ", kChartCues, kBefore},
    {"8H", "tám giờ", kChartCues, kBefore},
    {"12H", "mười hai giờ", kChartCues, kBefore},
    {"H1", "một giờ", kChartCues, kBefore},
    {"H2", "hai giờ", kChartCues, kBefore},
    {"H4", "bốn giờ", kChartCues, kBefore},
    {"H6", "sáu giờ", kChartCues, kBefore},
    {"H8", "tám giờ", kChartCues, kBefore},
    {"H12", "mười hai giờ", kChartCues, kBefore},
    {"1m", "một phút", "", kAnywhere, kAnything, &around::after_chart_word},
    {"3m", "ba phút", "", kAnywhere, kAnything, &around::after_chart_word},
    {"5m", "năm phút", "", kAnywhere, kAnything, &around::after_chart_word},
    {"15m", "mười lăm phút", "", kAnywhere, kAnything, &around::after_chart_word},
    {"30m", "ba mươi phút", "", kAnywhere, kAnything, &around::after_chart_word},
    {"M1", "một phút", kChartCues, kBefore},
    {"M5", "năm phút", kChartCues, kBefore},
    {"M15", "mười lăm phút", kChartCues, kBefore},
    {"M30", "ba mươi phút", kChartCues, kBefore},
    {"1D", "một ngày", kChartCues, kBefore},
    {"D1", "một ngày", kChartCues, kBefore},
    {"1W", "một tuần", kChartCues, kBefore},
    {"W1", "một tuần", kChartCues, kBefore},
    // Real estate.
    {"BĐS", "bất động sản"},
    {"CHCC", "căn hộ chung cư"},
    {"KĐT", "khu đô thị"},
    {"CCN", "cụm công nghiệp"},
    {"HXH", "hẻm xe hơi"},
    {"BTCT", "bê tông cốt thép"},
    {"SHR", "sổ hồng riêng"},
    {"MT", "mặt tiền", kHouseCues},
    // Transport.
    {"VMB", "vé máy bay"},
    {"SB", "sân bay", "đón|bay|chuyến|ra|tiễn|taxi|hạ cánh|cất cánh"},
    {"CHK", "cảng hàng không"},
    {"BX", "bến xe", "xe khách|đón|ra|xe|vé|nhà xe"},
    {"BXMĐ", "bến xe miền đông"},
    {"BXMT", "bến xe miền tây"},
    {"ĐSVN", "đường sắt việt nam"},
    {"VTHK", "vận tải hành khách"},
    {"BSX", "biển số xe"},
    {"TTĐK", "trung tâm đăng kiểm"},
    // A listing's plate and its odometer.
    {"BSTP", "biển số thành phố"},
    {"ODO", "ô đô"},
    // Electricity: the substation of a planned outage.
    {"TBA", "trạm biến áp", kPowerCues},
    // Weather and rivers: the forecasters, a river's flood alarm level
    // ("BĐ3", "trên BĐ 2") and the fee of the environment on a bill.
    {"KTTV", "khí tượng thủy văn"},
    {"BĐ1", "báo động một"},
    {"BĐ2", "báo động hai"},
    {"BĐ3", "báo động ba"},
    {"BĐ", "báo động", "", kAnywhere, core::cue_abbrevs::Next::kNumber, &around::alarm_level_after},
    {"BVMT", "bảo vệ môi trường"},
    {"HHK", "hãng hàng không"},
    {"ĐSCT", "đường sắt cao tốc"},
    {"GPXD", "giấy phép xây dựng"},
    // Calendar: after a day or month it is the calendar, never a volume.
    {"DL", "dương lịch", "ngày|tháng|năm", kBefore},
    {"AL", "âm lịch", "ngày|tháng|năm|rằm|mùng", kBefore},
    {"ÂL", "âm lịch"},
    // The era after a year counted as such ("năm 40 CN"): no branch and no
    // Sunday follows a year.
    {"CN", "công nguyên", "", kAnywhere, kAnything, &around::year_before},
    // A branch before its place's name beside a bank's or a firm's.
    {"CN", "chi nhánh", kBranchCues, kAnywhere, core::cue_abbrevs::Next::kName},
    {"CN", "chủ nhật", kWeekCues},
    // The Buddhist era before its year ("PL.2570").
    {"PL.", "phật lịch", kBuddhistCues, kAnywhere, core::cue_abbrevs::Next::kNumber},
    {"PL", "phật lịch", kBuddhistCues, kAnywhere, core::cue_abbrevs::Next::kNumber},
    // After a year or a century; "TCN" is as well a vocational school,
    // which no number stands before.
    {"TCN", "trước công nguyên", "", kAnywhere, kAnything, &around::year_number_before},
    {"SCN", "sau công nguyên", "", kAnywhere, kAnything, &around::year_number_before},
    {"TCN", "trước công nguyên", "năm|thế kỷ|thế kỉ|thiên niên kỷ|tk", kBefore},
    {"SCN", "sau công nguyên", "năm|thế kỷ|thế kỉ|thiên niên kỷ|tk", kBefore},
    // Travel: a tour's guide and its hotel of so many stars ("KS" elsewhere
    // is an engineer).
    {"HDV", "hướng dẫn viên"},
    {"KS", "khách sạn", "", kAnywhere, kAnything, &around::star_rating_after},
    // Technology.
    {"CSDL", "cơ sở dữ liệu"},
    {"HĐH", "hệ điều hành"},
    {"PM", "phần mềm", "cài|cài đặt|sử dụng|bản quyền|quản lý|kế toán"},
    {"MT", "máy tính", "cài|màn hình|bàn phím|laptop|chuột|phần mềm"},
    {"CĐS", "chuyển đổi số"},
    {"TTNT", "trí tuệ nhân tạo"},
    {"ATTT", "an toàn thông tin"},
    {"KHMT", "khoa học máy tính"},
    {"TTDL", "trung tâm dữ liệu"},
    {"MXH", "mạng xã hội"},
    // Farming: days counted from sowing, planting or seeding.
    {"NSS", "ngày sau sạ", kFieldCues},
    {"NSG", "ngày sau gieo", kFieldCues},
    {"NSC", "ngày sau cấy", kFieldCues},
    {"LMLM", "lở mồm long móng"},
    // Building: cement in a mortar or a concrete.
    {"XM", "xi măng", "vữa|mác|bê tông|cát|xây|trát|bao"},
    // Recipes: the spoons of a measure.
    {"tbsp", "muỗng canh"},
    {"tsp", "muỗng cà phê"},
    // Sport and the arts.
    // "HCV" is as well the hepatitis C virus.
    {"HCV", "huy chương vàng", "giành|đoạt|tấm|huy chương|hcb|hcđ|vô địch|giải"},
    {"HCB", "huy chương bạc"},
    {"HCĐ", "huy chương đồng"},
    {"SVĐ", "sân vận động"},
    {"BLV", "bình luận viên"},
    {"NSƯT", "nghệ sĩ ưu tú"},
    {"NSND", "nghệ sĩ nhân dân"},
    {"CKTG", "chung kết thế giới"},
    // Finance: a coin beside its trade or after an amount, else the
    // organisers of an event.
    {"BTC", "ban tổ chức", kEventCues},
    {"BTC", kCoinLetters, "", kAnywhere, kAnything, &around::number_before},
    {"BTC", kCoinLetters, kCryptoCues},
    {"BTC", "ban tổ chức"},
    // Games: a skill's key is an English letter.
    {"SMPT", "sức mạnh phép thuật"},
    {"SMCK", "sức mạnh công kích"},
    {"Q", "\u0138__start_en__q\u0138__end_en__", kSkillCues, kBefore, kAnything, &around::after_skill_word},
    {"W", "\u0138__start_en__w\u0138__end_en__", kSkillCues, kBefore, kAnything, &around::after_skill_word},
    {"E", "\u0138__start_en__e\u0138__end_en__", kSkillCues, kBefore, kAnything, &around::after_skill_word},
    {"R", "\u0138__start_en__r\u0138__end_en__", kSkillCues, kBefore, kAnything, &around::after_skill_word},
    {"D", "\u0138__start_en__d\u0138__end_en__", kSkillCues, kBefore, kAnything, &around::after_skill_word},
    {"F", "\u0138__start_en__f\u0138__end_en__", kSkillCues, kBefore, kAnything, &around::after_skill_word},
    // Chat: "không" written short, only as a word of its own.
    {"ko", "không", "", kAnywhere, kAnything, &around::chat_negation},
    {"Ko", "không", "", kAnywhere, kAnything, &around::chat_negation},
    {"k", "không", "", kAnywhere, kAnything, &around::chat_negation},
};

constexpr abbrev_domains::Rows (*kFields[])() = {
    abbrev_domains::administration, abbrev_domains::justice,   abbrev_domains::elections,
    abbrev_domains::utilities,      abbrev_domains::transport, abbrev_domains::schools,
    abbrev_domains::health,         abbrev_domains::business,  abbrev_domains::military,
    abbrev_domains::religion,       abbrev_domains::geography, abbrev_domains::agriculture,
    abbrev_domains::construction,   abbrev_domains::calendar,  abbrev_domains::citations,
    abbrev_domains::lottery,
};

// The general rows first, so that a field's row of the same key reads it
// only where no general row holds.
const std::vector<CueRow>& all_rows() {
  static const util::Forever<std::vector<CueRow>> rows = [] {
    std::vector<CueRow> out(std::begin(kRows), std::end(kRows));
    for (const auto field : kFields) {
      const abbrev_domains::Rows more = field();
      out.insert(out.end(), more.begin(), more.end());
    }
    return out;
  }();
  return rows;
}

}  // namespace

std::span<const CueRow> everyday_abbrev_rows() { return all_rows(); }

namespace {

const core::cue_abbrevs::CueReader& reader() {
  static const util::Forever<core::cue_abbrevs::CueReader> reader{std::span<const CueRow>(all_rows()),
                                                                  core::cue_abbrevs::kSpaced};
  return *reader;
}

}  // namespace

std::string read_everyday_abbrevs(std::string_view text) { return reader().read(text); }

bool everyday_key_holds(std::string_view key, core::SentenceContext& context, size_t start, size_t end) {
  return reader().key_holds(key, context, start, end);
}

}  // namespace lang::vi
