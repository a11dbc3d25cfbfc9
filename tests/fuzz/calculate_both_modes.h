#pragma once
// The whole calculation of a fuzzed module curve or wire table, in battery
// mode and with the tracker; aborts where an invariant of the passes breaks.
#include <cstdlib>
#include <string>

#include "model/calculation.h"

namespace suntally {

class CheckingReport : public CalculationReport {
public:
    void passStarted() override {}
    // Every label the pass works on was right-justified by the loader.
    void gaugeStarted(const std::string& label) override {
        if (label.size() != 4) std::abort();
    }
    void message(const std::string&) override {}
    void focusField(int) override {}
};

// system gives the inputs; its mptInSystem is set for each mode.
inline void calculateBothModes(const ModuleCurve& curve, const WireTable& wire,
                               const SystemDescription& inputs) {
    for (int mpt = 0; mpt < 2; ++mpt) {
        SystemDescription system = inputs;
        system.mptInSystem = mpt;
        ResultTable results;
        CheckingReport report;
        prepareCalculation(system, curve, wire, results);
        if (results.minimumGauge >= wire.rowCount && wire.rowCount > 0) std::abort();
        if (mpt) {
            runMptPass(system, curve, wire, results);
        } else {
            runBatteryPass(system, curve, wire, results, report);
        }
        if (results.calculationFailed) continue;
        priceGauges(system, results);
        const DisplayDecision decision = applyDisplayedGaugeRules(wire, results, report);
        if (results.displayedGauge > results.minimumGauge) std::abort();
        if (decision == DisplayDecision::show && results.displayedGauge < 0) std::abort();
    }
}

}  // namespace suntally
