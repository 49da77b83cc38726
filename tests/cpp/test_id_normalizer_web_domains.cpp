// Web domains written without a scheme or "www" through the whole
// Indonesian normalizer, read as the addresses with one are; beside the
// forms that keep their readings.
#include <gtest/gtest.h>

#include <string>

#include "lang/id/normalizer.hpp"
#include "lang/id/web_domains.hpp"
#include "table_cases.hpp"

namespace {

TEST(IdWebDomains, ADomainIsReadLabelByLabel) {
  tests::expect_cases(lang::id::normalizer::normalize,
                      {
                          {"Transaksi di NETFLIX.COM berhasil", "Transaksi di NETFLIX titik com berhasil"},
                          {"buka tokopedia.com sekarang", "buka tokopedia titik com sekarang"},
                          {"cek di bca.co.id.", "cek di bca titik co titik id."},
                          {"daftar di my-shop.id", "daftar di my strip shop titik id"},
                          // With "www" the address reader reads it the same way.
                          {"buka www.tokopedia.com", "buka we we we titik tokopedia titik com"},
                      });
  // An e-mail address, a file, a number, a missing space, a path.
  tests::expect_unchanged(
      [](std::string text) {
        lang::id::normalizer::stage_web_domains(text);
        return text;
      },
      {"budi@gmail.com", "file data.csv", "harga 1.5.com", "selesai.Com", "kemkes.go.id/berita", "a-.com"});
}

}  // namespace
