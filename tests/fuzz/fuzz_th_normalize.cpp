// G2P.normalize_th and normalize_th_batch: total on any bytes, well-formed
// UTF-8 on one line with single spaces.
#include "fuzz_input.hpp"
#include "lang/th/normalizer.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::decode(data, size);
  std::string out;
  fuzz::run_total([&] { out = lang::th::normalizer::normalize(in.text); });
  fuzz::require(fuzz::valid_utf8(out), "normalize_th: result is not valid UTF-8", out);
  fuzz::require_one_line(out, "normalize_th");
  if (in.batch) fuzz::check_batch(in.text, [](std::string_view t) { return lang::th::normalizer::normalize(t); });
  return 0;
}
