// The with-dictionary tests: the normalization dictionary is loaded before
// any test runs, so every test of this binary sees it set.
#include <gtest/gtest.h>

#include <cstdio>

#include "lang/vi/technical/norm_dict.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  namespace technical = lang::vi::technical;
  const auto init = technical::init_norm_dict(TARVEK_FIXTURE_DIR "/vi_norm_dict.trvk");
  if (init.outcome != technical::NormDictInit::Outcome::loaded) {
    std::fprintf(stderr, "cannot load the normalization dictionary: %s\n", init.error.message.c_str());
    return 2;
  }
  return RUN_ALL_TESTS();
}
