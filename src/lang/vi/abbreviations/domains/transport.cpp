#include "lang/vi/abbreviations/domains/domains.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;
using core::cue_abbrevs::Next;

// Words of a road and its works, before a road's number.
constexpr std::string_view kRoadCues =
    "tuyến|đường|đoạn|km|quốc lộ|ql|nối|mở rộng|nâng cấp|cầu|nút giao|dự án|thi công|sạt lở|mặt tiền";

constexpr CueRow kRows[] = {
    // The ministry and the offices of roads, rails and waterways.
    {"BGTVT", "bộ giao thông vận tải"},
    {"ĐBVN", "đường bộ việt nam"},
    {"ĐSĐT", "đường sắt đô thị"},
    {"ĐTNĐ", "đường thủy nội địa"},
    {"CHKQT", "cảng hàng không quốc tế"},
    {"HKQT", "hàng không quốc tế"},
    {"HKVN", "hàng không việt nam"},
    {"HKDD", "hàng không dân dụng"},
    {"CHKVN", "cục hàng không việt nam"},
    {"VTHH", "vận tải hàng hóa"},
    {"BTĐB", "bảo trì đường bộ"},
    {"BHTNDS", "bảo hiểm trách nhiệm dân sự"},
    {"GTNT", "giao thông nông thôn"},
    {"PTGT", "phương tiện giao thông"},
    {"HLAT", "hành lang an toàn"},
    // A vehicle's papers; "ĐK" is as well a condition or a diameter.
    {"ĐK", "đăng ký", "giấy đk|giấy tờ đk|đk xe|đk ô tô|đk xe máy|cà vẹt"},
    // A road of a province, a district or a commune before its number:
    // "ĐT" and "ĐH" are as well a telephone and a university, "TL" a
    // scale, "HL" a training.
    {"TL", "tỉnh lộ", kRoadCues, CueSide::kBefore, Next::kNumber},
    {"ĐT", "đường tỉnh", kRoadCues, CueSide::kBefore, Next::kNumber},
    {"ĐH", "đường huyện", kRoadCues, CueSide::kBefore, Next::kNumber},
    {"HL", "hương lộ", kRoadCues, CueSide::kBefore, Next::kNumber},
    // Rails before their line or beside a train; "ĐS" is as well a
    // population or an algebra.
    {"ĐS", "đường sắt", "ga|tàu|tàu hỏa|đường ray|cao tốc|đô thị|metro|toa|đường sắt"},
    {"ĐS", "đường sắt", "tuyến", CueSide::kBefore, Next::kName},
    // The office and the fee of roads; "ĐB" is as well a delta, a
    // deputy or "special".
    {"ĐB", "đường bộ", "cục đb|phí đb|hành lang đb|vận tải đb|giao thông đb|khu quản lý đb|trạm thu phí"},
    // Airlines and their ports; "HK" is as well Hong Kong.
    {"HK", "hàng không", "hãng hk|cảng hk|cục hk|ngành hk|an ninh hk|nhà ga hk|vận tải hk|dịch vụ hk|giá vé hk"},
    // The sea's office or the goods a truck carries; "HH" is as well a
    // beauty queen.
    {"HH", "hàng hải", "cục|cảng vụ|tàu biển|luồng|cảng biển|hải đồ"},
    {"HH", "hàng hóa", "vận tải|xe tải|chở|bốc xếp|tải trọng|xe container|lô hàng|thông quan"},
    // A project and its owner; "DA" said alone is no project.
    {"DA", "dự án", "thi công|chủ đầu tư|giải ngân|vốn|tiến độ|mặt bằng|khởi công|phê duyệt|gói thầu|quy hoạch"},
    {"CĐT", "chủ đầu tư"},
    {"ĐTXD", "đầu tư xây dựng"},
    {"XDCB", "xây dựng cơ bản"},
    // The surfaces of a road: asphalt concrete and cement concrete.
    {"BTN", "bê tông nhựa", "mặt đường|thảm|lớp|đường|nhựa|rải|chặt|bê tông|asphalt"},
    {"BTXM", "bê tông xi măng"},
};

}  // namespace

Rows transport() { return kRows; }

}  // namespace lang::vi::abbrev_domains
