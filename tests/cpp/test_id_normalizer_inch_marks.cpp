// The inch mark after a screen size, and the marks that keep their reading.
#include "lang/id/normalizer.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "table_cases.hpp"

namespace {

TEST(IdInchMarks, ScreenSizes) {
  tests::expect_cases(lang::id::normalizer::normalize,
                      std::vector<tests::Case>{
                          {"Layar 6,5\" dengan resolusi tinggi", "Layar enam koma lima inci dengan resolusi tinggi"},
                          {"TV 55\u2033 harganya murah", "TV lima puluh lima inci harganya murah"},
                          {"Monitor 24\" Full HD", "Monitor dua puluh empat inci Full HD"},
                          // No screen word, a closing quotation mark, feet and inches.
                          {"Ukuran 14\" saja", "Ukuran empat belas saja"},
                          {"Dia bilang \"layar 14\" saja", "Dia bilang layar empat belas saja"},
                          {"Tinggi 5'10\"", "Tinggi lima kaki sepuluh inci"},
                      });
}

}  // namespace
