#include "lang/vi/abbreviations/address.hpp"

#include <string>
#include <string_view>
#include <utility>

#include "core/sentences.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {

const util::Regex& RE_ADDR_ABBR() {
  static const util::Forever<util::Regex> re(R"(\b([PQĐ])\.\s*(?=\d))");
  return re;
}

// A national road "QL1A", "QL.14", "QL 279"; a provincial one only with
// its dot, "ĐT.741", "TL.10" ("ĐT" alone is as often a telephone). The
// road's number, up to three digits and a letter or two, follows.
const util::Regex& kRoadNumber() {
  static const util::Forever<util::Regex> re(R"(\b(?:(QL)\.?[ \t]?|(ĐT|TL)\.[ \t]?)(?=\d{1,3}(?:[A-Z]{1,2})?\b))");
  return re;
}

namespace {

// Words of a book and of a citation. A lone "t." before a number is a
// volume only among them: elsewhere it is as often a month, a floor or a
// team ("T.5" in a roster). Not "tập" alone, a word of "bài tập" and
// "luyện tập".
constexpr std::string_view kBookWords[] = {
    "tr",       "trang",     "ch",        "chương",   "sách",    "sgk",      "nxb",     "nhà xuất bản",
    "xuất bản", "tái bản",   "trích",     "trích dẫn", "tuyển tập", "toàn tập", "giáo trình",
    "tạp chí",  "tài liệu",  "tác giả",   "quyển",    "cuốn",    "bộ sách",  "tham khảo", "biên soạn",
};
constexpr core::WordSet kBook{.words = kBookWords};

struct Reference {
  std::string_view key;  // lower case
  std::string_view word;
  bool needs_book = false;
};

// Short forms of a reference to a part of a book or a text, written before
// the part's number ("tr. 45", "Ch.3", "t. 2", "H.3"): page, chapter,
// volume and figure. Keys are lower case; the text may write them
// capitalised. A one-letter key stands before a number, never before a
// name, where the same letter with its dot is an initial ("Nguyễn H. Nam").
constexpr Reference kReferences[] = {
    {"tr", "trang"},
    {"ch", "chương"},
    {"t", "tập", true},
    {"h", "hình"},
};

// A reference key with its dot, at the start of a word, before a number;
// not after a number, where "tr." is the millions of money slang ("5 tr."),
// nor after a slash, where "h." ends a rate ("km/h. 5"). A volume or a
// figure has a short number, a figure perhaps its section's ("H.1.2"):
// "H. 0912345678" is no figure.
const util::Regex& kReferenceBeforeNumber() {
  static const util::Forever<util::Regex> re(
      R"((?<!\d[ \t])(?<![\d.,/\\])\b(?i:(tr|ch)|(t|h))\.[ \t]*+(?=\d)(?(2)(?=\d{1,3}+(?:\.\d{1,2}+)?+(?![\d,.]\d))))");
  return re;
}

std::string read_road_numbers(std::string_view text) {
  if (text.find("QL") == std::string_view::npos && text.find("ĐT.") == std::string_view::npos &&
      text.find("TL.") == std::string_view::npos) {
    return std::string(text);
  }
  return kRoadNumber().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.matched(1) ? " quốc lộ " : m.group(2) == "TL" ? " tỉnh lộ " : " đường tỉnh ";
  });
}

}  // namespace

std::string read_references(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  core::SentenceContext context(text);
  return kReferenceBeforeNumber().replace_all(text, [&](const util::Match& m, std::string& out) {
    const std::string key = util::unicode::to_lower(m.matched(1) ? m.group(1) : m.group(2));
    for (const Reference& row : kReferences) {
      if (row.key != key) continue;
      if (row.needs_book && !context.holds(m.start(), kBook)) break;
      out += ' ';
      out += row.word;
      out += ' ';
      return;
    }
    out += m.group();
  });
}

std::string stage_abbreviations(std::string_view text) {
  const std::string roads = read_road_numbers(text);
  if (roads.find("P.") == std::string::npos && roads.find("Q.") == std::string::npos &&
      roads.find("Đ.") == std::string::npos) {
    return roads;
  }
  return RE_ADDR_ABBR().replace_all(roads, [](const util::Match& m, std::string& out) {
    const std::string_view letter = m.group(1);
    out += letter == "P" ? " phường " : letter == "Q" ? " quận " : " đường ";
  });
}

}  // namespace lang::vi
