#include "rules/number_fields.h"

namespace suntally {

// placeholders
NumberField formatFixed(const std::string& numberText, int, int) { return {numberText, false}; }
NumberField formatWidth(const std::string& numberText, int) { return {numberText, false}; }
std::string plainDecimal(const std::string& numberText) { return numberText; }

}  // namespace suntally
