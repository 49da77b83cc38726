/*
 * Rewrites map coordinates in text as spoken Indonesian by passing the text and a record of words
 * to the shared coordinate reader. The hemisphere table pairs each written letter code with its
 * reading and marks which ones name a longitude and which are lone letters. The words for degree,
 * minute, second and ranges, and the Indonesian number reader, complete the record.
 */
#include "lang/id/coordinates.hpp"

#include "lang/id/readers.hpp"

namespace lang::id::normalizer {
namespace {

// The letters of the English hemispheres agree with the Indonesian ones
// where they meet ("S"), so both are read.
constexpr core::HemisphereWord kHemispheres[] = {
    {.written = "LU", .reading = "Lintang Utara"},
    {.written = "LS", .reading = "Lintang Selatan"},
    {.written = "BT", .reading = "Bujur Timur", .longitude = true},
    {.written = "BB", .reading = "Bujur Barat", .longitude = true},
    {.written = "U", .reading = "Lintang Utara", .single_letter = true},
    {.written = "N", .reading = "Lintang Utara", .single_letter = true},
    {.written = "S", .reading = "Lintang Selatan", .single_letter = true},
    {.written = "T", .reading = "Bujur Timur", .single_letter = true, .longitude = true},
    {.written = "E", .reading = "Bujur Timur", .single_letter = true, .longitude = true},
    {.written = "B", .reading = "Bujur Barat", .single_letter = true, .longitude = true},
    {.written = "W", .reading = "Bujur Barat", .single_letter = true, .longitude = true},
};

}  // namespace

// English and Indonesian letters for the same hemisphere give one reading, so "N" and "U" both say
// "Lintang Utara".
const core::CoordinateWords ID_COORDINATE_WORDS = {
    .hemispheres = kHemispheres,
    .degree = "derajat",
    .minute = "menit",
    .second = "detik",
    .to = "sampai",
    .number = &read_number,
};

// The reader's result replaces the whole text.
void stage_coordinates(std::string& text) { text = core::coordinates::read(text, ID_COORDINATE_WORDS); }

}  // namespace lang::id::normalizer
