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

// Words of an address, for the units of a ward and a district.
constexpr std::string_view kAddressCues =
    "phường|quận|huyện|xã|thị trấn|thị xã|tỉnh|thành phố|tp|tổ|khu phố|ấp|thôn|xóm|hẻm|ngõ|ngách|đường|địa chỉ|"
    "giao hàng";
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
    // A city after a word of going or being there; "SG" and "HP" name
    // firms, printers and horsepower as well.
    {"SG", "sài gòn", "về|ở|vào|ra|tại|đến|từ|quê", kBefore},
    {"HP", "hải phòng", "cảng|thành phố|tp|về|ra|quê|tại", kBefore},
    // The two cities of "ĐN", each beside its own landmarks.
    {"ĐN", "đà nẵng", "biển|bay|cầu rồng|mỹ khê|sơn trà|hội an|huế|ngũ hành sơn|hải châu"},
    {"ĐN", "đồng nai", "biên hòa|bình dương|long thành|nhơn trạch|trảng bom|vĩnh cửu"},
    // A district, a province, a town and a ward before its name, in an
    // address; the letters are as often a person's initial.
    {"H.", "huyện", kAddressCues, kAnywhere, kName},
    {"T.", "tỉnh", kAddressCues, kAnywhere, kName},
    {"TT", "thị trấn", "huyện|xã|tỉnh|chợ|thị trấn", kAnywhere, kName},
    {"TX", "thị xã", "", kAnywhere, kName},
    {"Đ.", "đường", "số|phường|quận|hẻm|ngõ|địa chỉ", kAnywhere, kName},
    // The old southern ward before its number.
    {"F.", "phường", "quận|hẻm|đường|phường|địa chỉ", kAnywhere, kNumber},
    // A room before its number where papers are filed or a meeting held;
    // in an address "P." is the ward.
    {"P.", "phòng", "nộp|họp|làm việc|tiếp dân|khách sạn|phòng họp", kAnywhere, kNumber},
    // Quarters of a town, and a house's number, in an address; "KP" is an
    // accessory, "TDP" a chip's power, "SN" a birthday as well.
    {"KP", "khu phố", kAddressCues},
    {"TDP", "tổ dân phố", "phường|thị trấn|khu phố|thôn|xóm|dân cư|tổ trưởng"},
    {"SN", "số nhà", "tổ|ngõ|ngách|phường|đường|phố|thôn|xóm|khu|xã", kAnywhere, kNumber},
    {"ng.", "ngõ", "số|ngách|phố|đường|hà nội", kAnywhere, kNumber},
    // Roads of a province, a district or a village before their number.
    {"TL", "tỉnh lộ", kRoadCues, kAnywhere, kNumber},
    {"ĐH.", "đường huyện", "tuyến|đoạn|km|nâng cấp|xã", kAnywhere, kNumber},
    {"ĐH", "đường huyện", "tuyến|đoạn|km|nâng cấp", kAnywhere, kNumber},
    {"HL", "hương lộ", kRoadCues, kAnywhere, kNumber},
    // An avenue before its name; "ĐL" is as often an agent or a law.
    {"ĐL", "đại lộ", "dọc|tuyến|km|mặt tiền|nút giao|đại lộ", kBefore, kName},
    // An address after its label's colon ("ĐC: Lô B2").
    {"ĐC", "địa chỉ", "", kAnywhere, kAnything, &around::label_colon_after},
};

}  // namespace

Rows geography() { return kRows; }

}  // namespace lang::vi::abbrev_domains
