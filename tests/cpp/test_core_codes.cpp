// The shared reader of codes read character by character, and of "N+"
// read as "or more": first through a small record of plain English words,
// where each rule shows on its own, then through each language's whole
// normalizer on the forms its writers use, beside the nearby forms that
// keep their readings (amounts, years, ranges, dates, phone numbers, age
// ratings).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/at_least.hpp"
#include "core/codes.hpp"
#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace {

using tests::Case;

constexpr std::string_view kDigitNames[] = {"zero", "one", "two",   "three", "four",
                                            "five", "six", "seven", "eight", "nine"};

std::string digit_names(std::string_view digits) {
  std::string out;
  for (const char c : digits) {
    if (!out.empty()) out += ' ';
    out += kDigitNames[c - '0'];
  }
  return out;
}

bool dollars_follow(std::string_view after) { return after.starts_with(" dollars") || after.starts_with(" days"); }

// clang-format off
constexpr core::CodeCue kCues[] = {
    {"code",     2, 3, 0},
    {"lot no.",  0, 3, 0},
    {"call",     0, 3, 5},
    {"room",     1, 3, 0, true},
    {"text to",  0, 3, 5, false, "type"},
};
// clang-format on
constexpr std::string_view kListWords[] = {"or", "and"};
constexpr std::string_view kYearWords[] = {"year"};

const util::Regex& cue_pattern() {
  static const util::Forever<util::Regex> re(core::codes::cue_pattern(kCues));
  return re;
}

const core::CodeWords kWords{
    .cues = kCues,
    .cue_pattern = &cue_pattern,
    .list_words = kListWords,
    .year_words = kYearWords,
    .digits = &digit_names,
    .letters = &core::codes::as_written,
    .group_join = " / ",
    .star = "star",
    .hash = "hash",
    .amount_follows = &dollars_follow,
};

// Spacing aside: the reader pads what it reads with a space on each side.
std::string squeezed(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ' || out.back() == '(')) continue;
    if (std::string_view(".,;)").find(c) != std::string_view::npos && !out.empty() && out.back() == ' ')
      out.pop_back();
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// What a listener hears of a whole normalizer's output: the words, without
// letter case and the punctuation that the pause marks become; Thai
// without its spaces.
std::string heard(std::string_view text, bool thai = false) {
  std::string out;
  for (const char c : util::unicode::to_lower(text)) {
    const bool blank = c == ' ' || std::string_view(".,:;!?()\"'").find(c) != std::string_view::npos;
    if (blank) {
      if (!thai && !out.empty() && out.back() != ' ') out += ' ';
      continue;
    }
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

template <class Fn>
void expect_heard(const Fn& fn, const std::vector<Case>& cases, bool thai = false) {
  for (const Case& c : cases)
    EXPECT_EQ(heard(fn(c.input), thai), heard(c.expected, thai)) << "input: " << c.input << "\n got: " << fn(c.input);
}

std::string vi_normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }
std::string th_normalize(const std::string& text) { return lang::th::normalizer::normalize(text); }
std::string id_normalize(const std::string& text) { return lang::id::normalizer::normalize(text); }

std::string read_codes(const std::string& text) { return squeezed(core::codes::read(text, kWords)); }

TEST(CoreCodes, DigitsOneByOneInTheWritersGroups) {
  tests::expect_cases(read_codes, {
      {"code: 240517", "code: two four zero five one seven"},
      {"Code 0071", "Code zero zero seven one"},
      // Letters stay apart from the digit words; a dash or a blank parts groups.
      {"code KT-88A21 here", "code KT / eight eight A two one here"},
      {"code: 1903 5566 7788.", "code: one nine zero three / five five six six / seven seven eight eight."},
      {"code 0236 3 888", "code zero two three six / three / eight eight eight"},
      // Words without digits between the cue and its code.
      {"the booking code is K7XQ2P", "the booking code is K seven XQ two P"},
      {"lot no. 250815; code (482915)", "lot no. two five zero eight one five; code (four eight two nine one five)"},
  });
}

TEST(CoreCodes, ShortNumbersOfAListAreReadAlike) {
  tests::expect_cases(read_codes, {
      {"call 191 or 199", "call one nine one or one nine nine"},
      {"call 113, 114 and 115 now", "call one one three, one one four and one one five now"},
      // A list ends at a number that is no code of the cue.
      {"call 191 or 2", "call one nine one or 2"},
      {"call 191 or 199 dollars", "call one nine one or 199 dollars"},
      // Only short numbers to call come in lists.
      {"code 123456 or 654321", "code one two three four five six or 654321"},
  });
}

TEST(CoreCodes, StarCodesAreDialledSignBySign) {
  tests::expect_cases(read_codes, {
      {"dial *101# now", "dial star one zero one hash now"},
      {"dial *100*2#", "dial star one zero zero star two hash"},
  });
}

TEST(CoreCodes, WhatIsNoCodeStaysAsWritten) {
  tests::expect_unchanged(read_codes, {
      // No cue, or too far from it, or past the end of its clause.
      "pay 240517 today",
      "code words are not always 240517",
      "code, 240517",
      // Too short for the cue, or too long for a short number to call.
      "code 12",
      "call 0912345678",
      // Amounts, decimals, separated thousands, ratios and clock times.
      "code 50000 dollars",
      "code 1.250",
      "code 12,5",
      "code 3/4",
      "code 10:30",
      "code 0936.xxx.215",
      // Ranges and dates.
      "code 12-15",
      "code 12-08-2024",
      // A year, a word with a number, a bare number where a code needs a
      // letter or groups.
      "code year 2024",
      "code FREESHIP500",
      "room 204",
      "room 3-5",
      // A digit run glued to a word, and a cue inside a word.
      "code 500đ",
      "barcode 123456",
      // Capitals right before the digits: a plate for the identifier reader.
      "code AB 123",
      // A gap word too long to be a label's.
      "code confidentiality 123456",
      // The start of a longer number: an area code in brackets.
      "call (0274) 512345",
      // A cue that needs its lead word.
      "send it, text to 191",
      "dial *abc#",
  });
  tests::expect_cases(read_codes, {
      {"room SC2-301", "room SC two / three zero one"},
      {"type STOP and text to 191", "type STOP and text to one nine one"},
  });
}

// clang-format off
constexpr std::string_view kCountWords[] = {"years", "people"};
constexpr std::string_view kScoreWords[] = {"ielts", "score"};
// clang-format on
constexpr core::AtLeastWords kAtLeast{
    .count_words = kCountWords, .score_words = kScoreWords, .phrase = "or more", .decimal_mark = ','};

std::string read_at_least(const std::string& text) { return squeezed(core::at_least::read(text, kAtLeast)); }

TEST(CoreAtLeast, PlusAfterACountOrAScoreIsOrMore) {
  tests::expect_cases(read_at_least, {
      {"3+ years of work", "3 years or more of work"},
      {"10+  people came", "10 people or more came"},
      {"IELTS 6.5+ needed", "IELTS 6,5 or more needed"},
      {"the score 650+.", "the score 650 or more."},
  });
  tests::expect_unchanged(read_at_least, {
      "rated 18+",
      "1+1 years",
      "3++ years",
      "x3+ years",
      "3+years",
      "3+ yearsx",
  });
}

TEST(ViCodes, CodesAndLotNumbersAreNeverAmounts) {
  expect_heard(vi_normalize, {
      {"Số lô: 240517", "số lô: hai bốn không năm một bảy"},
      {"Số lô 250815; hạn dùng 2027.", "số lô hai năm không tám một năm; hạn dùng hai nghìn không trăm hai mươi bảy."},
      {"STK 1903 5566 7788", "số tài khoản một chín không ba năm năm sáu sáu bảy bảy tám tám"},
      {"Số tài khoản: 0071000123456", "số tài khoản: không không bảy một không không không một hai ba bốn năm sáu"},
      {"Người dân có thể gọi số 1022.", "người dân có thể gọi số một không hai hai."},
      {"Gọi 113 hoặc 115.", "gọi một một ba hoặc một một năm."},
      // A treasury's account is four digits long.
      {"Nộp vào tài khoản số 3511 của kho bạc.", "nộp vào tài khoản số ba năm một một của kho bạc."},
      {"Chuyển vào tài khoản số 7111", "chuyển vào tài khoản số bảy một một một"},
      {"Bấm *101# để kiểm tra.", "bấm sao một không một thăng để kiểm tra."},
  });
  // No digit word glued to a letter, whatever the letters are read as.
  for (const std::string text : {"Mã SP: KT-88A21", "Mã đơn: DH240517", "SĐK: VD-12345-20"}) {
    const std::string out = vi_normalize(text);
    EXPECT_EQ(out.find("tám mươi"), std::string::npos) << text << " -> " << out;
    EXPECT_EQ(out.find("táma"), std::string::npos) << text << " -> " << out;
    EXPECT_EQ(out.find("nghìn"), std::string::npos) << text << " -> " << out;
    EXPECT_EQ(out.find("gạch"), std::string::npos) << text << " -> " << out;
  }
  expect_heard(vi_normalize, {
      // Amounts after a code word, counts, years and prices stay numbers.
      {"Mã giảm giá 50000 đồng.", "mã giảm giá năm mươi nghìn đồng."},
      {"Có 245 mã tăng.", "có hai trăm bốn mươi lăm mã tăng."},
      {"Gọi 3 lần.", "gọi ba lần."},
      {"Chuyển vào tài khoản số 2 của anh", "chuyển vào tài khoản số hai của anh"},
  });
}

TEST(ViCodes, LotteryNumbersAfterTheirPrizeAreReadDigitByDigit) {
  expect_heard(vi_normalize, {
      {"Giải nhất: 58203", "giải nhất, năm tám hai không ba"},
      {"Giải nhì: 30718 - 66402", "giải nhì, ba không bảy một tám, sáu sáu bốn không hai"},
      {"Giải tư: 0912 – 4477 – 3105 – 8260", "giải tư, không chín một hai, bốn bốn bảy bảy, ba một không năm, tám hai sáu không"},
      {"Giải sáu: 512 - 090 - 377", "giải sáu, năm một hai, không chín không, ba bảy bảy"},
      {"Giải tám: 06", "giải tám, không sáu"},
      {"Giải đặc biệt: 704519", "giải đặc biệt, bảy không bốn năm một chín"},
      {"Giải ĐB: 215806", "giải đặc biệt, hai một năm tám không sáu"},
      {"G.7: 81 - 04 - 57 - 26", "gờ bảy, tám một, không bốn, năm bảy, hai sáu"},
      {"G.3: 11234 - 90876.", "gờ ba, một một hai ba bốn, chín không tám bảy sáu."},
  });
  expect_heard(vi_normalize, {
      // A lottery's list of tails stays numbers; a prize's money and a
      // count after a prize word stay amounts and counts; a dash between
      // numbers no prize announces keeps its reading.
      {"Đầu 0: 2, 5, 7", "đầu không, hai, năm, bảy"},
      {"Giải nhất: 500 triệu đồng", "giải nhất, năm trăm triệu đồng"},
      {"Giải nhì: 1.000.000 đồng", "giải nhì, một triệu đồng"},
      {"Anh đoạt giải ba 2 lần", "anh đoạt giải ba hai lần"},
      {"Em đạt giải nhất năm 2024", "em đạt giải nhất năm hai nghìn không trăm hai mươi bốn"},
      {"Giá 200 - 300 nghìn đồng", "giá hai trăm đến ba trăm nghìn đồng"},
  });
}

TEST(ViCodes, PlusAfterACountOrAScoreIsOrMore) {
  expect_heard(vi_normalize, {
      {"Yêu cầu 3+ năm kinh nghiệm.", "yêu cầu ba năm trở lên kinh nghiệm."},
      {"Cần 5+ người.", "cần năm người trở lên."},
      {"IELTS 6.5+ là đủ.", "ielts sáu phẩy năm trở lên là đủ."},
      // An age rating may keep its sign.
      {"Phim 18+.", "phim mười tám cộng."},
  });
}

TEST(ThCodes, HotlinesOfAListAndCodesAreReadDigitByDigit) {
  expect_heard(th_normalize, {
      {"แจ้ง 191 หรือ 199", "แจ้ง หนึ่ง เก้า หนึ่ง หรือ หนึ่ง เก้า เก้า"},
      {"โทร 1669 หรือ 1554", "โทร หนึ่ง หก หก เก้า หรือ หนึ่ง ห้า ห้า สี่"},
      {"กด *121# โทรออก", "กด ดอกจัน หนึ่ง สอง หนึ่ง สี่เหลี่ยม โทรออก"},
      {"เลขที่ INV-6803-001245", "เลขที่ INV หก แปด ศูนย์ สาม ศูนย์ ศูนย์ หนึ่ง สอง สี่ ห้า"},
      {"ห้อง 3-201", "ห้อง สาม สอง ศูนย์ หนึ่ง"},
      {"HN 64-001234", "HN หก สี่ ศูนย์ ศูนย์ หนึ่ง สอง สาม สี่"},
      {"ประสบการณ์ 3+ ปี", "ประสบการณ์ สาม ปี ขึ้นไป"},
  }, true);
  expect_heard(th_normalize, {
      // A range of rooms, a house number and an amount stay numbers.
      {"ห้อง 3-5", "ห้อง สาม ถึง ห้า"},
      {"แจ้งยอด 1500 บาท", "แจ้งยอด หนึ่งพันห้าร้อย บาท"},
  }, true);
}

TEST(IdCodes, CodesAndHotlinesAreReadDigitByDigit) {
  expect_heard(id_normalize, {
      {"Hubungi 112 atau 110.", "Hubungi satu satu dua atau satu satu nol."},
      {"Tekan *123# sekarang", "Tekan bintang satu dua tiga pagar sekarang"},
      {"PIN 1234", "PIN satu dua tiga empat"},
      {"Nomor pelanggan: 1223 4567 8901.",
       "Nomor pelanggan: satu dua dua tiga, empat lima enam tujuh, delapan sembilan nol satu."},
      {"Contoh: SN 2407-0315.", "Contoh: SN dua empat nol tujuh, nol tiga satu lima."},
      {"Pengalaman 3+ tahun", "Pengalaman tiga tahun ke atas"},
      // A few words between the cue and its number: whose it is, what it opens.
      {"NIK saya 3174 0512 8890 0003.", "NIK saya tiga satu tujuh empat, nol lima satu dua, delapan delapan sembilan nol, "
                                        "nol nol nol tiga ."},
      {"Kata sandi Wi-Fi lantai dua: 5512 0098.", "Kata sandi Wi-Fi lantai dua, lima lima satu dua, nol nol sembilan "
                                                  "delapan ."},
  });
  expect_heard(id_normalize, {
      // An amount after a code word and a price stay numbers.
      {"Kode promo hemat 100 ribu", "Kode promo hemat seratus ribu"},
      {"Kode promo Rp50.000", "Kode promo lima puluh ribu rupiah"},
      {"Film 18+", "Film delapan belas plus"},
      {"Kata sandi minimal 8 karakter", "Kata sandi minimal delapan karakter"},
  });
}

}  // namespace
