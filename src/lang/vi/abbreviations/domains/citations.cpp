#include "lang/vi/abbreviations/domains/domains.hpp"

#include "lang/vi/abbreviations/surroundings.hpp"

namespace lang::vi::abbrev_domains {
namespace {

using core::cue_abbrevs::CueRow;
constexpr auto kBefore = core::cue_abbrevs::CueSide::kBefore;
constexpr auto kAfter = core::cue_abbrevs::CueSide::kAfter;
constexpr auto kAnywhere = core::cue_abbrevs::CueSide::kAnywhere;
constexpr auto kAnything = core::cue_abbrevs::Next::kAnything;
constexpr auto kNumber = core::cue_abbrevs::Next::kNumber;
namespace around = abbrev_surroundings;

// Words of a book's reference, for its volumes and pages.
constexpr std::string_view kBookCues = "tr|trang|tập|quyển|toàn tập|nxb|nhà xuất bản|tái bản|chương";
constexpr CueRow kRows[] = {
    // The marks of a reference: none is a word of its own.

    {"vd.", "ví dụ"},
    {"Vd.", "ví dụ"},
    {"xt.", "xem thêm"},
    {"Nxb.", "nhà xuất bản"},
    {"Nxb", "nhà xuất bản"},
    {"cb.", "chủ biên"},
    {"ch.b.", "chủ biên"},
    {"b.s.", "biên soạn"},
    {"nnk", "những người khác"},
    {"et al.", "và cộng sự"},
    {"TLTK", "tài liệu tham khảo"},
    {"Sđd", "sách đã dẫn"},
    {"sđd", "sách đã dẫn"},
    {"Tlđd", "tài liệu đã dẫn"},
    {"Bđd", "bài đã dẫn"},
    {"Nt.", "như trên"},
    {"vv", "vân vân"},
    {"VHTT", "văn hóa thông tin"},
    // The pages that follow one, and a serial's next part; "tt" in chat is
    // information, "tb." a notice.
    {"tt.", "tiếp theo", "và|tr|trang|xem", kBefore},
    {"tb.", "tái bản", "lần|nxb|nhà xuất bản|xuất bản|tái bản"},
    {"tt", "tiếp theo", "số báo|kỳ trước|số trước|đăng tiếp|đăng trên"},
    // "VD" as a label; elsewhere as often a video.
    {"VD", "ví dụ", "", kAnywhere, kAnything, &around::label_colon_after},
    // See a chapter or a page; "x." is as often a times sign.
    {"x.", "xem", "chương|mục|trang|tr|phần|hình|bảng|phụ lục|điều", kAfter},
    // A volume or a book before its number, beside a book's words; "T."
    // is as well a province.
    {"T.", "tập", kBookCues, kAnywhere, kNumber},
    {"q.", "quyển", kBookCues, kAnywhere, kNumber},
    // The place of a publisher: Hà Nội before the house's name.
    {"H.", "hà nội", "nxb|nhà xuất bản|xuất bản"},
    {"H.", "hà nội", "", kAnywhere, kAnything, &around::label_colon_after},
    // An author and his fellows; "TG" is as often the world.
    {"TG", "tác giả", "nhóm|tác phẩm|bài viết|độc giả", kBefore},
    {"cs.", "cộng sự", "và", kBefore},
    // A repeat in a table's line ("nt"), as often a message in chat.
    {"nt", "như trên", "cột|bảng|mục|hộ ông|hộ bà"},
    {"nt.", "như trên", "cột|bảng|mục|dòng|hộ ông|hộ bà"},
    // An appendix; "PL" is as well a league ("xem PL", "bảng PL") and a
    // law.
    {"PL", "phụ lục", "mẫu|kèm theo|ban hành kèm"},
    {"CTQG", "chính trị quốc gia"},
    // The house of education after its word, which a full stop may part
    // from it ("Nxb. GD").
    {"Nxb. GD", "nhà xuất bản giáo dục"},
    {"Nxb GD", "nhà xuất bản giáo dục"},
    {"GD", "giáo dục", "nhà xuất bản", kBefore},
    // Exercises of a textbook; "BT" is as often concrete or a villa.
    {"BT", "bài tập", "sgk|sbt|sgv|về nhà|học sinh|các em|làm bài"},
    // English marks of a journal's pages, volume and number.
    {"pp.", "trang", "", kAnywhere, kNumber},
    // A ward written short ("p.12") is no page.
    {"p.", "trang", "tạp chí|vol|no|pp|bài báo|kỷ yếu", kAnywhere, kNumber},
    {"Vol.", "tập", "", kAnywhere, kNumber},
    {"No.", "số", "", kAnywhere, kNumber},
};

}  // namespace

Rows citations() { return kRows; }

}  // namespace lang::vi::abbrev_domains
