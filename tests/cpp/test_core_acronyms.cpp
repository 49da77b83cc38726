// Acronyms and short forms no table lists, read by each language's
// convention: a Thai dotted run of consonants by its letter names, a short
// Indonesian run of capitals by the Indonesian letter names, a Vietnamese
// page or chapter before its number by its word; Latin compounds of
// English words whole, for the English reader. Beside each, the nearby
// forms that keep their reading.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/dict.hpp"
#include "core/latin_tokens.hpp"
#include "engine_fixture.hpp"
#include "lang/id/mod.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "vi_readings.hpp"
#include "table_cases.hpp"

namespace {

namespace latin = core::latin_tokens;
using core::dict::PhonemeDict;

constexpr std::string_view kSaid[] = {"SIM", "POLRI"};
constexpr latin::LatinWords kWords = {.said_as_words = kSaid, .spelled_up_to = 3};

bool in(std::initializer_list<std::string_view> words, std::string_view word) {
  for (const std::string_view w : words)
    if (w == word) return true;
  return false;
}

TEST(CoreAcronyms, ShortCapitalsAreSpelledUnlessSaidAsAWord) {
  const latin::WordTest own = [](std::string_view w) { return in({"di", "ada", "dan"}, w); };
  const struct {
    const char* token;
    latin::Reading reading;
  } cases[] = {
      {"HP", latin::Reading::kSpelled},  {"IG", latin::Reading::kSpelled},
      {"ATM", latin::Reading::kSpelled}, {"WIB", latin::Reading::kSpelled},
      // A word of the language, or one people say as a word.
      {"DI", latin::Reading::kWord},     {"ADA", latin::Reading::kWord},
      {"SIM", latin::Reading::kWord},    {"POLRI", latin::Reading::kWord},
      // A lone letter and a longer run are left to the language's rules.
      {"D", latin::Reading::kWord},      {"BPJS", latin::Reading::kWord},
  };
  for (const auto& c : cases) EXPECT_EQ(latin::read_capitals(c.token, kWords, own), c.reading) << c.token;
  EXPECT_FALSE(latin::is_capitals("Hp"));
  EXPECT_FALSE(latin::is_capitals("H2"));
  EXPECT_FALSE(latin::is_capitals(""));
}

TEST(CoreAcronyms, CompoundsOfEnglishWordsAreEnglish) {
  const latin::WordTest own = [](std::string_view w) { return in({"main", "kupu", "top"}, w); };
  const latin::WordTest english = [](std::string_view w) {
    return in({"log", "in", "top", "up", "money", "shirt", "check", "out", "main", "wi", "fi"}, w);
  };
  const auto english_compound = [&](std::string_view token) {
    const std::vector<std::string_view> parts = latin::compound_parts(token);
    return latin::english_compound(parts, own, english);
  };
  for (const char* token : {"Log-in", "log-in", "Top-up", "e-money", "CHECK-OUT", "Wi-Fi"})
    EXPECT_TRUE(english_compound(token)) << token;
  // Reduplication, a part no English word, a letter said by its name, a
  // letter beside an acronym.
  for (const char* token : {"main-main", "kupu-kupu", "anti-korupsi", "T-shirt", "A-Level", "e-KTP", "O-NET"})
    EXPECT_FALSE(english_compound(token)) << token;
  // No compound: letters alone, digits, a hyphen at an edge or doubled.
  for (const char* token : {"A-B", "COVID-19", "-in", "log-", "log--in", "login"})
    EXPECT_TRUE(latin::compound_parts(token).empty()) << token;
  EXPECT_EQ(latin::compound_around("กด e-money ที่", 7), "e-money");
  EXPECT_TRUE(latin::compound_parts(latin::compound_around("x-y-z", 2)).empty());
  EXPECT_EQ(latin::compound_around("ok", 0), "");
}

std::string th(const std::string& text) { return lang::th::normalizer::normalize(text); }

TEST(CoreAcronyms, ThaiDottedConsonantsAreSpelled) {
  tests::expect_cases(th, {
      {"หน่วยงาน สตช. แถลงข่าว", "หน่วยงาน สอ ตอ ชอ แถลงข่าว"},
      {"เจ้าหน้าที่ ศอ.บต. ลงพื้นที่", "เจ้าหน้าที่ ศอ ออ บอ ตอ ลงพื้นที่"},
      {"ผู้แทน สคบ. เตือนผู้บริโภค", "ผู้แทน สอ คอ บอ เตือนผู้บริโภค"},
      {"(ทอท.) แจ้งว่า", "ทอ ออ ทอ แจ้งว่า"},
      {"สมาชิก กบข.\nรับเงินคืน", "สมาชิก กอ บอ ขอ รับเงินคืน"},
      // Two letters, the sentence going on after them.
      {"รายงาน สผ. วันนี้", "รายงาน สอ ผอ วันนี้"},
      // A chain of single letters, as before.
      {"สำนักงาน ก.พ.ร. ประกาศ", "สำนักงาน กอ พอ รอ ประกาศ"},
  });
  // A word with a full stop, glued to the word before or alone at the end;
  // a unit after its number; a table's key.
  tests::expect_unchanged(th, {"ขอบคุณครับ.", "คน.", "ไปกับ คน.", "ทำบัตร."});
  EXPECT_EQ(th("ระยะ 5 กม."), "ระยะ ห้า กิโลเมตร");
  EXPECT_EQ(th("กทม. ประกาศ"), "กรุงเทพมหานคร ประกาศ");
  EXPECT_EQ(th("ฝุ่น 35 มคก. วันนี้").find("มอ คอ"), std::string::npos);
  EXPECT_EQ(th("เปิด พฤ. นี้").find("พอ"), std::string::npos);
  // An everyday short form out of its cue words keeps its form.
  EXPECT_EQ(th("ยอด บช. นี้").find("บอ ชอ"), std::string::npos);
}

TEST(CoreAcronyms, ThaiPlaceAbbreviationsGluedToTheirWords) {
  tests::expect_cases(th, {
      {"ร้านอยู่ในซ.ลาดพร้าว", "ร้านอยู่ใน ซอย ลาดพร้าว"},
      {"บ้านอยู่แถวซ.อารีย์", "บ้านอยู่แถว ซอย อารีย์"},
      {"ทางเข้าซ.7 ฝั่งขวา", "ทางเข้า ซอย เจ็ด ฝั่งขวา"},
      {"ใกล้ถ.ประดิษฐ์", "ใกล้ ถนน ประดิษฐ์"},
      {"ร้านอยู่ริมถ.พหลโยธิน", "ร้านอยู่ริม ถนน พหลโยธิน"},
      {"ที่ อ.แม่ริม", "ที่ อำเภอ แม่ริม"},
      {"บ้านอยู่ในอ.สารภี", "บ้านอยู่ใน อำเภอ สารภี"},
      {"เที่ยวที่จ.น่าน", "เที่ยวที่ จังหวัด น่าน"},
      {"ฟาร์มแถวต.สุเทพ", "ฟาร์มแถว ตำบล สุเทพ"},
  });
  // A teacher is no district; a word ending before a full stop stays.
  tests::expect_unchanged(th, {"สอนโดยอ.สมชาย", "อ.สมชาย สอนดี", "ผู้ชม."});
}

// A listed letter of a place glued between a Thai word and a name, and an
// unknown dotted run glued to the word before it, where that word is one
// that agencies follow; a run whose first letters may end the word before
// it stays.
TEST(CoreAcronyms, ThaiAbbreviationsGluedToTheWordBefore) {
  tests::expect_cases(th, {
      {"น้ำท่วมหนักในเขตต.ท่าช้าง", "น้ำท่วมหนักในเขต ตำบล ท่าช้าง"},
      {"ย้ายไปอยู่จ.ลำพูน", "ย้ายไปอยู่ จังหวัด ลำพูน"},
      {"ผู้สมัครมาจากต.หนองหาร", "ผู้สมัครมาจาก ตำบล หนองหาร"},
      {"หมู่ 4ต.บ้านกลางอ.เมือง", "หมู่ สี่ ตำบล บ้านกลาง อำเภอ เมือง"},
      {"เจ้าหน้าที่ปปส.ตรวจค้นบ้าน", "เจ้าหน้าที่ ปอ ปอ สอ ตรวจค้นบ้าน"},
      {"ตำรวจปคม.บุกค้นสถานบริการ", "ตำรวจ ปอ คอ มอ บุกค้นสถานบริการ"},
      {"ประธานกกต.แถลงผล", "ประธาน กอ กอ ตอ แถลงผล"},
      {"มติกกต. ให้จัดเลือกตั้งใหม่", "มติ กอ กอ ตอ ให้จัดเลือกตั้งใหม่"},
      {"ข้อมูลจากศอ.บต.ระบุว่า", "ข้อมูลจาก ศอ ออ บอ ตอ ระบุว่า"},
      {"โฆษกกสทช.ชี้แจง", "โฆษก กอ สอ ทอ ชอ ชี้แจง"},
  });
  // A word that ends before its full stop, a chain's own letters, a
  // teacher, and the sign of "and so on" stay.
  tests::expect_unchanged(th, {"แม่ซื้อขนมให้คน.", "ลูกอยากกินขนม.", "ชีวิตคน.ทั้งนี้", "ได้รับอนุญาต.แล้ว",
                               "สอนโดยอ.สมชาย", "ฝากของอ.สมศักดิ์", "มีผู้ผ่านเกณฑ์จำนวนจ.ชลบุรี",
                               "นางสาวพิมพ์ชนกตร.ทางหลวง", "ประจำตำบลจ.อ."});
  EXPECT_EQ(th("ผลไม้ ฯลฯ"), "ผลไม้ และอื่นๆ");
}

// The English reader reads the words of an English compound, its small
// letter prefix with them; a capital letter is said by its Thai name.
TEST(CoreAcronyms, ThaiLeavesEnglishCompoundsToTheEnglishReader) {
  tests::expect_cases(th, {
      {"กด Log-in แล้ว Top-up ผ่าน e-money", "กด Log in แล้ว Top up ผ่าน e money"},
      {"อ่าน e-book บนมือถือ", "อ่าน e book บนมือถือ"},
      {"ลงทะเบียน check-in ได้", "ลงทะเบียน check in ได้"},
      {"ใส่เสื้อ T-shirt สีขาว", "ใส่เสื้อ ที shirt สีขาว"},
      {"ผลสอบ O-NET", "ผลสอบ โอ NET"},
      {"ช่วง A-F", "ช่วง เอ เอฟ"},
      {"บัตร e-KTP", "บัตร อี KTP"},
  });
}

TEST(CoreAcronyms, IndonesianShortCapitalsAreSpelled) {
  const PhonemeDict& d = tests::fixture_dict("id_words.trvk");
  const lang::id::EnglishReader english = [](std::string_view w) { return "EN[" + std::string(w) + "]"; };
  const auto read = [&](const std::string& text) { return lang::id::phonemize_normalized(text, d, english); };
  tests::expect_cases(read, {
      {"IG DM", "i ɡe de em"},
      {"CS PR HP", "t͡ʃe es pe er ha pe"},
      {"ATM, TV.", "a te em, te ve."},
      {"WA", "we a"},
      {"D", "de"},
      // The letter names the normalizer writes for a listed acronym.
      {"de pe er ka pe ka", "de pe er ka pe ka"},
      // A letter beside an acronym in a compound.
      {"e-KTP", "e ka te pe"},
  });
  // Said as words: the list, syllables of a longer one, section 5.
  tests::expect_cases(read, {
      {"SIM", "sim"},
      {"POLRI BASARNAS", "pol ri ba sar nas"},
      {"Polri Pemilu", "pol ri pə mi lu"},
      {"SAYA", "sa ja"},
      {"MPR", "mpr"},
      {"main-main", "ma in ma in"},
  });
}

TEST(CoreAcronyms, IndonesianNormalizerWritesLetterNames) {
  const PhonemeDict& d = tests::fixture_dict("id_words.trvk");
  const lang::id::EnglishReader english = [](std::string_view w) { return "EN[" + std::string(w) + "]"; };
  const lang::id::Indonesian indonesian;
  const auto read = [&](const std::string& text) { return indonesian.phonemize_with(text, d, english); };
  tests::expect_cases(read, {
      {"Cek IG", "t͡ʃək i ɡe"},
      {"DPR rapat", "de pe er ra pat"},
      {"Hubungi CS.", "hu bu ŋi t͡ʃe es."},
  });
}

std::string vi(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(CoreAcronyms, VietnamesePageAndChapterBeforeTheirNumber) {
  tests::expect_cases(vi, {
      {"Xem Tr. 45", "xem trang bốn mươi lăm"},
      {"đọc tr.12 và ch. 3", "đọc trang mười hai và chương ba"},
      {"Ôn tập CH. 4", "ôn tập chương bốn"},
      {"Bài tập ở tr. 20–25", "bài tập ở trang hai mươi đến hai mươi lăm"},
      {"(tr. 8)", "trang tám"},
      {"Ch.2 nói về", "chương hai nói về"},
  });
  // An unknown acronym keeps its spelled reading; "tr" after an amount is
  // its millions.
  EXPECT_EQ(vi("Công ty XKZ thông báo"), "công ty ích ca dét thông báo");
  const std::string millions = vi("giá 5 tr. 12 người");
  EXPECT_NE(millions.find("năm triệu"), std::string::npos) << millions;
  EXPECT_EQ(millions.find("trang"), std::string::npos) << millions;
}

// A volume and a figure written short before their number, as a citation
// or a textbook writes them, in either case, glued or spaced, beside a
// page; the same letters with a dot before a name are initials.
TEST(CoreAcronyms, VietnameseVolumeAndFigureBeforeTheirNumber) {
  tests::expect_heard({
      {"Giáo trình Triết học, T. 2, tr. 45.", "giáo trình triết học tập hai trang bốn mươi lăm"},
      {"Tham khảo sách giáo khoa t.1, trang 30", "tham khảo sách giáo khoa tập một trang ba mươi"},
      {"Nguồn: Toàn tập, t. 12, NXB Chính trị quốc gia", "nguồn toàn tập tập mười hai nhà xuất bản chính trị quốc gia"},
      {"Quan sát H.3 và trả lời câu hỏi", "quan sát hình ba và trả lời câu hỏi"},
      {"Dựa vào H. 5, em hãy mô tả vòng đời của bướm", "dựa vào hình năm em hãy mô tả vòng đời của bướm"},
      {"Xem h.12 ở cuối bài", "xem hình mười hai ở cuối bài"},
      {"So sánh H.2 và H.4 trong sách", "so sánh hình hai và hình bốn trong sách"},
  });
  // An initial before a name, and a "t." with no book in its sentence.
  tests::expect_lacks({
      {"Ông Nguyễn H. Nam phát biểu", "hình"},
      {"Chị Trần T. Lan về quê", "tập"},
      {"Hẹn gặp lại t. 3 nhé", "tập"},
      {"Giá 5 t. 2 cái", "tập"},
      {"Làm bài tập xong thì nghỉ, t. 3 học tiếp", "tập ba"},
      {"Tốc độ 60 km/h. 5 phút sau xe dừng", "hình"},
      {"Gọi H. 0912345678 để hỏi", "hình"},
  });
}

}  // namespace
