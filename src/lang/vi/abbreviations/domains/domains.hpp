#pragma once
// The abbreviations of one field of writing each (a decree's "QPPL", a
// ward's "KP", a citation's "tr."), as cue rows tried after the general
// rows of everyday.cpp: a key that a general row reads keeps that reading
// where its cue holds, and a field's row reads it where none does.
//
// A row goes in the file of the field whose documents write it; a key used
// in several fields has a row per sense, each in its own field's file with
// its own cue words.
#include <span>

#include "core/cue_abbrevs.hpp"

namespace lang::vi::abbrev_domains {

using Rows = std::span<const core::cue_abbrevs::CueRow>;

Rows administration();  // government documents and their signatures
Rows justice();         // police, courts and prosecution
Rows elections();       // elections and statistics
Rows utilities();       // electricity, water and telecom
Rows transport();       // roads, vehicles and their papers
Rows schools();         // schools and universities
Rows health();          // hospitals and health insurance
Rows business();        // business registration and finance
Rows military();        // the armed forces
Rows religion();        // churches, pagodas and their clergy
Rows geography();       // places and addresses
Rows agriculture();     // farming, livestock and fishing
Rows construction();    // building sites and their papers
Rows calendar();        // time and calendar words
Rows citations();       // citations and references
Rows lottery();         // lottery draws and their results

}  // namespace lang::vi::abbrev_domains
