/*
 * Expands everyday Vietnamese abbreviations from school, work, law, health, commerce, finance,
 * real estate, transport, calendar and technology writing into their spoken words. Each row of one
 * table pairs a written key with its reading. Some rows add lower-case cue words joined by '|',
 * and a few also give a CueSide or a Next kind. everyday_abbrev_rows hands out the raw rows, and
 * read_everyday_abbrevs runs text through one core::cue_abbrevs::CueReader built from the same
 * table. A key listed in several rows (TB, TT, HĐ, CT, CK, DT, MT) depends on the order of those
 * rows.
 */
#include "lang/vi/everyday_abbrevs.hpp"

#include "util/forever.hpp"

namespace lang::vi {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;

// Short names for the sides used in the rows below. kBefore is used by the TB speed row, the CT
// row after "ông"/"bà", and the DL and AL calendar rows; kAfter is used only by the CT row before
// a company's kind. The CT name row spells out CueSide::kAnywhere instead.
constexpr CueSide kBefore = CueSide::kBefore;
constexpr CueSide kAfter = CueSide::kAfter;

// Cue lists shared by several rows.
constexpr std::string_view kSchoolCues = "lớp|trường|học|điểm|thi|giáo viên|môn|khối|sĩ số|giỏi|khá";
// Read only by the SP and SL rows. It holds the borrowed words "shop", "ship", "freeship" and
// "size" as they are commonly written. It shares "bán" with kHouseCues and "thanh toán" with
// kBankCues and the HĐ invoice row, so one such word can count as a cue for rows of several keys
// at once.
constexpr std::string_view kShopCues =
    "mua|bán|giá|đơn|đơn hàng|shop|ship|giao|hàng|sản phẩm|khách|tặng|freeship|thanh toán|size";
// Read only by the first CK row. Because that row comes before the "chiết khấu" row, text holding
// both a bank cue such as "tiền" and a discount cue such as "giảm" reads CK as "chuyển khoản".
// Both "stk" and "số tk" are listed for the account number.
constexpr std::string_view kBankCues = "tài khoản|stk|ngân hàng|thanh toán|tiền|chuyển|số tk|nội dung|vnđ|đồng";
// Read only by the CN row: every weekday in full and as "t2" to "t7", plus words about working and
// opening days. Without one of them "CN" stays as written, since its only row needs a cue.
constexpr std::string_view kWeekCues =
    "thứ|thứ hai|thứ ba|thứ tư|thứ năm|thứ sáu|thứ bảy|t2|t3|t4|t5|t6|t7|nghỉ|làm việc|mở cửa|tuần|lịch";
// Read only by the PK row; the longer keys PKĐK, BVĐK, TTYT and TYT have rows without cue lists.
constexpr std::string_view kHealthCues = "bệnh|bệnh viện|khám|bác sĩ|điều trị|thuốc|xét nghiệm|nhập viện|viện phí";
// Read by the DT "diện tích" row and the MT "mặt tiền" row. The DT "doanh thu" row comes first, so
// text with both a finance cue and a house cue reads "doanh thu". For MT the house row comes
// before the technology row "máy tính". The list holds "mặt tiền" itself, and "bán", which
// kShopCues also holds.
constexpr std::string_view kHouseCues = "nhà|lô|đất|căn|căn hộ|bán|thuê|mặt tiền|sổ hồng|sổ đỏ|tầng|phòng ngủ";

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
    {"TC", "tín chỉ", "học phần|môn|môn học|tín chỉ|sinh viên|đăng ký học"},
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
    {"CĐ", "cao đẳng", "trường|sinh viên|tuyển sinh|hệ|đại học|học"},
    {"ĐVHT", "đơn vị học trình"},
    {"TTGDTX", "trung tâm giáo dục thường xuyên"},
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
    {"XHCN", "xã hội chủ nghĩa"},
    {"CHXHCN", "cộng hòa xã hội chủ nghĩa"},
    {"CSND", "cảnh sát nhân dân"},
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
    // Commerce.
    {"KH", "khách hàng", "cho|chăm sóc|mua|đơn|ship|sản phẩm|chuyển khoản|shop|giao|tư vấn"},
    {"CK", "chuyển khoản", kBankCues},
    {"CK", "chiết khấu", "giảm|giá|%|đại lý|mua"},
    {"SP", "sản phẩm", kShopCues},
    {"SL", "số lượng", kShopCues},
    {"ĐVT", "đơn vị tính"},
    {"STT", "số thứ tự"},
    {"ĐG", "đơn giá", "đvt|số lượng|sl|thành tiền"},
    {"ĐC", "địa chỉ", "giao|gửi|nhận|ship|liên hệ|sđt|điện thoại|hotline"},
    {"SĐT", "số điện thoại"},
    {"ĐT", "điện thoại", "gọi|liên hệ|nhắn|zalo|hotline"},
    {"ĐTDĐ", "điện thoại di động"},
    {"CTKM", "chương trình khuyến mãi"},
    {"KM", "khuyến mãi", "giá|giảm|chương trình|mua|tặng|quà|ưu đãi"},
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
    {"BH", "bảo hành", "hết hạn|phiếu|sửa|sửa chữa|lần|màn hình|đổi trả|tem"},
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
    {"DN", "doanh nghiệp"},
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
    // Calendar: after a day or month it is the calendar, never a volume.
    {"DL", "dương lịch", "ngày|tháng|năm", kBefore},
    {"AL", "âm lịch", "ngày|tháng|năm|rằm|mùng", kBefore},
    {"ÂL", "âm lịch"},
    {"CN", "chủ nhật", kWeekCues},
    // Technology.
    {"CSDL", "cơ sở dữ liệu"},
    {"HĐH", "hệ điều hành"},
    {"PM", "phần mềm", "cài|cài đặt|sử dụng|bản quyền|quản lý|kế toán"},
    {"MT", "máy tính", "cài|màn hình|bàn phím|laptop|chuột|phần mềm"},
};

}  // namespace

// A view over the static table: it stays valid for the program's whole run and shows the rows in
// the order the reader receives them.
std::span<const CueRow> everyday_abbrev_rows() { return kRows; }

std::string read_everyday_abbrevs(std::string_view text) {
  // Built from kRows once, on the first call; the language runs that construction only once even
  // when several threads call at the same time, and later calls reuse the same reader.
  static const util::Forever<core::cue_abbrevs::CueReader> reader(std::span<const CueRow>(kRows),
                                                                   core::cue_abbrevs::Script{});
  // Each call reads the whole text with the shared reader; this function keeps no state of its own
  // between calls.
  return reader->read(text);
}

}  // namespace lang::vi
