#include "lang/vi/abbreviations/domains/domains.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;

// Words of a ward's care, for its nurses and its patients.
constexpr std::string_view kWardCues =
    "bệnh nhân|người bệnh|người nhà|chăm sóc|bác sĩ|bệnh viện|trưởng khoa|điều trị|nhập viện|ra viện|y tá|hộ lý|tiêm|"
    "y lệnh";
// Words of a shot, for the route of an injection; not a dose, whose
// "liều TB" is as often an average.
constexpr std::string_view kShotCues = "ống|mũi tiêm|y lệnh";

constexpr CueRow kRows[] = {
    // The label of a food that is no medicine.
    {"TPBVSK", "thực phẩm bảo vệ sức khỏe"},
    {"TPBS", "thực phẩm bổ sung"},
    // Offices, wards and programmes of health: long forms only its papers
    // write.
    {"SYT", "sở y tế"},
    {"CSKCB", "cơ sở khám chữa bệnh"},
    {"BSNT", "bác sĩ nội trú"},
    {"HSTC", "hồi sức tích cực"},
    {"GMHS", "gây mê hồi sức"},
    {"YHDP", "y học dự phòng"},
    {"BPTNMT", "bệnh phổi tắc nghẽn mạn tính"},
    {"ATVSTP", "an toàn vệ sinh thực phẩm"},
    {"DS-KHHGĐ", "dân số kế hoạch hóa gia đình"},
    {"KHHGĐ", "kế hoạch hóa gia đình"},
    {"SKSS", "sức khỏe sinh sản"},
    {"CSSKBĐ", "chăm sóc sức khỏe ban đầu"},
    {"CCHN", "chứng chỉ hành nghề"},
    {"TTBYT", "trang thiết bị y tế"},
    {"VTYT", "vật tư y tế"},
    {"DVKT", "dịch vụ kỹ thuật"},
    // A clinic of its kind; "PK" is as often an accessory in a shop.
    {"PK", "phòng khám", "tư nhân|đa khoa|nha khoa|chuyên khoa|bệnh nhân|người bệnh|y tế|sản khoa|nhi khoa"},
    // Health right after an office of it; "YT" is a video channel as
    // well.
    {"YT", "y tế", "ngành yt|sở yt|trạm yt|cán bộ yt|nhân viên yt|cơ sở yt|trung tâm yt|bộ yt"},
    // A disease of an occupation beside its insurance.
    {"BNN", "bệnh nghề nghiệp", "bệnh|danh mục|bảo hiểm|tnlđ|tai nạn lao động|bụi phổi|nhiễm độc"},
    // Staff of a ward; "ĐD" is as often a representative, "DS" a list of
    // drugs or a population, "NB" a note.
    {"ĐD", "điều dưỡng", kWardCues},
    {"DS", "dược sĩ", "nhà thuốc|kê đơn|khoa dược|quầy thuốc|dược sĩ"},
    {"YS", "y sĩ", "trạm|xã|bác sĩ|y tế|điều dưỡng|phòng khám"},
    {"NB", "người bệnh", kWardCues},
    // An operation beside its surgery's words; "PT" is as often a school,
    // an equation or a trainer.
    {"PT", "phẫu thuật", "mổ|nội soi|gây mê|bệnh nhân|người bệnh|hậu phẫu|khoa ngoại|bác sĩ"},
    // The route of an injection: right after "tiêm" the route alone
    // ("tiêm TM"), beside the dose the whole shot. "TM" is as often trade
    // ("truyền thông TM"), "TB" an average or a notice.
    {"TM", "tĩnh mạch", "tiêm tm|truyền tm|tiêm truyền"},
    {"TB", "bắp", "tiêm tb"},
    {"TB", "tiêm bắp", kShotCues},
    // A test-driven programmer's "TDD" too.
    {"TDD", "tiêm dưới da", "tiêm|insulin|thuốc|liều|mũi|vùng bụng"},
};

}  // namespace

Rows health() { return kRows; }

}  // namespace lang::vi::abbrev_domains
