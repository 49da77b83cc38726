// G2P.segment_th: the tokens' texts joined give the spelling-normalized
// text back, each valid UTF-8 and none empty.
#include <string>
#include <vector>

#include "fuzz_input.hpp"
#include "lang/th/mod.hpp"
#include "lang/th/segment.hpp"

namespace {
// Built once from the engine's dictionary and reused, so every input is segmented against the same
// reader.
const lang::th::Thai& thai() {
  static const lang::th::Thai built = lang::th::Thai::create(fuzz::engine().dict());
  return built;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input in = fuzz::decode(data, size);
  if (!fuzz::valid_utf8(in.text)) return 0;
  std::vector<lang::th::segment::Token> tokens;
  std::string spelled;
  // Both calls share one run_text: if either gives up on a regex pass, the input is dropped
  // unchecked.
  if (!fuzz::run_text([&] {
        tokens = lang::th::segment::segment(in.text, thai());
        spelled = lang::th::segment::normalize_spelling(in.text);
      })) {
    return 0;
  }
  // The tokens joined in order must equal normalize_spelling's text exactly, so dropped, doubled
  // or reordered bytes show as a mismatch.
  std::string joined;
  for (const auto& token : tokens) {
    fuzz::require(!token.text.empty(), "segment_th: empty token");
    fuzz::require(fuzz::valid_utf8(token.text), "segment_th: token is not valid UTF-8", token.text);
    joined += token.text;
  }
  fuzz::require(joined == spelled, "segment_th: tokens do not give the text back", joined);
  return 0;
}
