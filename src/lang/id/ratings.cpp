// The sizes and ratings of product sheets and manuals: the letters that name
// the sides of a box ("P x L x T"), the times sign between counts ("2 tablet
// x 3"), "~" after a voltage and "A" after a current.
#include <string>

#include "core/dimensions.hpp"
#include "lang/id/stages.hpp"

namespace lang::id::normalizer {
namespace {

constexpr std::string_view kTimes = "kali";

constexpr core::DimensionLetter kSideLetters[] = {
    {"P", "panjang"}, {"L", "lebar"}, {"T", "tinggi"},
    // The sides written as words ("Tinggi x Lebar x Dalam").
    {"panjang", "panjang"}, {"lebar", "lebar"}, {"tinggi", "tinggi"}, {"dalam", "dalam"},
    {"tebal", "tebal"}, {"kedalaman", "kedalaman"},
};

constexpr core::DimensionWords kDimensions = {kSideLetters, kTimes};

constexpr std::string_view kCurrentWords[] = {
    "arus", "sekring", "mcb", "stop kontak", "stopkontak", "daya", "output", "input", "charger", "pengisian",
};

constexpr core::ElectricWords kElectric = {
    .ampere = "ampere",
    .current_words = kCurrentWords,
    .whole_words = true,
    .alternating = "",  // the voltage alone: "220 volt lima puluh hertz"
};

}  // namespace

void stage_ratings(std::string& text) {
  text = core::dimensions::read_product_sheet(text, kDimensions, kElectric);
}

}  // namespace lang::id::normalizer
