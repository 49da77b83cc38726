// Day/month pairs decided by the words around them, and the doubled lead
// words: each pass alone, then the whole date stage, then the whole
// normalizer beside the fractions and ranges that keep their readings.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/dates_times/datestime.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"
#include "vi_readings.hpp"

namespace dt = lang::vi::datestime;

namespace {

using tests::expect_cases;
using tests::expect_unchanged;
using tests::expect_heard;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViDayMonthPairs, WithoutContext) {
  expect_cases(dt::read_days_months, {
      {"5/10", "năm trên mười"},
      {"5-10", "năm đến mười"},
      {"0/5", "không trên năm"},
      {"5-0", "năm đến không"},
      {"00/00", "không không trên không không"},
      // A leading zero makes a valid pair a date, whatever surrounds it.
      {"05/10", "ngày năm tháng mười"},
      {"5/04", "ngày năm tháng tư"},
      {"05/10 + 1", "ngày năm tháng mười + 1"},
      {"x = 5/04", "x = ngày năm tháng tư"},
  });
  expect_unchanged(dt::read_days_months, {"13/13", "\xD9\xA5/\xD9\xA1\xD9\xA0", "a5/10", "1.5/10", "5/10.5", "5/100",
                                          "5 / 10"});
}

TEST(ViDayMonthPairs, PreviousWordAndContextWords) {
  expect_cases(dt::read_days_months, {
      // The previous word loses every non-alphanumeric character at its ends.
      {"sáng 5/4", "sáng ngày năm tháng tư"},
      {"Sáng: 5/4", "Sáng: ngày năm tháng tư"},
      {"sáng-5/4", "sáng-ngày năm tháng tư"},
      // A context word keeps the colon: "ngày:" is no date keyword.
      {"ngày: 5/10", "ngày: năm trên mười"},
      {"(ngày) 5/10", "(ngày) ngày năm tháng mười"},
      {"ngày 5/10", "ngày ngày năm tháng mười"},
      // Three words on each side, no more.
      {"a b tháng 5/10", "a b tháng ngày năm tháng mười"},
      {"tháng a b c 5/10", "tháng a b c năm trên mười"},
      {"5/10 a b tháng", "ngày năm tháng mười a b tháng"},
      {"5/10 a b c tháng", "năm trên mười a b c tháng"},
      // A date keyword does not make an invalid pair a date.
      {"ngày 13/13", "ngày 13/13"},
  });
}

TEST(ViDayMonthPairs, FractionsByMathWordsAndOperators) {
  expect_cases(dt::read_days_months, {
      {"5/10 + 1/10", "năm trên mười + một trên mười"},
      {"x = 5-10", "x = năm trên mười"},
      {"X = 5-10", "X = năm trên mười"},
      {"5/10 ≈ 1/2", "năm trên mười ≈ một trên hai"},
      {"bằng 1-3", "bằng một trên ba"},
      // Words are looked up one at a time: "tỷ lệ" never matches.
      {"tỷ lệ 1-3", "tỷ lệ một đến ba"},
      // A fraction needs no valid date.
      {"bằng 13/13", "bằng mười ba trên mười ba"},
      {"bằng \xD9\xA5/\xD9\xA1\xD9\xA0", "bằng \xD9\xA5 trên \xD9\xA1\xD9\xA0"},
  });
}

TEST(ViDayMonthPairs, ARangeBeforeAUnitOrCounterIsNoDate) {
  // Left for the range reader, whatever context word comes later.
  expect_unchanged(dt::read_days_months, {
      "ngủ 7-8 tiếng mỗi ngày", "ngày 7-8 tháng 5", "Sau 2-3 tuần", "cao 2-3m", "cao 1-2 m", "lúc 7-9h sáng",
      "05-08 người", "tăng 1–2 lần",
  });
  // A slash pair before a noun is still a date or a fraction by its context.
  expect_cases(dt::read_days_months, {
      {"1/2 cốc", "một trên hai cốc"},
      {"vào 5/6 năm nay", "vào ngày năm tháng sáu năm nay"},
  });
}

TEST(ViDayMonthPairs, StreetsAndSquaresNamedAfterADay) {
  expect_cases(dt::read_days_months, {
      {"đường 2/9", "đường hai tháng chín"},
      {"Đường 3/2, quận 10", "Đường ba tháng hai, quận 10"},
      {"khu phố 30/4", "khu phố ba mươi tháng tư"},
      {"ngõ 1/5", "ngõ một tháng năm"},
      {"cầu 2/9", "cầu hai tháng chín"},
      {"Quảng trường 30/4", "Quảng trường ba mươi tháng tư"},
      {"đường 02/09", "đường hai tháng chín"},
      // "trường" alone is no square; a dash or an invalid pair is no name.
      {"trường 2/9", "trường hai trên chín"},
      {"đường 2-9", "đường hai đến chín"},
  });
  expect_unchanged(dt::read_days_months, {"đường 32/9"});
}

TEST(ViDayMonthPairs, DeadlineWordsBeforeADate) {
  expect_cases(dt::read_days_months, {
      {"Khuyến mãi đến 15/5", "Khuyến mãi đến ngày mười lăm tháng năm"},
      {"kéo dài tới 2/9.", "kéo dài tới ngày hai tháng chín."},
      {"Sau 10/3 sẽ có kết quả", "Sau ngày mười tháng ba sẽ có kết quả"},
      {"dịp 2-9", "dịp ngày hai tháng chín"},
      {"HSD: 15/5", "HSD: ngày mười lăm tháng năm"},
      {"Hạn chót 20/9", "Hạn chót ngày hai mươi tháng chín"},
      {"NSX 1/3", "NSX ngày một tháng ba"},
      {"(lễ 30/4)", "(lễ ngày ba mươi tháng tư)"},
      // Elsewhere a fraction stays a fraction.
      {"3/4 số phiếu", "ba trên bốn số phiếu"},
      {"đến 13/13", "đến 13/13"},
  });
}

TEST(ViDayMonthPairs, TwoDatesJoinedByADash) {
  expect_cases(dt::read_days_months, {
      {"Nghỉ 29/4-3/5", "Nghỉ ngày hai mươi chín tháng tư đến ngày ba tháng năm"},
      {"nghỉ lễ 29/4 – 3/5.", "nghỉ lễ ngày hai mươi chín tháng tư đến ngày ba tháng năm."},
      // The dash itself makes the two pairs a range of dates.
      {"Lịch thi 15/6—20/6", "Lịch thi ngày mười lăm tháng sáu đến ngày hai mươi tháng sáu"},
      {"đường 2/9-3/2", "đường hai tháng chín đến ba tháng hai"},
      // Not a range: an operator nearby, an invalid date, two dashes.
      {"1/2-1/3 = 1/6", "một trên hai-một trên ba = một trên sáu"},
      {"sáng 29/4-31/4", "sáng ngày hai mươi chín tháng tư-31/4"},
      {"Nghỉ 29/4 -- 3/5", "Nghỉ ngày hai mươi chín tháng tư -- ba trên năm"},
  });
  // Through the whole date stage, with the lead word of the range pass.
  EXPECT_EQ(dt::normalize_date("Nghỉ từ 29/4-3/5"), "Nghỉ từ ngày hai mươi chín tháng tư đến ngày ba tháng năm");
}

TEST(ViDayMonthPairs, ContextIsTheTextBeforeThePass) {
  // The first pair writes "tháng", a date keyword; the second pair must not
  // see it.
  EXPECT_EQ(dt::read_days_months("05/10 5/10"), "ngày năm tháng mười năm trên mười");
}

TEST(ViDateContextWords, PiecesAroundASpan) {
  const auto words_around = [](std::string_view text, std::string_view pair) {
    const std::size_t start = text.find(pair);
    return dt::get_context_words(text, start, start + pair.size());
  };
  using Words = std::vector<std::string>;
  // A piece that strips to nothing stays, as an empty word.
  EXPECT_EQ(words_around("a b c (Ngày) 5/10, X y z w", "5/10"), (Words{"b", "c", "ngày", "", "x", "y"}));
  // A piece cut by the span counts up to the span only.
  EXPECT_EQ(words_around("abc;5/10;def", "5/10"), (Words{"abc", "def"}));
  // Only the eleven characters go, and only at the ends.
  EXPECT_EQ(words_around("a.b.! 5/10 (c)d ngày:", "5/10"), (Words{"a.b", "c)d", "ngày:"}));
  // Unicode white space splits; a text with nothing around gives nothing.
  EXPECT_EQ(words_around("ngày\xC2\xA0" "5/10\xE2\x80\x83TẾT", "5/10"), (Words{"ngày", "tết"}));
  EXPECT_EQ(words_around("5/10", "5/10"), Words{});
  EXPECT_EQ(words_around("a b c d 5/10 e f g h", "5/10"), (Words{"b", "c", "d", "e", "f", "g"}));
  EXPECT_EQ(words_around("5/10 e f g h", "5/10"), (Words{"e", "f", "g"}));
}

TEST(ViDedupLead, DropsADoubledWordBeforeANumberWord) {
  const auto ngay = [](std::string_view text) { return dt::dedup_lead(text, dt::RE_REDUNDANT_NGAY(), "ngày"); };
  const auto thang = [](std::string_view text) { return dt::dedup_lead(text, dt::RE_REDUNDANT_THANG(), "tháng"); };
  const auto nam = [](std::string_view text) { return dt::dedup_lead(text, dt::RE_REDUNDANT_NAM(), "năm"); };
  EXPECT_EQ(ngay("ngày ngày mười lăm"), "ngày mười lăm");
  EXPECT_EQ(ngay("Ngày Ngày mười"), "ngày mười");
  EXPECT_EQ(ngay("Ngày   Ngày mười"), "ngày mười");
  EXPECT_EQ(ngay("Ngày\nNgày mười"), "ngày mười");
  EXPECT_EQ(ngay("ngày ngày Mười"), "ngày Mười");
  EXPECT_EQ(thang("tháng tháng Tư"), "tháng Tư");
  EXPECT_EQ(nam("năm năm hai"), "năm hai");
  EXPECT_EQ(nam("tháng năm năm hai"), "tháng năm hai");  // the plain pass does not know May
  for (const std::string unchanged : {"ngày ngày mười,", "ngày ngày ngày năm", "ngày ngày tỉ"}) {
    EXPECT_EQ(ngay(unchanged), unchanged);
  }
  EXPECT_EQ(nam("năm năm trước"), "năm năm trước");
}

TEST(ViDedupPasses, Readings) {
  expect_cases(dt::dedup_ngay, {{"ngày ngày năm tháng mười", "ngày năm tháng mười"}});
  expect_cases(dt::dedup_thang, {{"THÁNG tháng hai", "tháng hai"}});
  expect_cases(dt::dedup_year_label, {
      {"năm năm hai nghìn", "năm hai nghìn"},
      {"xtháng năm năm hai", "xtháng năm hai"},
      {"tháng, năm năm hai", "tháng, năm hai"},
  });
  // After "tháng" the first "năm" is May and the second its year label.
  expect_unchanged(dt::dedup_year_label, {"tháng năm năm hai", "Tháng \n năm năm hai", "năm năm trước"});
  expect_cases(dt::dedup_hom_ngay, {{"hôm ngày năm tháng mười", "hôm năm tháng mười"}, {"Hôm ngày mười", "hôm mười"}});
  expect_cases(dt::dedup_mung_ngay, {{"Mồng ngày mười", "Mồng mười"}, {"MÙNG  ngày một", "MÙNG một"}});
  expect_unchanged(dt::dedup_mung_ngay, {"mùng ngày đầu", "mùng ngày"});
}

TEST(ViNumWords, TheTwentyWords) {
  const auto& words = dt::NUM_WORDS();
  const std::set<std::string_view> twenty = {"không", "một", "hai", "ba",  "bốn",  "năm",  "sáu",   "bảy",   "tám", "chín",
                                             "mười",  "mươi", "mốt", "lăm", "tư",   "trăm", "nghìn", "ngàn", "triệu", "tỷ"};
  for (std::string_view w : twenty) EXPECT_TRUE(words.contains(w)) << w;
  // No other word.
  for (std::string_view w : words) EXPECT_TRUE(twenty.contains(w)) << w;
  EXPECT_FALSE(words.contains("tỉ"));
  EXPECT_FALSE(words.contains("Một"));
}

TEST(ViDateStage, LeadWordsAreNotDoubled) {
  expect_cases(dt::normalize_date, {
      {"ngày 5/10", "ngày năm tháng mười"},
      {"hôm 5/10", "hôm năm tháng mười"},
      {"mùng 5/10", "mùng năm tháng mười"},
      {"ngày 1/4 - 3/4", "ngày một tháng tư đến ngày ba tháng tư"},
      // The range is refused; the pairs are then read one at a time.
      // "đến" before a day and month marks a date.
      {"từ 30/2 đến 5/3", "từ 30/2 đến ngày năm tháng ba"},
      {"Họp ngày 05/10 lúc 8h", "Họp ngày năm tháng mười lúc 8h"},
  });
}

TEST(ViDateStage, InvalidUtf8AroundPairs) {
  expect_cases(dt::read_days_months, {
      {"\xFF 5/10 \xC3", "\xFF năm trên mười \xC3"},
      // Invalid bytes are no strippable character: "(ngày" keeps its bracket.
      {"\xE2\x80(ngày) 5/10", "\xE2\x80(ngày) năm trên mười"},
      {"sáng\x80 5/4", "sáng\x80 ngày năm tháng tư"},
  });
}

// 100 KB inputs: thousands of pairs in one piece (each pair's context words
// would be the whole line), long strippable runs, long white space, many
// near-matches of the dedup patterns.
TEST(ViDateStage, AdversarialContextInputsKeepTheirResults) {
  constexpr std::size_t kSize = 100'000;
  const std::string spaces(kSize, ' ');

  std::string chained = "1/1", chained_read = "một trên một";
  while (chained.size() < kSize) {
    chained += "/1/1";
    chained_read += "/một trên một";
  }
  EXPECT_EQ(dt::normalize_date(chained), chained_read);

  std::string parens(kSize / 2, '('), parens_read(kSize / 2, '(');
  while (parens.size() < kSize) {
    parens += "1-2;";
    parens_read += "một đến hai;";
  }
  EXPECT_EQ(dt::normalize_date(parens), parens_read);

  std::string spaced, spaced_read;
  while (spaced.size() < kSize) {
    spaced += "1/2 ";
    spaced_read += "một trên hai ";
  }
  EXPECT_EQ(dt::normalize_date(spaced), spaced_read);

  std::string near_ranges, near_ranges_read;
  while (near_ranges.size() < kSize) {
    near_ranges += "từ 1/4 đến ";
    near_ranges_read += "từ ngày một tháng tư đến ";
  }
  EXPECT_EQ(dt::normalize_date(near_ranges), near_ranges_read);
  EXPECT_EQ(dt::normalize_date("từ 1/4" + spaces + "đến" + spaces + "30/4"),
            "từ ngày một tháng tư đến ngày ba mươi tháng tư");

  std::string doubled;
  while (doubled.size() < kSize) doubled += "ngày ngày x mùng ngày x hôm ngày x năm năm x tháng tháng x ";
  EXPECT_EQ(dt::normalize_date(doubled), doubled);
  const std::string long_word = "ngày ngày " + std::string(kSize, 'x');
  EXPECT_EQ(dt::normalize_date(long_word), long_word);
  EXPECT_EQ(dt::dedup_year_label(std::string(kSize, 'x') + " năm năm hai"), std::string(kSize, 'x') + " năm hai");
  const std::string may = "tháng" + spaces + "năm năm hai";
  EXPECT_EQ(dt::dedup_year_label(may), may);
}

}  // namespace

namespace {

TEST(ViDayMonthPairs, RoundTheClockIsNoDate) {
  expect_cases(dt::read_days_months, {
      {"(24/7)", "(hai mươi bốn trên bảy)"},
      {"hỗ trợ 24/7 qua", "hỗ trợ hai mươi bốn trên bảy qua"},
      {"mở cửa 24/7 cả tuần", "mở cửa hai mươi bốn trên bảy cả tuần"},
      // A word that leads a date keeps the 24th of July.
      {"ngày 24/7", "ngày ngày hai mươi bốn tháng bảy"},
      {"sáng 24/7", "sáng ngày hai mươi bốn tháng bảy"},
      {"từ 24/7 đến", "từ ngày hai mươi bốn tháng bảy đến"},
      {"thứ Hai 24/7", "thứ Hai ngày hai mươi bốn tháng bảy"},
      // Another pair in brackets is still the date of the news.
      {"(23/7)", "(ngày hai mươi ba tháng bảy)"},
  });
}

TEST(ViDayMonthPairs, TheNextTimeSomethingFallsDueIsADate) {
  expect_cases(dt::read_days_months, {
      {"kỳ thanh toán tiếp theo 14/9.", "kỳ thanh toán tiếp theo ngày mười bốn tháng chín."},
      {"lần kế tiếp 5/10", "lần kế tiếp ngày năm tháng mười"},
      {"gia hạn 30/6", "gia hạn ngày ba mươi tháng sáu"},
      {"thanh toán vào 20/6", "thanh toán vào ngày hai mươi tháng sáu"},
      {"hẹn 3/8", "hẹn ngày ba tháng tám"},
      // A share poured in or taken stays a fraction; an invalid pair stays.
      {"cho vào 1/2 chén đường", "cho vào một trên hai chén đường"},
      {"tiếp theo 15/20", "tiếp theo 15/20"},
  });
}

TEST(ViDayMonthPairs, DayAndMonthWithASlashInASentence) {
  expect_cases(normalize, {
      {"Cửa hàng ở đường 2/9, quận Hải Châu.", "cửa hàng ở đường hai tháng chín, quận hải châu."},
      {"Sự kiện tại quảng trường 30/4.", "sự kiện tại quảng trường ba mươi tháng tư."},
      {"Khuyến mãi đến 15/5", "khuyến mãi đến ngày mười lăm tháng năm"},
      {"Nghỉ từ 29/4-3/5", "nghỉ từ ngày hai mươi chín tháng tư đến ngày ba tháng năm"},
      {"Vào ngày 30/4 – 1/5 nghỉ lễ.", "vào ngày ba mươi tháng tư đến ngày một tháng năm nghỉ lễ."},
      {"HSD: 20/10, hạn chót 15/8.", "hạn sử dụng, ngày hai mươi tháng mười, hạn chót ngày mười lăm tháng tám."},
      // Fractions elsewhere, and dates with a year, as before.
      {"Uống 1/2 cốc nước.", "uống nửa cốc nước."},
      {"3/4 số phiếu tán thành.", "ba trên bốn số phiếu tán thành."},
      {"Rút gọn 2/4 được 1/2.", "rút gọn hai trên bốn được một trên hai."},
      {"Ngày 30/4/1975 đất nước thống nhất.",
       "ngày ba mươi tháng tư năm một nghìn chín trăm bảy mươi lăm đất nước thống nhất."},
      {"Mở cửa 24/7.", "mở cửa hai mươi bốn trên bảy."},
  });
}

TEST(ViDayMonthPairs, ARangeBeforeACounterInASentenceIsNoDate) {
  expect_cases(normalize, {
      {"ngủ 7-8 tiếng mỗi ngày", "ngủ bảy đến tám tiếng mỗi ngày"},
      {"Nghỉ 3-4 ngày sau lễ.", "nghỉ ba đến bốn ngày sau lễ."},
      {"Tháng 3-4 năm nay có kết quả.", "tháng ba đến bốn năm nay có kết quả."},
      {"Ngày 5-6 tháng 7 có mưa.", "ngày năm đến sáu tháng bảy có mưa."},
      {"Trẻ từ 3-5 tuổi.", "trẻ từ ba đến năm tuổi."},
      {"Mua 5–6 quả cam", "mua năm đến sáu quả cam"},
      // A date stays a date where no counter follows.
      {"Sáng 15/3, trời mưa.", "sáng ngày mười lăm tháng ba, trời mưa."},
      {"Biển số 30A-123.45.", "biển số ba mươi a một hai ba chấm bốn năm."},
  });
}

TEST(ViDayMonthPairs, PlacesNamedAfterADay) {
  expect_cases(normalize, {
      {"Bắn pháo hoa tại công viên 29/3.", "bắn pháo hoa tại công viên hai mươi chín tháng ba."},
      {"Chợ 8/3 đông khách.", "chợ tám tháng ba đông khách."},
      {"Đại lộ 30/4 rợp cờ hoa.", "đại lộ ba mươi tháng tư rợp cờ hoa."},
      {"Sự kiện tại quảng trường 30/4.", "sự kiện tại quảng trường ba mươi tháng tư."},
      {"Trường THPT 19/5 khai giảng.", "trường trung học phổ thông mười chín tháng năm khai giảng."},
      {"Khám tại bệnh viện 30/4.", "khám tại bệnh viện ba mươi tháng tư."},
      // Not a day and a month, or no place before it.
      {"Công viên 31/2 vắng.", "công viên ba mươi mốt trên hai vắng."},
      {"Bán 1/2 số hàng ở chợ.", "bán nửa số hàng ở chợ."},
  });
}

TEST(ViDayMonthPairs, ADateAfterAWeekday) {
  expect_cases(normalize, {
      {"Họp vào chiều CN, 22/9.", "họp vào chiều chủ nhật, ngày hai mươi hai tháng chín."},
      {"Chủ nhật 13/10 có mưa.", "chủ nhật ngày mười ba tháng mười có mưa."},
      {"Hạn nộp thứ 6 (4/10).", "hạn nộp thứ sáu, ngày bốn tháng mười."},
      // A weekday that is no date's: a fraction elsewhere in the sentence.
      {"Nhật Bản chiếm 1/3 thị phần.", "nhật bản chiếm một trên ba thị phần."},
  });
}

TEST(ViDayMonthPairs, ADateBeforeANounStaysADate) {
  expect_cases(normalize, {
      // A date word right before the pair.
      {"Từ 1/6 người dân được miễn phí vào cửa.", "từ ngày một tháng sáu người dân được miễn phí vào cửa."},
      {"Ngày 1/6 người dân đưa con đi chơi.", "ngày một tháng sáu người dân đưa con đi chơi."},
      // A span of time after the pair is no share of it.
      {"Hội nghị diễn ra 15/3 năm nay.", "hội nghị diễn ra ngày mười lăm tháng ba năm nay."},
      {"Tổ chức 1/6 tuần này cho trẻ.", "tổ chức ngày một tháng sáu tuần này cho trẻ."},
      // No share is larger than its whole.
      {"Lễ hội 30/4 người dân đổ về.", "lễ hội ngày ba mươi tháng tư người dân đổ về."},
  });
}

TEST(ViDayMonthPairs, ADayAndMonthAfterAnAppointment) {
  expect_heard({
      {"Hẹn trả: 21/7.", "hẹn trả ngày hai mươi mốt tháng bảy"},
      {"hạn nộp 30/9", "hạn nộp ngày ba mươi tháng chín"},
      {"Tái khám: 5/8", "tái khám ngày năm tháng tám"},
      {"Hẹn 2/9 gặp lại", "hẹn ngày hai tháng chín gặp lại"},
      // A share after a verb alone, and a pair that names no date, stay.
      {"trả 1/2 số tiền", "trả nửa số tiền"},
      {"hạn nộp 40/9", "hạn nộp bốn mươi trên chín"},
  });
}

}  // namespace
