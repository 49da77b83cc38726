// Weekday abbreviations of schedules and opening hours: "Buka Sen, Rab,
// Jum", "Sel–Sab", "Libur Min." A capital is needed: "sen" is the cent of
// a price, "min" a minus.
#include <string>

#include "core/weekdays.hpp"
#include "lang/id/stages.hpp"

namespace lang::id::normalizer {
namespace {

constexpr core::WeekdayAbbrev kDays[] = {
    {"Sen", "Senin", 1}, {"Sel", "Selasa", 2}, {"Rab", "Rabu", 3},  {"Kam", "Kamis", 4}, {"Jum", "Jumat", 5},
    {"Sab", "Sabtu", 6}, {"Min", "Minggu", 7}, {"SEN", "Senin", 1}, {"SEL", "Selasa", 2}, {"RAB", "Rabu", 3},
    {"KAM", "Kamis", 4}, {"JUM", "Jumat", 5},  {"SAB", "Sabtu", 6}, {"MIN", "Minggu", 7},
};

constexpr std::string_view kJoiners[] = {"dan", "atau", "sampai", "hingga", "s.d.", "s/d", "s.d"};

constexpr std::string_view kScheduleWords[] = {
    "buka",   "tutup", "libur",  "setiap", "tiap",   "kecuali", "jadwal", "praktik", "praktek",
    "pukul",  "jam",   "mulai",  "shift",  "piket",  "kelas",   "hari",   "tiap-tiap",
};

// Words after a lone day that say which week's it is ("Rab minggu depan",
// "Jum ini") or the time of that day ("Kam sore").
constexpr std::string_view kWhichWeek[] = {"ini", "depan", "lalu", "kemarin", "minggu", "pekan",
                                           "pagi", "siang", "sore", "malam"};

constexpr std::string_view kMonths[] = {
    "januari", "februari", "maret", "april", "mei", "juni", "juli", "agustus", "september", "oktober",
    "november", "desember", "jan", "feb", "mar", "apr", "jun", "jul", "agu", "agt", "ags", "sep", "okt", "nov", "des",
};

constexpr core::WeekdayWords kWeekdayWords = {
    .days = kDays,
    .dot = core::WeekdayWords::Dot::kOptional,
    .dot_ends_sentence = true,
    .to = "sampai",
    .slash = ", ",
    .joiners = kJoiners,
    .schedule_words = kScheduleWords,
    .after_words = kWhichWeek,
    .months = kMonths,
};

}  // namespace

void stage_weekday_abbrevs(std::string& text) {
  if (text.find_first_of("SRKJM") == std::string::npos) return;
  text = core::weekdays::read(text, kWeekdayWords);
}

}  // namespace lang::id::normalizer
