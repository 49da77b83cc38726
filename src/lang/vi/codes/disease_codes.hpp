#pragma once
// A disease's code in the international classification, one letter, two
// digits and a part after a dot («J02.9», «E11.9», «I10»): a doctor and a
// clerk say its letter, then its digits one by one, and its dot as
// «chấm». The same shape is a model's name or a vitamin elsewhere, so a
// code is read only where a record names it: right after «chẩn đoán»,
// «mã bệnh» or «ICD» (and the codes of a list that follows), or alone in
// brackets in a sentence about an illness («Viêm họng cấp (J02.9)»).
//
// Pure; any thread.
#include <string>
#include <string_view>

#include "lang/vi/text/mask.hpp"
#include "util/regex.hpp"

namespace lang::vi {

// One code as a whole token: its letter (group 1), its two digits (group
// 2) and the digits after its dot (group 3, optional).
const util::Regex& RE_DISEASE_CODE();

// `text` with every code a record names read: its letter as written, for
// the letter readers, and its digit words, hidden by `masks` when given
// («J02.9» → «J không hai chấm chín»).
std::string read_disease_codes(std::string_view text, Masks* masks = nullptr);

}  // namespace lang::vi
