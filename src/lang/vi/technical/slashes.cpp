#include "lang/vi/technical/slashes.hpp"

#include <string>
#include <string_view>

#include "core/neighbours.hpp"
#include "core/slash_quantities.hpp"
#include "core/slash_values.hpp"
#include "core/slashes.hpp"
#include "lang/vi/numbers/num2vi.hpp"
#include "lang/vi/technical/letters.hpp"
#include "lang/vi/technical/technical.hpp"
#include "lang/vi/units/tables.hpp"
#include "util/chars.hpp"
#include "util/unicode.hpp"

namespace lang::vi::technical {
namespace {

// A code after the slash: digit runs as numbers, letter runs spelled.
std::string read_code(std::string_view code) {
  std::string out;
  RE_SUB_TOKENS().for_each(code, [&](const util::Match& run) {
    if (!out.empty()) out += ' ';
    const std::string_view text = run.group();
    const bool ascii_digits = text.find_first_not_of("0123456789") == std::string_view::npos;
    out += ascii_digits ? num2vi::n2w(text) : vi_letter_names(text);
  });
  return out;
}

void append_over(std::string& out, std::string_view numerator, std::string_view denominator_words) {
  out += num2vi::n2w(numerator);
  out += " trên ";
  out += denominator_words;
}

constexpr std::string_view kTyreWords[] = {"lốp", "vỏ xe", "săm", "ruột xe", "mâm", "vành", "bánh xe"};

// House and document numbers keep their slashes.
constexpr std::string_view kNumberWords[] = {"số", "nhà", "hẻm", "ngõ", "ngách", "kiệt"};

// A warranty or a service interval given in time and in distance.
constexpr std::string_view kLimitTimes[] = {"năm", "tháng", "tuần"};
constexpr std::string_view kLimitDistances[] = {"km", "cây số", "ki lô mét", "kilomet", "kilômét"};

// Words for a kind among several numbered ones: the numbers after them are
// values ("HPV type 16/18", "týp 6/11", "chủng 1/2"), not a fraction or a
// date. Not "loại": a pack is sold by its weight after it ("loại 1/2 kg").
constexpr std::string_view kListLeads[] = {
    "type", "types", "típ", "týp", "tuýp", "genotype", "kiểu gen", "chủng", "nhóm",
};

// Words an amount is measured in besides the unit symbols: money, time and
// units written as words. Such an amount over another quantity is a rate
// ("50.000 đồng/2 người", "40 giờ/2 tuần", "3 lít/100 km").
constexpr std::string_view kAmountUnits[] = {
    "đồng",  "đ",    "vnđ",   "đô",  "nghìn", "ngàn", "triệu", "tỷ",  "tỉ",  "giây", "phút", "giờ", "tiếng", "ngày", "đêm", "tuần",
    "tháng", "quý",  "năm",   "lít", "mét", "gam",  "ký",   "cân", "lạng",  "tạ",   "tấn", "độ",
};

bool is_unit(std::string_view written) { return units::ALL_UNITS_MAP().contains(util::unicode::to_lower(written)); }

// The rates, alternatives and scores of Vietnamese slashes are read by
// their own passes; this record serves the tyre sizes, value lists and
// lists of quantities.
constexpr core::SlashWords kSlashWords = {
    .per = "trên",
    .alternative = "hoặc",
    .list_pause = ", ",
    .code_slash = "trên",
    .rim = "vành",
    .radial = "rờ",
    .out_of = "trên",
    .amount_units = kAmountUnits,
    .rate_words = {},
    .time_words = {},
    .number_words = kNumberWords,
    .tyre_words = kTyreWords,
    .n2w = num2vi::n2w,
    .limit_times = kLimitTimes,
    .limit_distances = kLimitDistances,
    .list_leads = kListLeads,
    .is_unit = is_unit,
    // "8/256GB": the RAM and the storage, or the sizes of a model, said as
    // a list.
    .memory_pair = ", ",
    // Both a choice of distances ("3km/5km/10km") and two counts side by
    // side ("250 hộ/980 nhân khẩu") are said as a list.
    .quantity_options = ", ",
    .quantity_break = ", ",
};

}  // namespace

std::string read_tyre_sizes(std::string_view text) { return core::slashes::read_tyres(text, kSlashWords); }

std::string read_value_lists(std::string_view text) { return core::slashes::read_value_lists(text, kSlashWords); }

std::string read_memory_options(std::string_view text) {
  return core::slashes::read_memory_options(text, kSlashWords);
}

std::string read_limits(std::string_view text) { return core::slashes::read_limits(text, kSlashWords); }

std::string read_quantity_lists(std::string_view text) { return core::slashes::read_quantity_lists(text, kSlashWords); }

namespace {

constexpr std::string_view kHeatSigns[] = {"\u00B0C", "\u00B0F", "\u00B0"};
constexpr std::string_view kHoldTimes[] = {"giây", "phút", "giờ", "tiếng"};

// Whether a number and a time word of kHoldTimes start at `pos`.
bool hold_time_at(std::string_view text, size_t pos) {
  pos = util::skip_blanks(text, pos);
  if (pos >= text.size() || !util::is_ascii_digit(text[pos])) return false;
  while (pos < text.size() && (util::is_ascii_digit(text[pos]) || text[pos] == ',' || text[pos] == '.')) ++pos;
  return core::neighbours::after_is(text, pos, kHoldTimes);
}

}  // namespace

std::string read_heat_times(std::string_view text) {
  // A degree sign before the slash.
  if (text.find("\u00B0") == std::string_view::npos || text.find('/') == std::string_view::npos)
    return std::string(text);
  std::string out;
  size_t copied = 0;
  for (size_t slash = text.find('/'); slash != std::string_view::npos; slash = text.find('/', slash + 1)) {
    const size_t end = util::skip_blanks_back(text, slash);
    bool heat = false;
    for (const std::string_view sign : kHeatSigns) {
      if (end < sign.size() + 1 || text.substr(end - sign.size(), sign.size()) != sign) continue;
      heat = util::is_ascii_digit(text[end - sign.size() - 1]) || text[end - sign.size() - 1] == ' ';
      break;
    }
    if (!heat || end < copied || !hold_time_at(text, slash + 1)) continue;
    out.append(text, copied, end - copied);
    out += " trong ";
    copied = slash + 1;
  }
  if (copied == 0) return std::string(text);
  out.append(text, copied);
  return out;
}

const util::Regex& RE_NEG_FRAC() {
  static const util::Forever<util::Regex> re(R"((?:=|\s)-((\d+)/(\d+)))");
  return re;
}

const util::Regex& RE_SLASH_ALNUM() {
  static const util::Forever<util::Regex> re(R"((?<![a-zA-Z\d,.])(\d+)/(\d+[a-zA-Z][a-zA-Z0-9]*))");
  return re;
}

const util::Regex& RE_SLASH_NUMBER() {
  static const util::Forever<util::Regex> re(R"((?<![a-zA-Z\d,.])(\d+)/(\d+)(?![\d,.]))");
  return re;
}

std::string normalize_slashes(std::string_view text) {
  // Every pattern needs a slash.
  if (text.find('/') == std::string_view::npos) return std::string(text);
  std::string out = RE_NEG_FRAC().replace_all(text, [](const util::Match& m, std::string& r) {
    r += m.group().front() == '=' ? "= âm " : " âm ";
    r += m.group(1);
  });
  // Codes first: read the other way, "1/2a" would lose its letter to the
  // plain fraction.
  out = RE_SLASH_ALNUM().replace_all(out, [](const util::Match& m, std::string& r) {
    append_over(r, m.group(1), read_code(m.group(2)));
  });
  return RE_SLASH_NUMBER().replace_all(out, [](const util::Match& m, std::string& r) {
    append_over(r, m.group(1), num2vi::n2w(m.group(2)));
  });
}

}  // namespace lang::vi::technical
