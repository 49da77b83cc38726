// References to a chapter and verse of the Bible ("Yoh. 3:16", "Mazmur
// 23:1-6") and of the Qur'an ("QS 2:183"): the colon is "ayat", never a
// clock time, and a book's short form is said whole.
#include <string>
#include <string_view>

#include "core/rewrite.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/resources.hpp"
#include "lang/id/stages.hpp"

namespace lang::id::normalizer {
namespace {

struct Book {
  std::string_view written;  // as the pattern below writes it
  std::string_view said;
};

// The short forms of the Indonesian Bible; a full name is said as written.
// "Dan" (Daniel) is left out: a sentence may start with "Dan 10:30".
constexpr Book kBooks[] = {
    {"Kej", "Kejadian"},    {"Kel", "Keluaran"},  {"Im", "Imamat"},      {"Bil", "Bilangan"}, {"Ul", "Ulangan"},
    {"Yos", "Yosua"},       {"Hak", "Hakim-hakim"}, {"Mzm", "Mazmur"},   {"Ams", "Amsal"},    {"Pkh", "Pengkhotbah"},
    {"Yes", "Yesaya"},      {"Yer", "Yeremia"},   {"Yeh", "Yehezkiel"},  {"Mat", "Matius"},   {"Mrk", "Markus"},
    {"Luk", "Lukas"},       {"Yoh", "Yohanes"},   {"Kis", "Kisah Para Rasul"}, {"Rm", "Roma"}, {"Rom", "Roma"},
    {"Gal", "Galatia"},     {"Ef", "Efesus"},     {"Flp", "Filipi"},     {"Kol", "Kolose"},   {"Ibr", "Ibrani"},
    {"Yak", "Yakobus"},     {"Why", "Wahyu"},     {"QS", "surat"},       {"Q.S", "surat"},
};

std::string_view book_said(std::string_view written) {
  for (const Book& b : kBooks)
    if (b.written == written) return b.said;
  return written;
}

}  // namespace

// A book (a short form, perhaps with a full stop, or a full name in
// capitals), a chapter, a colon and a verse, perhaps a range of verses.
const util::Regex& kScriptureReference() {
  static const util::Forever<util::Regex> re(
      R"(\b(Kej|Kel|Im|Bil|Ul|Yos|Hak|Mzm|Ams|Pkh|Yes|Yer|Yeh|Mat|Mrk|Luk|Yoh|Kis|Rm|Rom|Gal|Ef|Flp|Kol|Ibr|Yak)"
      R"(|Why|QS|Q\.S|Kejadian|Keluaran|Imamat|Bilangan|Ulangan|Yosua|Mazmur|Amsal|Yesaya|Yeremia|Yehezkiel)"
      R"(|Daniel|Matius|Markus|Lukas|Yohanes|Roma|Galatia|Efesus|Filipi|Kolose|Ibrani|Yakobus|Wahyu)\b\.?+)"
      R"([ \t]++(\d{1,3}+)[ \t]*+:[ \t]*+(\d{1,3}+)(?:[ \t]*+[-–][ \t]*+(\d{1,3}+))?+\b(?![.,:]\d))");
  return re;
}

void stage_scripture(std::string& text) {
  if (text.find(':') == std::string::npos) return;
  core::detail::replace_in(text, kScriptureReference(), [](const util::Match& m, std::string& r) {
    core::detail::format_to(r, " {} {} ayat {}", {book_said(m.group(1)), num2id::n2w(m.group(2)),
                                                  num2id::n2w(m.group(3))});
    if (m.matched(4)) core::detail::format_to(r, " {} {}", {resources::ID_NUMERIC_WORDS.to, num2id::n2w(m.group(4))});
    r += ' ';
    return true;
  });
}

}  // namespace lang::id::normalizer
