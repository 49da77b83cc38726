#pragma once
// A ratio of four terms or more («tỉ lệ 1:1:1:4» of a dipping sauce, a
// concrete's «1:2:3:5»): its colons join the shares of one mixture, read
// as the ratios of three terms are («một trên một trên một trên bốn»).
// Read before the technical tokens, which would take four groups joined by
// colons for an address and say each colon. Groups with a leading zero or
// of four digits («00:01:23:10», «2001:4860:0:1») stay a timecode or an
// address unless a ratio's word («tỉ lệ», «tỷ lệ») names them.
//
// Pure; any thread.
#include <string>
#include <string_view>

#include "lang/vi/text/mask.hpp"
#include "util/regex.hpp"

namespace lang::vi {

// Four terms or more joined by colons, as a whole token.
const util::Regex& RE_RATIO_LIST();

// `text` with each ratio list read, the reading hidden by `masks` when
// given.
std::string read_ratio_lists(std::string_view text, Masks* masks = nullptr);

}  // namespace lang::vi
