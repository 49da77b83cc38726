#include "lang/vi/sport/match_teams.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "core/scores.hpp"
#include "core/sentences.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/sport/match_words.hpp"
#include "lang/vi/text/spelling.hpp"
#include "lang/vi/text/text.hpp"
#include "lang/vi/units/counters.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"

namespace lang::vi {
namespace {

// The abbreviations of a person's title or trade, which a team's tag may
// write too; any other tag is left to the acronym readers, which spell it
// or read the club's name ("HN": Hà Nội).
constexpr std::string_view kTitles[] = {"TS", "GS", "BS", "KS", "PGS", "LS", "NS", "CN", "NCS", "DS"};

constexpr std::string_view kEnDash = "\u2013";
constexpr std::string_view kEmDash = "\u2014";

bool is_title(std::string_view tag) { return std::find(std::begin(kTitles), std::end(kTitles), tag) != std::end(kTitles); }

// The length of the dash that starts at `at`, 0 for none.
size_t dash_at(std::string_view text, size_t at) {
  if (at < text.size() && text[at] == '-') return 1;
  const std::string_view rest = text.substr(std::min(at, text.size()));
  return rest.starts_with(kEnDash) || rest.starts_with(kEmDash) ? kEnDash.size() : 0;
}

// The length of the dash that ends at `end`, 0 for none.
size_t dash_before(std::string_view text, size_t end) {
  if (end > 0 && text[end - 1] == '-') return 1;
  const std::string_view head = text.substr(0, end);
  return head.ends_with(kEnDash) || head.ends_with(kEmDash) ? kEnDash.size() : 0;
}

// One or two digits from `at` on, not more: where they end, or npos.
size_t number_from(std::string_view text, size_t at) {
  size_t end = at;
  while (end < text.size() && util::is_ascii_digit(text[end]) && end - at < 3) ++end;
  const bool alone = end >= text.size() || !util::is_ascii_digit(text[end]);
  return end - at >= 1 && end - at <= 2 && alone ? end : std::string_view::npos;
}

// One or two digits that end at `end`, not more: where they start, or npos.
size_t number_until(std::string_view text, size_t end) {
  size_t at = end;
  while (at > 0 && util::is_ascii_digit(text[at - 1]) && end - at < 3) --at;
  const bool alone = at == 0 || !util::is_ascii_digit(text[at - 1]);
  return end - at >= 1 && end - at <= 2 && alone ? at : std::string_view::npos;
}

// Where a score that follows byte `at` after blanks ("2-0", "3 – 1") ends,
// the score going on as no decimal, time or date; npos when none does.
size_t score_end_after(std::string_view text, size_t at) {
  constexpr size_t npos = std::string_view::npos;
  const size_t first = util::skip_blanks(text, at);
  if (first == at) return npos;
  size_t pos = number_from(text, first);
  if (pos == npos) return npos;
  pos = util::skip_blanks(text, pos);
  const size_t dash = dash_at(text, pos);
  if (dash == 0) return npos;
  pos = number_from(text, util::skip_blanks(text, pos + dash));
  if (pos == npos) return npos;
  const bool goes_on = pos + 1 < text.size() && std::string_view(".,:/").find(text[pos]) != std::string_view::npos &&
                       util::is_ascii_digit(text[pos + 1]);
  return goes_on ? npos : pos;
}

// Whether a score and then blanks end at byte `end`.
bool score_before(std::string_view text, size_t end) {
  const size_t last = util::skip_blanks_back(text, end);
  if (last == end) return false;
  size_t pos = number_until(text, last);
  if (pos == std::string_view::npos) return false;
  pos = util::skip_blanks_back(text, pos);
  const size_t dash = dash_before(text, pos);
  if (dash == 0) return false;
  pos = number_until(text, util::skip_blanks_back(text, pos - dash));
  if (pos == std::string_view::npos) return false;
  return pos < 2 || !(std::string_view(".,:/").find(text[pos - 1]) != std::string_view::npos &&
                      util::is_ascii_digit(text[pos - 2]));
}

}  // namespace

const util::Regex& kTeamTag() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{M}\p{N}.])[A-Z]{2,5}+(?![\p{L}\p{M}\p{N}]))");
  return re;
}

namespace {

// A tag and the score after it.
struct TagScore {
  size_t tag_start, tag_end, score_end;
};

// "Bảng B: GAM 4-1, TS 2-3, VKE 1-4": a sentence that lists two or more
// tags each with a score after it is a table of results, whatever its
// words; one such pair counts in a sentence about a match. Each score is
// read and masked, its tag kept (a title spelled).
std::string read_result_lists(std::string_view text, Masks& masks) {
  core::SentenceContext context(text);
  std::vector<TagScore> pairs;
  std::vector<size_t> sentences;
  kTeamTag().for_each(text, [&](const util::Match& m) {
    const size_t end = score_end_after(text, m.end());
    if (end == std::string_view::npos || unit_or_counter_follows(text.substr(end))) return;
    pairs.push_back({m.start(), m.end(), end});
    sentences.push_back(context.index_of(m.start()));
  });
  // The pairs come in text order: those of one sentence stand together.
  std::vector<size_t> in_sentence(pairs.size());
  for (size_t i = 0; i < pairs.size();) {
    size_t j = i;
    while (j < pairs.size() && sentences[j] == sentences[i]) ++j;
    std::fill(in_sentence.begin() + static_cast<std::ptrdiff_t>(i), in_sentence.begin() + static_cast<std::ptrdiff_t>(j),
              j - i);
    i = j;
  }
  std::string out;
  size_t copied = 0;
  for (size_t i = 0; i < pairs.size(); ++i) {
    const TagScore& p = pairs[i];
    if (in_sentence[i] < 2 && !core::scores::in_match_sentence(context, p.tag_start, match_score_words())) continue;
    const std::string_view tag = text.substr(p.tag_start, p.tag_end - p.tag_start);
    out.append(text, copied, p.tag_start - copied);
    out += is_title(tag) ? masks.mask(spelling::spell_vi(tag)) : std::string(tag);
    const size_t first = util::skip_blanks(text, p.tag_end);
    out.append(text, p.tag_end, first - p.tag_end);
    const size_t first_end = number_from(text, first);
    const size_t dash = util::skip_blanks(text, first_end);
    const size_t second = util::skip_blanks(text, dash + dash_at(text, dash));
    out += masks.mask(num2vi::n2w(text.substr(first, first_end - first)) + ' ' +
                      num2vi::n2w(text.substr(second, p.score_end - second)));
    copied = p.score_end;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

}  // namespace

std::string mask_team_tags(std::string_view text, Masks& masks) {
  // A tag stands beside a score: a dash and digits.
  if (!has_dash_or_minus(text) || (!has_ascii_digit_run(text, 1) && !has_non_ascii_digit(text))) return std::string(text);
  core::SentenceContext context(text);
  const std::string titles = kTeamTag().replace_all(text, [&](const util::Match& m, std::string& out) {
    const std::string_view tag = m.group();
    const bool beside_score =
        score_end_after(m.subject(), m.end()) != std::string_view::npos || score_before(m.subject(), m.start());
    if (!is_title(tag) || !beside_score || !core::scores::in_match_sentence(context, m.start(), match_score_words())) {
      out += tag;
      return;
    }
    out += masks.mask(spelling::spell_vi(tag));
  });
  return read_result_lists(titles, masks);
}

}  // namespace lang::vi
