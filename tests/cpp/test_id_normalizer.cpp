/*
 * Checks the Indonesian normalizer end to end through table cases, and also calls a few stages on
 * their own to pin down what each one leaves for later stages. The cases cover blank input,
 * abbreviations, weekdays, dates, clock times, codes, numerals, money, units, symbols,
 * punctuation, other scripts, invalid UTF-8 and long adversarial inputs. Most cases go through
 * expect_normalized, which hands each input to norm::normalize and compares the whole result with
 * the expected text.
 */
#include "lang/id/normalizer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "table_cases.hpp"

namespace {

namespace norm = lang::id::normalizer;

using tests::Case;

// Every table built with this helper tests the full normalize pipeline, not a single stage.
void expect_normalized(const std::vector<Case>& cases) { tests::expect_cases(norm::normalize, cases); }

// `head`, `piece` repeated, then `tail`.
std::string repeat(std::string_view piece, std::size_t times, std::string_view head = "", std::string_view tail = "") {
  // Builds head, then times copies of piece, then tail: repeat("ke ", 2, "", "ke") gives "ke ke
  // ke".
  std::string out(head);
  // Reserving the final size once keeps inputs of 100'000 pieces from regrowing the string while
  // it is filled.
  out.reserve(head.size() + piece.size() * times + tail.size());
  for (std::size_t i = 0; i < times; ++i) out += piece;
  out += tail;
  return out;
}

TEST(IdNormalize, EmptyAndBlankTexts) {
  // Tabs, newlines, the ideographic space and the no-break space all count as blanks, so each of
  // these texts gives an empty result.
  expect_normalized({{"", ""}, {" \t\n\r\n  ", ""}, {"\u3000\u00A0", ""}});
}

TEST(IdNormalize, ExpansionsInEveryCase) {
  // Keys match in any case, and the expansion is in small letters even when the source word had a
  // capital, as Ibu does.
  expect_normalized({
      {"yg", "yang"},
      {"Yg.", "yang"},
      {"YG", "yang"},
      {"yG", "yang"},
      {"Ibu Ani", "ibu Ani"},
      {"RI", "Republik Indonesia"},
      {"dll.", "dan lain-lain"},
      {"Jl. Sudirman No. 5", "jalan Sudirman nomor lima"},
      {"tdk ada", "tidak ada"},
      {"ygx", "ygx"},  // a key is a whole word
  });
}

TEST(IdNormalize, SpelledAndWordAbbreviations) {
  // Only an all-capital form is spelled letter by letter; small or mixed letters, and
  // abbreviations said as words such as ASEAN, stay. A spelled form swallows its full stop, while
  // a kept one keeps it.
  expect_normalized({
      {"DPR", "de pe er"},
      {"NKRI.", "en ka er i"},
      {"dpr", "dpr"},
      {"Dpr", "Dpr"},
      {"ASEAN", "ASEAN"},
      {"ASEAN.", "ASEAN."},
      {"SIMPEG", "SIMPEG"},
      {"SIM", "SIM"},
  });
}

// A hyphen that joins two abbreviations is a word joint, not a minus sign;
// written with spaces around it, it is the dash of prose, a pause.
TEST(IdNormalize, HyphenBetweenAbbreviations) {
  expect_normalized({
      {"org-org", "orang orang"},
      {"yg\u2013tdk", "yang tidak"},
      {"org-org-org", "orang orang orang"},
      {"org-orang", "orang orang"},
      {"org - org", "orang, orang"},
  });
  // stage_abbreviations pads each expansion with a space on either side, and the hyphen between
  // them becomes a space too, which leaves three spaces between the two words.
  EXPECT_EQ(norm::stage_abbreviations("org-org"), " orang   orang ");
  // ASEAN is not a key, so its hyphen stays and only org is expanded.
  EXPECT_EQ(norm::stage_abbreviations("ASEAN-org"), "ASEAN- orang ");
}

TEST(IdNormalize, Weekdays) {
  // A short weekday is expanded after hari or hr., even across tabs and newlines, and the cue word
  // keeps its own case.
  expect_normalized({
      {"hari sen.", "hari Senin"},
      {"HARI Kam", "HARI Kamis"},
      {"hari min", "hari Minggu"},
      {"hr. Sen.", "hari Senin"},
      {"hari Senin", "hari Senin"},
      {"hari\n\tjum", "hari Jumat"},
  });
}

TEST(IdNormalize, Dates) {
  // 31/02 is accepted, so the day is checked against 1 to 31 only, not against its month. A day of
  // 32 or 00, or a month of 13, refuses the date, and the second slash is then read garis miring.
  expect_normalized({
      {"17/08/1945", "tujuh belas Agustus seribu sembilan ratus empat puluh lima"},
      {"5-3-2024", "lima Maret dua ribu dua puluh empat"},
      {"12/05-2024", "dua belas Mei dua ribu dua puluh empat"},
      {"31/02/2024", "tiga puluh satu Februari dua ribu dua puluh empat"},
      // Refused dates fall through to the fraction and number readers.
      {"32/01/2024", "tiga puluh dua per satu garis miring dua ribu dua puluh empat"},
      {"00/01/2024", "nol per satu garis miring dua ribu dua puluh empat"},
      {"12/13/2024", "dua belas per tiga belas garis miring dua ribu dua puluh empat"},
  });
}

TEST(IdNormalize, ClockTimes) {
  // A time with no cue word gets pukul, and a zero minute is left unsaid. Hour 24, minute 60 and a
  // one-digit minute are refused and read as ratios, with each digit of 00 said alone.
  expect_normalized({
      {"pukul 7:30", "pukul tujuh lewat tiga puluh menit"},
      {"Jam 08:05", "Jam delapan lewat lima menit"},
      {"jam 14:00", "jam empat belas"},
      {"07:00", "pukul tujuh"},
      {"00:15", "pukul nol lewat lima belas menit"},
      // Refused times meet the ratio reader.
      {"24:00", "dua puluh empat banding nol nol"},
      {"12:60", "dua belas banding enam puluh"},
      {"9:5", "sembilan banding lima"},
  });
}

TEST(IdNormalize, PlatesAndCodes) {
  // After plat or kode, letters and digits are spelled one by one. The bare plate in the last case
  // has no cue, so its number is read whole and its letters stay.
  expect_normalized({
      {"plat B 1234 XYZ", "plat be satu dua tiga empat eks ye zet"},
      {"No. 12", "nomor dua belas"},
      {"kode AB 123", "kode a be satu dua tiga"},
      {"B 1234 XYZ", "B seribu dua ratus tiga puluh empat XYZ"},
  });
}

TEST(IdNormalize, RomanNumerals) {
  expect_normalized({
      {"Perang Dunia II", "Perang Dunia dua"},
      {"abad ke-XXI", "abad ke dua puluh satu"},
      {"Bab V", "Bab lima"},  // a word of rank: its numeral is read, one letter too
      {"jilid XIV", "jilid empat belas"},
  });
}

TEST(IdNormalize, Ordinals) {
  // A bare ke- with nothing after it loses the hyphen and stays ke.
  expect_normalized({
      {"ke-3", "ketiga"},
      {"Ke-10", "kesepuluh"},
      {"yang ke- 2", "yang kedua"},
      {"ke-", "ke"},
  });
}

TEST(IdNormalize, Rupiah) {
  // A full stop right after the amount is kept as the end of the sentence and moves after the
  // currency word.
  expect_normalized({
      {"Rp 5.000", "lima ribu rupiah"},
      {"rp. 250", "dua ratus lima puluh rupiah"},
      {"Rp10.000,50", "sepuluh ribu koma lima nol rupiah"},
      {"RP 1.500.000", "satu juta lima ratus ribu rupiah"},
      // A full stop that ends the amount ends the sentence too.
      {"Rp 5.000.", "lima ribu rupiah."},
      {"Harganya Rp 5.000. Murah!", "Harganya lima ribu rupiah. Murah!"},
  });
}

TEST(IdNormalize, UnitsFormulasAndNumbers) {
  expect_normalized({
      {"5 km", "lima kilometer"},
      {"10 m2", "sepuluh meter persegi"},
      {"3 kg/m3", "tiga kilogram per meter kubik"},
      {"16:9", "enam belas banding sembilan"},
      {"10-20", "sepuluh sampai dua puluh"},
      {"2^3", "dua pangkat tiga"},
      {"3,14", "tiga koma satu empat"},
      {"08123456789", "nol delapan satu dua tiga empat lima enam tujuh delapan sembilan"},
  });
}

TEST(IdNormalize, SymbolsAndMarkup) {
  // == has no reading and is dropped, whether it stands alone or between words.
  expect_normalized({
      {"5%", "lima persen"},
      {"a & b", "a dan b"},
      {"a = b", "a sama dengan b"},
      {"a \u2260 b", "a tidak sama dengan b"},
      {"a \u226E b", "a b"},  // not a symbol of the table: dropped, never read as "<"
      {"x \u2192 y", "x ke y"},
      {"==", ""},
      {"a == b", "a b"},
      {"## judul", "judul"},
  });
}

TEST(IdNormalize, Punctuation) {
  // Quotation marks and brackets are dropped, an ellipsis shrinks to one full stop, and ! before ?
  // leaves only ?.
  expect_normalized({
      {"a; b: c", "a, b, c"},
      {"tunggu...", "tunggu."},
      {"tunggu\u2026", "tunggu."},
      {"ya!?", "ya?"},
      {"Jum'at", "Jumat"},
      {"don\u2019t", "dont"},
      {"a'b'c", "ab c"},
      {"\u201CHalo\u201D (kata dia)", "Halo kata dia"},
  });
}

TEST(IdNormalize, Hyphens) {
  // A hyphen inside a word is kept; a leading or trailing hyphen, and an en or em dash between
  // letters, is dropped.
  expect_normalized({
      {"kupu-kupu", "kupu-kupu"},
      {"- daftar", "daftar"},
      {"A\u2013B", "A B"},
      {"A\u2014B", "A B"},
      {"akhir-", "akhir"},
  });
}

TEST(IdNormalize, AccentsScriptsAndSpans) {
  // Accents fold to plain letters, and a script with no reading, Han here, vanishes. A URL is
  // spelled out piece by piece.
  expect_normalized({
      {"Caf\u00E9", "Cafe"},
      {"na\u00EFve", "naive"},
      {"\u65E5\u672C", ""},
      {"<en>hello</en>", "hello"},
      {"https://www.example.com",
       "ha te te pe es titik dua garis miring garis miring we we we titik example titik com"},
  });
}

// Digits of other scripts are read by value wherever a number reader gets
// them; the date and clock parsers take ASCII digits only.
TEST(IdNormalize, DigitsOfOtherScripts) {
  // Arabic-Indic digits take their values in percent, money, ordinals and plates alike.
  expect_normalized({
      {"\u0665%", "lima persen"},
      {"Rp \u0665.\u0660\u0660\u0660", "lima ribu rupiah"},
      {"ke-\u0663", "ketiga"},
      {"plat B \u0661\u0662\u0663\u0664", "plat be satu dua tiga empat"},
      {"\u0661\u0667/\u0660\u0668/\u0661\u0669\u0664\u0665",
       "tujuh belas per delapan garis miring seribu sembilan ratus empat puluh lima"},
  });
}

TEST(IdStages, Fold) {
  // A letter carrying two marks, here a circumflex and an acute, folds to its base letter.
  EXPECT_EQ(norm::stage_fold("\u1EBF"), "e");      // ế
  EXPECT_EQ(norm::stage_fold("\u00D1o"), "No");
  EXPECT_EQ(norm::stage_fold("e\u0301"), "e");
  EXPECT_EQ(norm::stage_fold("a\u20D7"), "a\u20D7");  // a mark outside the diacritical block stays
  EXPECT_EQ(norm::stage_fold("plain"), "plain");
  // A negated symbol keeps its negation, in either canonical form.
  EXPECT_EQ(norm::stage_fold("\u2260"), "\u2260");
  // An equals or less-than sign followed by a long solidus overlay is joined into the single
  // negated symbol; on a letter the overlay is simply dropped.
  EXPECT_EQ(norm::stage_fold("=\u0338"), "\u2260");
  EXPECT_EQ(norm::stage_fold("<\u0338"), "\u226E");
  EXPECT_EQ(norm::stage_fold("a\u0338"), "a");
  // A run of marks far longer than any real text, folded away in linear time.
  std::string marks = "a";
  // This appends 300'000 combining marks after one letter.
  for (int i = 0; i < 100'000; ++i) marks += "\u0301\u0302\u0323";
  EXPECT_EQ(norm::stage_fold(marks), "a");
}

TEST(IdStages, AbbreviationMatchesKeepUnreadForms) {
  // A matched key takes its trailing full stop with it and is padded with spaces, while unmatched
  // forms keep their full stop.
  EXPECT_EQ(norm::stage_abbreviations("yg."), " yang ");
  EXPECT_EQ(norm::stage_abbreviations("DPR."), " de pe er ");
  EXPECT_EQ(norm::stage_abbreviations("ASEAN."), "ASEAN.");
  EXPECT_EQ(norm::stage_abbreviations("Dpr."), "Dpr.");
}

// The neighbour tests hold at both ends of the text and on an empty one.
TEST(IdStages, StripNonWordHyphens) {
  // Each removed hyphen becomes exactly one space, so a--b keeps its width. Only a hyphen between
  // two letters stays, Thai letters included, and digits do not count as letters.
  const std::vector<Case> cases = {
      {"", ""},
      {"-", " "},
      {"a-", "a "},
      {"-a", " a"},
      {"a-b", "a-b"},
      {"a\u2013b", "a\u2013b"},
      {"\u0E01-\u0E02", "\u0E01-\u0E02"},
      {"1-2", "1 2"},
      {"a--b", "a  b"},
      {"a -b", "a  b"},
  };
  for (const Case& c : cases) EXPECT_EQ(norm::strip_non_word_hyphens(c.input), c.expected) << c.input;
}

TEST(IdNormalize, InvalidUtf8IsDropped) {
  // normalize drops the stray bytes, leaving a b.
  EXPECT_EQ(norm::normalize("a\xFF\xC3 b\xE2\x82"), "a b");
  // strip_non_word_hyphens instead turns the bad byte into U+FFFD, and since that is not a letter,
  // the hyphen after it becomes a space.
  EXPECT_EQ(norm::strip_non_word_hyphens("\xFF-a"), "\uFFFD a");
}

// 100 KB of the worst input for each family of patterns, read in one call.
TEST(IdNormalize, AdversarialInputsStayLinear) {
  // 4 * n is 100'000 pieces, and each input is built by repeat with its head and tail.
  constexpr std::size_t n = 25'000;
  // Rp with no amount after it stays as written, and its 100'000 spaces shrink to one.
  EXPECT_EQ(norm::normalize(repeat(" ", 4 * n, "Rp", "x")), "Rp x");
  // The run of 100'000 dots after the amount is cut to a single full stop.
  EXPECT_EQ(norm::normalize(repeat(".", 4 * n, "Rp 1")), "satu rupiah.");
  EXPECT_EQ(norm::normalize(repeat("jam ", n)), repeat("jam ", n - 1, "", "jam"));
  EXPECT_EQ(norm::normalize(repeat("\t", 4 * n, "hari", "x")), "hari x");
  EXPECT_EQ(norm::normalize(repeat("org-", n)), repeat("orang ", n - 1, "", "orang"));
  // For 50'000 groups of "1.", each inner dot is read titik and the last one ends the sentence.
  EXPECT_EQ(norm::normalize(repeat("1.", 2 * n)), repeat("satu titik ", 2 * n - 1, "", "satu."));
  EXPECT_EQ(norm::normalize(repeat("9", 4 * n)), repeat("sembilan ", 4 * n - 1, "", "sembilan"));
  EXPECT_EQ(norm::normalize(repeat(".", 4 * n)), ".");
  // Runs of = and - have no reading and vanish entirely.
  EXPECT_EQ(norm::normalize(repeat("=-", 2 * n)), "");
  EXPECT_EQ(norm::normalize(repeat("'", 4 * n, "a")), "a");
  EXPECT_EQ(norm::normalize(repeat("ke- ", n)), repeat("ke ", n - 1, "", "ke"));
  // Only the start is compared, which shows that the first slash between numbers is read per.
  EXPECT_EQ(norm::normalize(repeat("12/", 3 * n)).substr(0, 22), "dua belas per dua bela");
}

TEST(IdNormalize, SentencesOfMessagesAndNews) {
  // A dash between two times is a range and repeats pukul, while a spaced dash in prose is a
  // pause. A phone number is read digit by digit with a pause between groups. A version number
  // reads its dot as titik, whereas 1.500 groups thousands.
  tests::expect_cases(lang::id::normalizer::normalize, {
      {"Rapat dimulai pukul 09.30 WIB di Gedung B.",
       "Rapat dimulai pukul sembilan lewat tiga puluh menit WIB di Gedung B."},
      {"Layanan tutup pukul 22.00 - 06.00 WITA.", "Layanan tutup pukul dua puluh dua sampai pukul enam WITA."},
      {"Jam operasional: 08.00-17.00 WIB.", "Jam operasional, pukul delapan sampai pukul tujuh belas WIB."},
      {"Gempa bermagnitudo 5,6 terjadi pukul 14.05 WIT.",
       "Gempa bermagnitudo lima koma enam terjadi pukul empat belas lewat lima menit WIT."},
      {"Pada 17-08-2024 pukul 08.00 WIB, upacara dimulai.",
       "Pada tujuh belas Agustus dua ribu dua puluh empat pukul delapan WIB, upacara dimulai."},
      {"Harga tiket Rp 1,5 juta per orang.", "Harga tiket satu koma lima juta rupiah per orang."},
      {"Anggaran Rp 2 T untuk 34 provinsi.", "Anggaran dua triliun rupiah untuk tiga puluh empat provinsi."},
      {"Transfer Rp500rb ke rekening 0123456789.",
       "Transfer lima ratus ribu rupiah ke rekening nol satu dua tiga empat lima enam tujuh delapan sembilan."},
      {"Hubungi kami di 0812-3456-7890 atau +62 21 555 0199.",
       "Hubungi kami di nol delapan satu dua, tiga empat lima enam, tujuh delapan sembilan nol atau plus enam "
       "dua, dua satu, lima lima lima, nol satu sembilan sembilan."},
      {"Suhu turun hingga \u22123 derajat.", "Suhu turun hingga minus tiga derajat."},
      {"Nilai x \u2212 7 harus positif.", "Nilai x minus tujuh harus positif."},
      {"File tidak ditemukan \u2014 periksa kembali nama file.",
       "File tidak ditemukan, periksa kembali nama file."},
      {"Pembayaran gagal - silakan coba lagi.", "Pembayaran gagal, silakan coba lagi."},
      {"Jarak Jakarta - Bandung sekitar 150 km.", "Jarak Jakarta, Bandung sekitar seratus lima puluh kilometer."},
      {"Diskon 50% untuk 100 pelanggan pertama!", "Diskon lima puluh persen untuk seratus pelanggan pertama!"},
      {"Tekan tombol 'Simpan' untuk melanjutkan.", "Tekan tombol Simpan untuk melanjutkan."},
      {"Versi 2.5 dirilis pada 1.500 perangkat.", "Versi dua titik lima dirilis pada seribu lima ratus perangkat."},
  });
}

}  // namespace
