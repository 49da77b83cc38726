// Small forms of numbers in everyday Indonesian: scores, "jt" and "rb"
// after a number, rupiah ranges, network generations, temperature scales,
// "H-3", ranges of numbers with a decimal comma or dots, "3x" and dotted
// versions.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/sentences.hpp"
#include "core/versions.hpp"
#include "lang/id/num2id.hpp"
#include "lang/id/readers.hpp"
#include "lang/id/resources.hpp"
#include "lang/id/stages.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

namespace nb = core::neighbours;
namespace uc = util::unicode;
using core::detail::format_to;

// A run of ASCII letters after blanks: a counter, a unit, a short form.
constexpr nb::Look kLatinWord = {.word = nb::Word::kAsciiLetters, .gap = nb::Gap::kBlanks};

// Lower-case words that make a sentence one about a match.
constexpr std::string_view kMatchWords[] = {
    "menang", "kalah", "imbang", "skor", "laga", "pertandingan", "gol", "babak", "set", "vs",
    // Their forms with affixes, and words of the same class.
    "skornya", "kemenangan", "kekalahan", "mengalahkan", "dikalahkan", "menaklukkan", "ditaklukkan",
    "menundukkan", "ditundukkan", "unggul", "tertinggal", "kontra", "liga", "piala", "final", "semifinal",
    "hasil akhir",
};

// Words after a pair of numbers that make it a range or an amount, not a
// score: counters, amounts and month names (the units of the unit table
// count too).
constexpr std::string_view kCounters[] = {
    "tahun", "bulan", "minggu", "hari", "pekan", "jam", "menit", "detik", "kali", "orang",
    "buah", "unit", "lembar", "ekor", "persen", "derajat", "ribu", "juta", "miliar", "triliun",
    "rb", "jt", "rupiah", "meter", "kilometer", "kilogram", "gram", "liter", "poin",
    "januari", "februari", "maret", "april", "mei", "juni", "juli", "agustus", "september", "oktober",
    "november", "desember", "jan", "feb", "mar", "apr", "jun", "jul", "agu", "sep",
    "okt", "nov", "des",
};

// Short forms said as their words after a number; a shop's "pcs" is said
// "pieces".
constexpr std::pair<std::string_view, std::string_view> kCountShortForms[] = {
    {"sdm", "sendok makan"}, {"sdt", "sendok teh"}, {"btr", "butir"},  {"bh", "buah"},
    {"lbr", "lembar"},       {"tts", "tetes"},      {"pcs", "pieces"}, {"bps", "basis poin"},
};

}  // namespace

std::optional<std::string_view> count_short_form(std::string_view written) {
  if (written.size() < 2) return std::nullopt;
  for (size_t i = 1; i < written.size(); ++i)
    if (written[i] < 'a' || written[i] > 'z') return std::nullopt;
  std::string lower(written);
  lower[0] = static_cast<char>(lower[0] | 0x20);
  for (const auto& [key, word] : kCountShortForms)
    if (key == lower) return word;
  return std::nullopt;
}

bool counter_follows(std::string_view after) {
  const std::string_view written = nb::word_after(after, 0, kLatinWord);
  if (written.empty()) return false;
  const std::string word = uc::to_lower(written);
  return std::ranges::find(kCounters, word) != std::end(kCounters) || resources::unit_lookup(word).has_value() ||
         count_short_form(written).has_value();
}

namespace {

// Whether the number at `pos` continues a word or another number.
bool joined_before(std::string_view text, std::size_t pos) {
  if (pos == 0) return false;
  const char c = text[pos - 1];
  return util::is_ascii_alnum(c) || ((c == '.' || c == ',') && pos >= 2 && util::is_ascii_digit(text[pos - 2]));
}

// Whether an ASCII digit, `separator` (or "." or "," when it is 0) and a
// digit stand in a row.
bool has_separated_digits(std::string_view text, char separator = 0) {
  for (size_t pos = 1; pos + 1 < text.size(); ++pos) {
    const char c = text[pos];
    if ((separator ? c == separator : (c == '.' || c == ',')) && util::is_ascii_digit(text[pos - 1]) &&
        util::is_ascii_digit(text[pos + 1]))
      return true;
  }
  return false;
}

// Whether "jt" or "rb" (any case) is written somewhere.
bool has_short_magnitude(std::string_view text) {
  for (size_t pos = 0; pos + 1 < text.size(); ++pos) {
    const char a = static_cast<char>(text[pos] | 0x20);
    const char b = static_cast<char>(text[pos + 1] | 0x20);
    if ((a == 'j' && b == 't') || (a == 'r' && b == 'b')) return true;
  }
  return false;
}

// The start of the number whose digits, points and commas end at `end`.
size_t number_start(std::string_view text, size_t end) {
  while (end > 0 && (util::is_ascii_digit(text[end - 1]) || text[end - 1] == '.' || text[end - 1] == ',')) --end;
  return end;
}

// "Rp" glued to the word before it too ("hargaRp5.000").
constexpr std::string_view kRupiahSigns[] = {"rp"};

// Whether the number whose last digit is at `pos` follows "Rp" or "Rp.":
// the rupiah reader reads its ranges.
bool after_rupiah_sign(std::string_view text, size_t pos) {
  pos = util::skip_blanks_back(text, number_start(text, pos));
  if (pos > 0 && text[pos - 1] == '.') --pos;
  return nb::ends_with_any(text, pos, kRupiahSigns, nb::Gap::kNone);
}

std::string read_group(std::string_view digits) { return read_number(digits); }

// Words of screens and video, beside which "4k" and "8k" are resolutions.
constexpr std::string_view kVideoWords[] = {"video", "resolusi", "layar", "monitor", "televisi", "tv",
                                            "kamera", "uhd", "hdr", "fps", "display", "streaming"};

// A video word may take no letter after it ("video4k", not "videonya").
bool no_letter_after(core::SentenceContext& context, size_t at, size_t length, const void*) {
  const std::string_view s = context.lower();
  const size_t end = at + length;
  return end == s.size() || !util::is_ascii_lower(s[end]);
}

constexpr core::WordSet kVideoWordSet{
    .words = kVideoWords, .edge = core::WordEdge::kWordStart, .accept = no_letter_after};

bool has_video_word(std::string_view text) {
  core::SentenceContext context(text);
  return context.text_holds(kVideoWordSet);
}

// "k" glued to a number is a thousand when the number stands alone ("89k",
// not the code "A3k"): in lower case anywhere, in capitals only after "Rp"
// ("5K" is rather a race or a screen). A lone 4 or 8 beside a word of
// screens is a resolution ("video 4k").
// Whether a short form of a count ("2 sdm", "3btr") follows a digit: the
// words after numbers are looked up by hand before the pattern runs.
bool has_count_short_form(std::string_view text) {
  for (size_t pos = 0; pos < text.size(); ++pos) {
    if (!util::is_ascii_digit(text[pos])) continue;
    const std::string_view word = nb::word_after(text, pos + 1, kLatinWord);
    const size_t end = static_cast<size_t>(word.data() - text.data()) + word.size();
    if (word.size() >= 2 && word.size() <= 3 && (end == text.size() || !util::is_ascii_digit(text[end])) &&
        count_short_form(word))
      return true;
  }
  return false;
}

// Whether one of `letters` stands right after a digit, with blanks between
// where `blanks` allows them: the cheap test before the readers of "49k",
// "1,2 M" and "1445 H", whose letters stand in most texts as parts of words.
bool after_digit(std::string_view text, std::string_view letters, bool blanks) {
  for (size_t pos = text.find_first_of(letters); pos != std::string_view::npos;
       pos = text.find_first_of(letters, pos + 1)) {
    const size_t before = blanks ? util::skip_blanks_back(text, pos) : pos;
    if (before > 0 && util::is_ascii_digit(text[before - 1])) return true;
  }
  return false;
}

// Whether "M" stands next to a number, after it or before it ("1,2 M",
// "M 5,6").
bool m_next_to_digit(std::string_view text) {
  if (after_digit(text, "M", true)) return true;
  for (size_t pos = text.find('M'); pos != std::string_view::npos; pos = text.find('M', pos + 1)) {
    const size_t after = util::skip_blanks(text, pos + 1);
    if (after < text.size() && util::is_ascii_digit(text[after])) return true;
  }
  return false;
}

void thousands_k(std::string& text) {
  bool video = false;
  bool video_checked = false;
  core::detail::replace_in(text, kThousandK(), [&](const util::Match& m, std::string& r) {
    const size_t start = number_start(text, m.start());
    if (start > 0 && (util::is_ascii_alnum(text[start - 1]) || text[start - 1] == '_') &&
        !after_rupiah_sign(text, m.start()))
      return false;
    if (!util::is_ascii_digit(text[start])) return false;
    const bool rupiah = after_rupiah_sign(text, m.start());
    if (m.group(2) == "K" && !rupiah) return false;
    if (!rupiah && m.start() == start && (text[start] == '4' || text[start] == '8')) {
      if (!video_checked) video = has_video_word(text), video_checked = true;
      if (video) return false;
    }
    format_to(r, "{} ribu ", {m.group(1)});
    return true;
  });
}

// Words of money: in a text that holds one, a capital "M" after a number
// is "miliar" even without "Rp" ("Harga 1,2 M nego").
constexpr std::string_view kMoneyWords[] = {
    "harga", "total", "budget", "anggaran", "dana", "biaya", "omzet", "omset", "gaji", "modal",
    "kerugian", "investasi", "aset", "pendapatan", "laba", "nego", "utang", "pinjaman", "dijual",
    "jual", "bayar", "transaksi", "penjualan", "rupiah", "rp", "proyek", "kontrak", "subsidi", "cicilan",
};

// Words of earthquakes: beside one, "M" before a number is the magnitude.
constexpr std::string_view kQuakeWords[] = {"gempa", "magnitudo", "bmkg"};

// Either may go on ("gempanya").
constexpr core::WordSet kMoneyWordSet{.words = kMoneyWords, .edge = core::WordEdge::kWordStart};
constexpr core::WordSet kQuakeWordSet{.words = kQuakeWords, .edge = core::WordEdge::kWordStart};

// "SR", the Richter scale, written in capitals as a word of its own.
bool has_richter(std::string_view text) {
  for (size_t pos = text.find("SR"); pos != std::string::npos; pos = text.find("SR", pos + 1))
    if ((pos == 0 || !util::is_ascii_alnum(text[pos - 1])) && (pos + 2 == text.size() || !util::is_ascii_alnum(text[pos + 2])))
      return true;
  return false;
}

// A capital "M" after a number of a text about money is "miliar"; before a
// number of a text about an earthquake it is "magnitudo". "m" stays the
// metre, and so does "M" anywhere else.
void capital_m(std::string& text) {
  if (core::SentenceContext context(text); context.text_holds(kMoneyWordSet)) {
    core::detail::replace_in(text, kBillionM(), [&](const util::Match& m, std::string& r) {
      if (after_rupiah_sign(text, m.start())) return false;
      format_to(r, "{} miliar ", {m.group(1)});
      return true;
    });
  }
  if (core::SentenceContext context(text); context.text_holds(kQuakeWordSet) || has_richter(text)) {
    core::detail::replace_in(text, kMagnitudeM(), [](const util::Match& m, std::string& r) {
      format_to(r, " magnitudo {}", {m.group(1)});
      return true;
    });
  }
}

// A number of two groups whose second groups no thousands ("2.5 kg",
// "PM2.5", "0.1g", "IPK 3.75") is a decimal written the English way, and
// Indonesian says its point "koma". After a version word it is a version
// ("versi 3.2": "tiga titik dua"), unless a unit follows it ("versi 2.0L"
// is an engine's size).
// Whether a unit, as written or already said, follows `end`: the letters
// glued to a number ("2.0L") or its word ("2.0 liter").
bool unit_follows(std::string_view text, size_t end) {
  if (end < text.size() && util::is_ascii_letter(text[end])) return true;
  const std::string word = uc::to_lower(nb::word_after(text, end, kLatinWord));
  if (word.empty()) return false;
  for (const auto& [written, said] : resources::ID_UNITS())
    if (said == word) return true;
  return counter_follows(text.substr(end));
}

std::string dot_decimal(std::string_view text, size_t start, size_t end) {
  if (core::neighbours::cue_before(text, start, version_words(), false) && !unit_follows(text, end)) return {};
  const size_t dot = text.find('.', start);
  return num2id::n2w_decimal(text.substr(start, dot - start), text.substr(dot + 1, end - dot - 1));
}

constexpr core::VersionWords kVersionWords = {.dot = "titik", .space = " ", .decimal = &dot_decimal};

}  // namespace

const core::ScoreWords ID_SCORE_WORDS = {.match_words = kMatchWords,
                                          .whole_words = true,
                                          .joiner = "",
                                          .unit_after = &counter_follows,
                                          .capital_after_word_is_name = false,
                                          .colon = true};

bool dash_between(std::string_view text, bool (*before)(char), bool (*after)(char)) {
  for (size_t pos = 0; pos < text.size(); ++pos) {
    size_t end = pos + 1;
    if (text[pos] != '-') {
      // U+2013 and U+2014: E2 80 93, E2 80 94.
      if (text[pos] != '\xE2' || pos + 2 >= text.size() || text[pos + 1] != '\x80' ||
          (text[pos + 2] != '\x93' && text[pos + 2] != '\x94'))
        continue;
      end = pos + 3;
    }
    const size_t left = util::skip_blanks_back(text, pos);
    const size_t right = util::skip_blanks(text, end);
    if (left > 0 && right < text.size() && before(text[left - 1]) && after(text[right])) return true;
  }
  return false;
}

// A counter before two numbers makes them a range even in a sentence about
// a match: "menit 46-90", "usia 7-12".
const util::Regex& kCountedRange() {
  static const util::Forever<util::Regex> re(
      R"((?i)\b(menit|halaman|hal|usia|umur|kelas|tanggal|tgl|pasal|ayat|pekan|nomor)([ \t]++)(\d{1,2})[ \t]*+[-–—][ \t]*+(\d{1,2})\b)");
  return re;
}

namespace {

// Words before which "1: 100" is still a ratio.
constexpr std::string_view kRatioWords[] = {"skala", "rasio", "perbandingan", "banding"};

// Whether the number whose digits end at `end` follows a ratio word.
bool after_ratio_word(std::string_view text, size_t end) {
  return nb::before_is(text, util::skip_digits_back(text, end), kRatioWords,
                       {.word = nb::Word::kAsciiLetters, .gap = nb::Gap::kWhiteSpace});
}

}  // namespace

void stage_label_colons(std::string& text) {
  for (size_t pos = text.find(':'); pos != std::string::npos; pos = text.find(':', pos + 1)) {
    if (pos == 0 || !util::is_ascii_digit(text[pos - 1]) || pos + 1 >= text.size() || !util::is_blank(text[pos + 1]))
      continue;
    const size_t next = util::skip_blanks(text, pos + 1);
    if (next < text.size() && util::is_ascii_digit(text[next]) && !after_ratio_word(text, pos)) text[pos] = ',';
  }
}

void stage_scores(std::string& text) {
  const bool dashed = dash_between(text, util::is_ascii_digit<char>, util::is_ascii_digit<char>);
  if (!dashed && text.find(':') == std::string::npos) return;
  if (dashed) {
    core::detail::replace_in(text, kCountedRange(), [](const util::Match& m, std::string& r) {
      format_to(r, "{}{}{} {} {} ",
                {m.group(1), m.group(2), num2id::n2w(m.group(3)), resources::ID_NUMERIC_WORDS.to, num2id::n2w(m.group(4))});
      return true;
    });
  }
  core::scores::read_in_place(text, ID_SCORE_WORDS, &num2id::n2w);
}

// A number and "jt" or "rb", glued or spaced.
const util::Regex& kMagnitudeShortForm() {
  static const util::Forever<util::Regex> re(R"((?i)(\d)[ \t]*+(jt|rb)\b)");
  return re;
}

// A number and a short form of the kitchen, the pharmacy, the shop or the
// bourse, in lower case or with a capital first letter ("2 sdm", "2 Sdm";
// "200 SDM" are people, "sumber daya manusia").
const util::Regex& kCountShortForm() {
  static const util::Forever<util::Regex> re(R"((\d)([ \t]*+)([A-Za-z][a-z]{1,2}+)\b)");
  return re;
}

// A product of numbers, some with a decimal comma ("2,5x3", "1,6 x 2",
// "0,5 x 1,2 x 2"); the first starts after a character that joins no
// number.
const util::Regex& kDecimalProduct() {
  static const util::Forever<util::Regex> re(
      R"((^|[^0-9.,])([0-9]++(?:,[0-9]++)?+(?:[ \t]*+[xX×][ \t]*+[0-9]++(?:,[0-9]++)?+)++)(?![.,]?[0-9]))");
  return re;
}

// A number and a "k" glued to it, the shops' thousand ("89k", "Rp49k").
const util::Regex& kThousandK() {
  static const util::Forever<util::Regex> re(R"((\d)([kK])\b)");
  return re;
}

// A number, a unit, counter or sign after it, a dash, and a digit: a range
// of measurements ("5 kg-10 kg", "10%-20%", "30°C-35°C", "5jt-7jt").
const util::Regex& kMeasureRange() {
  static const util::Forever<util::Regex> re(R"((\d)([ \t]*+(?:%|°[ \t]*+[CF]?|[A-Za-z]{1,9}+))[ \t]*+[-–—][ \t]*+(\d))");
  return re;
}

// A number and a capital "M" that ends the word ("1,2 M", "1,5M"), no
// digit after it.
const util::Regex& kBillionM() {
  static const util::Forever<util::Regex> re(R"((\d)[ \t]*+M\b(?![.,]?\d))");
  return re;
}

// A capital "M" alone before a number ("M 5,6", "M5,6").
const util::Regex& kMagnitudeM() {
  static const util::Forever<util::Regex> re(R"(\bM[ \t]*+(\d))");
  return re;
}

// "5G", "4G": a capital G glued to a single digit.
const util::Regex& kNetworkGeneration() {
  static const util::Forever<util::Regex> re(R"(\b(\d)G\b)");
  return re;
}

const util::Regex& kDegreeScale() {
  static const util::Forever<util::Regex> re(R"(°[ \t]*+([CF])\b)");
  return re;
}

// "π/2": pi over a number.
const util::Regex& kPiFraction() {
  static const util::Forever<util::Regex> re(R"(π[ \t]*+/[ \t]*+(\d))");
  return re;
}

// A year of four digits and "H" after it ("1445 H", "1445H").
const util::Regex& kHijriYear() {
  static const util::Forever<util::Regex> re(R"(\b(\d{4})[ \t]*+H\b(?![ \t]*+[-–—]))");
  return re;
}

// "H-3", "H - 1": the days before a holiday.
const util::Regex& kDayBefore() {
  static const util::Forever<util::Regex> re(R"(\bH[ \t]*+-[ \t]*+(\d{1,3})\b)");
  return re;
}

void stage_number_forms(std::string& text) {
  if (!core::detail::has_decimal_digit(text)) return;
  // A unit, a counter, "%" or the last byte of "°" before a dash.
  if (dash_between(text, [](char c) { return util::is_ascii_alnum(c) || c == '%' || c == '\xB0'; }, util::is_ascii_digit<char>)) {
    const std::string_view word =
        text.find('=') == std::string::npos ? resources::ID_NUMERIC_WORDS.to : resources::ID_NUMERIC_WORDS.minus;
    core::detail::replace_in(text, kMeasureRange(), [&](const util::Match& m, std::string& r) {
      const std::string_view unit = uc::trim_white_space(m.group(2));
      const bool sign = unit.starts_with("%") || unit.starts_with("\u00B0");
      if ((!sign && !counter_follows(unit)) || after_rupiah_sign(text, m.start())) return false;
      format_to(r, "{}{} {} {}", {m.group(1), m.group(2), word, m.group(3)});
      return true;
    });
  }
  // The first factor is read here, so that the formula reader cannot take
  // its decimal part for a factor; the second stays digits for the unit
  // reader ("2,5x3 m" is "... kali tiga meter").
  if (has_separated_digits(text, ',') && text.find_first_of("xX\xC3") != std::string::npos) {
    core::detail::replace_in(text, kDecimalProduct(), [&](const util::Match& m, std::string& r) {
      const std::string_view chain = m.group(2);
      if (chain.find(',') == std::string_view::npos || after_rupiah_sign(text, m.start(2))) return false;
      r += m.group(1);
      size_t pos = 0;
      while (true) {
        size_t end = pos;
        while (end < chain.size() && (util::is_ascii_digit(chain[end]) || chain[end] == ',')) ++end;
        const std::string_view factor = chain.substr(pos, end - pos);
        if (end == chain.size()) {
          r += factor;
          break;
        }
        // A sign with no factor after it ends the chain as written.
        const size_t next = chain.find_first_of("0123456789", end);
        if (next == std::string_view::npos) {
          r += chain.substr(pos);
          break;
        }
        format_to(r, " {} {} ", {read_number(factor), resources::ID_NUMERIC_WORDS.times});
        pos = next;
      }
      return true;
    });
  }
  if (has_count_short_form(text)) core::detail::replace_in(text, kCountShortForm(), [](const util::Match& m, std::string& r) {
    const auto word = count_short_form(m.group(3));
    if (!word) return false;
    format_to(r, "{} {} ", {m.group(1), *word});
    return true;
  });
  if (after_digit(text, "kK", false)) thousands_k(text);
  if (has_short_magnitude(text)) {
    core::detail::replace_in(text, kMagnitudeShortForm(), [](const util::Match& m, std::string& r) {
      const bool juta = (m.group(2)[0] | 0x20) == 'j';
      format_to(r, "{} {} ", {m.group(1), juta ? "juta" : "ribu"});
      return true;
    });
  }
  // The years of the Hijri era now written stand from 1400 to 1500; "H-3"
  // after a year is still the days before a holiday.
  if (after_digit(text, "H", true)) {
    core::detail::replace_in(text, kHijriYear(), [](const util::Match& m, std::string& r) {
      const auto year = parse_ascii(m.group(1));
      if (!year || *year < 1400 || *year > 1500) return false;
      format_to(r, "{} hijriah ", {m.group(1)});
      return true;
    });
  }
  if (util::has_dash(text)) {
    core::detail::replace_in(text, kDayBefore(), [](const util::Match& m, std::string& r) {
      format_to(r, "H min {} ", {m.group(1)});
      return true;
    });
  }
  if (m_next_to_digit(text)) capital_m(text);
  if (text.find('G') != std::string::npos) {
    core::detail::replace_in(text, kNetworkGeneration(), [](const util::Match& m, std::string& r) {
      format_to(r, "{} ge ", {m.group(1)});
      return true;
    });
  }
  if (text.find("\u03C0") != std::string::npos) {
    core::detail::replace_in(text, kPiFraction(), [](const util::Match& m, std::string& r) {
      format_to(r, "\u03C0 {} {}", {resources::ID_NUMERIC_WORDS.over, m.group(1)});
      return true;
    });
  }
  if (text.find("\u00B0") != std::string::npos) {
    core::detail::replace_in(text, kDegreeScale(), [](const util::Match& m, std::string& r) {
      format_to(r, "° {} ", {m.group(1) == "C" ? "Celsius" : "Fahrenheit"});
      return true;
    });
  }
}

std::string read_dotted(std::string_view number) {
  if (number.find(',') == std::string_view::npos && core::versions::is_version(number)) {
    if (std::count(number.begin(), number.end(), '.') == 1) return dot_decimal(number, 0, number.size());
    return core::versions::read(number, kVersionWords, &read_group);
  }
  return read_number(number);
}

// Two numbers with a decimal comma or dots, joined by a dash. The first
// starts after a character that joins no number (group 1), so that a long
// run of groups is tried from its start only.
const util::Regex& kSeparatedRange() {
  static const util::Forever<util::Regex> re(R"((^|[^\d.,])(\d++(?:[.,]\d++)*+)[ \t]*+[-–—][ \t]*+(\d++(?:[.,]\d++)*+))");
  return re;
}

void stage_separated_ranges(std::string& text) {
  if (!has_separated_digits(text) || !util::has_dash(text)) return;
  const std::string_view word =
      text.find('=') == std::string::npos ? resources::ID_NUMERIC_WORDS.to : resources::ID_NUMERIC_WORDS.minus;
  core::detail::replace_in(text, kSeparatedRange(), [&](const util::Match& m, std::string& r) {
    const std::string_view first = m.group(2);
    const std::string_view second = m.group(3);
    if (first.find_first_of(".,") == std::string_view::npos && second.find_first_of(".,") == std::string_view::npos)
      return false;
    if (joined_before(text, m.start(2))) return false;
    format_to(r, "{} {} {} {} ", {m.group(1), read_dotted(first), word, read_dotted(second)});
    return true;
  });
}

// A number and an "x" that is no product: "3x sehari", "2 x seminggu".
const util::Regex& kTimesSign() {
  static const util::Forever<util::Regex> re(R"((\d)[ \t]*+[xX]\b)");
  return re;
}

void stage_times_sign(std::string& text) {
  if (text.find_first_of("xX") == std::string::npos || !core::detail::has_decimal_digit(text)) return;
  core::detail::replace_in(text, kTimesSign(), [&](const util::Match& m, std::string& r) {
    const std::size_t next = util::skip_blanks(text, m.end());
    if (next < text.size() && util::is_ascii_digit(text[next])) return false;
    // The number must stand alone: in a code glued to letters ("LPDDR5X",
    // "RTX4090X") the X is a letter of the code.
    const std::size_t start = util::skip_digits_back(text, m.start());
    if (start > 0 && util::is_ascii_letter(text[start - 1])) return false;
    format_to(r, "{} {} ", {m.group(1), resources::ID_NUMERIC_WORDS.times});
    return true;
  });
}

void stage_versions(std::string& text) {
  if (has_separated_digits(text, '.')) text = core::versions::expand(text, kVersionWords, &read_group, 1);
}

}  // namespace lang::id::normalizer
