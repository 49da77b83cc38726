#pragma once
// The Vietnamese cleaning pipeline: 53 numbered steps, 0 to 52, run in one
// fixed order over one working text. Steps 0 and 1 set the call's flags,
// steps 2 to 5 and 45 hide finished readings behind mask keys, step 48
// brings them back, and steps 49 to 52 clean up markers, dashes,
// punctuation, spaces and letter case. The other steps call the stage
// functions of the number, date, unit, technical, English, symbol, acronym
// and code readers.
//
// The steps are an ordered table (pipeline_steps), each row a number, a name,
// the English-context value it runs under and a function from text to text,
// so the order stands in one place and each step can be run alone.
//
// Every function is pure and safe on any thread. A look-around pass that the
// regex engine gives up on throws util::InternalError: the whole call ends
// and no partial text is returned.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lang/vi/text/mask.hpp"
#include "lang/vi/text/tags.hpp"
#include "util/regex.hpp"

namespace lang::vi {

// ---- Flags and state of one call ---------------------------------------------

struct TextContext {
  bool has_vi = false;       // an alphabetic character outside ASCII
  bool english_ctx = false;  // enough plain English words, no Vietnamese, no math
};

// Steps 0 and 1.
TextContext stage_detect_context(std::string_view text, bool math_ctx);

struct PipelineState {
  bool math_ctx = false;  // the caller found a <math> tag
  TextContext flags;      // set by steps 0 and 1, read-only afterwards
  Masks masks;
};

// ---- The step table ----------------------------------------------------------

// Which value of the English-context flag a step runs under.
enum class Runs { always, english_clear, english_set };

// A step owns the working text it is handed, so that a step of several
// passes keeps no more than one text beside the one it builds.
struct Step {
  int number;
  std::string_view name;
  Runs runs;
  std::string (*run)(std::string text, PipelineState& state);
};

// All 53 steps in run order.
std::span<const Step> pipeline_steps();

// Runs steps `first` to `last` (numbers, both included) on `text`, skipping
// those whose condition does not hold.
std::string run_steps(std::string_view text, PipelineState& state, int first, int last);

// The whole pipeline: steps 0 to 52.
std::string clean_vietnamese_text_ctx(std::string_view text, bool math_ctx);

// ---- Patterns ----------------------------------------------------------------

const util::Regex& RE_WORDISH();
const util::Regex& RE_ENTOKEN();
// The COMBINED_EXCEPTIONS keys that hold "&" or a lower-case letter right
// before a capital, as whole words; null when the table has none.
const util::Regex* RE_EARLY_EXCEPTIONS();
// Step 51.
const util::Regex& RE_MULTI_DOT();
const util::Regex& RE_MULTI_BANG();
const util::Regex& RE_EXTRA_SPACES();
// Each match of RE_EXTRA_SPACES made one space.
std::string collapse_spaces(std::string_view text);
const util::Regex& RE_EXTRA_COMMAS();
const util::Regex& RE_COMMA_BEFORE_PUNCT();
// `\s+([,.!?;:])`, started only where a white-space run starts: every later
// start inside the run ends at the same character and fails alike, and
// trying them all is quadratic on long runs.
const util::Regex& RE_SPACE_BEFORE_PUNCT();
const util::Regex& RE_MISSING_SPACE_AFTER_PUNCT();

// ---- Steps of this file ------------------------------------------------------
// Each takes the working text and the call's state, as the table calls it.

std::string step_entokens(std::string text, PipelineState& state);          //  2
std::string step_early_exceptions(std::string text, PipelineState& state);  //  5
std::string step_english_spans(std::string text, PipelineState& state);     // 45
std::string step_unmask(std::string text, PipelineState& state);            // 48
std::string step_en_markers(std::string text, PipelineState& state);        // 49
std::string step_dashes(std::string text, PipelineState& state);            // 50
std::string step_punctuation(std::string text, PipelineState& state);       // 51
std::string step_result(std::string text, PipelineState& state);            // 52

// The spans of `(?i)(?s)(__start_en__.*?__end_en__|<en>.*?</en>)`, with the
// markers spelled as the marks kEnStart and kEnEnd (marks.hpp): the
// English spans that step 45 masks.
std::vector<TagSpan> internal_en_spans(std::string_view text);

}  // namespace lang::vi
