#include "lang/vi/abbreviations/domains/domains.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;

// Words of a farm, for a short form that elsewhere means something else.
// A cue that holds the key itself ("ngành nn") stands right beside it.
constexpr std::string_view kFarmCues =
    "nông dân|bà con|ruộng|đồng ruộng|nông nghiệp|chăn nuôi|lúa|cây trồng|khuyến ngư|nông hộ|trồng trọt";

constexpr CueRow kRows[] = {
    // Offices, programmes and their papers: long enough, or written with
    // "Đ", that nothing else shares them.
    {"PTNT", "phát triển nông thôn"},
    {"NN&PTNT", "nông nghiệp và phát triển nông thôn"},
    {"NN&MT", "nông nghiệp và môi trường"},
    {"HTXNN", "hợp tác xã nông nghiệp"},
    {"BVTV", "bảo vệ thực vật"},
    {"TT&BVTV", "trồng trọt và bảo vệ thực vật"},
    {"CN&TY", "chăn nuôi và thú y"},
    {"TTKN", "trung tâm khuyến nông"},
    {"DTLCP", "dịch tả lợn châu phi"},
    {"GSGC", "gia súc gia cầm"},
    {"TACN", "thức ăn chăn nuôi"},
    {"ATSH", "an toàn sinh học"},
    {"BĐKH", "biến đổi khí hậu"},
    {"NTTS", "nuôi trồng thủy sản"},
    {"NLTS", "nông lâm thủy sản"},
    {"NLS", "nông lâm sản"},
    {"LTTP", "lương thực thực phẩm"},
    {"CTTL", "công trình thủy lợi"},
    {"KTCTTL", "khai thác công trình thủy lợi"},
    {"PCTT", "phòng chống thiên tai"},
    {"PCTT&TKCN", "phòng chống thiên tai và tìm kiếm cứu nạn"},
    {"PCLB", "phòng chống lụt bão"},
    {"VSATTP", "vệ sinh an toàn thực phẩm"},
    {"QLCL", "quản lý chất lượng"},
    {"QLBVR", "quản lý bảo vệ rừng"},
    {"PCCCR", "phòng cháy chữa cháy rừng"},
    {"DVMTR", "dịch vụ môi trường rừng"},
    {"KHKT", "khoa học kỹ thuật"},
    {"TBKT", "tiến bộ kỹ thuật"},
    {"SXNN", "sản xuất nông nghiệp"},
    {"CGH", "cơ giới hóa"},
    // Farming right after its office or its trade's word: "NN" is as well
    // the state ("sở hữu NN", "NN hỗ trợ nông dân") or a foreign language.
    {"NN", "nông nghiệp", "ngành nn|sở nn|bộ nn|khối nn|chi cục nn|sản xuất nn|đất nn|kinh tế nn|hợp tác xã nn"},
    // A team of growers; "THT" is as well a name's initials.
    {"THT", "tổ hợp tác", "nuôi|trồng|hợp tác xã|htx|thành viên|vay vốn|sản xuất|nông dân"},
    // Veterinary and extension services: "TY" is as well a billion, "KN"
    // experience in a job's advert.
    {"TY", "thú y", "chăn nuôi|gia súc|gia cầm|tiêm phòng|dịch bệnh"},
    {"TY", "thú y", "chi cục ty|trạm ty|cán bộ ty|bác sĩ ty|ngành ty|thuốc ty"},
    {"KN", "khuyến nông", kFarmCues},
    {"KN", "khuyến nông", "trạm kn|trung tâm kn|cán bộ kn|câu lạc bộ kn|clb kn"},
    // Fishing, before its office or its catch; "TS" is a doctor's title.
    {"TS", "thủy sản", "chi cục ts|nông lâm ts|nuôi trồng ts|nuôi ts|khai thác ts|xuất khẩu ts|ngành ts|hải sản"},
    // Irrigation works and their company; "TL" is as well a reply in a
    // chat or a road.
    {"TL", "thủy lợi", "công ty tl|công trình tl|kênh tl|trạm bơm|phí tl|hệ thống tl|ngành tl|chi cục tl"},
    // A crop's yield; "NS" is as well a musician or a budget, and "giống"
    // a likeness too.
    {"NS", "năng suất", "lúa|tạ|sản lượng|héc ta|ns giống|ns bình quân|ns cây trồng"},
    // The seasons of rice: "ĐX" is as well a proposal, "HT" a system, "TĐ"
    // a group of companies.
    {"ĐX", "đông xuân", "vụ đx|lúa đx"},
    {"ĐX", "đông xuân", "xuống giống|gieo sạ|hè thu|thu đông"},
    {"HT", "hè thu", "vụ ht|lúa ht"},
    {"HT", "hè thu", "đông xuân|xuống giống|gieo sạ|thu đông"},
    {"TĐ", "thu đông", "vụ tđ|lúa tđ"},
    {"TĐ", "thu đông", "hè thu|đông xuân|xuống giống|gieo sạ"},
    // A garden, a pond and a pen; in volts "VAC" is an alternating current.
    {"VAC", "vườn ao chuồng", "mô hình vac|kinh tế vac|theo vac|vườn|chuồng|nông hộ"},
    // Forestry beside its land or its trade; "LN" is a profit in a
    // balance sheet, a forest's too ("LN từ trồng rừng").
    {"LN", "lâm nghiệp", "kiểm lâm|đất ln|ngành ln|nông ln|cây ln"},
    // Guarding a forest; a missile's "BVR" strikes beyond sight.
    {"BVR", "bảo vệ rừng", "rừng|tổ|kiểm lâm|tuần tra|chủ rừng"},
    // The forest rangers: "KL" is as well a conclusion (of an inspection
    // of forest land too) or a quantity.
    {"KL", "kiểm lâm", "hạt kl|chi cục kl|trạm kl|lực lượng kl|cán bộ kl|lâm sản|lâm tặc|phá rừng|khai thác gỗ"},
    // The land's use in a parcel's papers, right after "đất" or "thửa"
    // ("đất LUC"); after its own name in brackets it is a code, spelled
    // ("Đất trồng lúa (LUC)").
    {"LUC", "chuyên trồng lúa nước", "đất luc|thửa luc"},
    {"CLN", "trồng cây lâu năm", "đất cln|thửa cln"},
    {"HNK", "trồng cây hằng năm khác", "đất hnk|thửa hnk"},
    {"RSX", "rừng sản xuất", "đất rsx|thửa rsx"},
    {"RPH", "rừng phòng hộ", "đất rph|thửa rph"},
    {"NTS", "nuôi trồng thủy sản", "đất nts|thửa nts"},
};

}  // namespace

Rows agriculture() { return kRows; }

}  // namespace lang::vi::abbrev_domains
