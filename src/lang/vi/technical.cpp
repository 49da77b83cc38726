/*
 * Holds the letter-run or digit-run pattern, built on first call and shared afterwards.
 */
#include "lang/vi/technical.hpp"

namespace lang::vi::technical {

const util::Regex& RE_SUB_TOKENS() {
  static const util::Regex re(R"([a-zA-Z]+|\d+)");
  return re;
}

}  // namespace lang::vi::technical
