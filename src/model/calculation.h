#pragma once
// The calculation passes over the records: preparation (resistivity, wire
// resistance of every row, ampacity limit), the battery-mode and MPT-mode
// operating-point passes, pricing with the optimum choice, and the rules that
// decide which gauge the results window shows. The model never draws: what
// the user must see in the middle of a pass goes through CalculationReport.
#include <cstddef>
#include <string>

#include "model/records.h"

namespace suntally {

class CalculationReport {
public:
    virtual ~CalculationReport() = default;
    // The battery-mode pass starts (or restarts): the three progress lines.
    virtual void passStarted() = 0;
    // The pass works on a gauge: its 4-character label.
    virtual void gaugeStarted(const std::string& label) = 0;
    // A message the user must confirm before the pass goes on.
    virtual void message(const std::string& text) = 0;
    // The form's focus moves to a field (1 to 10).
    virtual void focusField(int field) = 0;
};

// A pass that runs without anyone watching: no progress, no notes.
class SilentReport : public CalculationReport {
public:
    void passStarted() override {}
    void gaugeStarted(const std::string&) override {}
    void message(const std::string&) override {}
    void focusField(int) override {}
};

// Texts the passes and rules show.
namespace calculationText {
extern const char* const seriesNote;
extern const char* const noOperatingPoint;  // SD=100M
extern const char* const zeroVoltage;       // MV = 0
}  // namespace calculationText

void prepareCalculation(const SystemDescription& system, const ModuleCurve& curve,
                        const WireTable& wire, ResultTable& results);
void runBatteryPass(const SystemDescription& system, const ModuleCurve& curve,
                    const WireTable& wire, ResultTable& results, CalculationReport& report);
// The tracker's usual in-to-out efficiency, in percent.
constexpr float defaultMptEfficiency = 80;
// A tracker efficiency of exactly 0 stands for the default, which the
// description keeps from then on. True when it was 0.
bool applyDefaultMptEfficiency(SystemDescription& system);
// May set mptEfficiency from 0 to 80 when a gauge is evaluated.
void runMptPass(SystemDescription& system, const ModuleCurve& curve, const WireTable& wire,
                ResultTable& results);
void priceGauges(const SystemDescription& system, ResultTable& results);

// The point of one module's curve with the most power; the first of equal
// best points wins. Zero volts and amps for a curve without a point in use.
struct ModulePoint {
    float volts = 0;
    float amps = 0;
};
ModulePoint maximumPowerPoint(const ModuleCurve& curve);

// The pieces of the passes that a caller running them for many curves (the
// hours of a year) uses one at a time; the passes above are made of them.
//
// A gauge's path resistance: its wire run and the other resistance.
float pathResistanceOf(const SystemDescription& system, const GaugeResult& row);
// Battery mode, one curve point: the array side of the excess voltage,
// volts * series - battery - static, the same for every gauge; and the
// excess of the point for a path resistance, rounded as the search keeps it.
inline double batteryCoverage(const SystemDescription& system, float volts) {
    return static_cast<double>(volts) * static_cast<double>(system.seriesModules) -
           static_cast<double>(system.batteryVoltage) - static_cast<double>(system.staticDrop);
}
inline float batteryExcess(const SystemDescription& system, double coverage, float amps, float pathResistance) {
    return static_cast<float>(coverage - static_cast<double>(amps) * static_cast<double>(pathResistance) *
                                             static_cast<double>(system.parallelModules));
}
// The excess no accepted point can reach: an excess must lie below it.
constexpr float noOperatingExcess = 100000000.0f;
// The point search of one gauge over the first pointsInUse points, whose
// coverages are given, with the row's path resistance: the first point
// with the smallest excess that is not negative goes into the row's module
// current and voltage. False, and the row's point as it was, when no point
// is accepted.
bool batteryOperatingPoint(const SystemDescription& system, const ModuleCurve& curve, const double* coverage,
                           std::size_t pointsInUse, GaugeResult& row);
// The same search as an index: the accepted point, or -1 for none. It reads
// several points at a time where the machine has the instructions; every
// width accepts the same point as the plain loop of one point at a time.
enum class SearchWidth { one, four, eight };
// Whether this machine runs the search at that width, and the widest one
// it runs (the one batteryOperatingPoint uses).
bool searchWidthRuns(SearchWidth width);
SearchWidth widestSearch();
int acceptedPoint(SearchWidth width, const SystemDescription& system, const ModuleCurve& curve,
                  const double* coverage, std::size_t pointsInUse, float pathResistance);
// The power that reaches the battery at a module current.
float batteryUseableWatts(const SystemDescription& system, float moduleCurrent);
// MPT mode, one gauge at the module's maximum power point: every result
// field of the row but the wire resistance; mptEfficiency must already be
// the one in use (applyDefaultMptEfficiency).
void mptGaugeResults(const SystemDescription& system, ModulePoint point, const WireRow& wireRow,
                     GaugeResult& row);
// A gauge's wire cost, and its total cost with the modules and the rest.
float wireCostOf(const SystemDescription& system, const WireRow& wireRow);
float modulesCostOf(const SystemDescription& system);
float totalCostOf(const SystemDescription& system, float wireCost, float modulesCost);

// Where the whole array works for a gauge: the module's volts times the
// series modules, its amps times the parallel strings.
float arrayVolts(const SystemDescription& system, const GaugeResult& row);
float arrayAmps(const SystemDescription& system, const GaugeResult& row);

// A displayed gauge thinner than the minimum gauge moves to the minimum one:
// the first of the displayed-gauge rules, which needs no word to the user.
void keepDisplayedGaugeInRange(ResultTable& results);

// The displayed-gauge rules, applied before the results window draws.
enum class DisplayDecision {
    show,             // draw displayedGauge
    notLargeEnough,   // minimumGauge is -1: message shown, focus on field 3, nothing drawn
};
DisplayDecision applyDisplayedGaugeRules(const WireTable& wire, ResultTable& results,
                                         CalculationReport& report);

}  // namespace suntally
