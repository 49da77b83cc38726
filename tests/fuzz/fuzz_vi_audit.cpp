// Normalizer.audit, documented as never failing.
#include <algorithm>
#include <vector>

#include "fuzz_input.hpp"
#include "lang/vi/technical/norm_dict.hpp"
#include "lang/vi/text/audit.hpp"

// Loads the process-wide normalization dictionary from the targets' dictionary file once, before
// any input, so every audit runs with it loaded.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  lang::vi::technical::init_norm_dict(fuzz::dict_path());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::decode(data, size);
  if (!fuzz::valid_utf8(in.text)) return 0;
  std::vector<char32_t> found;
  // Any exception aborts, the regex give-up included.
  fuzz::run_total([&] { found = lang::vi::audit::audit_unmapped(in.text); });
  fuzz::require_chars(found, "vi audit");
  return 0;
}
