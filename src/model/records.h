#pragma once
// The records the whole calculation works on: the user's system, the loaded
// module and wire data, and the results of the last calculation. Every number
// is a float; formulas are evaluated in double in their written order and
// rounded to float when stored.
#include <array>
#include <string>

#include "rules/units.h"

namespace suntally {

struct SystemDescription {
    float batteryVoltage = 0;   // volts; ignored with an MPT in the system
    float seriesModules = 0;    // modules in each series string; never rounded
    float parallelModules = 0;  // series strings in parallel; never rounded
    float distance = 0;         // feet, one way
    float modulePrice = 0;      // dollars per module
    float miscCost = 0;         // dollars
    float staticDrop = 0;       // volts (diodes), the same at any current
    float resistiveDrop = 0;    // ohms, other resistance in the charging path
    std::string moduleFileName;
    std::string wireFileName;
    int mptInSystem = 0;        // 1 when a Maximum Power Tracker replaces the battery
    float mptEfficiency = 0;    // percent; 0 is read as 80
    Units units;                // how distances and money are shown and typed
};

constexpr int curvePoints = 201;

struct ModuleCurve {
    std::string title;
    float temperature = 0;          // degrees C
    float irradiance = 0;           // W/m2
    float shortCircuitCurrent = 0;  // A, one module
    // Points from the short-circuit end; the curve in use ends at the first
    // point whose current is not above 0.
    std::array<float, curvePoints> volts{};
    std::array<float, curvePoints> amps{};
};

constexpr int gaugeSlots = 31;  // a file holds at most 30 rows; the slot behind ends the table

struct WireRow {
    std::string gauge;       // 4 characters, right-aligned, after loading; empty ends the table
    float circularMils = 0;
    float ampacity = 0;      // A
    float pricePerFoot = 0;  // dollars per foot of one conductor
};

struct WireTable {
    std::string title;
    std::string construction;
    float lbsPerCmf = 0;        // pounds per circular-mil-foot
    float ohmsPerCmfAt0 = 0;    // ohms per circular-mil-foot at 0 degrees C
    float tempCoefficient = 0;  // per degree C
    float temperature = 0;      // degrees C
    int rowCount = 0;
    // The construction item ends with the marker " (mm2)": the labels are
    // square millimetres. The numbers stay circular mils and feet.
    bool squareMillimetreSizes = false;
    std::array<WireRow, gaugeSlots> rows{};
};

struct GaugeResult {
    float wireResistance = 0;
    float pathResistance = 0;
    float moduleCurrent = 0;
    float moduleVoltage = 0;
    float pathDrop = 0;
    float wireDrop = 0;
    float totalDrop = 0;
    float arrayWatts = 0;
    float useableWatts = 0;
    float wireCost = 0;
    float totalCost = 0;
    float costPerUseableWatt = 0;
};

struct ResultTable {
    std::array<GaugeResult, gaugeSlots> rows{};
    int minimumGauge = -1;    // last evaluated row; -1 when row 0 fails the ampacity test
    int optimumGauge = 0;     // row with the lowest positive cost per useable watt
    int displayedGauge = -1;  // -1: no results yet
    float resistivityAtTemperature = 0;
    float arrayShortCircuitCurrent = 0;
    float modulesCost = 0;
    bool calculationFailed = false;
};

}  // namespace suntally
