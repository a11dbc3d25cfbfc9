#include "model/calculation.h"

namespace suntally {

namespace calculationText {
const char* const seriesNote = "~~ It may be cost effective to reduce~    the number of series modules.";
const char* const noOperatingPoint =
    "~~    Decrease battery voltage~      or increase series modules~~~         Error code: SD=100M";
const char* const zeroVoltage =
    "~~   It may be necessary to~    increase series modules~~~     Error code: MV = 0";
}  // namespace calculationText

// placeholders
void prepareCalculation(const SystemDescription&, const ModuleCurve&, const WireTable&, ResultTable&) {}
void runBatteryPass(const SystemDescription&, const ModuleCurve&, const WireTable&, ResultTable&,
                    CalculationReport&) {}
void runMptPass(SystemDescription&, const ModuleCurve&, const WireTable&, ResultTable&) {}
void priceGauges(const SystemDescription&, ResultTable&) {}
DisplayDecision applyDisplayedGaugeRules(const WireTable&, ResultTable&, CalculationReport&) {
    return DisplayDecision::show;
}

}  // namespace suntally
