#include "lang/vi/abbreviations/domains/domains.hpp"

#include "lang/vi/abbreviations/surroundings.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
constexpr auto kBefore = core::cue_abbrevs::CueSide::kBefore;
constexpr auto kAnywhere = core::cue_abbrevs::CueSide::kAnywhere;
constexpr auto kAnything = core::cue_abbrevs::Next::kAnything;
constexpr auto kName = core::cue_abbrevs::Next::kName;
constexpr auto kNumber = core::cue_abbrevs::Next::kNumber;
namespace around = abbrev_surroundings;

// Words of an address, for a district and a province before their names;
// not "tổ" and "đường", which stand in too many words ("tổ chức", "con
// đường") beside a person's initial.
constexpr std::string_view kAddressCues =
    "phường|quận|huyện|xã|thị trấn|thị xã|tỉnh|thành phố|khu phố|ấp|thôn|xóm|hẻm|ngõ|ngách|địa chỉ|giao hàng";
// Words of a road, for its kind before its number.
constexpr std::string_view kRoadCues = "đường|tuyến|km|đoạn|ngã ba|ngã tư|rẽ|nâng cấp|mặt tiền|xã|ấp";

constexpr CueRow kRows[] = {
    // Zones, regions and provinces: long forms only maps and reports write.
    {"KCX", "khu chế xuất"},
    {"KKT", "khu kinh tế"},
    {"KDL", "khu du lịch"},
    {"ĐBSH", "đồng bằng sông hồng"},
    {"ĐNB", "đông nam bộ"},
    {"DHNTB", "duyên hải nam trung bộ"},
    {"TD&MNPB", "trung du và miền núi phía bắc"},
    {"TD&MNBB", "trung du và miền núi bắc bộ"},
    {"BR-VT", "bà rịa vũng tàu"},
    {"TT-Huế", "thừa thiên huế"},
    {"ĐNA", "đông nam á"},
    {"T.Ư", "trung ương"},
    {"sđt", "số điện thoại"},
    {"Sđt", "số điện thoại"},
    {"SDT", "số điện thoại"},
    // A region after its own word; "BTB" and "TN" stand for much else.
    {"BTB", "bắc trung bộ", "vùng|khu vực|miền|các tỉnh", kBefore},
    {"TN", "tây nguyên", "vùng|khu vực|miền|các tỉnh", kBefore},
    // A city right after a word of going or being there, or a port's;
    // "HP" names a printer ("nói về HP") and a horsepower as well.
    {"SG", "sài gòn", "về sg|ở sg|vào sg|ra sg|tại sg|đến sg|từ sg|quê sg|hà nội|hn"},
    {"HP", "hải phòng", "cảng hp|thành phố hp|tp hp|quê hp|ở hp|tại hp|ra hp"},
    // The two places of "ĐN", each beside its own landmarks; a
    // request ("giấy ĐN") otherwise.
    {"ĐN", "đà nẵng", "cầu rồng|mỹ khê|sơn trà|hội an|ngũ hành sơn|hải châu|liên chiểu"},
    {"ĐN", "đồng nai", "biên hòa|bình dương|long thành|nhơn trạch|trảng bom|vĩnh cửu"},
    // A district, a province, a town and a ward before its name, in an
    // address; the letters are as often a person's initial.
    {"H.", "huyện", kAddressCues, kAnywhere, kName},
    {"T.", "tỉnh", kAddressCues, kAnywhere, kName},
    {"TT", "thị trấn", "huyện|tỉnh|chợ|thị trấn", kAnywhere, kName},
    {"TX", "thị xã", "", kAnywhere, kName},
    {"Đ.", "đường", "số|phường|quận|hẻm|ngõ|địa chỉ", kAnywhere, kName},
    // Quarters of a town, and a house's number, in an address; "KP" is an
    // accessory, "TDP" a chip's power, "SN" a birthday ("tổ chức SN") as
    // well.
    {"KP", "khu phố", "phường|quận|ấp|thị trấn|khu phố|tp|thành phố"},
    {"TDP", "tổ dân phố", "phường|thị trấn|khu phố|thôn|xóm|dân cư|tổ trưởng"},
    {"SN", "số nhà", "ngõ|ngách|phường|thôn|xóm|hẻm|quận|huyện", kAnywhere, kNumber},
    {"ng.", "ngõ", "số|ngách|phố|đường|hà nội", kAnywhere, kNumber},
    // Roads of a province, a district or a village before their number.
    {"TL", "tỉnh lộ", kRoadCues, kAnywhere, kNumber},
    {"ĐH.", "đường huyện", "tuyến|đoạn|km|nâng cấp|xã", kAnywhere, kNumber},
    {"ĐH", "đường huyện", "tuyến|đoạn", kBefore, kNumber},
    {"HL", "hương lộ", kRoadCues, kAnywhere, kNumber},
    // An avenue before its name; "ĐL" is as often an agent or a law.
    {"ĐL", "đại lộ", "dọc|tuyến|km|mặt tiền|nút giao|đại lộ", kBefore, kName},
    // An address after its label's colon, beside the words of a lot or a
    // building ("ĐC: Lô B2, KCN Quế Võ"); before a place's name alone the
    // letters are spelled.
    {"ĐC", "địa chỉ", "lô|kcn|khu công nghiệp|tầng|tòa nhà|số nhà|ngõ|hẻm|ấp|thôn", kAnywhere, kAnything,
     &around::label_colon_after},
};

}  // namespace

Rows geography() { return kRows; }

}  // namespace lang::vi::abbrev_domains
