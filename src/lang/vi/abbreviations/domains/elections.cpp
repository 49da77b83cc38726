#include "lang/vi/abbreviations/domains/domains.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;

constexpr CueSide kBefore = CueSide::kBefore;

constexpr CueRow kRows[] = {
    // Elections and the bodies that run them.
    {"UBTVQH", "ủy ban thường vụ quốc hội"},
    {"ĐBHĐND", "đại biểu hội đồng nhân dân"},
    {"HĐBCQG", "hội đồng bầu cử quốc gia"},
    {"UBBC", "ủy ban bầu cử"},
    {"KVBP", "khu vực bỏ phiếu"},
    {"ĐVBC", "đơn vị bầu cử"},
    {"ƯCV", "ứng cử viên"},
    {"UCV", "ứng cử viên"},
    {"TXCT", "tiếp xúc cử tri"},
    {"UVBCH", "ủy viên ban chấp hành"},
    {"UVBCT", "ủy viên bộ chính trị"},
    {"ĐB", "đại biểu",
     "qh|hđnd|quốc hội|cử tri|chất vấn|đbqh|kỳ họp|nghị trường|hội đồng nhân dân|đại biểu|ứng cử|bầu"},
    // Outside election papers "BBC" is a broadcaster, spelled.
    {"BBC", "ban bầu cử", "đơn vị bầu cử|tổ bầu cử|đvbc|ủy ban bầu cử|uỷ ban bầu cử|ubbc"},
    {"TBC", "tổ bầu cử", "cử tri|bỏ phiếu|hòm phiếu|khu vực bỏ phiếu|kvbp|bầu cử"},
    {"TBC", "trung bình cộng", "lấy|số liệu|đo|tính|môn|học kỳ|cả năm|điểm"},
    // A term of office; goods brought in are the business field's ("NK"
    // is as well a dental clinic, and a diary kept "hàng ngày").
    {"NK", "nhiệm kỳ", "đại hội|hđnd|khóa|khoá|đảng bộ|bầu|nhiệm kỳ|đh"},
    // A congress; a university where the school's words say so.
    {"ĐH", "đại học", "trường|sinh viên|tuyển sinh|điểm chuẩn|thi|giảng viên|học|ngành|bách khoa|quốc gia"},
    {"ĐH", "đại hội",
     "đảng bộ|đại biểu|nhiệm kỳ|lần thứ|đảng|toàn quốc|thường niên|cổ đông|chi bộ|công đoàn|đoàn thanh niên|"
     "mặt trận"},
    // The politburo; "BCT" is as well the ministry of trade.
    {"BCT", "bộ chính trị", "ủy viên|uỷ viên|tổng bí thư|ban bí thư|bộ chính trị|đảng|trung ương|bộ máy"},
    // Statistics.
    {"TCTK", "tổng cục thống kê"},
    {"CTK", "cục thống kê"},
    {"GTSX", "giá trị sản xuất"},
    {"KNXK", "kim ngạch xuất khẩu"},
    {"SCK", "so cùng kỳ"},
    {"ƯTH", "ước thực hiện"},
    {"VĐT", "vốn đầu tư"},
    {"DNNN", "doanh nghiệp nhà nước"},
    {"HGĐ", "hộ gia đình"},
    {"TĐT", "tổng điều tra"},
    {"TĐTDS", "tổng điều tra dân số"},
    {"DS-KHHGĐ", "dân số kế hoạch hóa gia đình"},
    {"KHHGĐ", "kế hoạch hóa gia đình"},
    {"LLLĐ", "lực lượng lao động"},
    {"NLTS", "nông lâm thủy sản"},
    {"CN-XD", "công nghiệp và xây dựng"},
    {"SXKD", "sản xuất kinh doanh"},
    // Two letters each, read only among the words of their tables.
    {"TT", "thứ tự", "cột|bảng|biểu|dòng"},
    // A milk's brand is "TH" too, beside its plans.
    {"TH", "thực hiện", "kh|ưth|cột"},
    {"BQ", "bình quân", "thu nhập|giá bán|mức|lương|năng suất|đầu người|bình quân"},
    {"SL", "sản lượng", "tấn|lúa|thủy sản|thuỷ sản|khai thác|sản lượng|vụ mùa|năng suất"},
    {"GT", "giá trị", "sl|số lượng|đơn giá|kim ngạch|gtsx"},
    {"XK", "xuất khẩu", "kim ngạch|hàng|nk|nhập khẩu|thuế|tỷ usd|triệu usd|xuất khẩu|gạo|thị trường"},
    {"CK", "cùng kỳ", "so với|cùng kỳ|năm trước"},
    {"CK", "cùng kỳ", "so", kBefore},
    // Public investment; "ĐTC" is as well the Holy Father.
    {"ĐTC", "đầu tư công", "vốn|giải ngân|dự án|kế hoạch|ngân sách|luật|đầu tư công"},
    {"DS", "dân số", "khhgđ|mật độ|kế hoạch hóa|kế hoạch hoá|cộng tác viên|tổng điều tra|tđtds|dân số"},
    {"DV", "dịch vụ", "khu vực|thương mại|gói|hủy|huỷ|cước|dịch vụ"},
    {"KV", "khu vực", "nhà nước|ngoài nhà nước|có vốn|fdi|đầu tư nước ngoài"},
    {"XH", "xã hội", "kinh tế|an sinh|kt|toàn|chính sách|xã hội|vốn đầu tư"},
};

}  // namespace

Rows elections() { return kRows; }

}  // namespace lang::vi::abbrev_domains
