#include "lang/vi/abbreviations/domains/domains.hpp"

namespace lang::vi::abbrev_domains {

Rows citations() { return {}; }

}  // namespace lang::vi::abbrev_domains
