// Roman numerals after a word that counts or orders (a quarter, a phase, a
// stage, a level, a round, a course, a region, a group), and a Roman month
// inside a date or a document number, read as numbers in each language;
// the Roman-looking letters and words around them stay as they read.
#include <gtest/gtest.h>

#include <string>

#include "lang/id/normalizer.hpp"
#include "lang/th/normalizer.hpp"
#include "lang/vi/mod.hpp"
#include "table_cases.hpp"

namespace {

std::string vietnamese(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }
std::string thai(const std::string& text) { return lang::th::normalizer::normalize(text); }
std::string indonesian(const std::string& text) { return lang::id::normalizer::normalize(text); }

TEST(RomanCounts, Vietnamese) {
  tests::expect_cases(vietnamese, {
      {"Doanh thu quý III tăng mạnh", "doanh thu quý ba tăng mạnh"},
      {"Quý II-2024 tăng", "quý hai năm hai nghìn không trăm hai mươi bốn tăng"},
      {"Dự án bước vào giai đoạn II", "dự án bước vào giai đoạn hai"},
      {"khóa XII và vòng II, cấp IV", "khóa mười hai và vòng hai, cấp bốn"},
      {"thử nghiệm lâm sàng pha III", "thử nghiệm lâm sàng pha ba"},
      {"lương tối thiểu vùng I là", "lương tối thiểu vùng một là"},
      {"loại I và loại II", "loại một và loại hai"},
      {"bậc I–III", "bậc một đến ba"},
      {"mức II", "mức hai"},
      {"chặng III của cuộc đua", "chặng ba của cuộc đua"},
      {"Phase II của dự án", "phase hai của dự án"},
      {"Level V là cao nhất", "level năm là cao nhất"},
      // A Roman month reads as the month it is.
      {"ngày 12/IV/2024", "ngày mười hai tháng tư năm hai nghìn không trăm hai mươi bốn"},
      {"Quyết định số 45/QĐ/XII/2024",
       "quyết định số bốn mươi lăm trên qui đê trên tháng mười hai năm hai nghìn không trăm hai mươi bốn"},
      // Initials, volts, times and English stay as they read.
      {"Nguyễn V. A là lớp trưởng", "nguyễn vê a là lớp trưởng"},
      {"nguồn 220 V", "nguồn hai trăm hai mươi vôn"},
      {"kích thước 3 X 4", "kích thước ba nhân bốn"},
      {"She said I love you", "she said i love you"},
      {"Trận MIX", "trận mờ i ích"},
      {"Chọn loại Xe tải", "chọn loại xe tải"},
  });
}

TEST(RomanCounts, Thai) {
  tests::expect_cases(thai, {
      {"ไตรมาส II", "ไตรมาส สอง"},
      {"ระยะ III ของโครงการ", "ระยะ สาม ของโครงการ"},
      {"ครั้งที่ IV", "ครั้งที่ สี่"},
      {"รุ่น XII", "รุ่น สิบสอง"},
      // English words that Thai text borrows, with a capital.
      {"โครงการ Phase II เริ่มแล้ว", "โครงการ Phase สอง เริ่มแล้ว"},
      {"Stage III ของมะเร็ง", "Stage สาม ของมะเร็ง"},
      {"ถึง Level IV", "ถึง Level สี่"},
      // A Roman month reads as the month it is.
      {"วันที่ 12/IV/2024", "วันที่ สิบสอง เมษายน สองพันยี่สิบสี่"},
      {"เลขที่ 45/XII/2024", "เลขที่ สี่สิบห้า ทับ สิบสอง ทับ สองพันยี่สิบสี่"},
      {"เลขที่ 45/XII/2567", "เลขที่ สี่สิบห้า ทับ สิบสอง ทับ สองพันห้าร้อยหกสิบเจ็ด"},
      // A lone X, volts and English stay as they read.
      {"แกน X", "แกน เอ็กซ์"},
      {"ไฟ 220 V", "ไฟ สองร้อยยี่สิบ โวลต์"},
      {"บอกว่า I love you", "บอกว่า I love you"},
  });
}

TEST(RomanCounts, Indonesian) {
  tests::expect_cases(indonesian, {
      {"triwulan II", "triwulan dua"},
      {"Tahap I dimulai besok", "Tahap satu dimulai besok"},
      {"golongan IV", "golongan empat"},
      {"angkatan IX", "angkatan sembilan"},
      {"babak II dimulai", "babak dua dimulai"},
      {"ronde III", "ronde tiga"},
      {"kanker stadium III", "kanker stadium tiga"},
      {"luka bakar derajat II", "luka bakar derajat dua"},
      {"kuartal II-2024", "kuartal dua dua ribu dua puluh empat"},
      {"Fase II uji klinis", "Fase dua uji klinis"},
      {"Stage IV", "Stage empat"},
      {"Level I dan level II", "Level satu dan level dua"},
      // A Roman month reads as the month it is.
      {"tanggal 12/IV/2024", "tanggal dua belas April dua ribu dua puluh empat"},
      {"tanggal 5-XI-2023", "tanggal lima November dua ribu dua puluh tiga"},
      {"tanggal 12.IV.2024", "tanggal dua belas April dua ribu dua puluh empat"},
      // A region, a word, a lone letter, volts and English stay as they read.
      {"DI Yogyakarta dan MIX", "DI Yogyakarta dan MIX"},
      {"Tim X menang", "Tim X menang"},
      {"diabetes tipe II", "diabetes tipe dua"},
      {"Innova tipe V", "Innova tipe V"},
      {"listrik 220 V", "listrik dua ratus dua puluh volt"},
      {"I think so", "I think so"},
  });
}

// However the slashes of a document number read, its Roman month is said as
// its number.
TEST(RomanCounts, DocumentNumbersSayTheirMonth) {
  const struct {
    std::string (*normalize)(const std::string&);
    std::string text;
    std::string month;
  } cases[] = {
      {indonesian, "Nomor 45/KEP/XII/2024", "dua belas"},
      {indonesian, "SK/III/2025", "tiga"},
      {indonesian, "No. 012/SK/DIR/IV/2024", "empat"},
      {thai, "หนังสือที่ 7/SK/IX/2023", "เก้า"},
      {vietnamese, "Công văn 123/UBND-VP/IV/2024", "tháng tư"},
  };
  for (const auto& c : cases) {
    const std::string out = c.normalize(c.text);
    EXPECT_NE(out.find(c.month), std::string::npos) << c.text << " -> " << out;
    for (const std::string_view numeral : {"XII", "III", "IV", "IX"})
      EXPECT_EQ(out.find(numeral), std::string::npos) << c.text << " -> " << out;
  }
}

}  // namespace
