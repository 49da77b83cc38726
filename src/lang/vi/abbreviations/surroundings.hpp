#pragma once
// Tests of the words right around a short form whose sense shows only
// there, for the rows of the everyday abbreviations: "ko" and "k" are
// "không" before a word and never beside a number ("30k" is thousands);
// "KM" alone is an offer, beside a number a distance.
//
// Pure functions of the context's text; any thread.
#include <cstddef>

#include "core/sentences.hpp"

namespace lang::vi::abbrev_surroundings {

// "không" written short in chat: a lower-case word follows, no number and
// no word that names a letter ("vitamin k") stands before it.
bool chat_negation(core::SentenceContext& context, size_t start, size_t end);

// No number stands right before or after the key: "KM" alone is an offer,
// "15 KM" and "KM 15" are distances.
bool no_number_beside(core::SentenceContext& context, size_t start, size_t end);

// A percentage follows the key: "KM 30%" is an offer of so much off.
bool percentage_after(core::SentenceContext& context, size_t start, size_t end);

// A number stands right before the key: "0,25 BTC" is an amount of a coin.
bool number_before(core::SentenceContext& context, size_t start, size_t end);

// A number stands right before the key, digits alone (a year, "500 TCN",
// "10.000 TCN"): no code ("S2 SCN") and no time ("16h30 TCN").
bool year_number_before(core::SentenceContext& context, size_t start, size_t end);

// The same, the number itself after a word that counts years: "năm 40 CN",
// "thế kỷ 3 CN", or in a sentence that names the era before it ("từ 200
// TCN đến 100 CN"). A number alone before "CN" is as often a count of
// branches ("2 CN").
bool year_before(core::SentenceContext& context, size_t start, size_t end);

// The word right before the key (past an opening bracket) names a game's
// skill or the key that casts it: "kỹ năng Q", "chiêu cuối (R)".
bool after_skill_word(core::SentenceContext& context, size_t start, size_t end);

// The word right after the key names a kind of insurance: "BH sức khỏe",
// "BH xe máy", "BH nhân thọ".
bool insurance_kind_after(core::SentenceContext& context, size_t start, size_t end);

// No code's digits follow the key: the letters of a card number
// ("DN4797912345678"), set apart from its digits by the code reader, are
// no abbreviation.
bool no_code_after(core::SentenceContext& context, size_t start, size_t end);

// A telephone's number follows the key: past a label's colon any number
// (or a number the early readers have already read and hidden: a dotted
// one, «ĐT: 0236.3821.118»), without it one shaped like a telephone's, a
// leading zero, «+84» or a 1800/1900 line and eight digits or more
// («ĐT 0912 345 678»). "ĐT" is as often a training, a team or an
// investment, none of which a telephone's number follows.
bool phone_number_after(core::SentenceContext& context, size_t start, size_t end);

// A chart's word stands right before the key and no times sign after it:
// "khung 15m" is a timeframe of minutes, "cao 5m" and "khung 5m x 3m"
// are lengths.
bool after_chart_word(core::SentenceContext& context, size_t start, size_t end);

// A star rating follows the key: "KS 4*", "KS 5 sao", "KS 3★" is a hotel
// of so many stars.
bool star_rating_after(core::SentenceContext& context, size_t start, size_t end);

// A team's name follows the key: a capitalised name ("ĐT Việt Nam") or an
// age group ("ĐT U23").
bool team_after(core::SentenceContext& context, size_t start, size_t end);

// A country's name follows the key ("ĐT Việt Nam", "ĐT Thái Lan"): its
// national team, with no match word needed in the sentence.
bool country_after(core::SentenceContext& context, size_t start, size_t end);

// An age group follows the key ("ĐT U23", "ĐT U-19"): a team whatever the
// sentence tells.
bool age_group_after(core::SentenceContext& context, size_t start, size_t end);

// The word right before the key labels a record's field: "Mã KH", "Kỳ HĐ",
// "Số HĐ", "Tên KH".
bool after_record_label(core::SentenceContext& context, size_t start, size_t end);

// A century's number follows the key: a Roman numeral ("TK III", "TK XX")
// or a number of one or two digits up to 21 ("TK 19").
bool century_after(core::SentenceContext& context, size_t start, size_t end);

// A label's colon follows the key: "ND: chuyen tien" is a field of a
// message.
bool label_colon_after(core::SentenceContext& context, size_t start, size_t end);

// A flood's alarm level follows the key, one of the three a river has:
// "BĐ 2", "trên BĐ 3". "BĐ 12" is no level.
bool alarm_level_after(core::SentenceContext& context, size_t start, size_t end);

// An amount of money follows the key, past a label's colon and a sign:
// "GD: -35.000đ", "GD +1.200.000 VND" is a bank message's transaction.
bool amount_after(core::SentenceContext& context, size_t start, size_t end);

// A balance's word follows the key: "SD cuối", "SD TK", "SD khả dụng".
bool balance_word_after(core::SentenceContext& context, size_t start, size_t end);

// An account's kind follows the key ("TK tiết kiệm", "TK thanh toán"), or an
// account's number in dashed groups ("TK 123-456-789", "TK số 0123-456").
bool account_after(core::SentenceContext& context, size_t start, size_t end);

}  // namespace lang::vi::abbrev_surroundings
