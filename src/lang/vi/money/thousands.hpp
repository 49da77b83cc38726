#pragma once
// Thousands written "k" or "K" after a number: "35k", "3.8k", "1.290k",
// "30K". Shoppers, landlords and streamers write them; a listener hears
// the amount, never the letter.
//
// A pure function of its argument and of read-only tables; any thread; any
// bytes. A regex limit hit throws util::InternalError.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// A number glued to a lower-case "k" that ends the word (35k, 2,5k).
const util::Regex& kMoneyK();

// A number glued to a capital "K" that ends the word (30K, 990K, 2,5K).
// Group 1 the number.
const util::Regex& kThousandsCapitalK();

// The digit text of `number` thousands, grouped by dots ("3.8" -> "3.800",
// "1.290" -> "1.290.000", "2,5" -> "2.500"): a dot before three digits
// groups thousands, any other mark is a decimal one. Empty when the number
// is no whole count of units once multiplied (more than three decimals).
std::string thousands_digits(std::string_view number);

// "35k" -> "35 nghìn", "2,5k" -> "2,5 nghìn", "1.290k" -> "1.290 nghìn",
// "3.8k" -> "3.800"; a capital "K" likewise where its
// sentence is about money or a counted noun follows it ("50K người xem"),
// never where the sentence speaks of a screen, a light or a temperature
// ("TV 4K", "đèn 6500K"): there "K" stays for the later readers.
std::string read_thousands(std::string_view text);

// A number glued to a capital "M" that ends the word (40M, 1,5M). Group 1
// the number.
const util::Regex& kMillionsCapitalM();

// "40M" -> "40 triệu" where its sentence is about money ("lương 40–60M");
// elsewhere, and where the sentence speaks of a screen or a light, "M"
// stays for the later readers.
std::string read_capital_millions(std::string_view text);

}  // namespace lang::vi
