#include "lang/vi/abbreviations/domains/domains.hpp"

#include "lang/vi/abbreviations/surroundings.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;
using core::cue_abbrevs::Next;
namespace around = abbrev_surroundings;

// Words of a firm's name, before the kind of trade it carries on.
constexpr std::string_view kFirmCues = "công ty|cty|tnhh|ctcp|tổng công ty|doanh nghiệp|hộ kinh doanh";
// Words of a stock market.
// Not "sàn" (a floor as often) nor "mã" (a voucher's code as often).
constexpr std::string_view kStockCues =
    "khớp lệnh|nhà đầu tư|bán ròng|mua ròng|phiên|thị giá|chứng khoán|cổ tức|vn-index|niêm yết";
// The office titles that follow a signature's "on behalf of".
constexpr std::string_view kTitleCues =
    "giám đốc|tổng giám đốc|chủ tịch|bộ trưởng|hiệu trưởng|cục trưởng|viện trưởng|chánh văn phòng|trưởng ban|"
    "trưởng phòng";

constexpr CueRow kRows[] = {
    // Kinds of firms and their papers.
    {"DNNN", "doanh nghiệp nhà nước"},
    {"DNTN", "doanh nghiệp tư nhân"},
    {"DNVVN", "doanh nghiệp vừa và nhỏ"},
    {"ĐKDN", "đăng ký doanh nghiệp"},
    {"GCNĐKDN", "giấy chứng nhận đăng ký doanh nghiệp"},
    {"MSDN", "mã số doanh nghiệp"},
    {"VPĐD", "văn phòng đại diện"},
    {"HĐKT", "hợp đồng kinh tế"},
    {"NHCSXH", "ngân hàng chính sách xã hội"},
    // A licence before the trade or work it allows, or after its issue;
    // "GP" is as well a race.
    {"GP", "giấy phép",
     "gp kinh doanh|gp xây dựng|gp lao động|gp hoạt động|gp lái xe|gp khai thác|cấp gp|cấp lại gp|thu hồi gp|"
     "tước gp|xin gp|gia hạn gp"},
    // "CP" after a firm's word is its joint stock, beside a market's words
    // a share, beside its accounts a cost. Not the government's "CP" that
    // asks to manage ("quản lý") its costs. A code after "mã" is set apart
    // from its digits ("mã CP123"): no share, and no transaction.
    {"CP", "cổ phần", kFirmCues, CueSide::kBefore},
    {"CP", "cổ phiếu", kStockCues, CueSide::kAnywhere, Next::kAnything, &around::no_code_after},
    {"CP", "chi phí", "doanh thu|lợi nhuận|lãi vay|giá thành|tiết giảm|cắt giảm"},
    {"CP", "chi phí", "bán hàng|quản lý doanh nghiệp|lãi vay|sản xuất chung|nhân công|vận chuyển", CueSide::kAfter},
    // A plan met or missed; "KH" is a customer more often.
    {"KH", "kế hoạch", "% kh|vượt kh|hoàn thành kh|so với kh|chỉ tiêu kh"},
    // Money put into a project; "ĐT" is as well a telephone or a team.
    {"ĐT", "đầu tư", "vốn đt|chủ đt|dự án đt|kế hoạch đt|chứng nhận đt|thu hút đt|kêu gọi đt|hoạt động đt"},
    // The supervisory board of a joint stock company (elsewhere a plate).
    {"BKS", "ban kiểm soát", "hđqt|hội đồng quản trị|cổ đông|đại hội|đhđcđ|thành viên|trưởng ban"},
    // Accounting and its books; "KT" is as well a technique or a test.
    {"KT", "kế toán", "chứng từ|hạch toán|sổ sách|chốt sổ|kiểm toán|công nợ|bctc|báo cáo tài chính|quyết toán"},
    {"CĐKT", "cân đối kế toán"},
    {"GVHB", "giá vốn hàng bán"},
    {"CCDC", "công cụ dụng cụ"},
    {"NVL", "nguyên vật liệu"},
    // A signature on behalf of a head, before the head's title.
    {"KT.", "ký thay", kTitleCues, CueSide::kAfter},
    {"TL.", "thừa lệnh", kTitleCues, CueSide::kAfter},
    {"TM.", "thay mặt", "hội đồng|ban|ủy ban|ubnd|đảng ủy|ban chấp hành|ban giám đốc|chính phủ|tập thể",
     CueSide::kAfter},
    // Trade, services and travel right after a firm's word ("Công ty CP
    // DV"), a cue that holds the key itself: "TM" is as well cash, "DV" an
    // actor, "DL" the calendar.
    {"TM", "thương mại", "công ty tm|cty tm|tnhh tm|cp tm|ngân hàng tm|trung tâm tm|tổng công ty tm"},
    {"DV", "dịch vụ", "công ty dv|cty dv|tnhh dv|cp dv|tm dv|thương mại dv|sản xuất dv|phí dv"},
    {"DL", "du lịch", "công ty dl|cty dl|tnhh dl|dv dl|khu dl|điểm dl|lữ hành|tour dl"},
    {"TM-DV", "thương mại dịch vụ"},
    // Making and selling.
    {"SX", "sản xuất",
     "công ty sx|cty sx|tnhh sx|cơ sở sx|xưởng sx|nhà máy sx|dây chuyền sx|ngày sx|năm sx|nơi sx|nước sx|hộ sx|"
     "hoạt động sx|sx kinh doanh|lô sx|số lô sx|mã sx|lot sx|hạn sd|hsd|nsx"},
    {"SXKD", "sản xuất kinh doanh"},
    {"KD", "kinh doanh",
     "phòng kd|nhân viên kd|nv kd|sản xuất kd|đăng ký kd|giấy phép kd|hộ kd|ban kd|giám đốc kd|hoạt động kd|"
     "ngành nghề kd|doanh thu|doanh số"},
    {"XK", "xuất khẩu", "kim ngạch|hàng|gạo|thị trường|nhập khẩu|doanh nghiệp|thuế|thủy sản|nông sản"},
    // Imports and customs: "NK" is as well a diary, "HQ" Korea.
    {"NK", "nhập khẩu", "thuế|xuất khẩu|xk|kim ngạch|hạn ngạch|ô tô|hải quan|hàng nhập"},
    {"HQ", "hải quan", "tờ khai|cục|chi cục|thông quan|kiểm hóa|lô hàng|cảng|cửa khẩu|khai báo|xuất nhập khẩu"},
    // Taxes and their payers; "NPT" and "NNT" are as well a name's initials.
    {"NNT", "người nộp thuế", "thuế|hoàn thuế|tờ khai|mã số thuế|mst|kê khai|quyết toán"},
    {"NPT", "người phụ thuộc", "giảm trừ|thuế|thu nhập|tncn|gia cảnh"},
    {"CQT", "cơ quan thuế", "thuế|tờ khai|hóa đơn|kê khai|quyết toán|nộp"},
    // Labour: the union, the office, the staff. "CĐ" is a college in a
    // school's text, "NS" a musician or a budget, "HC" a chemical.
    {"CĐ", "công đoàn", "kinh phí|đoàn viên|người lao động|nlđ|liên đoàn lao động|công nhân|ban chấp hành"},
    {"CĐ", "công đoàn", "cơ sở", CueSide::kAfter},
    {"CĐ", "công đoàn", "chủ tịch cđ|ban chấp hành cđ|đoàn viên cđ|kinh phí cđ"},
    {"HC", "hành chính", "phòng hc|bộ phận hc|thủ tục hc|cải cách hc|vi phạm hc|xử phạt hc|trưởng phòng hc"},
    {"NS", "nhân sự", "phòng ns|bộ phận ns|biến động ns|hành chính ns|trưởng phòng ns|tuyển dụng ns"},
    {"TC", "tài chính", "bộ tc|sở tc|phòng tc|báo cáo tc|ban tc|giám đốc tc|tình hình tc|kế toán tc"},
    {"TC-KT", "tài chính kế toán"},
    // Savings beside their rate or term; a ledger's "sổ" is before an
    // account ("TK 331").
    {"TK", "tiết kiệm", "lãi suất tk|tiền gửi tk|gửi tk kỳ hạn|tk kỳ hạn|tk không kỳ hạn|gói tk"},
    // A stock market; a bank's transfer reads it first, and "mã CK" is as
    // often a discount's code.
    {"CK", "chứng khoán", "thị trường|nhà đầu tư|cổ phiếu|vn-index|phiên|niêm yết"},
    // A bank's transaction: its code, its session, or how it went. Not
    // after a fee: a school's fee ("học phí") stands before "Sở GD".
    {"GD", "giao dịch", "mã gd|phiên gd|lịch sử gd", CueSide::kAnywhere, Next::kAnything, &around::no_code_after},
    {"GD", "giao dịch", "gd thành công|gd thất bại|gd không thành công"},
    // Paying: its means before it, or a bill after it; "TT" is as well a
    // township, a centre or a circular.
    {"TT", "thanh toán",
     "phương thức tt|hình thức tt|hạn tt|đã tt|chưa tt|chờ tt|tt hóa đơn|tt công nợ|tt tiền điện|tt tiền nước|"
     "tt chuyển khoản|tt bằng|tt qua ngân hàng"},
    // A surgery's "PTTT" is its operations and procedures.
    {"PTTT", "phương thức thanh toán", "chuyển khoản|tiền mặt|hóa đơn|hợp đồng"},
    // A price list's column.
    {"ĐG", "đơn giá", "cột|bảng kê|báo giá|chưa có thuế|chưa thuế"},
    // Goods beside their warranty, quality or order.
    {"SP", "sản phẩm", "bảo hành|chất lượng|đơn hàng|đổi trả|chính hãng|lỗi"},
    // A bank's branch office; "PGD" is as well a school's office.
    {"PGD", "phòng giao dịch", "ngân hàng|nh|chi nhánh|khai trương|quầy|tài khoản|tiết kiệm|vay"},
};

}  // namespace

Rows business() { return kRows; }

}  // namespace lang::vi::abbrev_domains
