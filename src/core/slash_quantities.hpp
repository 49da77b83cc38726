#pragma once
// A slash between two quantities, each a number and what it counts: the
// options of one measure ("3km/5km/10km", "12 tháng/24 tháng") or two
// counts of one thing set side by side ("250 hộ/980 nhân khẩu", "2
// ห้องนอน/1 ห้องน้ำ"). Neither is a rate: a rate is an amount of one measure
// per a number of another ("3 lít/100 km", "120 mg/5 ml", "1,500 บาท/5
// วัน"), which this reader leaves to the rate readers. A number alone on
// either side ("2/3 phòng", "120/80") is no quantity and is left too.
//
// Pure functions of their arguments and of read-only tables; any thread;
// any bytes. Linear in the text.
#include <string>
#include <string_view>

#include "core/slashes.hpp"

namespace core::slashes {

// Every slash between two quantities that make no rate: `quantity_options`
// between two of one measure, `quantity_break` between counts of different
// things. A record without `quantity_options` reads none.
std::string read_quantity_lists(std::string_view text, const SlashWords& words);

}  // namespace core::slashes
