// Short forms and word forms of everyday Indonesian writing: the short
// forms of addresses, letters and listings, doubled words written with "2"
// and ranges of day and month names.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/rewrite.hpp"
#include "core/sentences.hpp"
#include "lang/id/stages.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::id::normalizer {
namespace {

namespace nb = core::neighbours;
namespace uc = util::unicode;

// A run of ASCII letters right at the position.
constexpr nb::Look kTouchingLetters = {.word = nb::Word::kAsciiLetters, .gap = nb::Gap::kNone};

// What a short form needs around it before it is read.
enum Need : unsigned {
  kDotOptional = 0,
  kDot = 1,        // the full stop after it ("Gg." but not the chat word "gg")
  kCapitals = 2,   // written in capitals ("UU")
  kBeforeName = 4, // a capitalised name follows, perhaps after titles ("dr. Andi")
  kNotAfterDay = 8,  // not after "hari", where "min." is Minggu
  kAfterPercent = 16,  // right after "%" ("4,5% p.a.")
  kBeforeNumber = 32,  // a number follows ("ext. 9", "Exp. 08/2026")
  kBesideNumber = 64,  // a number just before or just after ("30 Sept.", "Jan. 2025")
  kNotSmall = 128,     // not all in small letters ("Km 57", "KM 66"; "km" is the unit's)
  kNotAfterNumber = 256,  // no number just before ("2 KM" counts bathrooms)
  kDotOrClock = 512,      // its full stop, or a clock time after it ("pk 09.00")
};

struct ShortForm {
  std::string_view key;  // lower case, without its final full stop
  std::string_view reading;
  unsigned need;
};

constexpr ShortForm kShortForms[] = {
    {"s.d", "sampai dengan", kDotOptional},
    {"s/d", "sampai dengan", kDotOptional},
    {"a.n", "atas nama", kDotOptional},
    {"a/n", "atas nama", kDotOptional},
    {"d/a", "dengan alamat", kDotOptional},
    {"u.p", "untuk perhatian", kDotOptional},
    {"a.l", "antara lain", kDotOptional},
    {"telp", "telepon", kDotOptional},
    {"tlp", "telepon", kDotOptional},
    {"hub", "hubungi", kDot},
    {"lt", "lantai", kDot},
    {"gg", "gang", kDot},
    {"kav", "kaveling", kDotOptional},
    {"jend", "jenderal", kDotOptional},
    {"jln", "jalan", kDotOptional},
    {"kp", "kampung", kDot},
    {"ds", "desa", kDot},
    {"dsn", "dusun", kDot},
    {"komp", "kompleks", kDot},
    {"pkl", "pukul", kDotOptional},
    {"sdri", "saudari", kDotOptional},
    {"ket", "keterangan", kDot},
    {"dst", "dan seterusnya", kDotOptional},
    {"sbb", "sebagai berikut", kDotOptional},
    {"maks", "maksimal", kDotOptional},
    {"min", "minimal", kDot | kNotAfterDay},
    {"dr", "dokter", kDot | kBeforeName},
    {"drg", "dokter gigi", kBeforeName},
    {"uu", "undang-undang", kCapitals},
    {"p.a", "per tahun", kAfterPercent},
    {"ext", "ekstensi", kBeforeNumber},
    {"exp", "kedaluwarsa", kDot | kBeforeNumber},
    {"km", "kilometer", kNotSmall | kBeforeNumber | kNotAfterNumber},  // a toll road's marker
    {"ny", "nyonya", kDot | kBeforeName},
    {"rek", "rekening", kDot | kBeforeNumber},
    {"pk", "pukul", kDotOrClock | kBeforeNumber},
    // Month names cut short with a full stop, beside a day or a year.
    {"jan", "Januari", kDot | kBesideNumber},
    {"feb", "Februari", kDot | kBesideNumber},
    {"mar", "Maret", kDot | kBesideNumber},
    {"apr", "April", kDot | kBesideNumber},
    {"jun", "Juni", kDot | kBesideNumber},
    {"jul", "Juli", kDot | kBesideNumber},
    {"agu", "Agustus", kDot | kBesideNumber},
    {"agt", "Agustus", kDot | kBesideNumber},
    {"ags", "Agustus", kDot | kBesideNumber},
    {"sep", "September", kDot | kBesideNumber},
    {"sept", "September", kDot | kBesideNumber},
    {"okt", "Oktober", kDot | kBesideNumber},
    {"nop", "November", kDot | kBesideNumber},
    {"nov", "November", kDot | kBesideNumber},
    {"des", "Desember", kDot | kBesideNumber},
};

const ShortForm* short_form(std::string_view lower) {
  for (const ShortForm& f : kShortForms)
    if (f.key == lower) return &f;
  return nullptr;
}

// Whether a capitalised name starts at `pos`, perhaps after short titles
// ("H.", "dr.", "Ir.", "(HC)") and blanks. A capitalised word is a name
// even with a full stop after it: a one-word name may end the sentence
// ("oleh Dr. Sutanto."), and a title there ("Dr. Ir.") is no preposition
// either.
bool name_follows(std::string_view s, size_t pos) {
  constexpr size_t kLongestTitle = 4;
  for (int titles = 0; titles < 4; ++titles) {
    pos = util::skip_blanks(s, pos);
    if (pos + 1 < s.size() && util::is_ascii_upper(s[pos]) && util::is_ascii_lower(s[pos + 1])) return true;
    const bool bracket = pos < s.size() && s[pos] == '(';
    const std::string_view title = nb::word_after(s, pos + (bracket ? 1 : 0), kTouchingLetters);
    const size_t end = static_cast<size_t>(title.data() - s.data()) + title.size();
    if (title.empty() || title.size() > kLongestTitle || end >= s.size() || s[end] != (bracket ? ')' : '.'))
      return false;
    pos = end + 1;
  }
  return false;
}

// The words of a day, as the text before a short form ends with them
// ("3 hari min.", "sehari"): there "min." is Minggu.
constexpr std::string_view kDayWords[] = {"hari", "hr", "hr."};

bool after_day_word(std::string_view s, size_t pos) {
  static const util::Forever<nb::GluedWords> days(kDayWords);
  return days->end_before(s, pos);
}


bool number_follows(std::string_view s, size_t pos) {
  pos = util::skip_blanks(s, pos);
  return pos < s.size() && util::is_ascii_digit(s[pos]);
}

// Whether a clock time ("9.00", "09:30") follows `pos`, blanks skipped.
bool clock_follows(std::string_view s, size_t pos) {
  pos = util::skip_blanks(s, pos);
  size_t digits = 0;
  while (pos + digits < s.size() && digits < 3 && util::is_ascii_digit(s[pos + digits])) ++digits;
  pos += digits;
  return (digits == 1 || digits == 2) && pos + 2 < s.size() && (s[pos] == '.' || s[pos] == ':') &&
         util::is_ascii_digit(s[pos + 1]) && util::is_ascii_digit(s[pos + 2]) && (pos + 3 == s.size() || !util::is_ascii_digit(s[pos + 3]));
}

// Words of medicine: in a sentence with one, "Dr." before a name is the
// physician, "dokter"; elsewhere it is the degree, "doktor" ("Dosen
// pengampu: Dr. Hendra"). "dr." in small letters is always the physician.
constexpr std::string_view kMedicalWords[] = {
    "dokter", "pasien",   "praktik",    "praktek", "klinik", "rs",      "rsud",    "rsup",  "rsia",
    "puskesmas", "poli",  "poliklinik", "sp",      "spesialis", "periksa", "pemeriksaan", "berobat",
    "konsultasi", "obat", "resep",      "igd",     "rawat",  "sakit",   "operasi", "apotek", "medis",
    "kesehatan", "bidan", "perawat",    "rumah sakit",
};
constexpr core::WordSet kMedicalWordSet{.words = kMedicalWords, .edge = core::WordEdge::kWholeWord};

// The last character before `pos` that is not white space is `c`.
bool after_char(std::string_view s, size_t pos, char c) {
  const size_t end = core::neighbours::skip_gap_back(s, pos, {.gap = core::neighbours::Gap::kWhiteSpace});
  return end > 0 && s[end - 1] == c;
}

bool after_digit(std::string_view s, size_t pos) {
  const size_t end = core::neighbours::skip_gap_back(s, pos, {.gap = core::neighbours::Gap::kWhiteSpace});
  return end > 0 && util::is_ascii_digit(s[end - 1]);
}

// Whether only white space stands between the start of the sentence of
// `pos` and `pos`.
bool sentence_start(core::SentenceContext& sentences, size_t pos) {
  const size_t begin = sentences.around(pos).first;
  return util::unicode::trim_white_space(sentences.text().substr(begin, pos - begin)).empty();
}

}  // namespace

namespace {

struct Found {
  const ShortForm* form;
  size_t end;  // after the key, before an optional full stop
};

// The short form written at `pos`, a word start: up to four letters, or a
// letter, "." or "/" and a letter ("s.d", "a/n"), ending a word.
std::optional<Found> short_form_at(std::string_view s, size_t pos) {
  size_t end = pos;
  while (end < s.size() && end - pos < 5 && util::is_ascii_letter(s[end])) ++end;
  std::string key;
  if (end - pos == 1 && end + 1 < s.size() && (s[end] == '.' || s[end] == '/') && util::is_ascii_letter(s[end + 1])) {
    key = {static_cast<char>(s[pos] | 0x20), s[end], static_cast<char>(s[end + 1] | 0x20)};
    end += 2;
  } else {
    if (end - pos > 4) return std::nullopt;
    for (size_t i = pos; i < end; ++i) key += static_cast<char>(s[i] | 0x20);
  }
  if (nb::word_char_at(s, end)) return std::nullopt;
  const ShortForm* form = short_form(key);
  if (form == nullptr) return std::nullopt;
  return Found{form, end};
}

}  // namespace

void stage_everyday_abbreviations(std::string& text) {
  const std::string_view s = text;
  const size_t n = s.size();
  std::string out;
  size_t copied = 0;
  std::optional<core::SentenceContext> sentences;
  for (size_t pos = 0; pos < n;) {
    while (pos < n && !util::is_ascii_letter(s[pos])) ++pos;
    size_t run_end = pos;
    while (run_end < n && util::is_ascii_letter(s[run_end])) ++run_end;
    // Every short form begins with a run of one to four letters.
    const auto found = run_end - pos <= 4 && pos < n && !nb::word_char_before(s, pos) ? short_form_at(s, pos) : std::nullopt;
    if (!found) {
      pos = run_end;
      continue;
    }
    const ShortForm& form = *found->form;
    const std::string_view written = s.substr(pos, found->end - pos);
    const bool dot = found->end < n && s[found->end] == '.';
    const size_t end = found->end + (dot ? 1 : 0);
    if (((form.need & kDot) && !dot) || ((form.need & kDotOrClock) && !dot && !clock_follows(s, end)) ||
        ((form.need & kCapitals) && !std::all_of(written.begin(), written.end(), util::is_ascii_upper<char>)) ||
        ((form.need & kBeforeName) && !name_follows(s, end)) || ((form.need & kNotAfterDay) && after_day_word(s, pos)) ||
        ((form.need & kAfterPercent) && !after_char(s, pos, '%')) ||
        ((form.need & kBeforeNumber) && !number_follows(s, end)) ||
        ((form.need & kNotSmall) && std::all_of(written.begin(), written.end(), util::is_ascii_lower<char>)) ||
        ((form.need & kNotAfterNumber) && after_digit(s, pos)) ||
        ((form.need & kBesideNumber) && !number_follows(s, end) && !after_digit(s, pos))) {
      pos = run_end;
      continue;
    }
    out.append(s, copied, pos - copied);
    std::string_view reading = form.reading;
    if (form.key == "dr" && util::is_ascii_upper(s[pos])) {
      if (!sentences) sentences.emplace(s);
      // Its own full stop ends no sentence: the words after it count too.
      if (!sentences->holds(pos, kMedicalWordSet) && !sentences->holds(end, kMedicalWordSet)) reading = "doktor";
    }
    core::detail::format_to(out, " {} ", {reading});
    copied = pos = end;
  }
  if (copied == 0) return;
  out.append(s, copied);
  text = std::move(out);
}

// "vs" and "vs." as a word of their own.
const util::Regex& kVersus() {
  static const util::Forever<util::Regex> re(R"((?i)\bvs\b\.?)");
  return re;
}

void stage_versus(std::string& text) {
  if (text.find("vs") == std::string::npos && text.find("VS") == std::string::npos &&
      text.find("Vs") == std::string::npos && text.find("vS") == std::string::npos)
    return;
  core::detail::replace_in(text, kVersus(), [&](const util::Match& m, std::string& r) {
    // Only between two words: a name, a number or a word on each side.
    const size_t before = core::neighbours::skip_gap_back(text, m.start(), {.gap = core::neighbours::Gap::kWhiteSpace});
    const size_t after = util::skip_blanks(text, m.end());
    if (!nb::word_char_before(text, before) || !nb::word_char_at(text, after)) return false;
    r += " versus ";
    return true;
  });
}

// A word and its "2", then one of the suffixes a doubled word keeps.
const util::Regex& kReduplication() {
  static const util::Forever<util::Regex> re(R"(\b([A-Za-z][a-z]{2,}+)2(nya|an|ku|mu|lah|kah)?\b)");
  return re;
}

// "kedua" to "kesembilan": "ke" and a numeral.
bool is_ordinal_of_numeral(std::string_view word) {
  static constexpr std::string_view kNumerals[] = {"dua", "tiga", "empat", "lima", "enam", "tujuh", "delapan", "sembilan"};
  if (!word.starts_with("ke")) return false;
  word.remove_prefix(2);
  return std::find(std::begin(kNumerals), std::end(kNumerals), word) != std::end(kNumerals);
}

// Whether a lower-case letter stands right before a "2".
bool may_double(std::string_view text) {
  for (size_t pos = text.find('2'); pos != std::string_view::npos; pos = text.find('2', pos + 1))
    if (pos > 0 && util::is_ascii_lower(text[pos - 1])) return true;
  return false;
}

void stage_reduplication(std::string& text) {
  if (!may_double(text)) return;
  core::SentenceContext sentences(text);
  core::detail::replace_in(text, kReduplication(), [&](const util::Match& m, std::string& r) {
    const std::string_view word = m.group(1);
    if (util::is_ascii_upper(word[0]) && !sentence_start(sentences, m.start())) return false;
    const std::string_view suffix = m.group(2);
    // "Rev2.1", "seri2,5": the "2" begins a number, no doubling.
    if (suffix.empty() && m.end() + 1 < text.size() && (text[m.end()] == '.' || text[m.end()] == ',') &&
        util::is_ascii_digit(text[m.end() + 1]))
      return false;
    std::string root(word);
    root[0] = static_cast<char>(root[0] | 0x20);
    r += ' ';
    // "sebaik2nya", "kedua2nya": the prefix and the suffix wrap the doubled
    // root.
    if (suffix == "nya" && ((root.size() >= 5 && root.starts_with("se")) || is_ordinal_of_numeral(root))) {
      core::detail::format_to(r, "{}-{}{}", {word, std::string_view(root).substr(2), suffix});
    } else {
      core::detail::format_to(r, "{}-{}{}", {word, root, suffix});
    }
    r += ' ';
    return true;
  });
}

namespace {

struct Name {
  std::string_view written;  // lower case
  std::string_view said;     // the whole name; empty for a weekday said as written
  bool month;
};

constexpr Name kNames[] = {
    {"senin", "", false},       {"selasa", "", false},     {"rabu", "", false},    {"kamis", "", false},
    {"jumat", "", false},       {"sabtu", "", false},      {"minggu", "", false},  {"ahad", "", false},
    {"januari", "", true},      {"februari", "", true},    {"maret", "", true},    {"april", "", true},
    {"mei", "", true},          {"juni", "", true},        {"juli", "", true},     {"agustus", "", true},
    {"september", "", true},    {"oktober", "", true},     {"november", "", true}, {"desember", "", true},
    {"jan", "Januari", true},   {"feb", "Februari", true}, {"mar", "Maret", true}, {"apr", "April", true},
    {"jun", "Juni", true},      {"jul", "Juli", true},     {"agu", "Agustus", true}, {"agt", "Agustus", true},
    {"ags", "Agustus", true},   {"sep", "September", true}, {"sept", "September", true},
    {"okt", "Oktober", true},   {"nov", "November", true}, {"des", "Desember", true},
};

const Name* name_of(std::string_view written) {
  std::string lower;
  for (size_t pos = 0; pos < written.size();) {
    const char32_t c = uc::decode_next(written, pos);
    if (c != U'\'' && c != U'\u2019') lower += uc::to_lower(c);
  }
  for (const Name& n : kNames)
    if (n.written == lower) return &n;
  return nullptr;
}

// The name as said: a short month whole, "Jum'at" without its apostrophe.
std::string said(const Name& n, std::string_view written) {
  if (!n.said.empty()) return std::string(n.said);
  std::string out;
  for (size_t pos = 0; pos < written.size();) {
    const size_t start = pos;
    const char32_t c = uc::decode_next(written, pos);
    if (c != U'\'' && c != U'\u2019') out.append(written, start, pos - start);
  }
  return out;
}

}  // namespace

const util::Regex& kNameRange() {
  static const util::Forever<util::Regex> re(R"((?i)\b([a-z]{3,9}+(?:['’][a-z]{2})?+)[ \t]*+[-–—][ \t]*+([a-z]{3,9}+(?:['’][a-z]{2})?+)\b)");
  return re;
}

void stage_name_ranges(std::string& text) {
  if (!dash_between(text, util::is_ascii_letter<char>, util::is_ascii_letter<char>)) return;
  core::detail::replace_in(text, kNameRange(), [&](const util::Match& m, std::string& r) {
    const Name* first = name_of(m.group(1));
    const Name* second = name_of(m.group(2));
    if (first == nullptr || second == nullptr || first->month != second->month) return false;
    core::detail::format_to(r, " {} sampai {} ", {said(*first, m.group(1)), said(*second, m.group(2))});
    return true;
  });
}

// A count and "KT" or "KM" in capitals, or "KT" or "KM" and then its
// count ("KT 3, KM 2").
const util::Regex& kRoomCount() {
  static const util::Forever<util::Regex> re(R"((\d)([ \t]*+)(K[TM])\b|\b(K[TM])(?=[ \t]*+:?+[ \t]*+\d))");
  return re;
}

void stage_room_counts(std::string& text) {
  if (text.find("KT") == std::string::npos || text.find("KM") == std::string::npos) return;
  const auto room = [](const util::Match& m) { return m.matched(3) ? m.group(3) : m.group(4); };
  bool bedrooms = false;
  bool bathrooms = false;
  kRoomCount().for_each(text, [&](const util::Match& m) { (room(m) == "KT" ? bedrooms : bathrooms) = true; });
  if (!bedrooms || !bathrooms) return;
  core::detail::replace_in(text, kRoomCount(), [&](const util::Match& m, std::string& r) {
    core::detail::format_to(r, "{} {} ", {m.group(1), room(m) == "KT" ? "kamar tidur" : "kamar mandi"});
    return true;
  });
}

}  // namespace lang::id::normalizer
