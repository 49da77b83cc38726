// The tone mark of oa, oe and uy in its other place: the old style marks
// the first vowel, the new style the second, and the phonemizer finds a
// syllable whichever its dictionary holds.
#include "g2p/tone_placement.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "g2p/mod.hpp"

namespace {

struct Twin {
  std::string old_style;
  std::string new_style;
};

TEST(TonePlacement, BothDirections) {
  for (const Twin& t : std::initializer_list<Twin>{
           {"hòa", "hoà"},   {"thỏa", "thoả"}, {"tùy", "tuỳ"}, {"khỏe", "khoẻ"}, {"hóa", "hoá"},
           {"tòa", "toà"},   {"khóa", "khoá"}, {"lũy", "luỹ"}, {"họa", "hoạ"},   {"hòe", "hoè"},
           {"thụy", "thuỵ"}, {"òa", "oà"},     {"ủy", "uỷ"},
           // Upper case and capitals keep their case.
           {"HÒA", "HOÀ"},   {"Khỏe", "Khoẻ"}, {"TÙY", "TUỲ"},
       }) {
    EXPECT_EQ(g2p::other_tone_placement(t.old_style), t.new_style) << t.old_style;
    EXPECT_EQ(g2p::other_tone_placement(t.new_style), t.old_style) << t.new_style;
  }
}

TEST(TonePlacement, SyllablesWithOnePlacement) {
  for (const char* syllable : {
           // A final consonant, or a third vowel.
           "hoàn", "hòan", "khuyến", "toán", "hoặc", "ngoài", "xoáy", "khuya", "khuỷu",
           // The "u" of "qu" is the onset's.
           "quý", "qùy", "QUÝ",
           // Other rhymes, and the three without a mark.
           "mùa", "kìa", "thuở", "hoa", "khoe", "tuy",
           // Not Vietnamese syllables.
           "", "a", "à", "xin", "oa\u0300", "hello",
       }) {
    EXPECT_EQ(g2p::other_tone_placement(syllable), std::nullopt) << syllable;
  }
}

std::unique_ptr<g2p::G2PEngine> tones_engine() {
  auto loaded = g2p::G2PEngine::load(std::string(TARVEK_FIXTURE_DIR) + "/g2p_tones.trvk");
  if (auto* error = std::get_if<core::dict::LoadError>(&loaded)) throw std::runtime_error(error->message);
  return std::move(std::get<0>(loaded));
}

TEST(TonePlacement, PhonemizerFindsEitherPlacement) {
  const auto e = tones_engine();
  for (const auto& [text, phonemes] : std::initializer_list<std::pair<const char*, const char*>>{
           {"hòa", "hwaː˨˩"},
           {"hoà", "hwaː˨˩"},
           {"HÒA", "hwaː˨˩"},
           {"khoẻ", "xwɛ˧˩"},
           {"khỏe", "xwɛ˧˩"},
           {"tùy", "twi˨˩"},
           {"xin thỏa", "sin˧˧ tʰwaː˧˩"},
       }) {
    EXPECT_EQ(e->phonemize(text), phonemes) << text;
  }
  // A syllable with one placement is not taken for another.
  EXPECT_NE(e->phonemize("hòan"), "hwaːn˨˩");
  EXPECT_NE(e->phonemize("qúy"), "kwi˧˥");
}

TEST(TonePlacement, OtherPlacementIsSoughtOnlyOnAMiss) {
  const auto e = tones_engine();
  EXPECT_EQ(e->phonemize("hoà"), "hwaː˨˩");
  const auto after_hit = e->dict_searches();
  EXPECT_EQ(e->phonemize("hoà"), "hwaː˨˩");
  EXPECT_EQ(e->dict_searches(), after_hit);
  EXPECT_EQ(e->phonemize("hòa"), "hwaː˨˩");
  const auto after_miss = e->dict_searches();
  // Once both tables are known to lack "hòa", its twin comes from the cache.
  EXPECT_EQ(e->phonemize("hòa hòa"), "hwaː˨˩ hwaː˨˩");
  EXPECT_EQ(e->dict_searches(), after_miss);
}

}  // namespace
