// Capital tokens read as words: a button or a label printed in capitals,
// a plain syllable inside a heading of capital Vietnamese words, acronyms
// that are said as words and a JS library's name; beside them the capital
// tokens that stay acronyms and are spelled.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/abbreviations/acronyms.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/pipeline.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }
std::string acronyms_vi(const std::string& text) { return lang::vi::abbreviations::normalize_acronyms(text, false); }
std::string acronyms_en(const std::string& text) { return lang::vi::abbreviations::normalize_acronyms(text, true); }

TEST(ViCapitalWords, ButtonsAndLabelsAreEnglishWords) {
  expect_cases(normalize, {
      {"Nhấn nút START để bắt đầu.", "nhấn nút start để bắt đầu."},
      {"Bấm RESET rồi chọn MODE khác.", "bấm reset rồi chọn mode khác."},
      {"Màn hình báo ERROR.", "màn hình báo error."},
      {"Chỉnh SPEED lên mức cao, gạt công tắc sang LOCK.", "chỉnh speed lên mức cao, gạt công tắc sang lock."},
      {"Không đổ nước vượt quá vạch MAX.", "không đổ nước vượt quá vạch max."},
      {"Bấm nút  TIMER để hẹn giờ.", "bấm nút timer để hẹn giờ."},
      // A word of three or four letters needs the label word before it, one
      // or two words.
      {"Xoay núm về nấc OFF.", "xoay núm về nấc off."},
      {"Chuyển sang chế độ ECO.", "chuyển sang chế độ eco."},
      {"Đèn MIN sáng.", "đèn min sáng."},
  });
}

TEST(ViCapitalWords, AcronymsStaySpelled) {
  expect_cases(normalize, {
      // Three or four letters without a label word before them.
      {"Ship COD toàn quốc.", "ship xê ô đê toàn quốc."},
      {"Thanh khoản sàn HOSE tăng.", "thanh khoản sàn hát ô ét e tăng."},
      {"Quỹ có NAV tăng.", "quỹ có nờ a vê tăng."},
      // No vowel, even after a label word.
      {"Bấm nút PDF để tải.", "bấm nút phê đê ép để tải."},
      {"Cổ phiếu HPG tăng trần.", "cổ phiếu hát phê gờ tăng trần."},
      // In the acronym tables, even after a label word.
      {"Bấm nút USB trên máy.", "bấm nút <en>u s b</en> trên máy."},
      {"Chọn mục CPU trong cài đặt.", "chọn mục <en>c p u</en> trong cài đặt."},
      // Not a word of the English list.
      {"Nhấn nút XYZT.", "nhấn nút ích y dét tê."},
  });
}

TEST(ViCapitalWords, ASyllableInACapitalHeadingIsAWord) {
  expect_cases(acronyms_vi, {
      {"HỢP ĐỒNG LAO ĐỘNG Số: 25", "HỢP ĐỒNG lao ĐỘNG Số: 25"},
      {"Tôi học TIẾNG ANH", "Tôi học TIẾNG anh"},
      {"BIÊN BẢN HOA hồng", "biên BẢN hoa hồng"},
      {"Hôm nay NAM BỘ mưa 20 mm", "Hôm nay nam BỘ mưa 20 mm"},
      // Beside one, what is no syllable keeps its reading.
      {"CÔNG TY XYZ 2 chi nhánh", "công ty ích y dét 2 chi nhánh"},
  });
}

TEST(ViCapitalWords, EnglishContextReadsTheSameWords) {
  expect_cases(acronyms_en, {
      {"Press START to begin, then RESET", "Press start to begin, then reset"},
      {"Pay by COD today", "Pay by \u0138__start_en__c o d\u0138__end_en__ today"},
  });
}

// The cleaning pipeline alone, outside English context.
std::string normalize_vi(const std::string& text) { return lang::vi::clean_vietnamese_text_ctx(text, false); }

TEST(ViCapitalWords, AcronymsSaidAsWordsAndCodesNamedByAWord) {
  expect_cases(normalize, {
      {"Số IMEI: 356789104523671.", "số imei, ba năm sáu bảy tám chín một không bốn năm hai ba sáu bảy một."},
      {"kích thước 8x6 mm, TIRADS 3.", "kích thước tám nhân sáu mi li mét, tirads ba."},
      {"có chứng chỉ TESOL", "có chứng chỉ tesol"},
      {"chứng chỉ CELTA quốc tế", "chứng chỉ celta quốc tế"},
      {"Nhập mã HELLO2026 để", "nhập mã hello hai không hai sáu để"},
      // A price or a size after a word is a number, as before.
      {"mã SALE50 giảm", "mã sale năm mươi giảm"},
  });
  // "phát hiện" finds; it shows no label, so the letters are spelled.
  EXPECT_EQ(normalize("không phát hiện DNA").find("dna"), std::string::npos);
  EXPECT_EQ(normalize("nút START"), "nút start");
}

TEST(ViCapitalWords, GeneticMaterialIsSpelledLikeItsTests) {
  tests::expect_cases(normalize_vi, {
      {"không phát hiện DNA HPV", "không phát hiện <en>d n a</en> <en>h p v</en>"},
      {"xét nghiệm RNA virus", "xét nghiệm <en>r n a</en> virus"},
  });
}

TEST(ViCapitalWords, AJsLibraryKeepsItsNameAndSpellsJs) {
  // As the older acceptance table reads "ReactJS": the name, then J and S.
  expect_cases(normalize, {
      {"kinh nghiệm ReactJS, NodeJS", "kinh nghiệm react giây ét, node giây ét"},
  });
  // Other joined words are still taken apart.
  expect_cases(normalize, {{"JavaScript và TypeScript", "java script và type script"}});
}

}  // namespace
