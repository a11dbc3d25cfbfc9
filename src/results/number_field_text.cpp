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

std::string moneyField(Program& program, float value, int width) {
    const int decimals = program.system.units.moneyDecimals;
    std::string text = fixedField(program, value, decimals, width);
    if (decimals == 0) {
        // Whole amounts without the point the field leaves behind them.
        if (const std::size_t point = text.find('.'); point != std::string::npos) {
            text.erase(point, 1);
            if (text.size() < static_cast<std::size_t>(width)) text.insert(0, 1, ' ');
        }
    }
    return text;
}

std::string currencySign(const Program& program) { return currencyScreenText(program.system.units.currency); }

std::string roundedWidthField(Program& program, float value, int width) {
    return shown(program, formatWidth(fittedNumberText(value, width).value_or(numberText(value)), width));
}

}  // namespace suntally
