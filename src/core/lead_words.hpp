#pragma once
// Lead words. A reader that writes a word before its reading ("วันที่"
// before a date, "tanggal" before a day) must not write it where the text
// already says it: "ประชุมวันที่ 5/4/2567" has its "วันที่" and needs no
// second one.
#include <string_view>

namespace core::lead_words {

// Whether `text[0, end)` (`end` a character boundary), its trailing white
// space set aside, ends with `word`, compared case-insensitively. A plain
// suffix test: "ประชุมวันที่" ends with "วันที่", as scripts written without
// spaces need. An empty word is never said.
bool said_before(std::string_view text, size_t end, std::string_view word);

}  // namespace core::lead_words
