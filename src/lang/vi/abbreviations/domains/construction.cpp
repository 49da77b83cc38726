#include "lang/vi/abbreviations/domains/domains.hpp"

#include "lang/vi/abbreviations/surroundings.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;
using core::cue_abbrevs::Next;
namespace around = abbrev_surroundings;

// Words of concrete and mortar, for a grade of strength ("M250").
constexpr std::string_view kGradeCues = "bê tông|vữa|xi măng|btct|mác|đổ|móng|sàn|dầm|cột";

constexpr CueRow kRows[] = {
    // Standards, design and the papers of a project: long enough, or
    // written with "Đ", that nothing else shares them.
    // A standard said by its name; before its number ("TCVN 5574:2018") it
    // is a code, spelled.
    {"TCVN", "tiêu chuẩn việt nam", "", CueSide::kAnywhere, Next::kAnything, &around::no_number_beside},
    {"QCVN", "quy chuẩn việt nam", "", CueSide::kAnywhere, Next::kAnything, &around::no_number_beside},
    {"TCXDVN", "tiêu chuẩn xây dựng việt nam", "", CueSide::kAnywhere, Next::kAnything, &around::no_number_beside},
    {"TVGS", "tư vấn giám sát"},
    {"TVTK", "tư vấn thiết kế"},
    {"TKCS", "thiết kế cơ sở"},
    {"TKKT", "thiết kế kỹ thuật"},
    {"TKBVTC", "thiết kế bản vẽ thi công"},
    {"BVTC", "bản vẽ thi công"},
    {"BCNCKT", "báo cáo nghiên cứu khả thi"},
    {"BCKTKT", "báo cáo kinh tế kỹ thuật"},
    {"HSMT", "hồ sơ mời thầu"},
    // A hiring's file is "HSDT" as well.
    {"HSDT", "hồ sơ dự thầu", "thầu|nhà thầu|gói thầu|đấu thầu|mời thầu|dự thầu|đóng thầu|mở thầu"},
    {"HĐXD", "hợp đồng xây dựng"},
    {"BBNT", "biên bản nghiệm thu"},
    {"BPTC", "biện pháp thi công"},
    {"ATLĐ", "an toàn lao động"},
    {"ĐTM", "đánh giá tác động môi trường"},
    {"VLXD", "vật liệu xây dựng"},
    {"XDDD&CN", "xây dựng dân dụng và công nghiệp"},
    {"CTGT", "công trình giao thông"},
    {"TĐC", "tái định cư"},
    {"HTKT", "hạ tầng kỹ thuật"},
    {"CSHT", "cơ sở hạ tầng"},
    // A building's office and trade; "XD" is a laughing face in a chat.
    {"XD", "xây dựng",
     "sở xd|bộ xd|công ty xd|cty xd|tnhh xd|ngành xd|vật liệu xd|giấy phép xd|cấp phép xd|đầu tư xd|chi phí xd|"
     "công trình xd|thi công xd|nhà thầu xd|hoạt động xd|khởi công xd|quy hoạch xd|xd dân dụng|xd cơ bản"},
    // Concrete and its grades; "BT" is as well homework or a villa.
    {"BT", "bê tông",
     "đổ bt|mác bt|trộn bt|cột bt|dầm bt|cọc bt|ống bt|móng bt|tấm bt|sàn bt|tường bt|đường bt|bt cốt thép|bt tươi|"
     "bt lót|bt thương phẩm|bt mác|cấp độ bền"},
    {"BTDƯL", "bê tông dự ứng lực"},
    {"BTNC", "bê tông nhựa chặt"},
    {"CPĐD", "cấp phối đá dăm"},
    {"M50", "mác năm mươi", kGradeCues},
    {"M75", "mác bảy mươi lăm", kGradeCues},
    {"M100", "mác một trăm", kGradeCues},
    {"M150", "mác một trăm năm mươi", kGradeCues},
    {"M200", "mác hai trăm", kGradeCues},
    {"M250", "mác hai trăm năm mươi", kGradeCues},
    {"M300", "mác ba trăm", kGradeCues},
    {"M350", "mác ba trăm năm mươi", kGradeCues},
    {"M400", "mác bốn trăm", kGradeCues},
    {"M500", "mác năm trăm", kGradeCues},
    // A metre of length as a price's unit ("850.000 đồng/md").
    {"md", "mét dài", "giá|đơn giá|đồng|nghìn|triệu|thi công|lan can|hàng rào|mét"},
    // A project's total investment, before its project; elsewhere "TMĐT"
    // is e-commerce, whose plans are projects too ("dự án phát triển TMĐT").
    {"TMĐT", "tổng mức đầu tư", "dự án|công trình", CueSide::kAfter},
    {"TMĐT", "tổng mức đầu tư", "chủ đầu tư|cđt|gói thầu|nguồn vốn"},
    // An estimate of costs after its making, beside its norms; not beside
    // a project alone, which has an area ("DT") as well.
    {"DT", "dự toán", "lập dt|thẩm định dt|phê duyệt dt|dt gói thầu|dt công trình|dt hạng mục"},
    {"DT", "dự toán", "gói thầu|định mức|hạng mục|dự toán"},
    // Areas and ratios of a plot; "DTS" is as well a sound format.
    {"DTXD", "diện tích xây dựng"},
    {"DTSD", "diện tích sử dụng"},
    {"DTS", "diện tích sàn", "sàn|m2|m²|mét vuông|xây dựng|căn hộ|nhà|tầng"},
    {"MĐXD", "mật độ xây dựng"},
    {"HSSDĐ", "hệ số sử dụng đất"},
    {"CGXD", "chỉ giới xây dựng"},
    {"CGĐĐ", "chỉ giới đường đỏ"},
    {"QHCT", "quy hoạch chi tiết"},
    {"QHPK", "quy hoạch phân khu"},
    {"QHC", "quy hoạch chung"},
    {"QSHNƠ", "quyền sở hữu nhà ở"},
    // A drawing's scale before its ratio.
    {"TL", "tỷ lệ", "bản đồ|bản vẽ|quy hoạch|mặt bằng|đồ án|mặt cắt", CueSide::kAnywhere, Next::kNumber},
    // Land for homes in the country or in a town, right after "đất" or
    // "thửa"; after its own name in brackets it is a code, spelled ("Đất ở
    // tại đô thị (ODT)"), and an "ONT" is as well a fibre modem.
    {"ONT", "ở tại nông thôn", "đất ont|thửa ont"},
    {"ODT", "ở tại đô thị", "đất odt|thửa odt"},
    // A drawing's plan, section and elevation, right beside the drawing's
    // word (a cue that holds the key itself stands right beside it): "MB" is as well a megabyte
    // or the North, "MC" a host, "MĐ" a density.
    {"MB", "mặt bằng", "bản vẽ mb|mb tổng thể|mb bố trí|mb tầng|mb thi công", CueSide::kAnywhere, Next::kAnything,
     &around::no_number_beside},
    {"MC", "mặt cắt", "bản vẽ mc|mc ngang|mc dọc"},
    {"MĐ", "mặt đứng", "bản vẽ mđ|mđ chính|mđ trục|mđ bên"},
    // Quantities of works; "KL" is as well a conclusion or a metal.
    {"KL", "khối lượng", "thi công|nghiệm thu|đào|đắp|phát sinh|m3|m³|bê tông|dự toán|thép"},
    // The people of a site: "KTS" before a name or beside a design.
    {"KTS", "kiến trúc sư", "", CueSide::kAnywhere, Next::kName},
    {"KTS", "kiến trúc sư", "thiết kế|kiến trúc|công trình|bản vẽ"},
    {"CHT", "chỉ huy trưởng", "công trường|thi công|nhà thầu|quân sự|ban chỉ huy"},
    // Homes in a block; "CC" is as well an identity card or a unit,
    // "CH" a shop.
    {"CC", "chung cư", "căn hộ|tòa|mini|ban quản trị|chung cư"},
    {"CH", "căn hộ", "chung cư|phòng ngủ|pn|view|ban công|dự án"},
};

}  // namespace

Rows construction() { return kRows; }

}  // namespace lang::vi::abbrev_domains
