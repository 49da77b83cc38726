// Vietnamese scores: two numbers joined by a dash or a colon are a score in
// a sentence about a match, after a result word or between two teams, and
// a range or a calculation elsewhere; each stage alone, then through the
// whole normalizer beside the nearby forms that keep their readings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/vi/mod.hpp"
#include "lang/vi/numbers/products.hpp"
#include "lang/vi/pipeline.hpp"
#include "lang/vi/sport/scores.hpp"
#include "lang/vi/text/mask.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace {

namespace vi = lang::vi;
using tests::expect_cases;
using tests::expect_unchanged;
using tests::expect_holds;
using tests::expect_lacks;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViStageScores, ScoreAfterAResultWord) {
  expect_cases(vi::stage_scores_keyword, {
      {"thắng 3-1", "thắng ba một"},
      {"Hòa 0 - 0", "Hòa không không"},
      {"tỷ số 2–10", "tỷ số hai mười"},
      {"thắng 05-1", "thắng không năm một"},
      {"Việt Nam thắng 2-1", "Việt Nam thắng hai một"},
      {"cầm hoà 1—1", "cầm hoà một một"},
      // Digits of another script keep their digits.
      {"thắng ٣-١", "thắng ٣ ١"},
  });
  expect_unchanged(vi::stage_scores_keyword, {"thắng 100-1", "thắng 3"});
  // A keyword that is part of another word, or a second number that goes
  // on as a decimal, makes no score.
  expect_unchanged(vi::stage_scores_keyword, {"Điều hòa 1-1,5HP", "máy điều hoà 1-2", "thắng 2-1,5", "thắng 2-1.5"});
  expect_cases(vi::stage_scores_keyword, {{"Điều hòa hỏng, đội hòa 1-1", "Điều hòa hỏng, đội hòa một một"}});
}

TEST(ViStageScores, ScoreBetweenTwoTeams) {
  expect_cases(vi::stage_scores_teams, {
      {"Việt Nam 2-1 Thái Lan", "Việt Nam hai một Thái Lan"},
      {"trận Argentina 3 - 3 Pháp", "trận Argentina ba ba Pháp"},
      {"đội tuyển ViệtNam 1-0 Lào", "đội tuyển ViệtNam một không Lào"},
      // Two words joined by a tab are compared as a whole: no stop word.
      {"Đội\tNăm 2-1 Thái", "Đội\tNăm hai một Thái"},
  });
  expect_unchanged(vi::stage_scores_teams, {
      "Chương 2-3 Phần", "Tháng 3-4 Năm", "Bài 1 - 2 Trang", "Đội Năm 2-1 Thái",
      // The second team must begin with a capital.
      "Việt Nam 2-1 thái",
  });
}

TEST(ViStageScores, KeywordStepRunsFirst) {
  EXPECT_EQ(vi::stage_scores_teams(vi::stage_scores_keyword("Việt Nam thắng 2-1")), "Việt Nam thắng hai một");
}

// The stage alone, its masks restored: what the listener hears.
std::string match_scores(const std::string& text) {
  vi::Masks masks;
  return masks.restore(vi::stage_match_scores(text, masks));
}

TEST(ViStageScores, EveryScoreOfAMatchSentence) {
  expect_cases(match_scores, {
      {"Sinner thắng 6-3, 4-6, 7-6 (7-2)", "Sinner thắng sáu ba, bốn sáu, bảy sáu (bảy hai)"},
      {"MU vs Chelsea 2 – 1.", "MU vs Chelsea hai một."},
      {"Set 1: 6-4; set 2: 3-6", "Set 1: sáu bốn; set 2: ba sáu"},
      {"Hai đội hòa nhau 2-2 sau hiệp 1", "Hai đội hòa nhau hai hai sau hiệp 1"},
      {"Trận đấu kết thúc 1—1", "Trận đấu kết thúc một một"},
      // Only the sentence that holds the match word.
      {"Giá 3-5. Đội nhà thắng 3-5.", "Giá 3-5. Đội nhà thắng ba năm."},
  });
  expect_unchanged(match_scores, {
      "Nghỉ 3-4 ngày",                   // no match word
      "Chelsea dẫn 2-3 điểm",           // a counter noun after the numbers
      "Thắng xong ngủ 7-8 tiếng",
      "Trận đấu dời 1-2 tuần",
      "Thắng 10-20%",
      "Thắng lúc 7:30-8:00",
      "Trận ngày 12-3-2024",
      "Bão vào Khánh Hòa, gió cấp 8-9",  // "Hòa" of a place name is no draw
  });
}

TEST(ViScores, EveryScoreOfAMatchSentence) {
  expect_cases(normalize, {
      {"Sinner thắng 6-3, 4-6, 7-6 (7-2)", "sinner thắng sáu ba, bốn sáu, bảy sáu, bảy hai"},
      {"Djokovic thắng Alcaraz 7-6, 6-4 để vô địch.", "djokovic thắng alcaraz bảy sáu, sáu bốn để vô địch."},
      {"Hiệp 1 kết thúc với tỷ số 1-0.", "hiệp một kết thúc với tỷ số một không."},
      {"MU dẫn 2-0 sau 30 phút, Liverpool gỡ 2 – 2.",
       "mờ u dẫn hai không sau ba mươi phút, liverpool gỡ hai hai."},
      {"Loạt sút luân lưu: 5-4.", "loạt sút luân lưu, năm bốn."},
      {"Tỉ số chung cuộc 2 - 2", "tỉ số chung cuộc hai hai"},
      {"TRẬN ĐẤU KẾT THÚC 1—1", "trận đấu kết thúc một một"},
      // A finished score is kept from the later readers: "năm năm năm"
      // is no doubled year label.
      {"Các ván: 5-5 5-3 6-6.", "các ván, năm năm năm ba sáu sáu."},
      // A range in a match sentence keeps its range word before a counter.
      {"Trận đấu dời 1-2 tuần.", "trận đấu dời một đến hai tuần."},
      // Without a match word a range stays a range.
      {"Giá tăng 5-10 nghìn.", "giá tăng năm đến mười nghìn."},
      {"Đọc trang 12-15.", "đọc trang mười hai đến mười lăm."},
      {"Bão vào Khánh Hòa, gió giật cấp 8-9.", "bão vào khánh hòa, gió giật cấp tám đến chín."},
  });
}

// A score joined by a colon after its keyword; a clock time with a colon
// elsewhere in the sentence stays a time.
TEST(ViScores, AColonScoreAfterItsKeyword) {
  expect_cases(normalize, {
      {"Tỉ số chung cuộc 2:0 nghiêng về đội chủ nhà.", "tỉ số chung cuộc hai không nghiêng về đội chủ nhà."},
      {"Đội khách thắng 3 : 1 trên sân Mỹ Đình.", "đội khách thắng ba một trên sân mỹ đình."},
      {"Hai đội hòa 1:1.", "hai đội hòa một một."},
      {"Tỷ số 2:1, trận kết thúc lúc 21:45.", "tỷ số hai một, trận kết thúc lúc hai mươi mốt giờ bốn mươi lăm phút."},
      {"Trận đấu bắt đầu lúc 2:30.", "trận đấu bắt đầu lúc hai giờ ba mươi phút."},
  });
}

TEST(ViScores, AScoreOfAMatchBesideACalculationWord) {
  expect_cases(normalize, {
      {"Trận đấu có kết quả 3-1 nghiêng về chủ nhà.", "trận đấu có kết quả ba một nghiêng về chủ nhà."},
      {"Chung cuộc, kết quả 2 – 0 thuộc về đội khách.", "chung cuộc, kết quả hai không thuộc về đội khách."},
      // Without a match word, or with a decimal, it is a calculation.
      {"Kết quả 10–4 là 6.", "kết quả mười trừ bốn là sáu."},
      {"7 - 2 bằng 5.", "bảy trừ hai bằng năm."},
      {"Đề bài: tính 12 - 5.", "đề bài, tính mười hai trừ năm."},
  });
}

TEST(ViScores, MatchWordsInsideOtherWords) {
  expect_cases(normalize, {
      {"Hướng dẫn 2-3.", "hướng dẫn hai đến ba."},
      {"Chương trình hấp dẫn cho trẻ 6-10.", "chương trình hấp dẫn cho trẻ sáu đến mười."},
      {"Máy điều hòa giảm giá 2-3 triệu.", "máy điều hòa giảm giá hai đến ba triệu."},
      // The match word itself still makes a score.
      {"Theo hướng dẫn, đội nhà dẫn 2-1.", "theo hướng dẫn, đội nhà dẫn hai một."},
  });
}

TEST(ViScores, ATeamTagBeforeAScoreIsNoTitle) {
  expect_holds({
      {"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "gờ a mờ bốn một"},
      {"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "tê ét hai ba"},
      {"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "vê ca e một bốn"},
      {"Vòng bảng: GS 2-0 TS", "gờ ét hai không"},
      {"Chung kết BO5: SGB 3–1 GAM", "ba một"},
      {"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "hai ba"},
      {"Bán kết: TS 2 - 1", "tê ét hai một"},
  });
  expect_lacks({{"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "tiến sĩ"}, {"Bảng B: GAM 4-1, TS 2-3, VKE 1-4.", "đến"}});
  expect_holds({
      // Outside a match the title is read.
      {"TS Nguyễn Văn A phát biểu.", "tiến sĩ nguyễn văn a"},
      {"TS 2-3 người tham dự hội thảo.", "tiến sĩ"},
      // A table of prices is no group of a tournament.
      {"Bảng giá: 10-20 nghìn.", "mười đến hai mươi nghìn"},
      {"Xem bảng A, liều 10-15 mg.", "mười đến mười lăm mi li gam"},
  });
}

TEST(ViScores, ALongTableOfResultsReadsEveryScore) {
  constexpr int kPairs = 2000;
  std::string text = "Bảng B: ";
  for (int i = 0; i < kPairs; ++i) text += "GAM 4-1, TS 2-3, ";
  const std::string out = normalize(text);
  EXPECT_EQ(out.find("đến"), std::string::npos);
  EXPECT_EQ(out.find("tiến sĩ"), std::string::npos);
  int read = 0;
  for (size_t at = out.find("tê ét hai ba"); at != std::string::npos; at = out.find("tê ét hai ba", at + 1)) ++read;
  EXPECT_EQ(read, kPairs);
}

}  // namespace
