#pragma once
// A web domain written without its scheme or "www" ("NETFLIX.COM",
// "tokopedia.com", "bca.co.id") is read as the addresses with one are:
// its labels joined by the word of the dot.
#include <string>

namespace lang::id::normalizer {

void stage_web_domains(std::string& text);

}  // namespace lang::id::normalizer
