#include "lang/id/per_units.hpp"

#include "core/units.hpp"
#include "lang/id/resources.hpp"

namespace lang::id::normalizer {

void stage_units_after_per(std::string& text) {
  // Most texts hold no "per " at all. Capitals are an acronym said by its
  // letters ("per GB").
  if (text.find("per ") == std::string::npos && text.find("Per ") == std::string::npos &&
      text.find("PER ") == std::string::npos)
    return;
  text = core::units::read_after_per(text, UNITS, false);
}

}  // namespace lang::id::normalizer
