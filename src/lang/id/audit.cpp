/*
 * Runs the Indonesian normalizer's passes through the shared unmapped-character audit.
 */
#include "lang/id/audit.hpp"

#include "core/audit.hpp"
#include "lang/id/normalizer.hpp"

namespace lang::id {

std::vector<char32_t> audit(std::string_view text) { return core::audit::unmapped(normalizer::kPasses, text); }

}  // namespace lang::id
