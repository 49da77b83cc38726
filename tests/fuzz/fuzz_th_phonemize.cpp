// G2P.phonemize_th and phonemize_th_batch, Latin runs read by the engine.
#include "fuzz_input.hpp"
#include "lang/th/mod.hpp"

namespace {
// The Thai reader is built once, on first use, from the engine's dictionary, and shared by every
// later input and batch item.
const lang::th::Thai& thai() {
  static const lang::th::Thai built = lang::th::Thai::create(fuzz::engine().dict());
  return built;
}
// Latin runs go to fuzz::english, which is the same engine again.
std::string phonemize(std::string_view text) { return thai().phonemize_with(text, fuzz::engine().dict(), fuzz::english); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::decode(data, size);
  if (!fuzz::valid_utf8(in.text)) return 0;
  fuzz::check_text(in.text, in.batch, "phonemize_th: result is not valid UTF-8", phonemize);
  return 0;
}
