#include "lang/vi/abbreviations/domains/domains.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;
using core::cue_abbrevs::Next;

constexpr CueSide kAfter = CueSide::kAfter;
constexpr CueSide kAnywhere = CueSide::kAnywhere;

// The titles and bodies a signature names after its "TM." or "TL." ("TM.
// ỦY BAN NHÂN DÂN", "TL. Bộ trưởng").
constexpr std::string_view kSignerCues =
    "chủ tịch|phó chủ tịch|giám đốc|phó giám đốc|bộ trưởng|thứ trưởng|thủ trưởng|trưởng ban|trưởng phòng|"
    "hiệu trưởng|cục trưởng|viện trưởng|chánh văn phòng|chánh án|tổng giám đốc|thủ tướng|bí thư|ủy ban|uỷ ban|"
    "ubnd|hội đồng|ban thường vụ|thường trực|đảng ủy|đảng uỷ|tỉnh ủy|tỉnh uỷ|huyện ủy|huyện uỷ";

constexpr CueRow kRows[] = {
    // Always the same words in a public body's papers.
    {"QPPL", "quy phạm pháp luật"},
    {"VBHN", "văn bản hợp nhất"},
    {"CCHC", "cải cách hành chính"},
    {"DVCTT", "dịch vụ công trực tuyến"},
    {"BPMC", "bộ phận một cửa"},
    {"MTTQVN", "mặt trận tổ quốc việt nam"},
    {"CBCCVC", "cán bộ công chức viên chức"},
    {"ĐVHC", "đơn vị hành chính"},
    {"KT-XH", "kinh tế xã hội"},
    {"QP-AN", "quốc phòng an ninh"},
    {"TĐKT", "thi đua khen thưởng"},
    {"CHXHCNVN", "cộng hòa xã hội chủ nghĩa việt nam"},
    {"BNV", "bộ nội vụ"},
    {"CVP", "chánh văn phòng"},
    {"TUQ.", "thừa ủy quyền"},
    {"NN&PTNT", "nông nghiệp và phát triển nông thôn"},
    {"NN&MT", "nông nghiệp và môi trường"},
    // A liver cancer as well: beside the counter that serves the public only.
    {"HCC", "hành chính công", "phục vụ|trung tâm|bộ phận|thủ tục|hồ sơ|một cửa|tiếp nhận"},
    // The signature of a document: who signs for whom.
    // "KT." signs for the title right after it; before anything else it
    // ends a sentence on a technique or an accountant ("phòng KT."), so the
    // title itself is the key.
    {"KT. CHỦ TỊCH", "ký thay chủ tịch"},
    {"KT. Chủ tịch", "ký thay chủ tịch"},
    {"KT. GIÁM ĐỐC", "ký thay giám đốc"},
    {"KT. Giám đốc", "ký thay giám đốc"},
    {"KT. BỘ TRƯỞNG", "ký thay bộ trưởng"},
    {"KT. Bộ trưởng", "ký thay bộ trưởng"},
    {"KT. HIỆU TRƯỞNG", "ký thay hiệu trưởng"},
    {"KT. Hiệu trưởng", "ký thay hiệu trưởng"},
    {"KT. TRƯỞNG PHÒNG", "ký thay trưởng phòng"},
    {"KT. Trưởng phòng", "ký thay trưởng phòng"},
    {"KT. TRƯỞNG BAN", "ký thay trưởng ban"},
    {"KT. Trưởng ban", "ký thay trưởng ban"},
    {"KT. CỤC TRƯỞNG", "ký thay cục trưởng"},
    {"KT. Cục trưởng", "ký thay cục trưởng"},
    {"KT. VIỆN TRƯỞNG", "ký thay viện trưởng"},
    {"KT. Viện trưởng", "ký thay viện trưởng"},
    {"KT. TỔNG GIÁM ĐỐC", "ký thay tổng giám đốc"},
    {"KT. Tổng Giám đốc", "ký thay tổng giám đốc"},
    {"KT. THỦ TƯỚNG", "ký thay thủ tướng"},
    {"KT. Thủ tướng", "ký thay thủ tướng"},
    {"KT. CHÁNH ÁN", "ký thay chánh án"},
    {"KT. Chánh án", "ký thay chánh án"},
    {"KT. BÍ THƯ", "ký thay bí thư"},
    {"KT. Bí thư", "ký thay bí thư"},
    {"KT. THỦ TRƯỞNG", "ký thay thủ trưởng"},
    {"KT. Thủ trưởng", "ký thay thủ trưởng"},
    {"TM.", "thay mặt", kSignerCues, kAfter},
    // Before a number "TL." is a provincial road, which no title follows.
    {"TL.", "thừa lệnh", kSignerCues, kAfter},
    // "Q." before a title stands in for its holder; before a name or a
    // number it is a district, so the title itself is the key.
    {"Q. Giám đốc", "quyền giám đốc"},
    {"Q. GIÁM ĐỐC", "quyền giám đốc"},
    {"Q. Chủ tịch", "quyền chủ tịch"},
    {"Q. CHỦ TỊCH", "quyền chủ tịch"},
    {"Q. Hiệu trưởng", "quyền hiệu trưởng"},
    {"Q. HIỆU TRƯỞNG", "quyền hiệu trưởng"},
    {"Q. Trưởng phòng", "quyền trưởng phòng"},
    {"Q. Bộ trưởng", "quyền bộ trưởng"},
    {"Q. Cục trưởng", "quyền cục trưởng"},
    {"Q. Viện trưởng", "quyền viện trưởng"},
    {"Q. Tổng Giám đốc", "quyền tổng giám đốc"},
    // Documents by their kind. "CĐ" is as well a college or a union, "CT"
    // a chairman or a programme, "CV" a résumé, "BC" an era, "TB" an
    // average, "KH" a customer, "HĐ" a contract or a bill, "BB" an
    // infantry or a cream: each only beside words of its own document.
    {"CĐ", "công điện", "thủ tướng|công điện|khẩn|hỏa tốc|hoả tốc|ứng phó|bão|mưa lũ"},
    {"CĐ", "công đoàn", "đoàn viên|liên đoàn|công đoàn|ban chấp hành|bch|người lao động|nlđ|chủ tịch"},
    {"CĐ", "công đoàn", "cơ sở", kAfter},
    {"CT", "chủ tịch", "ubnd|hđnd|mttq|ủy ban|uỷ ban|hội đồng nhân dân", kAfter},
    {"CT", "chỉ thị", "thủ tướng|ban bí thư|bộ chính trị|quán triệt|chỉ thị"},
    {"CV", "công văn", "phúc đáp|ban hành|hỏa tốc|hoả tốc|về việc|v/v|công văn|trả lời|kiến nghị|ubnd"},
    {"BC", "báo cáo", "gửi|tổng kết|sơ kết|tổng hợp|báo cáo|định kỳ|tình hình|kết quả"},
    {"TB", "thông báo", "kết luận|ban hành|lịch tiếp|tiếp công dân|tuyển dụng|nghỉ lễ|thông báo"},
    {"KH", "kế hoạch", "ban hành|triển khai|phê duyệt|kế hoạch|xây dựng|th|ưth|so với|vượt|dự toán"},
    {"HĐ", "hội đồng",
     "thẩm định|thi đua|khen thưởng|xét duyệt|xét tuyển|nghiệm thu|kỷ luật|phiên họp|nhân dân|tư vấn"},
    {"BB", "biên bản",
     "lập|ký|kiểm tra|vi phạm|họp|cuộc họp|làm việc|bàn giao|nghiệm thu|xử phạt|biên bản|hiện trạng"},
    // A public servant; "CB" in an electrician's hand is a breaker.
    {"CB", "cán bộ",
     "công chức|chiến sĩ|phụ trách|đảng viên|biên chế|tinh giản|luân chuyển|điều động|cơ quan|thôn|viên chức"},
    // "CP" the government, after a company's words its joint stock ("công
    // ty CP", whatever the decree it follows); "VP" is as well a
    // vice-president.
    {"CP", "cổ phần", "công ty|cty|tập đoàn|cổ đông", CueSide::kBefore},
    {"CP", "chính phủ", "thủ tướng|phó thủ tướng|nghị định|nđ|bộ trưởng|chính phủ"},
    {"VP", "văn phòng",
     "ubnd|hđnd|ủy ban|uỷ ban|tỉnh ủy|tỉnh uỷ|huyện ủy|huyện uỷ|đảng ủy|đảng uỷ|chánh|sở|liên hệ|làm việc|trụ sở|"
     "cơ quan"},
    {"PCT", "phó chủ tịch",
     "ubnd|hđnd|ủy ban|uỷ ban|mttq|ông|bà|đồng chí|phụ trách|thường trực|kiêm|chủ tịch"},
    // The party's and the union's committees before the command of a
    // district's militia or a building site.
    {"BCH", "ban chấp hành", "đảng bộ|đảng ủy|đảng uỷ|công đoàn|đoàn thanh niên|chi đoàn|hội|khóa|ủy viên|uỷ viên"},
    {"BCH", "ban chỉ huy",
     "huyện|xã|phường|quận|thị xã|thị trấn|phòng chống thiên tai|pctt|công trường|phòng thủ|tìm kiếm cứu nạn"},
    {"BTV", "ban thường vụ",
     "tỉnh ủy|tỉnh uỷ|huyện ủy|huyện uỷ|đảng ủy|đảng uỷ|thành ủy|thành uỷ|quận ủy|quận uỷ|ủy viên|uỷ viên|đảng|"
     "đoàn|hội"},
    {"BTV", "biên tập viên", "đài|truyền hình|bản tin|tòa soạn|toà soạn|dẫn|báo|thời sự|phát thanh"},
    // Places of a district: a town before its name, a ward's quarter or a
    // street block before its number. "TT" is as well a centre before its
    // kind ("TT Y tế"), read first.
    {"TT", "trung tâm",
     "y tế|văn hóa|văn hoá|hành chính công|phục vụ|giáo dục thường xuyên|dạy nghề|thương mại|dữ liệu|kiểm soát "
     "bệnh tật|bồi dưỡng chính trị|anh ngữ|ngoại ngữ|tin học|đào tạo|giới thiệu việc làm|hội nghị",
     kAfter},
    {"TT", "thị trấn", "huyện|h.|tỉnh|xã|khu phố|ubnd|thị trấn", kAnywhere, Next::kName},
    {"TX", "thị xã", "ubnd|tỉnh|phường|thành phố|huyện|thị xã", kAnywhere, Next::kName},
    {"KP", "khu phố",
     "phường|p.|tổ|tại|ở|thị trấn|tt.|khu phố|cư dân|người dân|ban điều hành|trưởng", kAnywhere, Next::kNumber},
    // A processor's "TDP" is its power.
    {"TDP", "tổ dân phố",
     "hộ|phường|thị trấn|khu phố|tổ trưởng|cư dân|người dân|sinh hoạt|ban công tác mặt trận|tổ dân phố"},
    // The resettled households; "TĐC" is as well a standards office.
    {"TĐC", "tái định cư",
     "khu|tái định cư|bố trí|hộ|giải phóng mặt bằng|gpmb|đền bù|bồi thường|dự án|nền"},
    // A household's registration; "HK" is as well a term or Hong Kong.
    {"HK", "hộ khẩu", "sổ|thường trú|tạm trú|cắt|hộ khẩu|nhân khẩu|chủ hộ"},
};

}  // namespace

Rows administration() { return kRows; }

}  // namespace lang::vi::abbrev_domains
