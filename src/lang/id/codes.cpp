#include "lang/id/codes.hpp"

#include "lang/id/num2id.hpp"
#include "lang/id/stages.hpp"
#include "util/forever.hpp"

namespace lang::id::normalizer {
namespace {

// clang-format off
constexpr core::CodeCue kCues[] = {
    // word                 gap min max groups lead
    {"kode",                3,  3,  0},
    {"resi",                1,  4,  0},
    {"rek.",                2,  6,  0},
    {"rek",                 2,  6,  0},
    {"rekening",            2,  6,  0},
    // A person's numbers, perhaps after whose they are ("NIK saya ...").
    {"nik",                 2,  6,  0},
    {"nip",                 2,  6,  0},
    {"nim",                 2,  6,  0},
    {"npwp",                2,  6,  0},
    {"pesanan",             1,  4,  0},
    {"order",               1,  4,  0},
    {"pin",                 1,  4,  0},
    {"otp",                 3,  4,  0},
    // Secrets and meeting numbers typed in, never amounts ("password 4821"),
    // perhaps after what they open ("kode sandi Wi-Fi lantai dua: 5512").
    {"password",            4,  4,  0},
    {"kata sandi",          4,  4,  0},
    {"sandi",               4,  4,  0},
    {"passcode",            4,  4,  0},
    {"meeting id",          1,  6,  0},
    {"zoom id",             1,  6,  0},
    {"id rapat",            1,  6,  0},
    {"id meeting",          1,  6,  0},
    {"pelanggan",           1,  6,  0},
    {"seri",                2,  4,  0},
    {"sn",                  0,  4,  0},
    {"s/n",                 0,  4,  0},
    {"awb",                 0,  6,  0},
    {"bets",                0,  4,  0},
    {"batch",               0,  4,  0},
    {"polis",               1,  6,  0},
    {"reservasi",           1,  6,  0},
    {"booking",             1,  6,  0},
    {"pemesanan",           1,  6,  0},
    {"va",                  1,  8,  0},
    {"virtual account",     1,  8,  0},
    {"hubungi",             3,  3,  5},
    {"call center",         1,  3,  5},
    {"care center",         1,  3,  5},
    {"hotline",             2,  3,  5},
    {"telepon",             1,  3,  5},
    {"darurat",             1,  3,  5},
    {"tekan",               0,  2,  5},
    {"kirim ke",            0,  3,  5,  false, "ketik"},
    {"sms ke",              0,  3,  5},
    // A prepaid electricity token: twenty digits in groups of four, after
    // the word or after the count of its digits ("20 digit Anda: 5172 ...").
    {"token",               4,  4,  0,  true},
    {"digit",               2,  4,  0,  true},
};
// clang-format on

// Lower case.
constexpr std::string_view kListWords[] = {"atau", "dan"};
constexpr std::string_view kYearWords[] = {"tahun", "thn"};

const util::Regex& RE_CODE_CUES_ID() {
  static const util::Forever<util::Regex> re(core::codes::cue_pattern(kCues));
  return re;
}

}  // namespace

const core::CodeWords& ID_CODE_WORDS() {
  static const core::CodeWords words{
      .cues = kCues,
      .cue_pattern = &RE_CODE_CUES_ID,
      .list_words = kListWords,
      .year_words = kYearWords,
      .digits = &num2id::n2w_single,
      .letters = &core::codes::as_written,
      .group_join = ", ",
      .star = "bintang",
      .hash = "pagar",
      .amount_follows = &counter_follows,
  };
  return words;
}

std::string read_codes(std::string_view text) { return core::codes::read(text, ID_CODE_WORDS()); }

void stage_digit_groups(std::string& text) { text = core::codes::read_digit_groups(text, ID_CODE_WORDS()); }

}  // namespace lang::id::normalizer
