// G2P.normalize_id and normalize_id_batch: total on any bytes, valid UTF-8
// on one line with single spaces and none at either end.
#include "fuzz_input.hpp"
#include "lang/id/normalizer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::decode(data, size);
  std::string out;
  fuzz::run_total([&] { out = lang::id::normalizer::normalize(in.text); });
  fuzz::require(fuzz::valid_utf8(out), "normalize_id: result is not valid UTF-8", out);
  fuzz::require_one_line(out, "normalize_id");
  if (in.batch) fuzz::check_batch(in.text, [](std::string_view t) { return lang::id::normalizer::normalize(t); });
  return 0;
}
