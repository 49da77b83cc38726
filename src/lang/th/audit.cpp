/*
 * Runs the shared audit of unmapped characters over the Thai normalizer's stage list kPasses.
 */
#include "lang/th/audit.hpp"

#include "core/audit.hpp"
#include "lang/th/normalizer.hpp"

namespace lang::th::normalizer {

std::vector<char32_t> audit_unmapped(std::string_view text) { return core::audit::unmapped(kPasses, text); }

}  // namespace lang::th::normalizer
