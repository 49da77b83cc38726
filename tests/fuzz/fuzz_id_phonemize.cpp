// G2P.phonemize_id and phonemize_id_batch, English words read by the engine.
#include "fuzz_input.hpp"
#include "lang/id/mod.hpp"

namespace {
// Builds a fresh Indonesian reader on each call over the shared engine's dictionary; English words
// go to fuzz::english.
std::string phonemize(std::string_view text) {
  return lang::id::Indonesian().phonemize_with(text, fuzz::engine().dict(), fuzz::english);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::decode(data, size);
  // Input that is not UTF-8 is skipped rather than checked.
  if (!fuzz::valid_utf8(in.text)) return 0;
  fuzz::check_text(in.text, in.batch, "phonemize_id: result is not valid UTF-8", phonemize);
  return 0;
}
