#pragma once
// Letters of a script that a phonemizer does not read ("你好" or "مرحبا" in
// Thai or Indonesian text) pass through its result as written, as the
// Vietnamese phonemizer passes them, instead of dropping out unheard in the
// normalizer. The text around each such run is read as it would be alone:
// a run stands where a word would, between two words.
#include <string>
#include <string_view>

namespace core::other_scripts {

// Latin letters, Greek letters (units and formulas: "µ", "Ω", "α") and
// signs are read by every phonemizer; Thai letters only by the Thai one.
struct Reads {
  bool thai = false;
};

// `phonemize` applied to each stretch of `text` between runs of letters of
// other scripts, and the runs themselves as written, joined by single
// blanks; an empty reading adds nothing. A text without such letters is
// read whole, in one call.
template <class Phonemize>
std::string read_around(std::string_view text, Reads reads, const Phonemize& phonemize);

// Where the next run of letters of other scripts starts at or after
// `from`, and where it ends; {text.size(), text.size()} when there is none.
struct Run {
  size_t start;
  size_t end;
};
Run next_run(std::string_view text, size_t from, Reads reads) noexcept;

template <class Phonemize>
std::string read_around(std::string_view text, Reads reads, const Phonemize& phonemize) {
  Run run = next_run(text, 0, reads);
  if (run.start == text.size()) return phonemize(text);
  std::string out;
  const auto add = [&out](std::string_view piece) {
    if (piece.empty()) return;
    if (!out.empty()) out += ' ';
    out += piece;
  };
  size_t from = 0;
  while (true) {
    add(phonemize(text.substr(from, run.start - from)));
    if (run.start == text.size()) break;
    add(text.substr(run.start, run.end - run.start));
    from = run.end;
    run = next_run(text, from, reads);
  }
  return out;
}

}  // namespace core::other_scripts
