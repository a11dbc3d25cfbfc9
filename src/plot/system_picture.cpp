#include "plot/system_picture.h"

#include <algorithm>
#include <cmath>

#include "model/calculation.h"
#include "rules/number_fields.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

constexpr double d(float value) { return static_cast<double>(value); }
constexpr float f(double value) { return static_cast<float>(value); }

bool wholeWithin(float count, int most) {
    return count >= 1 && count <= static_cast<float>(most) && std::floor(count) == count;
}

std::string labelOf(const WireTable& wire, int row) {
    if (row < 0 || row >= gaugeSlots) return {};
    return trimBlanks(wire.rows[static_cast<std::size_t>(row)].gauge);
}

}  // namespace

SystemPicture describeSystemPicture(const ModuleCurve& curve, const WireTable& wire,
                                    const SystemDescription& system, const ResultTable& results,
                                    int displayedGauge) {
    SystemPicture picture;
    picture.tracker = system.mptInSystem != 0;
    picture.moduleTitle = trimTrailingBlanks(curve.title);
    picture.temperature = curve.temperature;
    picture.irradiance = curve.irradiance;
    picture.seriesModules = system.seriesModules;
    picture.parallelModules = system.parallelModules;
    picture.eachModule = wholeWithin(system.seriesModules, pictureArray::mostSeries) &&
                         wholeWithin(system.parallelModules, pictureArray::mostParallel);
    picture.batteryVolts = system.batteryVoltage;
    picture.trackerEfficiency = system.mptEfficiency;
    picture.units = system.units;
    picture.squareMillimetres = wire.squareMillimetreSizes;

    const int last = std::min(results.minimumGauge, gaugeSlots - 1);
    if (displayedGauge < 0 || displayedGauge > last) return picture;

    const GaugeResult& row = results.rows[static_cast<std::size_t>(displayedGauge)];
    picture.hasGauge = true;
    picture.gauge = displayedGauge;
    picture.gaugeLabel = labelOf(wire, displayedGauge);
    picture.optimumLabel = labelOf(wire, results.optimumGauge);
    picture.minimumLabel = labelOf(wire, results.minimumGauge);

    picture.arrayVolts = arrayVolts(system, row);
    picture.arrayAmps = arrayAmps(system, row);
    picture.arrayWatts = row.arrayWatts;

    // Currents times drops, as the tracker pass works out its losses:
    // moduleCurrent x drop x parallelModules.
    const double current = d(row.moduleCurrent);
    const double parallel = d(system.parallelModules);
    auto lossOf = [&](float volts) { return f(current * d(volts) * parallel); };

    ConductorFigures conductor;
    conductor.length = system.distance;
    conductor.ohms = f(d(row.wireResistance) / 2);
    conductor.amps = picture.arrayAmps;
    conductor.volts = f(d(row.wireDrop) / 2);
    conductor.watts = lossOf(conductor.volts);
    picture.positive = conductor;
    picture.negative = conductor;
    picture.wireOhms = row.wireResistance;
    picture.pathOhms = row.pathResistance;
    picture.wireWatts = lossOf(row.wireDrop);

    picture.staticVolts = system.staticDrop;
    picture.staticWatts = lossOf(system.staticDrop);
    picture.resistiveOhms = system.resistiveDrop;
    // The wire drop's formula with the other resistance in the wire's place.
    picture.resistiveVolts = f(current * d(system.resistiveDrop) * parallel);
    picture.resistiveWatts = lossOf(picture.resistiveVolts);
    picture.totalDrop = row.totalDrop;

    picture.useableWatts = row.useableWatts;
    picture.costPerUseableWatt = row.costPerUseableWatt;
    const float pathLoss = lossOf(row.totalDrop);
    if (picture.tracker) {
        picture.trackerInVolts = f(d(picture.arrayVolts) - d(row.totalDrop));
        picture.trackerInWatts = f(d(row.arrayWatts) - current * d(row.totalDrop) * parallel);
        picture.trackerLossWatts = f(d(picture.trackerInWatts) - d(row.useableWatts));
        picture.lossWatts = f(d(pathLoss) + d(picture.trackerLossWatts));
        picture.deliveredVolts = picture.trackerInVolts;
    } else {
        picture.lossWatts = pathLoss;
        picture.deliveredVolts = system.batteryVoltage;
    }
    return picture;
}

namespace pictureText {

std::string figure(float value, int decimals) {
    return trimBlanks(formatFixed(numberText(value), decimals, 16).text);
}

std::string volts(float value) { return figure(value, 2) + " V"; }
std::string amps(float value) { return figure(value, 3) + " A"; }
std::string watts(float value) { return figure(value, 2) + " W"; }
std::string ohms(float value) { return figure(value, 4) + " \xEA"; }
std::string length(const SystemPicture& picture, float feet) {
    return count(shownDistance(picture.units, feet)) + (picture.units.metres ? " m" : " ft");
}

std::string size(const SystemPicture& picture, const std::string& label) {
    return label + (picture.squareMillimetres ? " mm\xFD" : " AWG");
}

std::string money(const SystemPicture& picture, float value) {
    std::string amount = figure(value, picture.units.moneyDecimals);
    if (picture.units.moneyDecimals == 0 && !amount.empty() && amount.back() == '.') amount.pop_back();
    return currencyScreenText(picture.units.currency) + amount;
}
std::string count(float modules) { return trimBlanks(numberText(modules)); }

std::string arrayCounts(const SystemPicture& picture) {
    return count(picture.seriesModules) + " x " + count(picture.parallelModules);
}

std::string voltsBalance(const SystemPicture& picture) {
    return volts(picture.arrayVolts) + " at the array = " + volts(picture.deliveredVolts) +
           (picture.tracker ? " into the MPT + " : " battery + ") + volts(picture.totalDrop) + " drops";
}

std::string wattsBalance(const SystemPicture& picture) {
    return watts(picture.arrayWatts) + " at the array = " + watts(picture.useableWatts) + " useable + " +
           watts(picture.lossWatts) + " losses";
}

}  // namespace pictureText

}  // namespace suntally
