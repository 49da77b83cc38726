#pragma once
// Ranges of two quantities written with the same unit on both ends: "1m60 -
// 1m75", "5kg - 10kg", "12,5tr - 15tr", "100k-200k". A listener hears a
// range, "một mét sáu mươi đến một mét bảy mươi lăm", where the readers
// of formulas would hear "trừ", the lone-dash reader a pause, and the
// money reader nothing at all.
//
// Pure function, linear in the length of the text, safe on any thread and
// on invalid UTF-8.
#include <string>
#include <string_view>

namespace lang::vi {

// Every dash (hyphen-minus, en dash, em dash, spaced or not) between two
// quantities of one unit, the unit as written on both ends, made " đến ";
// also between two numbers with one sign after each ("10% - 20%",
// "20°C - 25°C"). A tilde joins them as a dash does, and two bare numbers
// too ("0°C ~ 5°C", "5~7 ngày").
// A quantity is a number (digits, "." and "," between digits), its unit
// glued to it, and optionally a digit tail ("1m60", "1tr5"); it stands
// alone: no word character touches it, no "/", "." "," or ":" stands
// before the first one, and no "^" or superscript follows the second one
// (a "/" may: "300k-500k/đêm"). The unit is a unit of the
// unit table, the money slang "tr" and "k" or the đồng sign "đ"; the units of the clock (h,
// g, p) are left to the clock-range reader, and a capital letter alone
// counts only for the litre, volt and watt (L, V, W), so that "3G-4G" and
// "10A-12A" stay. A text that holds "=" is a formula and stays.
std::string read_quantity_ranges(std::string_view text);

// Every dash between two ends of one kind made " đến ": two numbers after
// one prefix («Km12–Km18», «P1 - P3»), a year with its era and another
// («200 TCN–100 SCN»), a signed temperature and another («–5–3°C»).
std::string read_like_ranges(std::string_view text);

}  // namespace lang::vi
