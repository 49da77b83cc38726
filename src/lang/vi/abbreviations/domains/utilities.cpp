#include "lang/vi/abbreviations/domains/domains.hpp"

#include "lang/vi/abbreviations/surroundings.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
using core::cue_abbrevs::CueSide;
using core::cue_abbrevs::Next;

constexpr CueRow kRows[] = {
    // Electricity: the suppliers and their plants. Written with "Đ" or
    // long enough that no other text shares them.
    {"CTĐL", "công ty điện lực"},
    {"HTĐ", "hệ thống điện"},
    {"HTĐQG", "hệ thống điện quốc gia"},
    {"NMĐ", "nhà máy điện"},
    {"NMTĐ", "nhà máy thủy điện"},
    {"NMNĐ", "nhà máy nhiệt điện"},
    {"ĐMT", "điện mặt trời"},
    {"ĐMTMN", "điện mặt trời mái nhà"},
    {"NLTT", "năng lượng tái tạo"},
    {"ĐNTT", "điện năng tiêu thụ"},
    {"ĐDK", "đường dây trên không"},
    // "ĐL" is as often an agent of a shop; a supplier of power beside its
    // supply's words.
    {"ĐL", "điện lực", "điện|mất điện|cấp điện|cắt điện|tiền điện|lưới điện|điện lực"},
    // A group of companies before its trade's name, a dam beside its lake
    // and its floodgates; a season of rice is "TĐ" too.
    {"TĐ", "tập đoàn", "điện lực|viễn thông|dầu khí|than|hóa chất|cao su|bưu chính|công nghiệp", CueSide::kAfter},
    {"TĐ", "thủy điện", "hồ tđ|nhà máy tđ|đập tđ|công trình tđ|dự án tđ|các tđ"},
    {"TĐ", "thủy điện", "xả lũ|cửa xả|tích nước|xả đáy|hồ chứa"},
    // "BCT" is as well the party's politburo.
    {"BCT", "bộ công thương",
     "giá điện|bán lẻ điện|xăng dầu|năng lượng|công thương|thương mại|xuất khẩu|nhập khẩu|thông tư|cấp điện|điện lực"},
    // A transformer, a breaker, a line and a disconnector beside the grid
    // they stand in: "MBA" is a degree, "MC" a host, "CA" the police, "TA"
    // English and "ĐZ" nothing else but a line.
    {"MBA", "máy biến áp", "trạm|kva|mva|quá tải|cháy|biến áp|mất điện|sự cố|công suất"},
    {"ĐZ", "đường dây", "kv|mạch|cắt điện|điện|trạm|lộ"},
    // Each right after the grid's word: a cue that holds the key itself
    // ("lưới điện ca") stands right before it. Elsewhere in the sentence a
    // grid's word is no cue: the police break up a ring ("đường dây") and
    // catch a thief of wires.
    {"CA", "cao áp", "lưới điện ca|đường dây ca|tủ điện ca|lưới ca"},
    {"TA", "trung áp", "lưới điện ta|đường dây ta|tủ điện ta|lưới ta"},
    {"HA", "hạ áp", "lưới điện ha|đường dây ha|tủ điện ha|tủ ha"},
    {"MC", "máy cắt", "ngăn lộ|trạm biến áp|tba|dao cách ly|rơ le|hạ áp|trung áp|cao áp|tủ điện|cắt điện|máy biến áp"},
    {"DCL", "dao cách ly", "thao tác|trạm|điện|máy cắt|cắt điện|sửa chữa|đóng|mở"},
    // Water: the plant, the meter, the waste water; "NMN" is as well a
    // supplement, "CTN" and "ĐHN" a name's initials.
    {"NMN", "nhà máy nước", "nước|cấp nước|đường ống|ngừng cấp"},
    {"CTN", "cấp thoát nước", "nước|công ty|cty|xí nghiệp|thoát nước"},
    {"ĐHN", "đồng hồ nước", "nước|chỉ số|lắp|thay|kiểm định"},
    {"XLNT", "xử lý nước thải"},
    {"NS&VSMTNT", "nước sạch và vệ sinh môi trường nông thôn"},
    // The branch of a supplier before its name.
    {"CN", "chi nhánh", "cấp nước|điện lực|viễn thông", CueSide::kAnywhere, Next::kName},
    // Telecom: subscribers and their accounts. "TB" is as often a notice
    // that a network sends (a count of subscribers or their kind after
    // it); "DĐ" is a forum, "VT" a haulage (and its fare, "cước") or a
    // position.
    {"TB", "thuê bao", "nhà mạng|trả trước|trả sau|di động|sim|khóa hai chiều|chuẩn hóa|viễn thông|thuê bao",
     CueSide::kAnywhere, Next::kAnything, &abbrev_surroundings::number_before},
    {"TB", "thuê bao", "trả trước|trả sau|di động|chính chủ|chưa chuẩn hóa", CueSide::kAfter},
    {"TBTT", "thuê bao trả trước"},
    {"TBTS", "thuê bao trả sau"},
    {"ĐTCĐ", "điện thoại cố định"},
    {"ĐT", "điện thoại", "số đt|đt bàn|đt cố định|đt di động|máy đt"},
    {"DĐ", "di động", "số dđ|điện thoại dđ|đt dđ|máy dđ|sim dđ|mạng dđ|gọi dđ"},
    {"VT", "viễn thông", "nhà mạng|viễn thông|tin nhắn|sim|thuê bao|di động|internet|băng thông|trạm phát sóng|bts"},
    {"TKC", "tài khoản chính"},
    {"TKKM", "tài khoản khuyến mãi"},
};

}  // namespace

Rows utilities() { return kRows; }

}  // namespace lang::vi::abbrev_domains
