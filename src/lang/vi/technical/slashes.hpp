#pragma once
// Numeric slash forms of Vietnamese text: a fraction of two whole numbers
// ("3/4" reads "ba trên bốn"), a number over a code that starts with digits
// and holds letters ("3/4kg" reads "ba trên bốn ca gờ"), and a minus sign
// before a fraction after "=" or white space ("x = -1/2" reads
// "x = âm một trên hai"). Forms that begin with a letter, touch a decimal
// number or follow a letter directly are left for later passes.
//
// A pure function of its argument and of read-only tables; any thread; any
// bytes. A regex limit hit throws util::InternalError.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::technical {

// "=" or one white-space character, "-" and a fraction. Groups: 1 the
// fraction, 2 and 3 its numbers.
const util::Regex& RE_NEG_FRAC();
// A number not after an ASCII letter, a digit, "," or ".", "/", and a code
// of digits, an ASCII letter and further ASCII letters and digits.
// Groups: 1 the number, 2 the code.
const util::Regex& RE_SLASH_ALNUM();
// A number over a number, under the same condition before it and with no
// digit, "," or "." after it. Groups: 1 and 2 the numbers.
const util::Regex& RE_SLASH_NUMBER();

// A tyre size read as one code ("70/90-17": "bảy mươi trên chín mươi vành
// mười bảy"), before the dates and ranges take its parts.
std::string read_tyre_sizes(std::string_view text);
// Three or more numbers joined by slashes that make no date: the values of
// the levels of a skill or a tier ("60/90/120"), said as a list.
std::string read_value_lists(std::string_view text);
// Memory sizes before their unit ("8/256GB", "128/256/512GB"): the RAM and
// the storage, or the sizes a model comes in, said as a list, never "trên".
std::string read_memory_options(std::string_view text);

// A span of time and a distance joined by a slash, two limits of a
// warranty or a service interval ("3 năm/30.000 km"): "hoặc".
std::string read_limits(std::string_view text);
// Two quantities joined by a slash that make no rate: the options of one
// measure ("3km/5km/10km") or counts of two things side by side ("250
// hộ/980 nhân khẩu"), said as a list, never "trên".
std::string read_quantity_lists(std::string_view text);

// A heat and the time it is held joined by a slash, the steps of a
// recipe or an appliance's programme ("160°C/15 phút"): "trong".
std::string read_heat_times(std::string_view text);

// The three passes in their order: minus signs, numbers over codes,
// numbers over numbers.
std::string normalize_slashes(std::string_view text);

}  // namespace lang::vi::technical
