// punc_norm: any bytes, never an error; valid UTF-8 in, valid UTF-8 out, no
// white space left at the end.
#include "fuzz_input.hpp"
#include "punc/punc.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::decode(data, size);
  std::string out;
  fuzz::run_total([&] { out = punc::apply_punc_norm(in.text); });
  if (!fuzz::valid_utf8(in.text)) return 0;
  fuzz::require(fuzz::valid_utf8(out), "punc_norm: result is not valid UTF-8", out);
  fuzz::require(out.empty() || (out.back() != ' ' && out.back() != '\t' && out.back() != '\n'),
                "punc_norm: white space left at the end", out);
  return 0;
}
