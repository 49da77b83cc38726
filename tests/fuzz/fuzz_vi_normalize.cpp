// Normalizer.normalize and normalize_batch, with the process's dictionary
// loaded as Normalizer(dict_path=...) loads it. Extra step: the result is
// phonemized, as a caller of G2P.phonemize does next.
#include "fuzz_input.hpp"
#include "lang/vi/mod.hpp"
#include "lang/vi/technical/norm_dict.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const auto init = lang::vi::technical::init_norm_dict(fuzz::dict_path());
  if (init.outcome == lang::vi::technical::NormDictInit::Outcome::failed) fuzz::fail("dictionary", init.error.message);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::decode(data, size);
  if (!fuzz::valid_utf8(in.text)) return 0;
  const auto normalize = [flag = in.flag](std::string_view text) { return lang::vi::Normalizer::normalize(text, flag); };
  const std::optional<std::string> out =
      fuzz::check_text(in.text, in.batch, "normalize: result is not valid UTF-8", normalize);
  if (out && in.extra) {
    fuzz::run_text([&] { fuzz::require(fuzz::valid_utf8(fuzz::engine().phonemize(*out)), "phonemize(normalize): UTF-8"); });
  }
  return 0;
}
