#pragma once
// The records the whole calculation works on: the user's system, the loaded
// module and wire data, and the results of the last calculation. Every number
// is a float; formulas are evaluated in double in their written order and
// rounded to float when stored.
#include <algorithm>
#include <array>
#include <cstddef>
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

// The single-diode model of a whole module at one temperature and irradiance:
//   I = IL - I0 (exp((V + I Rs) / A) - 1) - (V + I Rs) G
struct DiodeModel {
    double lightCurrent = 0;       // IL, A
    double saturationCurrent = 0;  // I0, A
    double seriesResistance = 0;   // Rs, ohms
    double shuntConductance = 0;   // G = 1 / Rsh, siemens (0: no shunt path)
    double idealityVoltage = 0;    // A = n Ns k T / q, volts
};

// The model of a module file's curve at the file's own conditions.
struct ModuleModel {
    bool usable = false;      // translations may use it
    bool carried = false;     // the file gave it; not fitted
    double rmsPercent = 0;    // RMS current error against the file's points, % of Isc
    DiodeModel diode;
};

enum class CellTechnology { crystallineSilicon = 1, cadmiumTelluride = 2, cigs = 3, amorphousSilicon = 4 };

// What a module file may carry behind its curve; these defaults otherwise.
struct ModuleCoefficients {
    float alphaPercent = 0.05f;  // short-circuit current, %/C
    float betaPercent = -0.33f;  // open-circuit voltage, %/C
    float noct = 45;             // degrees C
    CellTechnology technology = CellTechnology::crystallineSilicon;
};

struct ModuleCurve {
    std::string title;
    float temperature = 0;          // degrees C
    float irradiance = 0;           // W/m2
    float shortCircuitCurrent = 0;  // A, one module
    // Points from the short-circuit end; the curve in use ends at the first
    // point whose current is not above 0.
    std::array<float, curvePoints> volts{};
    std::array<float, curvePoints> amps{};
    ModuleCoefficients coefficients;
    ModuleModel model;
};

// The number of points of the curve in use: those before the first point
// whose current is not above 0.
inline std::size_t pointsInUse(const ModuleCurve& curve) {
    std::size_t n = 0;
    while (n < curve.amps.size() && curve.amps[n] > 0) ++n;
    return n;
}
// The points in use and the point that ends them, where there is one.
inline std::size_t pointsWithEnd(const ModuleCurve& curve) {
    return std::min(pointsInUse(curve) + 1, curve.amps.size());
}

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
