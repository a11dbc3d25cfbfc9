#pragma once
// What the picture of the system shows for one gauge: the array, the two
// conductors of the wire run, the static and the resistive drop in the
// path, the battery or the Maximum Power Tracker, the meters, the useable
// watts, the cost and the optimum and minimum gauges. Every figure is one of
// the gauge's result records or is worked from the records by the
// calculation's own formulas. Built from the records alone; the screen view
// and the SVG writer each draw it.
#include <string>

#include "model/records.h"

namespace suntally {

// One conductor of the run: the positive or the negative one. Each carries
// the array's current over the one-way distance, so each holds half of the
// round trip's resistance, drop and loss.
struct ConductorFigures {
    float length = 0;  // one way, in feet as the records hold it
    float ohms = 0;    // wireResistance / 2
    float amps = 0;    // the array's current
    float volts = 0;   // wireDrop / 2
    float watts = 0;   // volts x amps
};

struct SystemPicture {
    bool hasGauge = false;  // false when there are no results to show
    bool tracker = false;   // an MPT in place of the battery

    std::string moduleTitle;
    float temperature = 0;  // of the curve in use, C
    float irradiance = 0;   // W/m2
    float seriesModules = 0;
    float parallelModules = 0;
    // The modules drawn one by one: whole counts that fit the array's box.
    // Otherwise the array is one block named "series x parallel".
    bool eachModule = false;

    Units units;                    // how distances and money are shown
    bool squareMillimetres = false;  // the wire table's sizes are mm2, not gauges
    int gauge = -1;  // wire table row of the figures
    std::string gaugeLabel, optimumLabel, minimumLabel;  // trimmed labels

    float arrayVolts = 0;  // moduleVoltage x seriesModules
    float arrayAmps = 0;   // moduleCurrent x parallelModules
    float arrayWatts = 0;
    ConductorFigures positive, negative;
    float wireOhms = 0;   // the round trip: wireResistance
    float pathOhms = 0;   // pathResistance
    float wireWatts = 0;  // wireDrop x array amps, both conductors
    float staticVolts = 0, staticWatts = 0;
    float resistiveOhms = 0, resistiveVolts = 0, resistiveWatts = 0;
    float totalDrop = 0;

    // Battery mode: the battery's voltage, which its meter reads.
    float batteryVolts = 0;
    // MPT mode: what reaches the tracker's input and what it loses.
    float trackerEfficiency = 0;  // percent
    float trackerInVolts = 0;     // array volts - totalDrop
    float trackerInWatts = 0;     // arrayWatts - moduleCurrent x totalDrop x parallelModules
    float trackerLossWatts = 0;   // trackerInWatts - useableWatts

    float useableWatts = 0;  // at the battery, or out of the tracker
    float costPerUseableWatt = 0;
    float lossWatts = 0;  // every loss between the array and the useable watts
    // The volts the array's meter reads less the drops: the battery's
    // voltage, or the tracker's input.
    float deliveredVolts = 0;
};

// The picture of displayedGauge (0 to results.minimumGauge); another value
// gives the array and the titles alone.
SystemPicture describeSystemPicture(const ModuleCurve& curve, const WireTable& wire,
                                    const SystemDescription& system, const ResultTable& results,
                                    int displayedGauge);

// How many modules the array's box holds one by one.
namespace pictureArray {
constexpr int mostSeries = 5;
constexpr int mostParallel = 6;
}  // namespace pictureArray

// The picture's texts of units and money, in code page 437 bytes (the euro
// as the screen shows it), kept in one place for the screen and the SVG.
namespace pictureText {
// A figure cut (not rounded) to its decimals, as the results window cuts.
std::string figure(float value, int decimals);
std::string volts(float value);    // "14.63 V"
std::string amps(float value);     // "16.655 A"
std::string watts(float value);    // "199.86 W"
std::string ohms(float value);     // ".0324 " + the ohm sign
// The units of the picture's system: "80 ft" or "24.384 m"; "8 AWG" or
// "16 mm" and the superscript two; "$8.49", or "$8" with whole amounts.
std::string length(const SystemPicture& picture, float feet);
std::string size(const SystemPicture& picture, const std::string& label);
std::string money(const SystemPicture& picture, float value);
std::string count(float modules);  // a module count as its number text: 2.5
// The array's counts: "12 x 5".
std::string arrayCounts(const SystemPicture& picture);
// The lines that add up: the array's volts as the delivered volts and the
// drops, its watts as the useable ones and the losses.
std::string voltsBalance(const SystemPicture& picture);
std::string wattsBalance(const SystemPicture& picture);
}  // namespace pictureText

}  // namespace suntally
