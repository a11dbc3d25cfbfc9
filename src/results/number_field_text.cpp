#include "results/number_field_text.h"

#include "rules/fitted_number.h"
#include "rules/number_fields.h"
#include "rules/number_text.h"

namespace suntally {

namespace {

const char* const largeNumbersMessage =
    "~~ One or more results are~  unusually large numbers:~~ Display may look a little funny.";

std::string shown(Program& program, const NumberField& field) {
    if (field.tooLarge) showMessage(program, largeNumbersMessage);
    return field.text;
}

}  // namespace

std::string fixedField(Program& program, float value, int decimals, int width) {
    return shown(program, formatFixed(numberText(value), decimals, width));
}

std::string widthField(Program& program, float value, int width) {
    return shown(program, formatWidth(numberText(value), width));
}

std::string roundedWidthField(Program& program, float value, int width) {
    return shown(program, formatWidth(fittedNumberText(value, width).value_or(numberText(value)), width));
}

}  // namespace suntally
