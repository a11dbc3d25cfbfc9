#include "results/results_window.h"

#include "model/calculation.h"
#include "model/wire_sizes.h"
#include "results/calculation_report.h"
#include "results/detail_window.h"
#include "results/number_field_text.h"
#include "results/section_rule.h"

namespace suntally {

namespace {

constexpr char singleLine = static_cast<char>(196);
constexpr Attr plainAttr = Attr(7);
constexpr Attr brightAttr = Attr(15);

}  // namespace

void drawResults(Program& program) {
    ProgramReport report(program);
    ResultTable& results = program.results;
    if (applyDisplayedGaugeRules(program.wire, results, report) == DisplayDecision::notLargeEnough) {
        return;
    }
    Kit& kit = program.kit;
    const ScreenAttributes& attrs = program.attrs;
    const int window = mainWindow::results;
    const SystemDescription& system = program.system;
    const GaugeResult& row = results.rows[static_cast<std::size_t>(results.displayedGauge)];
    auto label = [&program](int gauge) { return sizeOnScreen(program.wire, gauge); };
    // A label with its unit takes the window's first column too.
    const int labelColumn = program.wire.squareMillimetreSizes ? 0 : 1;
    auto money = [&program](float value, int width) { return moneyField(program, value, width); };
    const std::string sign = currencySign(program);
    auto fixed = [&program](float value, int decimals, int width) {
        return fixedField(program, value, decimals, width);
    };
    // Array voltage and current, for the display only.
    const float volts = arrayVolts(system, row);
    const float amps = arrayAmps(system, row);

    kit.clearWindow(window);
    kit.printAt(window, labelColumn, 0, plainAttr, label(results.displayedGauge) + " Displayed Gauge");
    kit.printAt(window, labelColumn, 1, brightAttr, label(results.optimumGauge) + " Optimum Gauge");
    kit.printAt(window, labelColumn, 2, plainAttr, label(results.minimumGauge) + " Minimum Gauge");
    kit.printAt(window, 0, 3, attrs.sideWindowAttr, sectionRule(6, 12, 6));
    kit.printAt(window, 6, 3, attrs.headingAttr, " ELECTRICAL ");
    kit.printAt(window, 0, 5, brightAttr, fixed(row.useableWatts, 2, 8));
    kit.printAt(window, 9, 5, brightAttr, "Useable Watts");
    kit.printAt(window, 0, 6, attrs.valueAttr, fixed(row.arrayWatts, 2, 8) + " Watts at Array");
    kit.printAt(window, 3, 8, attrs.valueAttr, fixed(row.totalDrop, 2, 5) + " V Total Drop");
    kit.printAt(window, 3, 9, attrs.valueAttr, fixed(volts, 2, 5) + " V at Array");
    kit.printAt(window, 5, 11, attrs.valueAttr, fixed(amps, 3, 7) + " Amps");
    kit.printAt(window, 0, 13, attrs.sideWindowAttr, sectionRule(9, 6, 9));
    kit.printAt(window, 9, 13, attrs.headingAttr, " COST ");
    kit.printAt(window, 0, 14, brightAttr,
                sign + money(row.costPerUseableWatt, 6) + " per Useable Watt");
    // The money amounts end in column 21, under the rule of row 19.
    kit.printAt(window, 1, 16, plainAttr, "Modules " + money(results.modulesCost, 13));
    kit.printAt(window, 1, 17, plainAttr, "Wire" + money(row.wireCost, 17));
    kit.printAt(window, 1, 18, plainAttr, "Misc." + money(system.miscCost, 16));
    kit.printAt(window, 13, 19, plainAttr, std::string(10, singleLine));
    kit.printAt(window, 3, 20, plainAttr, "TOTAL " + sign + " " + money(row.totalCost, 11));

    // With the tracker, field 1's help describes it; the detail would hide it.
    if (!(system.mptInSystem == 1 && focusedField(program) == 1)) drawDetail(program);
}

}  // namespace suntally
