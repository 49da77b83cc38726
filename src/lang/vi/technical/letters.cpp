/*
 * Reads the letter runs of technical tokens and e-mail addresses aloud. Each chunk is lower-cased
 * one code point at a time, then a fixed order of tests chooses how it is said: spelled with
 * Vietnamese letter names, kept as a file extension, read as camel-case syllables, or passed to
 * the normalization dictionary and then the syllable splitter. When the text has no Vietnamese
 * letter, the chunk is handed to en_marked instead. The extension set is built once, on first use.
 */
#include "lang/vi/technical/letters.hpp"

#include "core/rewrite.hpp"
#include "lang/vi/resources/resources.hpp"
#include "lang/vi/technical/norm_dict.hpp"
#include "util/chars.hpp"
#include "util/forever.hpp"
#include "util/unicode.hpp"

namespace lang::vi::technical {
namespace {

namespace u = util::unicode;

// Looked up lower-cased, and only for a chunk after a "." in text with Vietnamese letters. An
// extension with a vowel is read as a word ("docx"); one without is spelled ("png", "mkv").
constexpr std::string_view kFileExts[] = {
    "txt", "log",  "tar", "gz",   "zip",  "rar", "sh",  "py",  "js",   "ts",   "cpp",    "c",    "h",   "rs",
    "go",  "java", "php", "json", "xml",  "yaml", "yml", "md", "csv",  "pdf",  "doc",    "docx", "xls", "xlsx",
    "ppt", "pptx", "exe", "dll",  "so",   "config", "ini", "bat", "jpg", "jpeg", "png", "gif",  "bmp", "svg",
    "webp", "wav", "mp3", "mp4",  "avi",  "mkv", "html", "css", "sql",  "db",   "iso",    "apk",
};

// A word with one of these is read, not spelled.
constexpr std::string_view kVowels = "aeiou";
// Whether a chunk has a vowel at all, before it is split or spelled.
constexpr std::string_view kVowelsWithY = "aeiouy";


// ASCII takes the single-byte path; any other code point gets its Unicode lower-case mapping,
// which may differ in byte length.
void append_lower(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += util::ascii_lower(static_cast<char>(c));
  } else {
    out += u::to_lower(c);
  }
}

bool has_any_of(std::string_view text, std::string_view letters) {
  return text.find_first_of(letters) != std::string_view::npos;
}

// "NguyenVan" read as the syllables its capitals begin, when each part is
// one: "nguyen van". Nothing otherwise.
std::optional<std::string> camel_syllables(std::string_view chunk) {
  // A chunk in only one case ("ABC", "abc") is never camel-split; it needs both an upper-case and
  // a lower-case letter.
  bool upper = false, lower = false;
  for (size_t pos = 0; pos < chunk.size();) {
    const char32_t c = u::decode_next(chunk, pos);
    upper = upper || u::is_uppercase(c);
    lower = lower || u::is_lowercase(c);
  }
  if (!upper || !lower) return std::nullopt;
  std::vector<std::string> parts;
  for (size_t pos = 0; pos < chunk.size();) {
    const char32_t c = u::decode_next(chunk, pos);
    // Each capital starts a new part, and so does the first character even when it is lower-case:
    // "iPhone" gives "i" and "phone". The whole split fails if any part is not an onset-rhyme
    // syllable.
    if (parts.empty() || u::is_uppercase(c)) parts.emplace_back();
    append_lower(parts.back(), c);
  }
  if (parts.size() < 2) return std::nullopt;
  std::string out;
  for (const std::string& part : parts) {
    if (!is_onset_rhyme_syllable(part)) return std::nullopt;
    if (!out.empty()) out += ' ';
    out += part;
  }
  return out;
}

// The last resort of both chunk readers: a word the dictionary can read,
// else the syllable split, else the chunk as it is.
std::string word_or_split(const std::string& lower) {
  // A word the dictionary knows is kept whole, so it is never broken into syllables.
  if (dict_knows(lower)) return lower;
  if (const auto pieces = split_vi_syllables(lower)) return render_vi_split(*pieces);
  return lower;
}

}  // namespace

namespace detail {

std::string lower_each(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) append_lower(out, u::decode_next(text, pos));
  return out;
}

bool all_upper_case(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    if (!u::is_uppercase(u::decode_next(text, pos))) return false;
  }
  return true;
}

std::string spaced_chars(std::string_view text) {
  std::string out;
  out.reserve(2 * text.size());
  for (size_t pos = 0; pos < text.size();) {
    const size_t start = pos;
    u::decode_next(text, pos);
    if (start != 0) out += ' ';
    out.append(text.substr(start, pos - start));
  }
  return out;
}

}  // namespace detail

const resources::TextSet& FILE_EXTS() {
  static const util::Forever<resources::TextSet> set(kFileExts);
  return set;
}

std::string vi_letter_names(std::string_view text) {
  const resources::TextMap& names = resources::VI_LETTER_NAMES();
  std::string out;
  std::string lower;
  for (size_t pos = 0; pos < text.size();) {
    lower.clear();
    append_lower(lower, u::decode_next(text, pos));
    if (!out.empty()) out += ' ';
    if (const auto name = names.get(lower)) {
      out += *name;
    } else {
      out += lower;
    }
  }
  return out;
}

std::string render_vi_split(const std::vector<SplitPiece>& pieces) {
  std::string out;
  for (const SplitPiece& piece : pieces) {
    if (!out.empty()) out += ' ';
    if (piece.is_vietnamese || has_any_of(piece.text, kVowels)) {
      out += piece.text;
    } else {
      out += vi_letter_names(piece.text);
    }
  }
  return out;
}

std::string norm_letter_chunk(std::string_view chunk, bool has_vi, bool after_dot) {
  const std::string lower = detail::lower_each(chunk);
  if (!has_vi) {
    // Sizes are in bytes. A chunk under three bytes, or an all-capital one of up to four, is
    // spelled: "TV" gives "t v", "HTTP" gives "h t t p", while "Linux" stays "linux". en_marked
    // then wraps the spelled letters as an English span.
    const bool spelled = chunk.size() < 3 || (chunk.size() <= 4 && detail::all_upper_case(chunk));
    return en_marked(spelled ? detail::spaced_chars(lower) : lower);
  }
  // This test comes before the all-capitals rule, so ".PDF" is read like "pdf" rather than
  // spelled.
  if (after_dot && FILE_EXTS().contains(lower)) {
    return has_any_of(lower, kVowels) ? lower : vi_letter_names(lower);
  }
  // "SSD" or "CPU" (two to four bytes, all capitals) is spelled with the Vietnamese letter names.
  if (chunk.size() >= 2 && chunk.size() <= 4 && detail::all_upper_case(chunk)) return vi_letter_names(lower);
  if (lower.empty()) return lower;
  // A single character, or a chunk with no vowel even counting "y" ("tp", "xm"), has nothing to
  // read, so it is spelled.
  if (util::unicode::char_count(lower) == 1 || !has_any_of(lower, kVowelsWithY)) return vi_letter_names(lower);
  // The camel split is tried before the dictionary, so "NguyenVan" becomes "nguyen van" even if
  // the dictionary holds "nguyenvan".
  if (auto syllables = camel_syllables(chunk)) return std::move(*syllables);
  return word_or_split(lower);
}

std::string norm_letter_chunk_email(std::string_view chunk, bool has_vi) {
  const std::string lower = detail::lower_each(chunk);
  // Unlike norm_letter_chunk, there is no short-chunk spelling, extension check, all-capitals rule
  // or camel split here; in English text the whole chunk stays as one lower-case word.
  if (!has_vi) return en_marked(lower);
  if (util::unicode::char_count(lower) == 1 || !has_any_of(lower, kVowelsWithY)) return vi_letter_names(lower);
  return word_or_split(lower);
}

}  // namespace lang::vi::technical
