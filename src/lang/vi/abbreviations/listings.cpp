/*
 * Expands the shorthand of listings with six regexes, each built once on first use and kept for
 * the life of the program, run over a copy of the text in a fixed order: contact, area, bedrooms,
 * shares, millions, tour days. Text with no ASCII digit and no mask is returned unchanged. A pass
 * runs only when a plain substring search finds its letters.
 */
#include "lang/vi/abbreviations/listings.hpp"

#include <string>

#include "lang/vi/text/marks.hpp"
#include "lang/vi/text/text.hpp"
#include "util/forever.hpp"

namespace lang::vi::abbreviations {

const util::Regex& kContactLead() {
  static const util::Forever<util::Regex> re(R"(\bLH(?=[ \t]*+(?::|\+?\d|\x{0138}mask)))");
  return re;
}

const util::Regex& kAreaLead() {
  // "DT: 5x20m2" and "DT 80 m²" match, and only "DT" is replaced, so the number and unit stay for
  // the number reader.
  static const util::Forever<util::Regex> re(
      R"(\bDT(?=[ \t]*+:?[ \t]*+\d++(?:[.,]\d++)?+(?:[ \t]*+[xX×][ \t]*+\d++(?:[.,]\d++)?+)?+[ \t]*+(?:m²|m2|m|ha|km²|km2)(?!\w)))");
  return re;
}

const util::Regex& kBedrooms() {
  static const util::Forever<util::Regex> re(R"((?<![\w.,])(\d{1,2})[ \t]*+PN(?!\w))");
  return re;
}

const util::Regex& kShares() {
  static const util::Forever<util::Regex> re(
      R"((?<![\w.,])(\d++(?:[.,]\d++)*+)[ \t]*+cp(?!\w)|(?<=đồng/|đ/|VND/|VNĐ/|vnđ/|vnd/)cp(?!\w))");
  return re;
}

const util::Regex& kMillionsSpaced() {
  static const util::Forever<util::Regex> re(R"((?<![\w.,])(\d++(?:[.,]\d++)*+)[ \t]++tr(?!\w))");
  return re;
}

const util::Regex& kTourDays() {
  static const util::Forever<util::Regex> re(R"((?<![\w.,])(\d{1,2})[Nn](\d{1,2})[ĐđD](?!\w))");
  return re;
}

namespace {

// Keeps the number in group 1 and puts a space and `words` after it, so "3PN" becomes "3 phòng
// ngủ".
std::string read_numbered(std::string_view text, const util::Regex& re, std::string_view words) {
  return re.replace_all(text, [&](const util::Match& m, std::string& out) {
    out += m.group(1);
    out += ' ';
    out += words;
  });
}

}  // namespace

std::string expand_listing_shorthand(std::string_view text) {
  // A telephone number read early is a mask after "LH", with no digit left.
  const bool masked = text.find(kMaskOpen) != std::string_view::npos;
  if (!has_ascii_digit_run(text, 1) && !masked) return std::string(text);
  std::string out(text);
  if (out.find("LH") != std::string::npos) out = kContactLead().replace_all(out, "liên hệ");
  if (out.find("DT") != std::string::npos) out = kAreaLead().replace_all(out, "diện tích");
  if (out.find("PN") != std::string::npos) out = read_numbered(out, kBedrooms(), "phòng ngủ");
  if (out.find("cp") != std::string::npos) {
    out = kShares().replace_all(out, [](const util::Match& m, std::string& o) {
      // Group 1 is set only by the numbered alternative, so "đ/cp" becomes "đ/cổ phiếu" with no
      // number added.
      if (m.matched(1)) {
        o += m.group(1);
        o += ' ';
      }
      o += "cổ phiếu";
    });
  }
  if (out.find("tr") != std::string::npos) out = read_numbered(out, kMillionsSpaced(), "triệu");
  if (!has_ascii_digit_then(out, "N") && !has_ascii_digit_then(out, "n") && !has_non_ascii_digit(out)) return out;
  // "3N2Đ" gives groups 3 and 2, read as "3 ngày 2 đêm".
  return kTourDays().replace_all(out, [](const util::Match& m, std::string& o) {
    o += m.group(1);
    o += " ngày ";
    o += m.group(2);
    o += " đêm";
  });
}

}  // namespace lang::vi::abbreviations
