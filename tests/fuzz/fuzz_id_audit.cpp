// G2P.audit_id: total on any bytes.
#include <vector>

#include "fuzz_input.hpp"
#include "lang/id/audit.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::decode(data, size);
  std::vector<char32_t> found;
  // Any exception aborts here, even the regex give-up that run_text forgives, and bytes that are
  // not UTF-8 are passed in too.
  fuzz::run_total([&] { found = lang::id::audit(in.text); });
  fuzz::require_chars(found, "audit_id");
  return 0;
}
