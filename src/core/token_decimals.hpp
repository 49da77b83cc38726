#pragma once
// A decimal number glued to the letters of a name: a pollutant's size
// ("PM2.5"), a magnitude ("M6.1"), a version ("v2.1"), a model ("X6.5").
// Its point is a decimal point, never a full stop: no later reader may end
// a sentence there or read the letters and the decimals apart.
//
// Pure functions of their arguments; any thread; any bytes. Linear in the
// text.
#include <string>
#include <string_view>

#include "core/rewrite.hpp"

namespace core {

// What one language says for such a token.
struct TokenDecimalWords {
  // The word for the point ("chấm").
  std::string_view point;
  // The decimals, one word per digit, as a decimal written with a point is
  // said ("08": "không tám").
  ReadFn digits = nullptr;
};

namespace token_decimals {

// Every run of one to six Latin letters glued to a number with one decimal
// point and one or two decimals ("PM2.5"; "Rp350.000" groups thousands),
// standing alone (no letter, digit or further ".5" on
// either side): the letters and the whole part stay as written, for the
// readers of letters glued to digits, and the point becomes `point` before
// the decimals said digit by digit ("PM2 chấm năm").
std::string read(std::string_view text, const TokenDecimalWords& words);

}  // namespace token_decimals
}  // namespace core
