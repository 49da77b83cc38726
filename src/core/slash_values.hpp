#pragma once
// Slashes between values that are neither a fraction nor a rate: the
// memory sizes of a phone ("8/256GB"), a bid and an ask ("34.25/27") and
// two labelled values side by side ("Single-Core 2,210 / Multi-Core
// 6,845"). Each language says them through its `SlashWords`.
//
// Pure functions of their arguments and of read-only tables; any thread;
// any bytes. Linear in the text.
#include <string>
#include <string_view>

#include "core/slashes.hpp"

namespace core::slashes {

// Every chain of whole numbers joined by slashes right before a memory unit
// ("8/256GB", "12/512 GB", "128/256/512GB"): the numbers but the last said
// with `memory_pair` (two) or `memory_options` (more) between them; the
// last stays written, for the unit reader to read with its unit.
std::string read_memory_options(std::string_view text, const SlashWords& words);

// Every bid and ask of an exchange rate ("34.25/27", the ask as many
// digits as the bid's decimals), in a text that holds a `quote_words`
// word: the bid as a decimal, `quote_to`, the ask digit by digit.
std::string read_bid_asks(std::string_view text, const SlashWords& words);

// Every spaced slash between two labelled values ("Single-Core 2,210 /
// Multi-Core 6,845", "ชนะ 3 / แพ้ 2"): a label of letters, a number, the
// slash, a label and a number. Said as `field_break`.
std::string read_label_breaks(std::string_view text, const SlashWords& words);

}  // namespace core::slashes
