#pragma once
// Dotted numbers that are not thousands: version numbers ("2.3.1"),
// addresses ("192.168.1.1") and the like. A run of digit groups joined by
// single dots is one number with thousands separators only when its first
// group has one to three digits and every later group exactly three
// ("1.234.567"); any other run is read group by group with the language's
// word for the dot between the groups, so no dot is lost and no value is
// made up by gluing the groups together.
#include <cstddef>
#include <string>
#include <string_view>

#include "core/rewrite.hpp"

namespace core {

// What one language writes for a version.
struct VersionWords {
  // Between two groups ("titik", "จุด").
  std::string_view dot;
  // Around `dot` and around the whole reading: " " for languages written
  // with spaces between words, "" for those without.
  std::string_view space;
  // For a language whose decimal point is no dot: the reading of a run of
  // two groups (one dot) that stands for a decimal written the English way
  // ("2.5 kg", "PM2.5"), given the text and the run's bounds; empty where
  // the run is a version after all ("versi 3.2"). Null: every such run is a
  // version.
  std::string (*decimal)(std::string_view text, std::size_t start, std::size_t end) = nullptr;
};

namespace versions {

// Whether `run`, ASCII digit groups joined by single dots, is no number
// with thousands separators.
bool is_version(std::string_view run) noexcept;

// The reading of such a run: each group through `read_group`, joined by
// the dot word (no padding outside).
std::string read(std::string_view run, const VersionWords& words, ReadFn read_group);

// Reads every run of `text` with at least `min_dots` dots that is a
// version. A run stands free: no digit, dot or comma joins it to another
// number on either side ("1.234,5" and "12.5.3,0" are left alone), while a
// letter may touch it ("v2.3.1"). Everything else, invalid UTF-8 included,
// is copied. Linear in the length of `text`.
std::string expand(std::string_view text, const VersionWords& words, ReadFn read_group, size_t min_dots = 1);

}  // namespace versions
}  // namespace core
