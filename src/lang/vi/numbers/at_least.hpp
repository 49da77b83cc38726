#pragma once
// «3+ …» and «… 6.5+» read as "or more" with this language's words, the
// record of the shared reader.
#include <string>
#include <string_view>

#include "core/at_least.hpp"

namespace lang::vi {

const core::AtLeastWords& VI_AT_LEAST_WORDS();

std::string read_at_least(std::string_view text);

}  // namespace lang::vi
