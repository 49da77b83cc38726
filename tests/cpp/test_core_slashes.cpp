#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/slashes.hpp"
#include "table_cases.hpp"

namespace {

using core::slashes::Side;

std::string fake_n2w(std::string_view digits) { return "N" + std::string(digits); }
std::string fake_decimal(std::string_view number) { return "D" + std::string(number); }

constexpr std::string_view kUnits[] = {"kapsul", "orang", "juta", "rupiah", "kg"};
constexpr std::string_view kRates[] = {"orang", "kamar", "kg", "porsi"};
constexpr std::string_view kTimes[] = {"jam", "hari", "malam", "bulan"};
constexpr std::string_view kHouse[] = {"nomor", "rt"};
constexpr std::string_view kTyres[] = {"ban"};
constexpr std::string_view kSigns[] = {"rp"};
constexpr std::string_view kRating[] = {"rating"};
constexpr std::string_view kLeads[] = {"kasih"};

// A spaced language with Latin words.
constexpr core::SlashWords kSpaced = {
    .per = "PER",
    .alternative = "OR",
    .list_pause = ", ",
    .code_slash = "SL",
    .rim = "RIM",
    .radial = "RAD",
    .out_of = "OF",
    .amount_units = kUnits,
    .amount_prefixes = kSigns,
    .rate_words = kRates,
    .time_words = kTimes,
    .number_words = kHouse,
    .tyre_words = kTyres,
    .rating_words = kRating,
    .rating_leads = kLeads,
    .n2w = fake_n2w,
    .decimal = fake_decimal,
};

// A language written without spaces between words, with numbers already
// said in words by the time its slashes are read.
constexpr std::string_view kThaiUnits[] = {"บาท", "เม็ด", "ตารางวา"};
constexpr std::string_view kThaiRates[] = {"ครั้ง", "ตารางวา", "คน"};
constexpr std::string_view kThaiTimes[] = {"ปี", "วัน", "เดือน"};
constexpr std::string_view kThaiNumberEnds[] = {"ร้อย", "ห้า", "หนึ่ง"};
constexpr std::string_view kThaiHouse[] = {"เลขที่"};

constexpr core::SlashWords kUnspaced = {
    .per = "ต่อ",
    .alternative = "หรือ",
    .amount_units = kThaiUnits,
    .rate_words = kThaiRates,
    .time_words = kThaiTimes,
    .number_word_ends = kThaiNumberEnds,
    .number_words = kThaiHouse,
    .spaced = false,
    .n2w = fake_n2w,
    .decimal = fake_decimal,
};

Side left(std::string_view text, const core::SlashWords& words) {
  return core::slashes::left_of(text, text.find('/'), words);
}
Side right(std::string_view text, const core::SlashWords& words) {
  return core::slashes::right_of(text, text.find('/'), words);
}

TEST(CoreSlashes, SidesAreToldApart) {
  struct Row {
    std::string_view text;
    Side left, right;
  };
  const Row rows[] = {
      {"Rp25.000/orang", Side::kAmount, Side::kRateWord},
      {"6 kapsul/24 jam", Side::kUnit, Side::kCount},
      {"1,5 juta / malam", Side::kUnit, Side::kRateWord},
      {"x PER orang/malam", Side::kRate, Side::kRateWord},
      {"nomor 12/3", Side::kNone, Side::kNone},        // a house number
      {"siswa/siswi", Side::kNone, Side::kNone},       // two words
      {"kapsul/jam", Side::kNone, Side::kRateWord},    // no amount before the unit
      {"5 kg/ 2 kamar", Side::kUnit, Side::kNone},     // a number of counters is no time
      {"5 kg/orangnya", Side::kUnit, Side::kNone},     // a word that goes on
  };
  for (const Row& row : rows) {
    EXPECT_EQ(left(row.text, kSpaced), row.left) << row.text;
    EXPECT_EQ(right(row.text, kSpaced), row.right) << row.text;
  }
  EXPECT_EQ(left("ห้าร้อยบาท/ปี", kUnspaced), Side::kUnit);
  EXPECT_EQ(right("ห้าร้อยบาท/ปี", kUnspaced), Side::kRateWord);
  EXPECT_EQ(left("หนึ่ง เม็ด/ครั้ง", kUnspaced), Side::kUnit);
}

TEST(CoreSlashes, RatesAtEveryStepOfAChain) {
  const auto read = [](const std::string& t) { return core::slashes::read_rates(t, kSpaced); };
  tests::expect_cases(read, {
                                {"Rp25.000/orang/malam", "Rp25.000 PER orang PER malam"},
                                {"Rp25.000 / orang / malam.", "Rp25.000 PER orang PER malam."},
                                {"6 kapsul/24 jam", "6 kapsul PER 24 jam"},
                                {"Rp30.000/24 jam", "Rp30.000 PER 24 jam"},
                                {"6 kapsul/ 1,5 jam", "6 kapsul PER 1,5 jam"},
                                {"2 juta/bulan, 3 juta/kamar/bulan", "2 juta PER bulan, 3 juta PER kamar PER bulan"},
                                // A rate said by an earlier pass goes on.
                                {"5 rupiah PER kg/bulan", "5 rupiah PER kg PER bulan"},
                            });
  tests::expect_unchanged(read, {
                                    "nomor 12/3 jam",       // a house number
                                    "siswa/siswi",          // no amount
                                    "3 hari/30.000 km",     // two amounts: whichever first
                                    "1 3/4 jam",            // a fraction of an hour
                                    "lap 30.000/24 jam",    // no currency before the amount
                                    "kapsul/jam",           // no amount before the unit
                                    "5 kg/orangnya",        // no whole word after
                                    "http://x.id/orang",    // a path
                                });
  const auto thai = [](const std::string& t) { return core::slashes::read_rates(t, kUnspaced); };
  tests::expect_cases(thai, {
                                {"ห้าร้อย บาท/ตารางวา/ปี", "ห้าร้อย บาท ต่อ ตารางวา ต่อ ปี"},
                                {"ห้าร้อย บาท / ปี", "ห้าร้อย บาท ต่อ ปี"},
                                {"หนึ่ง เม็ด/ครั้ง", "หนึ่ง เม็ด ต่อ ครั้ง"},
                                {"1,500 บาท/5 วัน", "1,500 บาท ต่อ 5 วัน"},
                                {"500/คน", "500 ต่อ คน"},
                            });
  tests::expect_unchanged(thai, {"เลขที่ 12/คน", "บาท/ปี"});
}

TEST(CoreSlashes, TyreSizesAreOneCode) {
  const auto read = [](const std::string& t) { return core::slashes::read_tyres(t, kSpaced); };
  tests::expect_cases(read, {
                                {"Ban 90/80-14 baru", "Ban N90 SL N80 RIM N14  baru"},
                                {"185/65 R15", "N185 SL N65 RAD N15 "},
                                {"205/55R16.", "N205 SL N55 RAD N16 ."},
                                {"225/45 ZR17", "N225 SL N45 RAD N17 "},
                            });
  tests::expect_unchanged(read, {
                                    "harga 90/80-14",        // no tyre word: a fraction and a dash
                                    "ban 1/2-3",             // too short for a width
                                    "ban 90/80-145",         // three digits of rim
                                    "ban 1185/65 R15",       // four digits of width
                                    "ban 90/80-14/2",        // a longer chain
                                    "Ban baru. Skor 70/90-17", // the tyre word in another sentence
                                });
}

TEST(CoreSlashes, ScoresOutOfAScaleKeepTheirDecimal) {
  const auto read = [](const std::string& t) { return core::slashes::read_out_of(t, kSpaced); };
  tests::expect_cases(read, {
                                {"Rating 4.2/5", "Rating D4.2 OF N5 "},
                                {"rating 4,5 / 5 dari 10 orang", "rating D4,5 OF N5  dari 10 orang"},
                                {"kasih 10/10 deh", "kasih N10 OF N10  deh"},
                                {"Rating: 8/10.", "Rating: N8 OF N10 ."},
                                {"Rating 3,42/4,0 dan 9/100", "Rating 3,42/4,0 dan N9 OF N100 "},
                            });
  tests::expect_unchanged(read, {
                                    "bagi 4.2/5",            // no rating word
                                    "Rating 6/5",            // more than the scale
                                    "Rating 1/3",            // no scale of ratings
                                    "Rating 5.5/5",          // a decimal at the scale
                                    "Rating 12/10/2024",     // a date
                                    "Rating ok. Bagi 1/5",   // the word in another sentence
                                });
}

TEST(CoreSlashes, ListsOfValuesButNotDates) {
  const auto read = [](const std::string& t) { return core::slashes::read_value_lists(t, kSpaced); };
  tests::expect_cases(read, {
                                {"Q 60/90/120 lalu", "Q  N60, N90, N120  lalu"},
                                {"KDA 12/1/8,", "KDA  N12, N1, N8 ,"},
                                {"55/80/105/130/155", " N55, N80, N105, N130, N155 "},
                            });
  tests::expect_unchanged(read, {
                                    "tanggal 12/10/2024",    // a date
                                    "tanggal 1/2/24",        // a date with a short year
                                    "60/90",                 // two numbers
                                    "nomor 12/3/4",          // a house number
                                    "25/2026/HĐLĐ",          // a document code
                                    "1.5/2/3",               // a decimal
                                    "32/01/2024",            // the shape of a date, if no valid one
                                    "12/13/2024",
                                    "5/05/7",
                                });
}

constexpr std::string_view kListLeads[] = {"type", "chủng", "kiểu gen"};
constexpr core::SlashWords kLed = {
    .list_pause = ", ",
    .number_words = kHouse,
    .n2w = fake_n2w,
    .list_leads = kListLeads,
};

TEST(CoreSlashes, ValuesAfterAWordForTheirKindAreAList) {
  const auto read = [](const std::string& t) { return core::slashes::read_value_lists(t, kLed); };
  tests::expect_cases(read, {
                                {"HPV type 16/18.", "HPV type  N16, N18 ."},
                                {"HPV Type 6/11", "HPV Type  N6, N11 "},       // a day and a month in shape
                                {"chủng 1/2 gây bệnh", "chủng  N1, N2  gây bệnh"},  // a fraction in shape
                                {"kiểu gen 1/2/3", "kiểu gen  N1, N2, N3 "},
                                {"type  16/18/31/33", "type   N16, N18, N31, N33 "},
                                {"type 01/02", "type  N01, N02 "},
                            });
  tests::expect_unchanged(read, {
                                    "thêm 1/2 cốc",          // no lead: a fraction
                                    "ngày 16/8",             // a date
                                    "đúng 2/3 câu",
                                    "prototype 16/18",       // the lead inside a word
                                    "type 5/2024",           // a year
                                    "type 1.5/2",            // a decimal
                                    "type 16/18A",           // a code
                                });
}

TEST(CoreSlashes, AlternativesBetweenWords) {
  const auto thai = [](const std::string& t) { return core::slashes::read_alternatives(t, kUnspaced); };
  tests::expect_cases(thai, {
                                {"ส่งผ่าน Shopee/Lazada ได้", "ส่งผ่าน Shopee หรือ Lazada ได้"},
                                {"เพศชาย/หญิง", "เพศชาย หรือ หญิง"},
                                {"Shopee / Lazada / TikTok", "Shopee หรือ Lazada หรือ TikTok"},
                            });
  tests::expect_unchanged(thai, {
                                    "S/N",                   // letters of a code
                                    "www.shop.com/promo",    // a path
                                    "ห้าร้อย บาท/คุณ",        // after an amount
                                    "a/b/c",
                                    "และ/หรือ",               // the "or" word itself
                                });
}

// A spaced language that knows its units and the fields of a listing.
constexpr std::string_view kMeasuredRates[] = {"orang"};
constexpr std::string_view kFields[] = {"LT", "LB", "KT", "KM"};

bool fake_unit(std::string_view word) {
  for (const std::string_view unit : {"mL", "ml", "g", "mg", "kg", "m", "kkal", "\u00B5g"})
    if (word == unit) return true;
  return false;
}

constexpr core::SlashWords kMeasured = {
    .per = "PER",
    .alternative = "OR",
    .amount_prefixes = kSigns,
    .rate_words = kMeasuredRates,
    .time_words = kTimes,
    .n2w = fake_n2w,
    .decimal = fake_decimal,
    .field_keys = kFields,
    .field_break = "; ",
    .is_unit = fake_unit,
};

TEST(CoreSlashes, RatesPerANumberOfAUnit) {
  const auto read = [](const std::string& t) { return core::slashes::read_rates(t, kMeasured); };
  tests::expect_cases(read, {
                                // The first step said by an earlier pass.
                                {"58 mL PER jam/1,73 m\u00B2", "58 mL PER jam PER 1,73 m\u00B2"},
                                {"5 mg/kg/1,73 m2 sehari", "5 mg/kg PER 1,73 m2 sehari"},
                                {"5 mg / kg / 1,73 m\u00B2", "5 mg / kg PER 1,73 m\u00B2"},
                                {"12 g/100 g", "12 g PER 100 g"},
                                {"250 kkal / 100 ml.", "250 kkal PER 100 ml."},
                                {"2 \u00B5g/1 mL", "2 \u00B5g PER 1 mL"},
                                // A price per a weight, after a currency sign.
                                {"Rp30.000/100 g", "Rp30.000 PER 100 g"},
                            });
  // A unit before a word keeps the readings of today: only a number of a
  // unit after the slash makes the unit before it the start of a rate.
  tests::expect_unchanged(read, {"350 km/jam", "5 mg/kg"});
  tests::expect_unchanged(read, {
                                    "1/2 kg",               // a fraction of a unit
                                    "1 1/2 kg",
                                    "200/300",              // two numbers
                                    "tanggal 17/08/2025",   // a date
                                    "g/100 g",              // no amount before the unit
                                    "12 g/100 gelas",       // no unit after the number
                                    "12 g/100 mg2x",        // a code, no unit
                                    "12 gx/100 g",          // no unit before the slash
                                });
  // A language without units keeps today's readings.
  EXPECT_EQ(core::slashes::read_rates("12 kg/100 kg", kSpaced), "12 kg/100 kg");
  EXPECT_EQ(core::slashes::right_of("x/1,73 m\u00B2", 1, kMeasured), Side::kMeasure);
}

TEST(CoreSlashes, FieldsOfAListingAreSeparated) {
  const auto read = [](const std::string& t) { return core::slashes::read_field_breaks(t, kMeasured); };
  tests::expect_cases(read, {
                                {"LT 200/LB 180", "LT 200; LB 180"},
                                {"Rumah, KT 3 / KM 2, SHM", "Rumah, KT 3; KM 2, SHM"},
                                {"3KT/2KM", "3KT; 2KM"},
                                {"3 KT/2 KM,", "3 KT; 2 KM,"},
                                {"LT: 200/LB: 180", "LT: 200; LB: 180"},
                                {"LT 200 m2/LB 180 m2", "LT 200 m2; LB 180 m2"},
                                {"LT 1.250,5 m\u00B2/LB 90 m\u00B2", "LT 1.250,5 m\u00B2; LB 90 m\u00B2"},
                            });
  tests::expect_unchanged(read, {
                                    "LT 200/LT 300",       // two values of one field
                                    "lt 200/lb 180",       // the labels are written in capitals
                                    "200/LB 180",          // no field before the slash
                                    "LT 200/LB",           // no number after the label
                                    "RT 001/RW 004",       // no label of this record
                                    "ALT 200/LB 180",      // the label inside a word
                                    "LT 200/LBX 180",
                                    "KT 3/2",              // a number alone after the slash
                                });
  EXPECT_EQ(core::slashes::read_field_breaks("LT 200/LB 180", kSpaced), "LT 200/LB 180");
}

TEST(CoreSlashes, LongTextsStayLinear) {
  // Thousands of slashes in one sentence: every reader walks them once.
  const std::string text = tests::repeat("5 kg/orang/hari ", 20000);
  const std::string read = core::slashes::read_rates(text, kSpaced);
  EXPECT_EQ(read.find('/'), std::string::npos);
  const std::string ratings = tests::repeat("rating 4/5 ", 20000);
  EXPECT_EQ(core::slashes::read_out_of(ratings, kSpaced).find('/'), std::string::npos);
  // A chain of units as long as the text, and fields without end: each
  // slash looks back a few units only.
  const std::string chain = "5 g/" + tests::repeat("1 g", 20000, "/");
  EXPECT_EQ(core::slashes::read_rates(chain, kMeasured).find('/'), std::string::npos);
  const std::string fields = tests::repeat("LT 1/LB 2/", 20000) + "LT 3";
  EXPECT_EQ(core::slashes::read_field_breaks(fields, kMeasured).find('/'), std::string::npos);
}

}  // namespace
