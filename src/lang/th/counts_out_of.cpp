// A count out of a total written with a slash: the installment paid of all
// the installments of a loan ("งวดที่ 37/360"), the shots on target of all
// the shots ("ยิงเข้ากรอบ 7/15 ครั้ง"), the answers right of all the
// questions ("ตอบถูก 8/10 ข้อ"). A speaker says "จาก", never the "ส่วน" of
// a fraction.
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "lang/th/num2th.hpp"
#include "lang/th/stages.hpp"

namespace lang::th::normalizer {

// Two whole numbers joined by a slash, no longer chain, no decimals.
const util::Regex& kCountOutOfTotal() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,/])(\d{1,4}+)[ \t]*+/[ \t]*+(\d{1,4}+)(?![\d.,/]))");
  return re;
}

namespace {

namespace nb = core::neighbours;
using core::detail::format_to;
using core::detail::replace_in;

constexpr std::string_view kOutOf = "จาก";

// Words of the phrase right before the pair that make it one count of a
// total: installments and shots, attempts and answers.
constexpr std::string_view kCountLeads[] = {
    "งวดที่", "ผ่อนงวด", "ยิงเข้ากรอบ", "ยิงตรงกรอบ", "ยิงเข้าเป้า", "ยิงประตู", "ยิง", "ชู้ต", "ตอบถูก", "ทำได้",
    "ผ่านเข้ารอบ", "สำเร็จ",
};

// Counters after the pair that count attempts: "7/15 ครั้ง" is seven of
// fifteen tries. A fraction of them ("1/2 ครั้ง") is no speech anyone
// writes.
constexpr std::string_view kAttemptCounters[] = {"ครั้ง", "ข้อ", "นัด"};

bool whole_not_above(std::string_view count, std::string_view total) {
  // Neither has a leading zero a total would carry (a date, "05/12").
  if (count.size() > 1 && count.front() == '0') return false;
  if (total.front() == '0') return false;
  if (count.size() != total.size()) return count.size() < total.size();
  return count <= total;
}

}  // namespace

void read_counts_out_of(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  replace_in(text, kCountOutOfTotal(), [](const util::Match& m, std::string& r) {
    const std::string_view s = m.subject(), count = m.group(1), total = m.group(2);
    if (!whole_not_above(count, total)) return false;
    const bool led = nb::holds_word(nb::phrase_before(s, m.start()), kCountLeads, false);
    if (!led && !nb::starts_with_any(s, m.end(), kAttemptCounters, nb::Gap::kSpaces)) return false;
    format_to(r, " {} {} {} ", {num2th::n2w(count), kOutOf, num2th::n2w(total)});
    return true;
  });
}

}  // namespace lang::th::normalizer
