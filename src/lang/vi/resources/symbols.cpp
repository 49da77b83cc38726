/*
 * Turns the constant letter, symbol, superscript and subscript arrays into the tables that
 * resources.hpp declares. Each accessor holds its table in a function-local static, so the C++
 * runtime runs the build once, and every later call returns that same object. OrderedMap keeps the
 * arrays' written order, so a stage that walks a table sees the entries in the order they appear
 * below. If a key is written twice, it stays in its first place but takes the later reading.
 * Nothing else in the file shares state, and the accessors can be called in any order.
 */
#include "lang/vi/resources/resources.hpp"

#include <string_view>
#include <utility>

#include "util/forever.hpp"

namespace lang::vi::resources {
namespace {

using TextPair = std::pair<std::string_view, std::string_view>;
using CharPair = std::pair<char32_t, std::string_view>;

// No entry for "ă", "â" or any capital: readers lower-case first. "o" is
// named like "ô", and "d" like "đ".
constexpr TextPair kViLetterNames[] = {
    {"a", "a"},
    {"b", "bê"},
    {"c", "xê"},
    {"d", "đê"},
    {"đ", "đê"},
    {"e", "e"},
    {"ê", "ê"},
    {"f", "ép"},
    {"g", "gờ"},
    {"h", "hát"},
    {"i", "i"},
    {"j", "giây"},
    {"k", "ca"},
    {"l", "lờ"},
    {"m", "mờ"},
    {"n", "nờ"},
    {"o", "ô"},
    {"ô", "ô"},
    {"ơ", "ơ"},
    {"p", "phê"},
    {"q", "qui"},
    {"r", "rờ"},
    {"s", "ét"},
    {"t", "tê"},
    {"u", "u"},
    {"ư", "ư"},
    {"v", "vê"},
    {"w", "vê kép"},
    {"x", "ích"},
    {"y", "y"},
    {"z", "dét"},
};

// A space on each side, so that a symbol written between two words without
// spaces still yields separate words.
constexpr CharPair kSymbols[] = {
    {U'&', " và "},
    {U'+', " cộng "},
    {U'=', " bằng "},
    {U'#', " thăng "},
    {U'>', " lớn hơn "},
    {U'<', " nhỏ hơn "},
    {U'≥', " lớn hơn hoặc bằng "},
    {U'≤', " nhỏ hơn hoặc bằng "},
    {U'±', " cộng trừ "},
    {U'≈', " xấp xỉ "},
    {U'/', " trên "},
    {U'√', " căn bậc hai "},
    {U'∛', " căn bậc ba "},
    {U'∜', " căn bậc bốn "},
    {U'→', " đến "},
    {U'÷', " chia "},
    {U'*', " sao "},
    {U'×', " nhân "},
    {U'^', " mũ "},
    {U'~', " khoảng "},
    {U'%', " phần trăm "},
    {U'‰', " phần nghìn "},
    {U'@', " a còng "},
    {U'©', " bản quyền "},
    {U'Ω', " ôm "},
    {U'≠', " khác "},
    {U'⋅', " nhân "},
    {U'·', " nhân "},
    {U'∓', " trừ cộng "},
    {U'$', " đô la "},
    {U'€', " ê rô "},
    {U'£', " bảng "},
    {U'¥', " yên "},
    {U'₩', " won "},
    {U'₭', " kíp "},
    {U'₱', " bê xô "},
    {U'฿', " bạc "},
    {U'∀', " với mọi "},
    {U'∃', " tồn tại "},
    {U'∈', " thuộc "},
    {U'∉', " không thuộc "},
    {U'ϵ', " thuộc "},
    {U'ᴧ', " và "},
    {U'¬', " phủ định "},
    {U'←', " ngược lại "},
    {U'⇐', " ngược lại "},
    {U'⇒', " suy ra "},
    {U'∴', " suy ra "},
    {U'∵', " bởi vì "},
    {U'↔', " tương đương "},
    {U'⇔', " tương đương "},
    {U'≡', " tương đương "},
    {U'∼', " tương đương "},
    {U'≅', " đồng dạng "},
    {U'∏', " tích "},
    {U'∑', " xích ma "},
    {U'∩', " giao "},
    {U'∪', " hội "},
    {U'⊂', " là tập con của "},
    {U'⊆', " là tập con của "},
    {U'⊃', " chứa "},
    {U'⊇', " chứa "},
    {U'∅', " tập rỗng "},
    {U'∞', " vô cùng "},
    {U'∫', " tích phân "},
    {U'∮', " tích phân đường "},
    {U'∂', " đạo hàm riêng "},
    {U'∇', " nabla "},
    {U'∝', " tỉ lệ với "},
    {U'∠', " góc "},
    {U'⊥', " vuông góc với "},
    {U'∥', " song song với "},
    {U'ℝ', " tập số thực "},
    {U'ℕ', " tập số tự nhiên "},
    {U'ℤ', " tập số nguyên "},
    {U'ℚ', " tập số hữu tỉ "},
    {U'ℂ', " tập số phức "},
    {U'α', " an pha "},
    {U'β', " bê ta "},
    {U'γ', " ga ma "},
    {U'δ', " đen ta "},
    {U'Δ', " đen ta "},
    {U'∆', " đen ta "},
    {U'ε', " ép si lon "},
    {U'ζ', " de ta "},
    {U'η', " ê ta "},
    {U'θ', " thê ta "},
    {U'ι', " i ô ta "},
    {U'κ', " cáp ba "},
    {U'λ', " lam đa "},
    {U'μ', " muy "},
    {U'ν', " nu "},
    {U'ξ', " xi xi "},
    {U'ο', " o mi ron "},
    {U'π', " pi "},
    {U'ρ', " ro "},
    {U'σ', " xích ma "},
    {U'Σ', " xích ma "},
    {U'τ', " tao "},
    {U'υ', " úp si lon "},
    {U'φ', " phi "},
    {U'χ', " chi "},
    {U'ψ', " si "},
    {U'ω', " ô me ga "},
    {U'½', " một phần hai "},
    {U'¼', " một phần tư "},
    {U'¾', " ba phần tư "},
    {U'⅓', " một phần ba "},
    {U'⅔', " hai phần ba "},
    {U'⅕', " một phần năm "},
    {U'⅖', " hai phần năm "},
    {U'⅗', " ba phần năm "},
    {U'⅘', " bốn phần năm "},
    {U'⅙', " một phần sáu "},
    {U'⅚', " năm phần sáu "},
    {U'⅛', " một phần tám "},
    {U'⅜', " ba phần tám "},
    {U'⅝', " năm phần tám "},
    {U'⅞', " bảy phần tám "},
};

// Only ² and ³ have their own words, "bình phương" (squared) and "lập phương" (cubed). Every other
// exponent from ⁴ on, and each letter exponent, is read as "mũ" plus the word, the same word
// kSymbols gives '^'. ⁰ and ¹ are read as the bare digit, and ⁻ and ⁺ as the sign alone, so a
// written exponent like "⁻¹" comes out as " trừ " then " một ".
constexpr CharPair kSuperscripts[] = {
    {U'⁰', " không "},
    {U'¹', " một "},
    {U'²', " bình phương "},
    {U'³', " lập phương "},
    {U'⁴', " mũ bốn "},
    {U'⁵', " mũ năm "},
    {U'⁶', " mũ sáu "},
    {U'⁷', " mũ bảy "},
    {U'⁸', " mũ tám "},
    {U'⁹', " mũ chín "},
    {U'ⁿ', " mũ n "},
    {U'ⁱ', " mũ i "},
    {U'ˣ', " mũ x "},
    {U'ʸ', " mũ y "},
    {U'ᵏ', " mũ k "},
    {U'ᵗ', " mũ t "},
    {U'⁻', " trừ "},
    {U'⁺', " cộng "},
};

// Letters read as the bare letter, not its name.
constexpr CharPair kSubscripts[] = {
    {U'₀', " không "},
    {U'₁', " một "},
    {U'₂', " hai "},
    {U'₃', " ba "},
    {U'₄', " bốn "},
    {U'₅', " năm "},
    {U'₆', " sáu "},
    {U'₇', " bảy "},
    {U'₈', " tám "},
    {U'₉', " chín "},
    {U'ᵢ', " i "},
    {U'ⱼ', " j "},
    {U'ₐ', " a "},
    {U'ₑ', " e "},
    {U'ₒ', " o "},
    {U'ₓ', " x "},
    {U'ₕ', " h "},
    {U'ₖ', " k "},
    {U'ₗ', " l "},
    {U'ₘ', " m "},
    {U'ₙ', " n "},
    {U'ₚ', " p "},
    {U'ₛ', " s "},
    {U'ₜ', " t "},
    {U'ᵣ', " r "},
    {U'ᵤ', " u "},
    {U'ᵥ', " v "},
    {U'₊', " cộng "},
    {U'₋', " trừ "},
};

}  // namespace

// The keys are UTF-8 strings, so "đ", "ê", "ô", "ơ" and "ư" are two-byte keys. A caller must pass
// the lower-cased letter as its whole byte sequence, not one byte of it.
const TextMap& VI_LETTER_NAMES() {
  static const util::Forever<TextMap> table(kViLetterNames);
  return table;
}

// Unlike the letter table, this map is keyed by a char32_t code point. A reader must decode the
// UTF-8 text to a code point first, so '≥' is found by U+2265 and not by its three bytes.
const CharMap& SYMBOLS_MAP() {
  static const util::Forever<CharMap> table(kSymbols);
  return table;
}

// Keyed by code point like SYMBOLS_MAP, and built only from kSuperscripts, so a plain digit or '^'
// is never found here.
const CharMap& SUPERSCRIPTS_MAP() {
  static const util::Forever<CharMap> table(kSuperscripts);
  return table;
}

// Built only from kSubscripts. The digit readings here are plain numbers ("hai"), while the same
// digit as a superscript reads as a power. So the two maps must stay separate for "x₂" and "x²" to
// differ.
const CharMap& SUBSCRIPTS_MAP() {
  static const util::Forever<CharMap> table(kSubscripts);
  return table;
}

}  // namespace lang::vi::resources
