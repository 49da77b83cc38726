// G2P.phonemize and phonemize_batch (flag: punc_norm). Extra step: the
// text is normalized first, as a caller of Normalizer.normalize does.
#include "fuzz_input.hpp"
#include "lang/vi/mod.hpp"
#include "punc/punc.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::decode(data, size);
  if (!fuzz::valid_utf8(in.text)) return 0;
  const auto phonemize = [flag = in.flag](std::string_view text) {
    return fuzz::engine().phonemize(flag ? punc::apply_punc_norm(text) : std::string(text));
  };
  std::string text(in.text);
  if (in.extra && !fuzz::run_text([&] { text = lang::vi::Normalizer::normalize(in.text, in.flag); })) return 0;
  fuzz::check_text(text, in.batch, "phonemize: result is not valid UTF-8", phonemize);
  return 0;
}
