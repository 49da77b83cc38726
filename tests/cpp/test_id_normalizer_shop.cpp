// Forms of shop listings, recipes, finance news and labels, each with the
// nearby forms that keep their reading: "k" for thousand, the kitchen and
// pharmacy counters, finance and telephone short forms, period numerals,
// codes ending in "X", month and year with a slash, products with a
// decimal comma, fraction glyphs and mixed numbers, currency signs, the
// micro sign, room counts of a house listing and "@" for "each".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lang/id/normalizer.hpp"
#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

void expect_normalized(const std::vector<tests::Case>& cases) { tests::expect_cases(norm::normalize, cases); }

TEST(IdShop, KGluedToANumberIsAThousand) {
  expect_normalized({
      {"Harga spesial Rp49k aja", "Harga spesial empat puluh sembilan ribu rupiah aja"},
      {"Harga skincare ini 89k doang", "Harga skincare ini delapan puluh sembilan ribu doang"},
      {"Rp 49K saja", "empat puluh sembilan ribu rupiah saja"},
      {"ongkir 1,5k", "ongkir satu koma lima ribu"},
      {"parkir 4k", "parkir empat ribu"},
      {"Rp 20k-35k", "dua puluh ribu sampai tiga puluh lima ribu rupiah"},
      // already read before: keep
      {"cashback 25rb", "cashback dua puluh lima ribu"},
      {"jarak 5km", "jarak lima kilometer"},
      {"berat 5 kg", "berat lima kilogram"},
  });
  // Screens and races in capitals, a lone 4 or 8 beside a screen word, and
  // a k inside a code stay as written.
  expect_normalized({
      {"Monitor resolusi 4K", "Monitor resolusi empat K"},
      {"rekam video 8k", "rekam video delapan k"},
      {"lari 10K", "lari sepuluh K"},
      {"kode A3k", "kode A tiga k"},
  });
}

}  // namespace
