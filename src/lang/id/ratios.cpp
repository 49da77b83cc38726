#include "lang/id/ratios.hpp"

#include "core/divisions.hpp"
#include "core/item_labels.hpp"
#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/sentences.hpp"
#include "core/word_ratios.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/stages.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::id::normalizer {
namespace {

using core::detail::format_to;

// Minutes and seconds per kilometre or mile.
const util::Regex& kPace() {
  static const util::Forever<util::Regex> re(R"((?i)\b(\d{1,2}+):([0-5]\d)[ \t]*+/[ \t]*+(km|mi)\b)");
  return re;
}

// Seconds are said as written: "05" is "nol lima".
std::string seconds_words(std::string_view seconds) {
  if (seconds.front() != '0') return num2id::n2w(seconds);
  return "nol " + num2id::n2w(seconds.substr(1));
}

// Minutes, seconds and a fraction of a second of one or more digits. A
// further colon (hours) or digit group leaves it alone.
const util::Regex& kRaceTime() {
  static const util::Forever<util::Regex> re(
      R"((?<![\d:.,])(\d{1,2}+):([0-5]\d)[.,](\d{1,3}+)(?![\d:]|[.,]\d))");
  return re;
}

// Lower case. Words of a sentence about a race, a lap or a timed event.
constexpr std::string_view kRaceWords[] = {
    "lap",     "finis",   "finish",   "pebalap", "balapan",  "balap",        "catatan waktu", "waktu tempuh",
    "tercepat", "kualifikasi", "sprint", "grand prix", "motogp", "formula 1", "renang",     "lari",
    "maraton", "marathon", "etape",    "pole",    "rekor",    "race",
};

constexpr core::WordSet kRaceWordSet = {.words = kRaceWords};

constexpr std::string_view kSeconds[] = {"detik"};

}  // namespace

void stage_race_times(std::string& text) {
  if (text.find(':') == std::string::npos) return;
  core::SentenceContext context(text);
  auto out = core::detail::replace_matches(text, kRaceTime(), [&context](const util::Match& m, std::string& r) {
    if (!context.holds(m.start(), kRaceWordSet)) return false;
    // Under a minute ("0:41.07"), or with its unit after it: the length
    // reader says it without a zero minute or a second "detik".
    if (m.group(1).find_first_not_of('0') == std::string_view::npos) return false;
    if (core::neighbours::after_is(m.subject(), m.end(), kSeconds)) return false;
    format_to(r, " {} menit {} detik ", {num2id::n2w(m.group(1)), num2id::n2w_decimal(m.group(2), m.group(3))});
    return true;
  });
  if (out) text = std::move(*out);
}

namespace {

void read_paces(std::string& text) {
  if (text.find('/') != std::string::npos) {
    core::detail::replace_in(text, kPace(), [](const util::Match& m, std::string& out) {
      const bool miles = m.group(3).size() == 2 && (m.group(3)[0] | 0x20) == 'm';
      format_to(out, " {} {} per {} ",
                {num2id::n2w(m.group(1)), seconds_words(m.group(2)), miles ? std::string_view("mil")
                                                                          : std::string_view("kilometer")});
      return true;
    });
  }
}

// Lower case: the words of a sentence that asks for a calculation.
constexpr std::string_view kCalculationWords[] = {
    "hitung", "hitunglah", "berapa", "berapakah", "hasil dari", "pembagian", "tentukan", "operasi hitung",
};

// Lower case: the words that make the two numbers after them a ratio: fuel
// use, a mix, a scale.
constexpr std::string_view kRatioWords[] = {
    "bbm", "rasio", "perbandingan", "skala", "berskala", "takaran", "campuran", "dicampur", "banding",
    "encerkan", "diencerkan", "pengenceran", "larutkan", "dilarutkan",
};

constexpr std::string_view kClockWords[] = {"pukul", "jam", "pkl"};

constexpr std::string_view kEqualsWords[] = {"adalah", "yaitu", "ialah", "sebesar"};
constexpr core::WordRatioWords kWordRatios = {
    .ratio = "banding", .ratio_words = kRatioWords, .equals_words = kEqualsWords, .match = &ID_SCORE_WORDS};

constexpr core::DivisionWords kDivisions = {
    .divided_by = "dibagi",
    .ratio = "banding",
    .calculation_words = kCalculationWords,
    .ratio_words = kRatioWords,
    .clock_words = kClockWords,
    .match = &ID_SCORE_WORDS,
    .how_much = "berapa",
};

}  // namespace

void stage_unknown_results(std::string& text) { core::divisions::read_unknown_results(text, kDivisions); }
namespace {

// Lower case: the words before the number of an item: an exercise, a
// question, a chapter, an episode, a day of a trip.
constexpr std::string_view kItemWords[] = {
    "soal", "nomor", "no", "no.", "bab", "bagian", "latihan", "contoh", "pertanyaan", "langkah", "tahap", "hari",
    "episode", "eps", "part", "sesi", "pelajaran",
};

constexpr core::ItemLabelWords kItemLabels = {.item_words = kItemWords};

}  // namespace

void stage_item_labels(std::string& text) {
  if (text.find(':') != std::string::npos) core::item_labels::read_in_place(text, kItemLabels);
}

void stage_paces_and_ratios(std::string& text) {
  if (text.find(':') == std::string::npos) return;
  read_paces(text);
  // Before the divisions take the amounts after "semen:pasir =".
  core::word_ratios::read_in_place(text, kWordRatios);
  core::divisions::read_in_place(text, kDivisions);
}

}  // namespace lang::id::normalizer
