// G2P.audit_th: total on any bytes.
#include <vector>

#include "fuzz_input.hpp"
#include "lang/th/audit.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::decode(data, size);
  std::vector<char32_t> found;
  // Any exception aborts, even a regex give-up; bytes arrive unchecked, and the list must hold
  // distinct Unicode scalars.
  fuzz::run_total([&] { found = lang::th::normalizer::audit_unmapped(in.text); });
  fuzz::require_chars(found, "audit_th");
  return 0;
}
