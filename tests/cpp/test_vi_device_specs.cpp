// A device's spec sheet read as buyers say it: a camera's aperture, a
// graphics card's model number, the kinds of memory, the buses and slots
// of a computer and its graphics maker's name.
#include <gtest/gtest.h>

#include <string>

#include "lang/vi/mod.hpp"
#include "lang/vi/technical/device_specs.hpp"
#include "table_cases.hpp"

namespace {

using tests::expect_cases;
using tests::expect_unchanged;

std::string normalize(const std::string& text) { return lang::vi::Normalizer::normalize(text, false); }

TEST(ViDeviceSpecs, Apertures) {
  expect_cases(normalize, {
      {"Camera chính 200MP f/1.7, góc rộng", "camera chính hai trăm mê ga pích xeo <en>f</en> một chấm bảy, góc rộng"},
      {"khẩu độ f/2.0", "khẩu độ <en>f</en> hai chấm không"},
      {"ống kính F/1.8 chụp chân dung", "ống kính <en>f</en> một chấm tám chụp chân dung"},
      {"khép khẩu f/11 khi chụp phong cảnh", "khép khẩu <en>f</en> mười một khi chụp phong cảnh"},
  });
  // Only a lone "f" before the slash; a date or a path keeps its slash.
  expect_unchanged(lang::vi::device_specs::read_apertures, {"ref/1.7", "tối 1/7", "af/2.0x", "f/1.7.2"});
}

TEST(ViDeviceSpecs, GraphicsCardModels) {
  expect_cases(normalize, {
      {"Card đồ họa rời NVIDIA GeForce RTX 4060 8GB", "card đồ họa rời nvidia ge force <en>r t x</en> bốn không sáu mươi tám gigabyte"},
      {"RTX 3080 mạnh hơn", "<en>r t x</en> ba không tám mươi mạnh hơn"},
      {"card RX 6650 giá rẻ", "card rờ ích sáu sáu năm mươi giá rẻ"},
  });
  // A model of round hundreds and a number after another word stay
  // numbers.
  expect_unchanged(lang::vi::device_specs::read_gpu_models, {"RX 7900", "GTX 1060", "TX 4060", "RTX 4060.5"});
}

TEST(ViDeviceSpecs, MemoryBusesAndSlots) {
  expect_cases(normalize, {
      // The "X" of a memory's kind is a letter, even before a number.
      {"RAM 16GB LPDDR5X 7467MHz", "ram mười sáu gigabyte <en>l p d d r</en> năm <en>x</en> bảy nghìn bốn trăm sáu mươi bảy mê ga héc"},
      {"card 24GB GDDR6X", "card hai mươi bốn gigabyte <en>g d d r</en> sáu <en>x</en>"},
      {"RAM DDR4 3200MHz", "ram <en>d d r</en> bốn ba nghìn hai trăm mê ga héc"},
      {"SSD 512GB NVMe PCIe Gen4", "<en>s s d</en> năm trăm mười hai gigabyte <en>n v m e</en> <en>p c i e</en> gen bốn"},
      {"còn trống 1 khe M.2 để nâng cấp", "còn trống một khe <en>m</en> chấm hai để nâng cấp"},
  });
  expect_unchanged(lang::vi::device_specs::read_memory_kinds, {"DDRX", "ADDR5", "DDR55"});
}

// Long runs the patterns could retry from every position.
TEST(ViDeviceSpecs, LongRunsLeftWhole) {
  expect_unchanged(lang::vi::device_specs::read_apertures, {tests::repeat("f/1", 30'000)});
  expect_unchanged(lang::vi::device_specs::read_gpu_models, {"RTX " + std::string(100'000, '1')});
  expect_unchanged(lang::vi::device_specs::read_memory_kinds, {tests::repeat("DDR", 30'000) + "55"});
}

}  // namespace
