#pragma once
// What the curve picture shows, in plot units (volts across, amps up): the
// array's I-V curve, the axes with round ticks, the battery side's load line
// of the displayed gauge, a dot for every evaluated gauge, the maximum power
// point and the figures of the displayed gauge. Built from the records alone;
// the screen view and the SVG writer each draw it.
#include <string>
#include <vector>

#include "model/records.h"

namespace suntally {

struct PlotPoint {
    double volts = 0;
    double amps = 0;
};

// One axis from 0 to maximum in equal steps; ticks holds 0, step, ..., maximum.
struct PlotAxis {
    double maximum = 1;
    double step = 1;
    std::vector<double> ticks;
};

struct GaugeDot {
    int gauge = 0;          // wire table row
    std::string label;      // the row's 4-character label
    PlotPoint at;           // the array's volts and amps for that gauge
    bool displayed = false;
    bool optimum = false;
    bool minimum = false;
};

// The displayed gauge's figures, the values the results window shows.
struct PlotPanel {
    std::string gauge;  // the gauges' labels, with " mm²" for square millimetres
    std::string optimumGauge;
    std::string minimumGauge;
    std::string currency = "$";  // the sign (a screen character) and the decimals of money
    int moneyDecimals = 2;
    float arrayVolts = 0;
    float arrayAmps = 0;
    float arrayWatts = 0;
    float useableWatts = 0;
    float totalDrop = 0;
    float costPerUseableWatt = 0;
};

struct CurvePlot {
    bool tracker = false;  // an MPT in place of the battery
    // Module and system, for titles.
    std::string moduleTitle;
    float temperature = 0;
    float irradiance = 0;
    std::string wireTitle;
    float seriesModules = 0;
    float parallelModules = 0;
    float batteryVoltage = 0;
    float mptEfficiency = 0;

    PlotAxis volts;
    PlotAxis amps;
    std::vector<PlotPoint> curve;  // the array's curve, from short circuit on
    // The array's curve as the module file gives it, drawn faintly beside a
    // curve translated to other conditions; empty when it is not translated.
    std::vector<PlotPoint> fileCurve;

    // Battery mode: V = batteryVoltage + staticDrop + I x pathResistance of the
    // displayed gauge, from I = 0 to where it leaves the plot area.
    bool hasLoadLine = false;
    PlotPoint lineFrom;
    PlotPoint lineTo;

    std::vector<GaugeDot> dots;  // thickest gauge first
    PlotPoint maximumPower;      // of the array
    float maximumPowerWatts = 0;

    // MPT mode, displayed gauge: the watts lost in the wire, in the static
    // drop and in the path's own resistance, and the watts that reach the
    // tracker (the array's watts less all three).
    float wireLossWatts = 0;
    float staticLossWatts = 0;
    float resistiveLossWatts = 0;
    float trackerWatts = 0;

    bool hasPanel = false;  // false when there are no results to show
    PlotPanel panel;
};

// The axis of a quantity whose largest value is top: a step of 1, 2 or 5
// times a power of ten giving at most 6 intervals, and the first multiple of
// it above top.
PlotAxis roundAxis(double top);

// displayedGauge is the gauge to show, 0 to results.minimumGauge; another
// value gives the curve and axes only. fileCurve: the module file's curve
// that curve was translated from, or nullptr when it was not.
CurvePlot describeCurvePlot(const ModuleCurve& curve, const WireTable& wire,
                            const SystemDescription& system, const ResultTable& results,
                            int displayedGauge, const ModuleCurve* fileCurve = nullptr);

}  // namespace suntally
