#include "lang/vi/abbreviations/domains/domains.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;

// Words of the armed forces and their units.
constexpr std::string_view kArmyCues =
    "quân đội|bộ đội|chiến sĩ|sĩ quan|quân khu|quân đoàn|sư đoàn|trung đoàn|lữ đoàn|tiểu đoàn|đại đội|tư lệnh|"
    "bộ tư lệnh|quân sự|diễn tập|huấn luyện|tác chiến|quân chủng|binh chủng|lực lượng vũ trang|llvt|ahllvtnd";

// Words of the war dead and their families, for a fallen soldier's "LS".
constexpr std::string_view kFallenCues =
    "nghĩa trang|mộ|thân nhân|gia đình|hài cốt|quy tập|anh hùng|tb|thương binh|người có công|tbls";

constexpr CueRow kRows[] = {
    // The ministry, its staffs and its commands.
    {"QĐNDVN", "quân đội nhân dân việt nam"},
    {"BTTM", "bộ tổng tham mưu"},
    {"TCCT", "tổng cục chính trị"},
    // A student's "BTL" is a big exercise.
    {"BTL", "bộ tư lệnh", kArmyCues},
    {"BTL", "bộ tư lệnh", "vùng|hải quân|cảnh sát biển|biên phòng|thủ đô|đặc công|pháo binh|công binh|thông tin"},
    {"QK", "quân khu", kArmyCues},
    {"QK1", "quân khu một"},
    {"QK2", "quân khu hai"},
    {"QK3", "quân khu ba"},
    {"QK4", "quân khu bốn"},
    {"QK5", "quân khu năm"},
    {"QK7", "quân khu bảy"},
    {"QK9", "quân khu chín"},
    {"PK-KQ", "phòng không không quân"},
    // Short forms of common words elsewhere: an advert ("QC"), a clinic
    // ("PK"), customs ("HQ"), trade ("TM"), administration ("HC"), an
    // accountant ("KT"), labour ("LĐ"), a red book ("SĐ"), a minutes
    // ("BB"), a version ("PB"): each only among an army's words.
    {"QC", "quân chủng", "phòng không|không quân|hải quân|binh chủng|quân chủng"},
    {"PK", "phòng không", "không quân|tên lửa|pháo|sư đoàn|trung đoàn|radar|ra đa|quân chủng|pk-kq"},
    {"HQ", "hải quân",
     "lữ đoàn|btl|bộ tư lệnh|chiến sĩ|đảo|trường sa|quân chủng|hạm đội|hải đội|tàu ngầm|quân đội|sĩ quan|hải quân"},
    {"CSB", "cảnh sát biển"},
    // A province's military command; a district's is its "ban", read first
    // among the words of public bodies.
    {"BCH", "bộ chỉ huy", "quân sự|biên phòng|bchqs|bộ đội|đồn|diễn tập|tỉnh|quân khu"},
    {"BCHQS", "bộ chỉ huy quân sự"},
    {"CHQS", "chỉ huy quân sự"},
    {"CHT", "chỉ huy trưởng", "bchqs|quân sự|đồn|ban chỉ huy|bộ chỉ huy|công trường|biên phòng"},
    // A university ranking's "QS".
    {"QS", "quân sự",
     "huấn luyện|ban chỉ huy|bộ chỉ huy|chỉ huy|nghĩa vụ|dân quân|tuyển quân|giao quân|cơ quan|bch|quân sự"},
    {"DQTV", "dân quân tự vệ"},
    {"QNDB", "quân nhân dự bị"},
    {"QNCN", "quân nhân chuyên nghiệp"},
    {"CNVCQP", "công nhân và viên chức quốc phòng"},
    {"CNVQP", "công nhân viên quốc phòng"},
    {"SQ", "sĩ quan",
     "trường|học viện|quân đội|đào tạo|lục quân|chính trị|quân hàm|cấp úy|cấp tá|cấp tướng|sĩ quan"},
    {"HSQ", "hạ sĩ quan"},
    {"HSQ-BS", "hạ sĩ quan binh sĩ"},
    {"LLVT", "lực lượng vũ trang"},
    {"KVPT", "khu vực phòng thủ"},
    {"CTĐ", "công tác đảng"},
    {"CTCT", "công tác chính trị"},
    {"TM", "tham mưu",
     "tác chiến|bộ đội|quân sự|sư đoàn|trung đoàn|lữ đoàn|quân khu|bộ tư lệnh|tham mưu|quân đội"},
    {"TMT", "tham mưu trưởng"},
    {"HC", "hậu cần", "hc-kt|bảo đảm|quân nhu|quân y|doanh trại|xăng dầu|hậu cần|tham mưu|quân sự|quân đội"},
    {"HC-KT", "hậu cần kỹ thuật"},
    {"KT", "kỹ thuật", "hậu cần|vũ khí|khí tài|hc|hc-kt"},
    // Units and arms.
    {"SĐ", "sư đoàn", kArmyCues},
    {"LĐ", "lữ đoàn", "công binh|pháo binh|hải quân|đặc công|xe tăng|tên lửa|thông tin|lữ đoàn"},
    {"BB", "bộ binh", "sư đoàn|trung đoàn|tiểu đoàn|binh chủng|xe chiến đấu|súng|bộ binh"},
    {"PB", "pháo binh", "lữ đoàn|trung đoàn|sư đoàn|binh chủng|bắn|trận địa|pháo binh"},
    {"TTG", "tăng thiết giáp", "xe tăng|thiết giáp|binh chủng|lữ đoàn|bộ binh|binh đoàn"},
    {"TTLL", "thông tin liên lạc"},
    {"QY", "quân y", "viện|bệnh viện|bệnh xá|quân đội|chiến sĩ|bác sĩ|khoa|quân khu|cục|quân y|sư đoàn|trung đoàn|lữ đoàn"},
    {"HVQP", "học viện quốc phòng"},
    {"HVKTQS", "học viện kỹ thuật quân sự"},
    {"SQLQ", "sĩ quan lục quân"},
    {"SSCĐ", "sẵn sàng chiến đấu"},
    {"PCTT", "phòng chống thiên tai"},
    {"AHLLVTND", "anh hùng lực lượng vũ trang nhân dân"},
    // Those the war left: a wounded soldier by his grade, a fallen one by
    // his grave.
    {"TBLS", "thương binh liệt sĩ"},
    {"TB", "thương binh", "liệt sĩ|hạng|gia đình|chính sách|bệnh binh|ls|tbls|người có công|thương tật"},
    {"LS", "liệt sĩ", kFallenCues},
    // Ending a sentence, its full stop is the sentence's own.
    {"LS.", "liệt sĩ.", kFallenCues},
    {"BMVNAH", "bà mẹ việt nam anh hùng"},
};

}  // namespace

Rows military() { return kRows; }

}  // namespace lang::vi::abbrev_domains
