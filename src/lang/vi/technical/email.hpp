#pragma once
// E-mail addresses in Vietnamese text, read aloud: the local part, the word
// for "@", then the domain. Only ".", "_", "-" and "+" separate the pieces
// of a part; digit runs are read as whole numbers, letter runs as the
// e-mail letter-chunk reader says, and the domain of a common webmail
// provider by its table reading.
//
// Two flags, computed once per text by the pipeline: `has_vi` (the text
// holds a letter outside ASCII) and `english_ctx` (the text is judged
// English: English separator words and numbers, no table readings).
//
// Pure functions of their arguments and of read-only tables; any thread;
// any bytes. RE_EMAIL never gives up: it is written to run in linear time.
#include <string>
#include <string_view>

#include "util/regex.hpp"

namespace lang::vi::technical {

// An address: local-part characters, "@", a domain and a last label of two
// or more letters (or "|"), on word boundaries, in any case. Exactly one
// "@" per match.
const util::Regex& RE_EMAIL();
// One of ".", "_", "-", "+"; group 1 the separator.
const util::Regex& RE_EMAIL_SPLIT();

// Every address in the text replaced by its reading; the text around the
// addresses is kept exactly, with no space added.
std::string normalize_emails(std::string_view text, bool has_vi, bool english_ctx);

// The reading of a local part (`is_domain` false) or of a domain, piece by
// piece, words joined by single spaces. No trimming: the reading of the
// whole address does that once.
std::string read_email_part(std::string_view part, bool is_domain, bool has_vi, bool english_ctx);

}  // namespace lang::vi::technical
