#include "lang/vi/abbreviations/domains/domains.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
constexpr auto kBefore = core::cue_abbrevs::CueSide::kBefore;
constexpr auto kAfter = core::cue_abbrevs::CueSide::kAfter;
constexpr auto kAnywhere = core::cue_abbrevs::CueSide::kAnywhere;
constexpr auto kName = core::cue_abbrevs::Next::kName;
constexpr auto kNumber = core::cue_abbrevs::Next::kNumber;

// Words of an admission, for an applicant's wishes. Where "tuyển" stands
// a bare "NV" is a hired hand first.
constexpr std::string_view kAdmissionCues = "đỗ|đậu|thứ tự|điều chỉnh|xét tuyển|trúng tuyển|điểm chuẩn|tuyển sinh";

constexpr CueRow kRows[] = {
    // Schools, their kinds and their offices: long forms only schools write.
    {"PTDTNT", "phổ thông dân tộc nội trú"},
    {"TCCN", "trung cấp chuyên nghiệp"},
    {"GDĐT", "giáo dục và đào tạo"},
    {"GD-ĐT", "giáo dục và đào tạo"},
    {"KHXH&NV", "khoa học xã hội và nhân văn"},
    {"GDPT", "giáo dục phổ thông"},
    {"CTGDPT", "chương trình giáo dục phổ thông"},
    {"GDTX", "giáo dục thường xuyên"},
    {"GDNN", "giáo dục nghề nghiệp"},
    {"GDNN-GDTX", "giáo dục nghề nghiệp giáo dục thường xuyên"},
    {"CTĐT", "chương trình đào tạo"},
    {"KTX", "ký túc xá"},
    {"PHT", "phó hiệu trưởng", "trường|thầy|cô|ban giám hiệu|bgh|hiệu trưởng|chuyên môn|giáo viên"},
    {"HVCH", "học viên cao học"},
    {"TSKH", "tiến sĩ khoa học"},
    {"LATS", "luận án tiến sĩ"},
    {"ĐTBCN", "điểm trung bình cả năm"},
    {"ĐKXT", "đăng ký xét tuyển"},
    {"ĐKDT", "đăng ký dự thi"},
    {"ĐGTD", "đánh giá tư duy"},
    {"NGƯT", "nhà giáo ưu tú"},
    {"NGND", "nhà giáo nhân dân"},
    {"SGV", "sách giáo viên"},
    // A stock's ticker as well.
    {"SBT", "sách bài tập", "sgk|sgv|học sinh|giáo viên|bài|làm|các em|môn"},
    // Two letters that name a primary school or a kindergarten before its
    // name or after the word of its level; "TH" is as often a case ("các
    // TH") and a brand, "MN" everyone ("chào MN").
    {"TH", "tiểu học", "trường|cấp|bậc|giáo viên|học sinh", kBefore},
    {"MN", "mầm non", "trường|lớp|cấp|bậc|giáo viên|giáo dục|nhóm trẻ", kBefore},
    // The office of education beside its ministry, department or pupils;
    // "phòng GD" of a bank is its transactions.
    {"GD", "giáo dục", "bộ|sở|ngành", kBefore},
    {"GD", "giáo dục", "học sinh|giáo viên|nhà trường|trường học|năm học|đào tạo"},
    // A university's office of training ("phòng ĐT"); "ĐT" is as often a
    // telephone, a team or a road.
    {"ĐT", "đào tạo", "phòng|chương trình|hệ|giáo dục|cơ sở", kBefore},
    // A lecturer beside a university's words; "GV" elsewhere is a teacher.
    {"GV", "giảng viên", "đại học|khoa|cao đẳng|sinh viên|học viện|giảng dạy|đh|thạc sĩ|tiến sĩ|ths|pgs"},
    // An application beside its filing; "HS" is a pupil in a school's
    // sentence and a customs code ("mã HS").
    {"HS", "hồ sơ", "nộp|thủ tục|xét tuyển|tiếp nhận|bổ sung|đăng ký"},
    // A candidate beside an exam's words; "TS" elsewhere is a doctor.
    {"TS", "thí sinh", "dự thi|phòng thi|xét tuyển|trúng tuyển|điểm chuẩn|điểm thi|số báo danh|sbd|kỳ thi"},
    // A bachelor after the words of a degree; "CN" is as often a Sunday,
    // an industry or a branch.
    {"CN", "cử nhân", "bằng|tốt nghiệp|đào tạo|hệ", kBefore},
    // A school year before its years.
    {"NH", "năm học", "học kỳ|hk|khai giảng|tổng kết|giáo dục|giảng dạy|trường|lớp|học sinh", kAnywhere,
     kNumber},
    // A module beside its credits, a fee after its payment; "HP" is as
    // often a horsepower, a printer or a city.
    {"HP", "học phần", "tín chỉ|bắt buộc|tự chọn|đăng ký học|học lại|sinh viên|giảng viên"},
    {"HP", "học phí", "đóng|nộp|miễn|hạn đóng|miễn giảm", kBefore},
    // The headmaster beside a teacher's title; "HT" is as often a system
    // or a completion.
    {"HT", "hiệu trưởng", "thầy|ban giám hiệu|bgh|nhà trường|hiệu phó", kBefore},
    {"TPT", "tổng phụ trách", "đội|tntp|liên đội|giáo viên|trường"},
    // A test beside its mark or its term; "KT" is as often an accountant,
    // an economy or a technique.
    {"KT", "kiểm tra", "bài|điểm|đề", kBefore},
    {"KT", "kiểm tra", "giữa kỳ|cuối kỳ|giữa kì|cuối kì|một tiết|15 phút|học kỳ"},
    // A graduation beside its exam; "TN" is as often a youth, a nature or a
    // province.
    {"TN", "tốt nghiệp", "thpt|kỳ thi|xét công nhận|bằng|đồ án|khóa luận|trung học phổ thông"},
    // An applicant's wishes, by their order.
    {"NV", "nguyện vọng", kAdmissionCues},
    {"NV1", "nguyện vọng một", kAdmissionCues},
    {"NV2", "nguyện vọng hai", kAdmissionCues},
    {"NV3", "nguyện vọng ba", kAdmissionCues},
    {"VB2", "văn bằng hai", "tuyển sinh|đào tạo|học|ngành|bằng|đại học"},
    // An academy before its name, a learner beside a class.
    {"HV", "học viện", "học|tuyển sinh|trường|sinh viên|đào tạo|giám đốc", kAnywhere, kName},
    {"HV", "học viên", "lớp|khóa|cao học|trung tâm|bồi dưỡng|khóa học|giảng viên"},
    // A centre before its subject; "TT" elsewhere a circular or a town.
    {"TT", "trung tâm", "ngoại ngữ|tin học|gdtx|giáo dục|bồi dưỡng|dạy nghề|luyện thi|học thêm", kAfter},
    // A list of those admitted or of a class.
    {"DS", "danh sách", "trúng tuyển|học sinh|sinh viên|thí sinh|niêm yết|khen thưởng|lớp"},
};

}  // namespace

Rows schools() { return kRows; }

}  // namespace lang::vi::abbrev_domains
