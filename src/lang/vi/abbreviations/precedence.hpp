#pragma once
// The order in which the Vietnamese abbreviation readers run, and so which
// one reads a token that two of them know.
//
// Each reader writes its reading in place of the key, so a later reader
// never sees a key that an earlier one read: the earlier pipeline step wins.
// A reader that declines (its cue word is missing, its context does not
// hold) leaves the key as written for the later ones. In pipeline order:
//
//   step  reader (file)                            reads
//   ----  ---------------------------------------  ---------------------------------
//    4    key capitals (mixed_case.hpp)            "Sđt", "Ubnd", "tphcm" written as
//                                                  their keys, for every reader below
//    4    the technical tokens (pipeline.cpp)      a dotted or dashed token that holds
//                                                  a fixed-text key ("TP.HCM",
//                                                  "QĐ-TTg"): the keys are read and
//                                                  masked, outside English context
//    5    the early exceptions (pipeline.cpp)      fixed-text keys with "&" or a small
//                                                  letter before a capital, masked
//    6    weekdays (weekdays.hpp)                  T2 to T7 and CN after a lead word
//   17    messages, then listings (messages.hpp,   TK, SD, SN, the "t" of an age; LH,
//         listings.hpp)                            DT, PN, cp, tr, 3N2Đ: each only in
//                                                  its context, outside English context
//   24    the cue rows (everyday.hpp), then the    the short forms of everyday writing,
//         shorthand (shorthand.hpp)                a row only where its cue holds; then
//                                                  ABBRS ("v.v", "v/v", "đ/c") and "ĐC"
//   25    roads and wards (address.hpp)            QL, ĐT., TL., P., Q., Đ. before a
//                                                  number
//   30    team tags (sport/match_teams.hpp)        capitals beside a score, spelled and
//                                                  masked ("TS 2-3" is no doctor)
//   31    court codes (court_codes.hpp)            the kind in a case number
//                                                  ("…/2026/TLST-DS")
//   43    the symbol clean-up (symbols/cleanup.hpp), in its pass order:
//           pass 1   title dots (address_dots.hpp)     TS., GS., ThS. lose their dot
//           pass 2   district, ward and address dots   Q., P., TP., TX., KP., TT., H.,
//                    (address_dots.hpp)                X., Đ. before a name or a number,
//                                                      outside English context
//           pass 4   fixed-text keys (acronyms.hpp)    COMBINED_EXCEPTIONS, outside
//                                                      English context
//           pass 18  "&" pairs (ampersand.hpp)         ENGLISH_AMPERSAND pairs ("R&D") in
//                                                      English letters
//           pass 23  acronyms (acronyms.hpp)           every capital token left: VI_ABBREV
//                                                      by kind, then a capital word
//                                                      (capital_words.hpp), then spelled
//   46    stand-alone letters (text/standalone_letters.hpp): a letter left alone
//
// Inside one reader the tables decide:
//  - VI_ABBREV (tables.cpp): where several lists hold a key, the first list
//    decides and the later entry is never read: kAcronymsExceptionsVi (a
//    fixed text), kTechnicalTerms, the words (kWordLikeAcronyms), the English
//    spellings (kEnSpelledAcronyms), the Vietnamese spellings
//    (kViSpelledAcronyms), kLabAcronyms. So "BTC" has its fixed text and is
//    not spelled, "ASIAD" and "VRAM" are terms. COMBINED_EXCEPTIONS is its
//    keys that have a fixed text (the first list, the terms, the lab
//    acronyms), and RE_ACRONYMS_EXCEPTIONS tries them longest first
//    ("TP.HCM" before "TP").
//  - The cue rows (everyday.cpp): a key's rows are tried in table order, and
//    the first whose cue and context hold gives the reading.
//  - The shorthand (shorthand.cpp): "ĐC" before a colon and a number first,
//    then the written forms of kAbbrevOrder in their order, each read by its
//    ABBRS key; a reading is not searched again.
//
// Where a new row goes:
//  - a short form that always reads one way: kAcronymsExceptionsVi
//    (tables.cpp);
//  - one whose sense depends on the words around it: a cue row in
//    everyday.cpp, with its cue words or its context test;
//  - one of the documents of a field (a court's, a school's, a citation's):
//    a cue row in that field's file of domains/, tried after everyday.cpp's;
//  - an acronym said as a word or spelled: the list of its reading in
//    tables.cpp;
//  - a form written with a slash or a dot inside it: kAbbrs (tables.cpp),
//    and each way it is written in kAbbrevOrder (shorthand.cpp);
//  - a case kind of a court: kCourtParts (court_codes.cpp).
// A key that an earlier step reads is shadowed there: search every table
// above for the key first. A cue row and a table of the acronym pass share
// some keys on purpose: the cue row reads the key at step 24 where its cue
// holds, the table at pass 4 or 23 everywhere else ("BTC" and "KS" have a
// fixed text, "CT", "PM", "TB", "TTS" and "QĐ" a spelling).
