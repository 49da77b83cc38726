#pragma once
// A multiplier written as a lower-case "x" before a number: «x2 cho lần
// nạp đầu», «tốc độ x1.5», «(x3)». A listener hears «nhân hai», not the
// letter «ích» and a number.
//
// Pure function, linear in the length of the text, safe on any thread and
// on invalid UTF-8.
#include <string>
#include <string_view>

namespace lang::vi {

// Every "x" that starts a word, with a number (digits, one decimal part)
// right after it and no word character after the number, made "nhân "
// and the number, still in digits. A text that holds "=" or a variable
// between operators («x2 + 3») is algebra and stays; so does an "x" after
// a word that names a code («mã x2», «phòng x2»).
std::string read_multipliers(std::string_view text);

}  // namespace lang::vi
