#pragma once
// Where an amount of money ends: the test that the money shorthand and the
// signs of a bank message's amounts share.
//
// A pure function, safe on any thread and on invalid UTF-8.
#include <cstddef>
#include <string_view>

namespace lang::vi {

// Whether an amount of money ends at byte `end` of `text` (spaces before
// `end` skipped): a money word, or a number after a currency sign ($20).
bool money_before(std::string_view text, std::size_t end);

}  // namespace lang::vi
