#include "lang/vi/resources/resources.hpp"

#include <cstddef>
#include <string_view>

#include "util/chars.hpp"
#include "util/forever.hpp"

namespace lang::vi::resources {
namespace {

// Times of day and words that introduce a point, a span or a deadline of
// time ("hạn chót", "HSD", "NSX": use-by and made-on dates), standing just
// before two joined numbers.
constexpr std::string_view kDateLeadWords[] = {
    "sáng", "trưa", "chiều", "tối", "đêm", "khuya", "rạng", "trước", "từ", "hết", "hạn", "đợt",
    "nghỉ", "lúc", "đến", "tới", "sau", "lễ", "dịp", "hôm", "chót", "hsd", "nsx",
};

constexpr std::string_view kDateKeywords[] = {
    "vào", "ngày", "hôm", "hôm nay", "hôm qua", "hôm kia", "mai", "ngày mai", "ngày kia", "sinh",
    "sinh nhật", "kỷ niệm", "lễ", "tết", "diễn ra", "tổ chức", "thứ", "tuần", "tháng", "năm",
    "phiên", "mùng", "mồng",
};

constexpr std::string_view kMathKeywords[] = {
    "cộng", "trừ", "nhân", "chia", "bằng", "sin", "cos", "tan", "log", "sqrt", "xác suất", "tỷ lệ",
    "tỉ lệ",
};

// Words announcing an ordinal or a numbered part (both spellings where two
// are in use; "lớp" for a school grade), then given names borne by monarchs
// and popes, then further words that number a stage, a level, a grade or a
// military region ("giai đoạn II", "cấp III", "hạng II", "độ II", "Quân
// khu IV"), then the Vietnamese spellings of such names ("Gioan XXIII",
// "Phaolô VI", "Biển Đức XVI", "Lu-i XIV").
constexpr std::string_view kRomanKeywords[] = {
    "kỷ", "kỉ", "chương", "phần", "hồi", "quyển", "tập", "kỳ", "kì", "khoản", "điều", "mục", "đời",
    "vua", "chiến", "hội", "khóa", "khoá", "đệ", "triều", "quý", "lần", "vòng", "thứ", "lớp", "louis",
    "napoléon", "napoleon", "henry", "george", "charles", "elizabeth", "edward", "william",
    "james", "richard", "john", "philip", "philippe", "frederick", "ferdinand", "peter", "pierre",
    "catherine", "pius", "benedict", "leo", "gregory", "otto",
    "đợt", "đoạn", "cấp", "hạng", "nhóm", "độ", "tuýp", "khu", "đoàn", "bài",
    "gioan", "gio-an", "phaolô", "phao-lô", "bênêđictô", "bênêđitô", "đức", "lêô", "piô", "grêgôriô",
    "clêmentê", "sixtô", "urbanô", "innôcentê", "phanxicô", "lu-i", "na-pô-lê-ông", "hen-ri", "sác-lơ",
    "ê-li-da-bét", "phi-líp",
};

// Elements 1 to 96, in order of atomic number.
constexpr std::string_view kChemicalElements[] = {
    "H", "He", "Li", "Be", "B", "C", "N", "O", "F", "Ne", "Na", "Mg", "Al", "Si", "P", "S", "Cl",
    "Ar", "K", "Ca", "Sc", "Ti", "V", "Cr", "Mn", "Fe", "Co", "Ni", "Cu", "Zn", "Ga", "Ge", "As",
    "Se", "Br", "Kr", "Rb", "Sr", "Y", "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Cd", "In",
    "Sn", "Sb", "Te", "I", "Xe", "Cs", "Ba", "La", "Ce", "Pr", "Nd", "Pm", "Sm", "Eu", "Gd", "Tb",
    "Dy", "Ho", "Er", "Tm", "Yb", "Lu", "Hf", "Ta", "W", "Re", "Os", "Ir", "Pt", "Au", "Hg", "Tl",
    "Pb", "Bi", "Po", "At", "Rn", "Fr", "Ra", "Ac", "Th", "Pa", "U", "Np", "Pu", "Am", "Cm",
};

}  // namespace

const TextSet& DATE_LEAD_WORDS() {
  static const util::Forever<TextSet> set(kDateLeadWords);
  return set;
}

const TextSet& DATE_KEYWORDS() {
  static const util::Forever<TextSet> set(kDateKeywords);
  return set;
}

const TextSet& MATH_KEYWORDS() {
  static const util::Forever<TextSet> set(kMathKeywords);
  return set;
}

const TextSet& ROMAN_KEYWORDS() {
  static const util::Forever<TextSet> set(kRomanKeywords);
  return set;
}

const TextSet& CHEMICAL_ELEMENTS() {
  static const util::Forever<TextSet> set(kChemicalElements);
  return set;
}

bool is_chemical_formula(std::string_view token) {
  if (token.empty()) return false;
  const TextSet& elements = CHEMICAL_ELEMENTS();
  std::size_t symbols = 0;
  std::string_view previous;
  for (std::size_t i = 0; i < token.size();) {
    const char c = token[i];
    if (util::is_ascii_digit(c)) {
      ++i;
      continue;
    }
    // Anything else but a capital (a stray lower-case letter, punctuation,
    // any byte of a non-ASCII character) rules the token out.
    if (!util::is_ascii_upper(c)) return false;
    // A capital with a lower-case letter after it must be a two-letter
    // symbol: "Xy" is no formula even though "X" alone might be tried.
    const std::size_t length = i + 1 < token.size() && util::is_ascii_lower(token[i + 1]) ? 2 : 1;
    const std::string_view symbol = token.substr(i, length);
    if (!elements.contains(symbol)) return false;
    // "NaNa" repeats a symbol rather than forming a compound; "OO" is allowed.
    if (length == 2 && symbol == previous) return false;
    previous = symbol;
    ++symbols;
    i += length;
  }
  return symbols >= 2;
}

}  // namespace lang::vi::resources
