#include "lang/vi/codes/disease_codes.hpp"

#include <algorithm>
#include <utility>

#include "core/neighbours.hpp"
#include "core/sentences.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi {
namespace {

namespace uc = util::unicode;

// Lower case: the words a code follows right away (past a colon).
constexpr std::string_view kCodeCues[] = {"chẩn đoán", "mã bệnh", "icd", "icd-10", "icd10", "icd 10", "mã icd"};

// Lower case: the words of a sentence about an illness, for a code alone in
// brackets.
constexpr std::string_view kIllnessWords[] = {
    "chẩn đoán", "mã bệnh", "icd",    "bệnh",          "viêm",   "hội chứng", "ung thư", "nhiễm",
    "suy",       "rối loạn", "tăng huyết áp", "đái tháo đường", "gãy", "loét",      "sốt",     "thoái hóa",
    "thoái hoá", "trào ngược", "hen",  "lao",           "u",      "bướu",      "dị ứng",  "chấn thương",
};
constexpr core::WordSet kIllnessSentence{kIllnessWords};

// The words between two codes of one list, past blanks and commas.
constexpr std::string_view kListWords[] = {"và", "hoặc"};

// Whether a cue word ends right before `pos`, past blanks and a colon.
bool after_cue(std::string_view text, size_t pos) {
  pos = util::skip_blanks_back(text, pos);
  if (pos > 0 && text[pos - 1] == ':') --pos;
  return core::neighbours::ends_with_word(text, pos, kCodeCues);
}

// Whether only the marks and words of a list stand in [from, to).
bool only_list_between(std::string_view text, size_t from, size_t to) {
  std::string_view gap = text.substr(from, to - from);
  bool joined = false;
  while (!gap.empty()) {
    if (util::is_blank(gap.front())) {
      gap.remove_prefix(1);
      continue;
    }
    if (gap.front() == ',' || gap.front() == ';') {
      gap.remove_prefix(1);
      joined = true;
      continue;
    }
    const auto word = std::find_if(std::begin(kListWords), std::end(kListWords), [&](std::string_view w) {
      return gap.starts_with(w) && (gap.size() == w.size() || util::is_blank(gap[w.size()]));
    });
    if (word == std::end(kListWords)) return false;
    gap.remove_prefix(word->size());
    joined = true;
  }
  return joined;
}

// Whether the code at [start, end) stands alone in brackets.
bool in_brackets(std::string_view text, size_t start, size_t end) {
  start = util::skip_blanks_back(text, start);
  end = util::skip_blanks(text, end);
  return start > 0 && text[start - 1] == '(' && end < text.size() && text[end] == ')';
}

bool has_digit_pair(std::string_view text) {
  for (size_t i = 0; i + 2 < text.size(); ++i) {
    if (util::is_ascii_upper(text[i]) && util::is_ascii_digit(text[i + 1])) return true;
  }
  return false;
}

std::string digit_words(std::string_view digits) { return num2vi::n2w_single(digits); }

}  // namespace

const util::Regex& RE_DISEASE_CODE() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}_.,/\-])([A-Z])(\d{2}+)(?:\.(\d{1,2}+))?+(?![\p{L}\p{N}_]|[.,]\d|-[\p{L}\p{N}]))");
  return re;
}

std::string read_disease_codes(std::string_view text, Masks* masks) {
  if (!has_digit_pair(text)) return std::string(text);
  core::SentenceContext context(text);
  size_t last_code_end = std::string_view::npos;
  return RE_DISEASE_CODE().replace_all(text, [&](const util::Match& m, std::string& out) {
    const bool listed = last_code_end != std::string_view::npos && only_list_between(text, last_code_end, m.start());
    if (!listed && !after_cue(text, m.start()) &&
        !(in_brackets(text, m.start(), m.end()) && context.holds(m.start(), kIllnessSentence))) {
      out += m.group();
      return;
    }
    last_code_end = m.end();
    std::string words = digit_words(m.group(2));
    if (m.matched(3)) {
      words += " chấm ";
      words += digit_words(m.group(3));
    }
    out += ' ';
    out += m.group(1);
    out += ' ';
    out += masks == nullptr ? words : masks->mask(std::move(words));
    out += ' ';
  });
}

}  // namespace lang::vi
