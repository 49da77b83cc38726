#include "lang/th/patterns.hpp"

#include <string_view>
#include <utility>
#include <vector>

#include "lang/th/resources.hpp"

namespace lang::th::normalizer {

const util::Regex& RE_WEEKDAY() {
  static const util::Forever<util::Regex> re(R"(วัน\s*(อา|พฤ|จ|อ|พ|ศ|ส)\.)");
  return re;
}

// The keys of TH_ABBREV, longest first so that a longer key wins where
// several start at one place ("ต.ค." is a month, not "ต." and "ค.").
const util::Regex& RE_ABBREV() {
  static const util::Forever<util::Regex> re([] {
    // Every key, longest first, as one trie: Thai characters all start with
    // the same byte, so a flat list of keys is tried key by key at every one.
    std::vector<util::Regex::KeyAlternative> keys;
    for (const std::string_view key : resources::TH_ABBREV().replacement_keys()) keys.push_back({key, ""});
    return util::Regex::factored_keys(std::move(keys));
  }());
  return re;
}

const util::Regex& RE_DATE_SLASH() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2})/(\d{1,2})/(\d{4})\b)");
  return re;
}

const util::Regex& RE_TIME_COLON() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2}):(\d{2})\s*(?:นาฬิกา|น\.)?)");
  return re;
}

const util::Regex& RE_TIME_DOT() {
  static const util::Forever<util::Regex> re(R"(\b(\d{1,2})\.(\d{2})\s*(?:นาฬิกา|น\.))");
  return re;
}

const util::Regex& RE_PHONE() {
  static const util::Forever<util::Regex> re(R"(\b0\d{1,2}[- ]?\d{3}[- ]?\d{3,4}\b)");
  return re;
}

const util::Regex& RE_CURRENCY_PREFIX() {
  static const util::Forever<util::Regex> re(R"(([฿$€£¥₩])\s*([\d,]+(?:\.\d+)?))");
  return re;
}

// "([\d,]+(?:\.\d+)?)\s*%" made linear. Without an anchor, every start
// inside a run of digits and commas reaches the same run end and then the
// same test for "%", so a long run without one was scanned again from each
// of its positions. Once the run start has failed, (*SKIP) passes over the
// rest of the run. The possessive forms give back nothing that could help:
// what follows each of them is never a character it takes.
const util::Regex& RE_PERCENT() {
  static const util::Forever<util::Regex> re(R"(([\d,]++(*SKIP)(?:\.\d++)?)\s*+%)");
  return re;
}

// "([\d,]+(?:\.\d+)?)\s*°\s*([CF])?" made linear the same way.
const util::Regex& RE_DEGREE() {
  static const util::Forever<util::Regex> re(R"(([\d,]++(*SKIP)(?:\.\d++)?)\s*+°\s*+([CF])?)");
  return re;
}

const util::Regex& RE_NUMBER() {
  static const util::Forever<util::Regex> re(R"(\d+(?:,\d{3})*+(?:\.\d+)?)");
  return re;
}

const util::Regex& RE_DROP() {
  static const util::Forever<util::Regex> re(R"([^\u{0E01}-\u{0E4E}A-Za-z0-9\s,.!?])");
  return re;
}

}  // namespace lang::th::normalizer
