#include "lang/id/spec_numbers.hpp"

#include <string_view>

#include "core/rewrite.hpp"
#include "core/sentences.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/readers.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;

// Words of vehicles: makes, common models, and the words of a listing's
// engine.
constexpr std::string_view kVehicleWords[] = {
    "mobil",   "motor",    "mesin",   "cc",       "bensin",  "diesel",   "transmisi", "matic",    "toyota",
    "honda",   "daihatsu", "suzuki",  "mitsubishi", "nissan", "mazda",   "hyundai",   "wuling",   "kia",
    "isuzu",   "datsun",   "chevrolet", "ford",   "yamaha",  "kawasaki", "avanza",    "xenia",    "innova",
    "fortuner", "rush",    "terios",  "brio",     "jazz",    "ertiga",   "livina",    "pajero",   "xpander",
    "agya",    "ayla",     "calya",   "sigra",    "gran max", "carry",   "yaris",     "vios",     "civic",
    "mobilio", "pick up",  "pickup",  "sedan",    "hatchback", "mpv",    "suv",
};
constexpr core::WordSet kVehicleWordSet{.words = kVehicleWords, .edge = core::WordEdge::kWordStart};

// One digit, a dot and one digit, standing alone, then the litre glued to
// it ("1.5L") or what may follow an engine size: a trim or gearbox in
// capitals (not a magnitude, "1.5 M"), a fuel, the year word or a year.
const util::Regex& kEngineSize() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d.,])(\d)\.(\d)(?:([Ll])(?![\w.,])|(?![\d.,]))"
      R"((?=[ \t]++(?:(?!(?:M|T|K|JT|RB)\b)[A-Z]{1,4}+\b|(?i:tahun|th|thn|bensin|diesel|turbo|matic|manual)\b|(?:19|20)\d\d\b))))");
  return re;
}

// "f/1.8", "F/2,8", "ƒ/2.2"; the number of a whole stop ("f/2") only beside
// a camera word.
const util::Regex& kAperture() {
  static const util::Forever<util::Regex> re(R"((?<![\w/])([fFƒ])[ \t]*+/[ \t]*+(\d{1,2}+)(?:[.,](\d))?+(?![\d.,/]))");
  return re;
}

constexpr std::string_view kCameraWords[] = {"kamera", "lensa", "aperture", "bukaan", "diafragma", "megapiksel",
                                             "mp",     "foto",  "sensor"};
constexpr core::WordSet kCameraWordSet{.words = kCameraWords, .edge = core::WordEdge::kWordStart};

// A tariff class (the capital of a household, business, industry, social,
// government or special connection, perhaps a dash, a digit, perhaps the
// capitals of a variant), a slash, perhaps the capitals of a voltage, and
// the power in VA, of three digits or more: "R1/900 VA", "R-1/TR 1.300 VA".
const util::Regex& kTariffClass() {
  static const util::Forever<util::Regex> re(
      R"(\b([RBISPLTC])-?+(\d)([A-Z]{0,2}+)[ \t]*+/[ \t]*+((?:[A-Z]{2}+[ \t]++)?+))"
      R"(((?:\d{3,4}+|\d{1,3}+(?:\.\d{3})++)[ \t]*+k?+VA)\b)");
  return re;
}

std::string decimal(std::string_view whole, std::string_view fraction) {
  std::string number(whole);
  number += ',';
  number += fraction;
  return read_number(number);
}

}  // namespace

void stage_engine_sizes(std::string& text) {
  if (text.find('.') == std::string::npos) return;
  core::SentenceContext context(text);
  if (!context.text_holds(kVehicleWordSet)) return;
  // The context borrows the text, which the pass replaces only once done.
  core::detail::replace_in(text, kEngineSize(), [&](const util::Match& m, std::string& r) {
    if (!context.holds(m.start(), kVehicleWordSet)) return false;
    format_to(r, " {} {}", {decimal(m.group(1), m.group(2)), m.matched(3) ? "liter " : ""});
    return true;
  });
}

void stage_apertures(std::string& text) {
  if (text.find('/') == std::string::npos) return;
  core::SentenceContext context(text);
  core::detail::replace_in(text, kAperture(), [&](const util::Match& m, std::string& r) {
    if (!m.matched(3) && !context.holds(m.start(), kCameraWordSet)) return false;
    format_to(r, " f {} ", {m.matched(3) ? decimal(m.group(2), m.group(3)) : num2id::n2w(m.group(2))});
    return true;
  });
}

void stage_tariff_classes(std::string& text) {
  if (text.find("VA") == std::string::npos || text.find('/') == std::string::npos) return;
  core::detail::replace_in(text, kTariffClass(), [](const util::Match& m, std::string& r) {
    format_to(r, "{} {} {} {}{}", {m.group(1), num2id::n2w(m.group(2)), m.group(3), m.group(4), m.group(5)});
    return true;
  });
}

}  // namespace lang::id::normalizer
