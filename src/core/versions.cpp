/*
 * Finds runs of digit groups joined by single dots and rewrites those that cannot be thousands
 * groupings. expand finds where each run starts, run_at measures it, and stands_free and
 * is_version filter it. The replacement comes from read, or from the language's decimal hook for a
 * one-dot run, padded by the space word.
 */
#include "core/versions.hpp"
#include "util/chars.hpp"

#include <cstddef>
#include <optional>

namespace core::versions {
namespace {


// A mark that would join a run to a neighbouring number when a digit
// stands on its far side.
bool joins(char c) noexcept { return c == '.' || c == ','; }

// Half-open span [start, end) of a run in the text, and the number of dots joining its groups.
struct Run {
  size_t start, end;
  size_t dots;
};

// The run of groups that starts at `pos` (a digit that no digit precedes).
Run run_at(std::string_view s, size_t pos) noexcept {
  Run r{pos, util::skip_digits(s, pos), 0};
  // A dot counts only with a digit after it, so "3." ends the run at "3" and "1..2" is two runs.
  while (r.end + 1 < s.size() && s[r.end] == '.' && util::is_ascii_digit(s[r.end + 1])) {
    r.end = util::skip_digits(s, r.end + 1);
    ++r.dots;
  }
  return r;
}

bool stands_free(std::string_view s, const Run& r) noexcept {
  // On either side, a comma or dot followed by a digit ties the run to another number, as in
  // "1.234,5".
  if (r.start >= 2 && joins(s[r.start - 1]) && util::is_ascii_digit(s[r.start - 2])) return false;
  return !(r.end + 1 < s.size() && joins(s[r.end]) && util::is_ascii_digit(s[r.end + 1]));
}

}  // namespace

bool is_version(std::string_view run) noexcept {
  const size_t first = run.find('.');
  if (first == std::string_view::npos) return false;
  // A first group over three digits starts no thousands grouping ("1234.5"); then any later group
  // not exactly three digits ("5" in "12.5.3") makes a version.
  if (first > 3) return true;
  for (size_t pos = first; pos < run.size();) {
    const size_t next = run.find('.', pos + 1);
    const size_t end = next == std::string_view::npos ? run.size() : next;
    if (end - pos - 1 != 3) return true;
    pos = end;
  }
  return false;
}

std::string read(std::string_view run, const VersionWords& words, ReadFn read_group) {
  std::string out;
  // With <=, the group after the last dot is still read, and pos ends one past the size.
  for (size_t pos = 0; pos <= run.size();) {
    size_t end = run.find('.', pos);
    if (end == std::string_view::npos) end = run.size();
    if (pos > 0) detail::format_to(out, "{}{}{}", {words.space, words.dot, words.space});
    out += read_group(run.substr(pos, end - pos));
    pos = end + 1;
  }
  return out;
}

std::string expand(std::string_view text, const VersionWords& words, ReadFn read_group, size_t min_dots) {
  if (text.find('.') == std::string_view::npos) return std::string(text);
  std::optional<std::string> out;
  size_t copied = 0;
  for (size_t pos = 0; pos < text.size();) {
    if (!util::is_ascii_digit(text[pos]) || (pos > 0 && util::is_ascii_digit(text[pos - 1]))) {
      ++pos;
      continue;
    }
    const Run r = run_at(text, pos);
    // Going on from r.end keeps the scan linear: no digit of a rejected run is looked at again.
    pos = r.end;
    const std::string_view run = text.substr(r.start, r.end - r.start);
    if (r.dots < min_dots || !stands_free(text, r) || !is_version(run)) continue;
    // An empty decimal reading falls back to reading group by group.
    std::string decimal = r.dots == 1 && words.decimal ? words.decimal(text, r.start, r.end) : std::string();
    if (!out) out.emplace().reserve(text.size() + 32);
    out->append(text, copied, r.start - copied);
    detail::format_to(*out, "{}{}{}",
                      {words.space, decimal.empty() ? read(run, words, read_group) : decimal, words.space});
    copied = r.end;
  }
  if (!out) return std::string(text);
  out->append(text, copied);
  return std::move(*out);
}

}  // namespace core::versions
