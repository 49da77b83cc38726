#include "lang/vi/units/tables.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "lang/vi/resources/resources.hpp"
#include "util/regex.hpp"
#include "util/unicode.hpp"

namespace lang::vi::units {
namespace {

constexpr std::string_view kSizeLeadWords[] = {"size", "cỡ"};

// A percent sign is read by its own pass, never as the unit after a number.
constexpr std::string_view kPercent = "%";

}  // namespace

const resources::OwnedTextMap& ALL_UNITS_MAP() {
  static const util::Forever<resources::OwnedTextMap> table = [] {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, reading] : resources::MEASUREMENT_KEY_VI()) {
      entries.emplace_back(util::unicode::to_lower(key), reading);
    }
    for (const auto& [key, reading] : resources::CURRENCY_KEY()) {
      if (key != kPercent) entries.emplace_back(util::unicode::to_lower(key), reading);
    }
    entries.emplace_back("m", "mét");
    // A later entry replaces an earlier one with the same key ("kWh" falls
    // on "kwh"; both read alike).
    return resources::OwnedTextMap(entries);
  }();
  return table;
}

const std::string& UNITS_RE_PATTERN() {
  static const util::Forever<std::string> pattern = [] {
    std::vector<std::string_view> keys;
    for (const auto& entry : resources::MEASUREMENT_KEY_VI()) keys.push_back(entry.first);
    for (const auto& entry : resources::CURRENCY_KEY()) {
      if (entry.first != kPercent) keys.push_back(entry.first);
    }
    // Longest first so that "kwh" is tried before "kw"; the written order
    // settles ties, so every process forms the same pattern.
    std::stable_sort(keys.begin(), keys.end(),
                     [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
    std::string out;
    for (std::string_view key : keys) {
      if (!out.empty()) out += '|';
      out += util::Regex::escape(key);
    }
    return out;
  }();
  return pattern;
}

const std::string& unit_keys_caseless() {
  static const util::Forever<std::string> pattern = [] {
    // Keys that differ only in case ("kWh", "kwh") are one key here.
    std::vector<std::string> lower;
    for (const auto& entry : resources::MEASUREMENT_KEY_VI()) lower.push_back(util::unicode::fold_case(entry.first));
    for (const auto& entry : resources::CURRENCY_KEY()) {
      if (entry.first != kPercent) lower.push_back(util::unicode::fold_case(entry.first));
    }
    std::vector<util::Regex::KeyAlternative> keys;
    for (const std::string& key : lower) {
      if (std::ranges::find(keys, std::string_view(key), &util::Regex::KeyAlternative::key) == keys.end()) {
        keys.push_back({key, ""});
      }
    }
    return util::Regex::factored_keys(std::move(keys));
  }();
  return pattern;
}

const resources::TextSet& SIZE_LEAD_WORDS() {
  static const util::Forever<resources::TextSet> set(kSizeLeadWords);
  return set;
}

}  // namespace lang::vi::units
