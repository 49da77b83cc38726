#include "lang/vi/abbreviations/domains/domains.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;
using core::cue_abbrevs::Next;

constexpr CueSide kAnywhere = CueSide::kAnywhere;
constexpr CueSide kBefore = CueSide::kBefore;

// Words of a reading from the Bible, for a book before its chapter.
constexpr std::string_view kBibleCues =
    "kinh thánh|tin mừng|phúc âm|bài đọc|đáp ca|trích|lời chúa|thánh lễ|phụng vụ|tông đồ|ngôn sứ|thánh vịnh|"
    "thánh thư|thư|thánh|chúa|kitô|dụ ngôn";
// Words of the liturgical year, for its seasons after a Sunday's number.
constexpr std::string_view kLiturgyCues = "chúa nhật|phụng vụ|thánh lễ|bài đọc|lễ";
// Words of a Catholic church.
constexpr std::string_view kChurchCues =
    "giám mục|linh mục|giáo xứ|chính tòa|chính toà|giáo dân|công giáo|gm.|tgm|giáo phận|nhà thờ|thánh lễ|cha xứ";

constexpr CueRow kRows[] = {
    // Buddhist clergy by their titles, written before a Dharma name; "TT."
    // and "NT." before any other name are a town and a street block.
    {"HT. Thích", "hòa thượng thích"},
    {"TT. Thích", "thượng tọa thích"},
    {"ĐĐ. Thích", "đại đức thích"},
    {"NT. Thích", "ni trưởng thích"},
    {"NS. Thích", "ni sư thích"},
    {"SC. Thích", "sư cô thích"},
    // Their bodies.
    {"GHPGVN", "giáo hội phật giáo việt nam"},
    {"HĐTS", "hội đồng trị sự"},
    {"HĐCM", "hội đồng chứng minh"},
    {"GĐPT", "gia đình phật tử"},
    {"HVPGVN", "học viện phật giáo việt nam"},
    {"PGHH", "phật giáo hòa hảo"},
    {"ĐĐTKPĐ", "đại đạo tam kỳ phổ độ"},
    {"PG", "phật giáo", "giáo hội|ban trị sự|gđpt|học viện|tăng ni|phật tử|chùa|ghpgvn|phật giáo"},
    // A band and a phone mast are "BTS" as well.
    {"BTS", "ban trị sự", "ghpgvn|phật giáo|giáo hội|tăng ni|chùa|phật tử|trị sự"},
    // Protestant and Catholic clergy and their churches.
    {"HTTLVN", "hội thánh tin lành việt nam"},
    {"MS.", "mục sư", "hội thánh|tin lành|chi hội|quản nhiệm|mục sư", kAnywhere, Next::kName},
    {"Lm.", "linh mục", "", kAnywhere, Next::kName},
    {"Gm.", "giám mục", "", kAnywhere, Next::kName},
    {"TGM", "tổng giám mục"},
    {"ĐGM", "đức giám mục"},
    {"ĐGH", "đức giáo hoàng"},
    {"HĐGMVN", "hội đồng giám mục việt nam"},
    {"UBĐKCGVN", "ủy ban đoàn kết công giáo việt nam"},
    {"BTGCP", "ban tôn giáo chính phủ"},
    {"TGP", "tổng giáo phận"},
    {"HĐMV", "hội đồng mục vụ"},
    {"HY", "hồng y", "đức|giáo hoàng|tổng giám mục|tòa thánh|toà thánh|vatican|hồng y"},
    {"ĐTC", "đức thánh cha", "giáo hoàng|tòa thánh|toà thánh|vatican|thánh lễ|giáo hội|công giáo|giáo dân|cầu nguyện|tông du|tông huấn|thông điệp"},
    // A licence ("GP"), and a sister's title, an elder's too in English.
    {"GP", "giáo phận", kChurchCues},
    {"GX", "giáo xứ", "giáo dân|linh mục|lm.|cha xứ|chánh xứ|nhà thờ|thánh lễ|giáo phận|giáo họ|gp|đức mẹ|rước kiệu|giáo xứ"},
    {"Sr.", "sơ", "nữ tu|dòng|tu viện|hội dòng|mến thánh giá|mtg|giáo xứ|giáo phận|linh mục|tu sĩ", kAnywhere, Next::kName},
    {"MTG", "mến thánh giá", "dòng|nữ tu|hội dòng|chị em|sơ|sr."},
    {"GL", "giáo luật", "hôn phối|giáo hội|công giáo|linh mục|giám mục|giáo dân|bí tích|giáo luật"},
    // The liturgical year: a Sunday and its season after the week's number
    // ("CN XXIV TN", "CN I MV").
    {"CN", "chúa nhật", "thường niên|mùa vọng|mùa chay|phục sinh|thánh lễ|giáo xứ|phụng vụ"},
    {"TN", "thường niên", kLiturgyCues, kBefore},
    {"MV", "mùa vọng", kLiturgyCues, kBefore},
    // The books of the Bible before a chapter. Those that are words or
    // other short forms as well ("Ga" a station, "Tv" a television, "Dt"
    // an area, "Cn" a Sunday, "Is" and "St" English, "Ep" an episode) only
    // among a reading's words.
    {"Mt", "mát thêu", "", kAnywhere, Next::kNumber},
    {"Mc", "mác cô", "", kAnywhere, Next::kNumber},
    {"Lc", "lu ca", "", kAnywhere, Next::kNumber},
    {"Ga", "gio an", kBibleCues, kAnywhere, Next::kNumber},
    {"Cv", "công vụ tông đồ", "", kAnywhere, Next::kNumber},
    {"Rm", "rô ma", "", kAnywhere, Next::kNumber},
    {"1 Cr", "thư thứ nhất gửi tín hữu cô rin tô", "", kAnywhere, Next::kNumber},
    {"St", "sáng thế", kBibleCues, kAnywhere, Next::kNumber},
    {"Xh", "xuất hành", "", kAnywhere, Next::kNumber},
    {"Tv", "thánh vịnh", kBibleCues, kAnywhere, Next::kNumber},
    {"Is", "i sai a", kBibleCues, kAnywhere, Next::kNumber},
    {"Gr", "giê rê mi a", "", kAnywhere, Next::kNumber},
    {"Kh", "khải huyền", "", kAnywhere, Next::kNumber},
    {"Gc", "gia cô bê", "", kAnywhere, Next::kNumber},
    {"Dt", "do thái", kBibleCues, kAnywhere, Next::kNumber},
    {"Ep", "ê phê xô", kBibleCues, kAnywhere, Next::kNumber},
    {"Pl", "phi líp phê", "", kAnywhere, Next::kNumber},
    {"Hc", "huấn ca", "", kAnywhere, Next::kNumber},
    {"Cn", "châm ngôn", kBibleCues, kAnywhere, Next::kNumber},
};

}  // namespace

Rows religion() { return kRows; }

}  // namespace lang::vi::abbrev_domains
