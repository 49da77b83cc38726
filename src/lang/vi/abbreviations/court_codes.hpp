#pragma once
// The kind of a court case written in its number ("125/2026/TLST-DS",
// "88/2026/HS-ST"): each part is said as the words it stands for, as court
// clerks and writers read it ("thụ lý sơ thẩm dân sự"). Only a chain of two
// parts or more, every one of them a court's, is read: "HS-SV" (pupils and
// students) and "TT-BTC" (a circular) are no case kinds.
//
// Pure; any thread.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi {

// Two or more court parts joined by dashes, as a whole token: group 1.
const util::Regex& kCourtCaseCode();

// `text` with every court case code read as its words.
std::string read_court_case_codes(std::string_view text);

}  // namespace lang::vi
