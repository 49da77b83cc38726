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
// a bare "NV" is a hired hand first, and a bare one that parks ("đỗ") too.
constexpr std::string_view kAdmissionCues = "thứ tự|điều chỉnh|xét tuyển|trúng tuyển|điểm chuẩn|tuyển sinh";
constexpr std::string_view kWishCues = "đỗ|đậu|thứ tự|điều chỉnh|xét tuyển|trúng tuyển|điểm chuẩn|tuyển sinh";

constexpr CueRow kRows[] = {
    // The conditions a gas's volume is given at, in a chemistry lesson.
    {"đktc", "điều kiện tiêu chuẩn"},
    {"ĐKTC", "điều kiện tiêu chuẩn"},
    {"đkc", "điều kiện chuẩn"},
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
    {"SBT", "sách bài tập", "sgk|sgv|học sinh|giáo viên|các em|làm bài|bài tập"},
    // Two letters that name a primary school or a kindergarten right after
    // "trường" or the word of its level; "TH" is as often a case ("các
    // TH") and a brand ("thị trường sữa có TH", "cung cấp TH"), "MN"
    // everyone ("cả lớp MN ơi").
    {"TH", "tiểu học", "trường th|bậc th|giáo viên th|học sinh th"},
    {"MN", "mầm non", "trường mn|bậc mn|giáo viên mn|giáo dục mn|nhóm trẻ mn"},
    // Education beside its branch or its pupils, or right after its
    // department; "phòng GD" of a bank is its transactions, "toàn bộ GD"
    // all of them.
    {"GD", "giáo dục", "ngành", kBefore},
    {"GD", "giáo dục", "sở gd"},
    {"GD", "giáo dục", "học sinh|giáo viên|nhà trường|trường học|năm học|đào tạo"},
    // A university's office of training, right after its word ("phòng
    // ĐT"); "ĐT" is as often a telephone, a team or a road.
    {"ĐT", "đào tạo", "phòng đt|chương trình đt|giáo dục đt|gd đt|hệ đt"},
    // A lecturer beside a university's words; "GV" elsewhere is a teacher
    // (whose "sách giáo khoa" holds a faculty's word).
    {"GV", "giảng viên", "đại học|cao đẳng|sinh viên|học viện|đh|thạc sĩ|tiến sĩ|ths|pgs"},
    // An application right after its filing; "HS" is a pupil in a
    // school's sentence ("HS nộp bài") and a customs code ("mã HS").
    {"HS", "hồ sơ", "nộp hs|bổ sung hs|tiếp nhận hs|thiếu hs"},
    // A candidate beside an exam's words; "TS" elsewhere is a doctor, who
    // may well chair a board of admission ("hội đồng xét tuyển").
    {"TS", "thí sinh", "dự thi|phòng thi|trúng tuyển|điểm chuẩn|điểm thi|số báo danh|sbd"},
    // A bachelor right after the words of a degree; "CN" is as often a Sunday,
    // an industry or a branch.
    {"CN", "cử nhân", "tốt nghiệp cn|đào tạo cn|bằng cn|hệ cn"},
    // A school year before its years.
    {"NH", "năm học", "học kỳ|hk|khai giảng|tổng kết|giáo dục|giảng dạy|trường|lớp|học sinh", kAnywhere,
     kNumber},
    // A module beside its credits, a fee right after its payment; "HP" is
    // as often a horsepower, a printer or a city.
    {"HP", "học phần", "tín chỉ|bắt buộc|tự chọn|đăng ký học|học lại|sinh viên|giảng viên"},
    {"HP", "học phí", "đóng hp|nộp hp|miễn hp|giảm hp|thu hp"},
    // The headmaster right after a teacher's title; "HT" is as often a
    // system or a completion.
    {"HT", "hiệu trưởng", "thầy ht|cô ht|ban giám hiệu|bgh|hiệu phó"},
    {"TPT", "tổng phụ trách", "đội|tntp|liên đội|giáo viên|trường"},
    // A test beside its term or its length; "KT" is as often an accountant,
    // an economy or a technique.
    {"KT", "kiểm tra", "giữa kỳ|cuối kỳ|giữa kì|cuối kì|một tiết|15 phút|học kỳ|bài kt"},
    // A graduation beside its exam; "TN" is as often a youth, a nature or a
    // province.
    {"TN", "tốt nghiệp", "thpt|kỳ thi|xét công nhận|đồ án|khóa luận|trung học phổ thông"},
    // An applicant's wishes, by their order.
    {"NV", "nguyện vọng", kAdmissionCues},
    {"NV1", "nguyện vọng một", kWishCues},
    {"NV2", "nguyện vọng hai", kWishCues},
    {"NV3", "nguyện vọng ba", kWishCues},
    {"VB2", "văn bằng hai", "tuyển sinh|đào tạo|học|ngành|bằng|đại học"},
    // An academy before its name, a learner beside a class (whose list
    // names its learners, "HV Nguyễn Văn An", beside the word "học").
    {"HV", "học viện", "học ở|học tại|tuyển sinh|trường|sinh viên|đào tạo|giám đốc", kAnywhere, kName},
    {"HV", "học viên", "lớp|khóa|cao học|trung tâm|bồi dưỡng|khóa học|giảng viên"},
    // A centre before its subject; "TT" elsewhere a circular or a town.
    {"TT", "trung tâm", "ngoại ngữ|tin học|gdtx|giáo dục|bồi dưỡng|dạy nghề|luyện thi|học thêm", kAfter},
    // A list of those admitted or of a class.
    {"DS", "danh sách", "trúng tuyển|học sinh|sinh viên|thí sinh|niêm yết|khen thưởng|lớp"},
};

}  // namespace

Rows schools() { return kRows; }

}  // namespace lang::vi::abbrev_domains
