#include "lang/vi/technical/device_specs.hpp"

#include "lang/vi/numbers/num2vi.hpp"
#include "util/forever.hpp"
#include "util/regex.hpp"

namespace lang::vi::device_specs {
namespace {

// An f-number: its whole part, then the mark and the one or two digits
// after it. "f/1.7.2" or "f/1.75mm" is no aperture.
const util::Regex& kFNumber() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}/])[fF]/([0-9]{1,2}+)(?:([.,])([0-9]{1,2}+))?+(?![\p{L}\p{N}]|[.,/][0-9]))");
  return re;
}

// A card's series before its model number, glued or a blank apart.
const util::Regex& kGpuModel() {
  static const util::Forever<util::Regex> re(
      R"((?<![\p{L}\p{N}])((?:RTX|RX)[ \t]*+)([0-9])([0-9])([1-9][0-9]|0[1-9])(?![\p{L}\p{N}]|[.,][0-9]))");
  return re;
}

// A kind of memory: low-power or graphics, the generation, an "X".
const util::Regex& kMemoryKind() {
  static const util::Forever<util::Regex> re(R"((?<![\p{L}\p{N}])(LP|G)?+DDR([0-9])(X)?+(?![\p{L}\p{N}]))");
  return re;
}

// A number's whole part, then its decimal digits after the word of its
// mark: a dot is said «chấm», a comma «phẩy».
void append_number(const util::Match& m, int whole, int mark, int decimals, std::string& out) {
  out += num2vi::n2w(m.group(whole));
  if (m.group(mark).empty()) return;
  out += m.group(mark) == "." ? " chấm " : " phẩy ";
  out += num2vi::n2w_single(m.group(decimals));
}

}  // namespace

std::string read_apertures(std::string_view text) {
  if (text.find("f/") == std::string_view::npos && text.find("F/") == std::string_view::npos) {
    return std::string(text);
  }
  return kFNumber().replace_all(text, [](const util::Match& m, std::string& out) {
    out += "\u0138__start_en__f\u0138__end_en__ ";
    append_number(m, 1, 2, 3, out);
  });
}

std::string read_memory_kinds(std::string_view text) {
  if (text.find("DDR") == std::string_view::npos) return std::string(text);
  return kMemoryKind().replace_all(text, [](const util::Match& m, std::string& out) {
    out += "\u0138__start_en__";
    for (const char c : m.group(1)) {
      out += static_cast<char>(c - 'A' + 'a');
      out += ' ';
    }
    out += "d d r\u0138__end_en__ ";
    out += num2vi::n2w(m.group(2));
    if (m.matched(3)) out += " \u0138__start_en__x\u0138__end_en__";
  });
}

std::string read_gpu_models(std::string_view text) {
  if (text.find("RTX") == std::string_view::npos && text.find("RX") == std::string_view::npos) return std::string(text);
  return kGpuModel().replace_all(text, [](const util::Match& m, std::string& out) {
    out += m.group(1);
    if (m.group(1).back() != ' ' && m.group(1).back() != '\t') out += ' ';
    out += num2vi::n2w(m.group(2));
    out += ' ';
    out += num2vi::n2w(m.group(3));
    out += ' ';
    out += num2vi::n2w(m.group(4));
  });
}

}  // namespace lang::vi::device_specs
