#pragma once
// The shorthand of bank messages and personal notes that a listener hears
// as words, each only where its context makes it one: "TK" before an
// account number is "tài khoản", "SD" before a colon or an amount, in a
// message that holds an amount of money, "số dư", "SN" before a year "sinh
// năm", and a "t" glued to an age of one or two digits, in a sentence
// about a person, "tuổi". Elsewhere each is left to the acronym and letter
// readers ("TK" alone, "SD" card, "5t gạo").
//
// A pure function, safe on any thread and on invalid UTF-8; it cannot fail.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::abbreviations {

// "TK" before a number or a masked one, a colon allowed between.
const util::Regex& kAccountLead();
// "SD" before a colon, or before an amount with its currency.
const util::Regex& kBalanceLead();
// A number glued to or spaced from a currency (VND, VNĐ, đ, đồng, USD).
const util::Regex& kMoneyAmount();
// "SN" before a year of 1900 to 2099, a colon allowed between.
const util::Regex& kBirthYearLead();
// One or two digits and a lower-case "t" that ends the word. Group 1 the
// number.
const util::Regex& kAgeInYears();
// The words that make a sentence one about a person (em, bé, anh, chị,
// sinh nhật, SN, ...).
const util::Regex& kPersonWords();

// Whether `text` is a bank's message written without tone marks ("TK
// 0451000123456 -1,250,000VND luc 08:15. SD: 15,432,100VND"): an amount in
// VND and a field's label (TK, STK, SD, ND, GD) standing as a word of its
// own. Its unaccented words are Vietnamese, never English text.
bool is_bank_message(std::string_view text);

// Every form above replaced by its words; the numbers stay digits for the
// number reader.
std::string expand_message_shorthand(std::string_view text);

}  // namespace lang::vi::abbreviations
