#include "lang/vi/abbreviations/domains/domains.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;
using core::cue_abbrevs::Next;

// Words of a defence in court, for a lawyer's "LS".
constexpr std::string_view kLawyerCues =
    "bào chữa|thân chủ|tòa|toà|phiên tòa|phiên toà|bị cáo|bị hại|đương sự|công ty luật|văn phòng luật|"
    "đoàn luật sư|luật sư|tranh tụng";

constexpr CueRow kRows[] = {
    // Police units and their work.
    {"CATP", "công an thành phố"},
    {"CSKT", "cảnh sát kinh tế"},
    {"CSMT", "cảnh sát môi trường"},
    {"CSĐT", "cảnh sát điều tra"},
    {"ANĐT", "an ninh điều tra"},
    {"TTATXH", "trật tự an toàn xã hội"},
    {"ANQG", "an ninh quốc gia"},
    {"TNXH", "tệ nạn xã hội"},
    {"PCTP", "phòng chống tội phạm"},
    {"XNC", "xuất nhập cảnh"},
    {"QLXNC", "quản lý xuất nhập cảnh"},
    {"CBCS", "cán bộ chiến sĩ"},
    {"ĐTV", "điều tra viên"},
    // A state's or a chemical's "CA": the police only beside a place or
    // their work.
    {"CA", "công an",
     "phường|xã|tỉnh|huyện|quận|thị trấn|thành phố|trình báo|lực lượng|điều tra|bắt|bắt giữ|tạm giữ|khởi tố|"
     "triệu tập|công an"},
    // Courts, prosecutors and their people.
    {"TAQS", "tòa án quân sự"},
    {"VKSQS", "viện kiểm sát quân sự"},
    {"HTND", "hội thẩm nhân dân"},
    {"KSV", "kiểm sát viên"},
    {"ĐLS", "đoàn luật sư"},
    {"TGPL", "trợ giúp pháp lý"},
    {"TTHS", "tố tụng hình sự"},
    {"TNHS", "trách nhiệm hình sự"},
    {"VPHC", "vi phạm hành chính"},
    {"XPVPHC", "xử phạt vi phạm hành chính"},
    {"XLVPHC", "xử lý vi phạm hành chính"},
    {"HNGĐ", "hôn nhân và gia đình"},
    {"KDTM", "kinh doanh thương mại"},
    {"GĐT", "giám đốc thẩm"},
    {"HS-ST", "hình sự sơ thẩm"},
    // A lawyer beside a defence or a court; "LS" is as well an interest
    // rate or a fallen soldier.
    {"LS", "luật sư", kLawyerCues},
    // Its dotted form before a lawyer's name; ending a sentence among a
    // court's words, where its full stop is the sentence's own.
    {"LS.", "luật sư", "", CueSide::kAnywhere, Next::kName},
    {"LS.", "luật sư.", kLawyerCues},
    // The justice ministry and its offices; "BTP" is as well a half-made
    // product, "STP" a name in other tongues.
    {"PBGDPL", "phổ biến giáo dục pháp luật"},
    {"LLTP", "lý lịch tư pháp"},
    {"BTP", "bộ tư pháp", "bộ trưởng|thông tư|tư pháp|lý lịch|công chứng|hộ tịch|thi hành án|pháp luật|luật|dự án luật"},
    {"STP", "sở tư pháp", "giám đốc|công chứng|hộ tịch|lý lịch|tư pháp|thẩm định|luật sư|pháp luật|văn bản"},
};

}  // namespace

Rows justice() { return kRows; }

}  // namespace lang::vi::abbrev_domains
