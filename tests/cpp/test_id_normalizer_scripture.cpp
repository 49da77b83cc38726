// Chapter and verse references through the whole Indonesian normalizer,
// beside the clock times that keep their readings.
#include <gtest/gtest.h>

#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

TEST(IdScripture, ChapterAndVerseAfterABook) {
  tests::expect_cases(norm::normalize, std::vector<tests::Case>{
      {"Bacaan Injil: Yoh. 3:16", "Bacaan Injil, Yohanes tiga ayat enam belas"},
      {"Yoh 1:1", "Yohanes satu ayat satu"},
      {"Mazmur 23:1-6", "Mazmur dua puluh tiga ayat satu sampai enam"},
      {"bacaan Mat. 5 : 3–12 hari ini", "bacaan Matius lima ayat tiga sampai dua belas hari ini"},
      {"Kis 2:38", "Kisah Para Rasul dua ayat tiga puluh delapan"},
      {"QS 2:183", "surat dua ayat seratus delapan puluh tiga"},
  });
  // A clock time after another word, and a sentence that starts with "Dan".
  tests::expect_cases(norm::normalize, std::vector<tests::Case>{
      {"Misa pukul 3:16", "Misa pukul tiga lewat enam belas menit"},
      {"Dan 10:30 rapat", "Dan pukul sepuluh lewat tiga puluh menit rapat"},
  });
}

}  // namespace
