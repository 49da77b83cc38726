// Numbers that contracts and letters write twice, in digits and in words
// ("2 (dua) tahun"), said once.
#include <string>
#include <string_view>

#include "core/restated.hpp"
#include "lang/id/readers.hpp"
#include "lang/id/stages.hpp"

namespace lang::id::normalizer {
namespace {

constexpr std::string_view kRestatedTrailing[] = {"rupiah", "persen", "dolar", "dolar as"};

std::string read_written(std::string_view number) { return read_number(number); }

constexpr core::RestatedWords kRestated = {.read = &read_written, .trailing = kRestatedTrailing};

}  // namespace

void stage_restated_numbers(std::string& text) { text = core::restated::drop_restated(text, kRestated); }

}  // namespace lang::id::normalizer
