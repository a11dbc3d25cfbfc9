#include "model/curve_translation.h"
#include "model/model_translation.h"
#include "solar/cell_temperature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace suntally {

namespace {

struct Point {
    float volts;
    float amps;
};

// The point on the line from p to q where the current is 0. Where the
// curve ends there its voltage is not below 0, which rounding in the
// difference of two large voltages could take it below.
Point currentCrossing(Point p, Point q) {
    return {static_cast<float>(std::max(0.0, p.volts + (static_cast<double>(q.volts) - p.volts) * p.amps /
                                                           (static_cast<double>(p.amps) - q.amps))),
            0.0f};
}

// The point on the line from p to q where the voltage is 0; its current
// likewise not below 0 (a line that is below 0 A there leaves no curve).
Point voltageCrossing(Point p, Point q) {
    return {0.0f, static_cast<float>(std::max(0.0, p.amps + (static_cast<double>(q.amps) - p.amps) *
                                                              (0.0 - p.volts) /
                                                              (static_cast<double>(q.volts) - p.volts)))};
}

// The first k from `from` up to `to` where stop(k) holds, or `to`. Eight
// slots are tested at a time without a branch between them, which the
// compiler turns into vector compares.
template <class Stop>
std::size_t firstWhere(std::size_t from, std::size_t to, Stop stop) {
    std::size_t k = from;
    for (; k + 8 <= to; k += 8) {
        bool any = false;
        for (std::size_t j = 0; j < 8; ++j) any |= stop(k + j);
        if (any) break;
    }
    while (k < to && !stop(k)) ++k;
    return k;
}

// Where the line from p (at or above 0 V and 0 A) to q (below one of them)
// leaves that quadrant: at 0 A or at 0 V, whichever it reaches first.
Point quadrantExit(Point p, Point q) {
    if (!(q.volts < 0)) return currentCrossing(p, q);
    if (!(q.amps < 0)) return voltageCrossing(p, q);
    const double toZeroAmps = p.amps / (static_cast<double>(p.amps) - q.amps);
    const double toZeroVolts = p.volts / (static_cast<double>(p.volts) - q.volts);
    return toZeroAmps <= toZeroVolts ? currentCrossing(p, q) : voltageCrossing(p, q);
}

// The number of slots the translation covers: the curve in use and its
// open-circuit point.
std::size_t translatedSlots(const ModuleCurve& curve) { return pointsWithEnd(curve); }

// The formulas of one translation. Everything that is the same for every
// point is worked out once, in double as the formulas have them, so that
// each point costs a multiply-add or two:
//   procedure 2: I2 = I1 x k,  V2 = V1 + shift - Rs' x (I2 - I1) - kappa' dT x I2
//   procedure 1: I2 = I1 + step,  V2 = V1 + shift - Rs x (I2 - I1) - kappa dT x I2
class Translation {
public:
    // voc1: the file curve's open-circuit end.
    Translation(const ModuleCurve& file, float voc1, float t2, float g2, TranslationProcedure procedure,
                const TranslationParameters& p)
        : procedure_(procedure), seriesResistance_(p.seriesResistance) {
        const double dt = static_cast<double>(t2) - file.temperature;
        const double irradianceRatio = static_cast<double>(g2) / file.irradiance;
        curveTerm_ = p.curveCorrection * dt;
        if (procedure == TranslationProcedure::two) {
            currentFactor_ = (1 + p.alphaPercent / 100.0 * dt) * irradianceRatio;
            voltageShift_ = static_cast<double>(voc1) *
                            (p.betaPercent / 100.0 * dt + p.irradianceCorrection * std::log(irradianceRatio));
        } else {
            // alpha and beta of procedure 1 are absolute: A and V per degree C.
            const auto alpha = static_cast<float>(p.alphaPercent / 100.0 * file.shortCircuitCurrent);
            const auto beta = static_cast<float>(p.betaPercent / 100.0 * static_cast<double>(voc1));
            currentStep_ = file.shortCircuitCurrent * (irradianceRatio - 1) + alpha * dt;
            voltageShift_ = beta * dt;
        }
    }

    float current(float i1) const {
        if (procedure_ == TranslationProcedure::two) return static_cast<float>(i1 * currentFactor_);
        return static_cast<float>(i1 + currentStep_);
    }

    // The first slots points of file into out.
    void points(const ModuleCurve& file, std::size_t slots, ModuleCurve& out) const {
        if (procedure_ == TranslationProcedure::two) {
            for (std::size_t k = 0; k < slots; ++k) {
                const float i2 = static_cast<float>(file.amps[k] * currentFactor_);
                out.amps[k] = i2;
                out.volts[k] = voltage(file.volts[k], file.amps[k], i2);
            }
        } else {
            for (std::size_t k = 0; k < slots; ++k) {
                const float i2 = static_cast<float>(file.amps[k] + currentStep_);
                out.amps[k] = i2;
                out.volts[k] = voltage(file.volts[k], file.amps[k], i2);
            }
        }
    }

private:
    float voltage(float v1, float i1, float i2) const {
        return static_cast<float>(v1 + voltageShift_ - seriesResistance_ * (static_cast<double>(i2) - i1) -
                                  curveTerm_ * i2);
    }

    TranslationProcedure procedure_;
    double seriesResistance_;   // Rs' or Rs, ohms
    double curveTerm_ = 0;      // kappa' or kappa x (T2 - T1), ohms
    double currentFactor_ = 1;  // (1 + alpha_rel x (T2 - T1)) x G2 / G1
    double currentStep_ = 0;    // Isc1 x (G2 / G1 - 1) + alpha x (T2 - T1)
    double voltageShift_ = 0;   // Voc1 x (beta_rel x (T2 - T1) + a x ln(G2 / G1)), or beta x (T2 - T1)
};

}  // namespace

float noctCellTemperature(float ambient, float noct, float irradiance) {
    return static_cast<float>(cellTemperatureFromAmbient(ambient, noct, irradiance));
}

float cellTemperatureOf(const CurveConditions& conditions) {
    if (conditions.fromAmbient) {
        return noctCellTemperature(conditions.ambientTemperature, conditions.noct, conditions.irradiance);
    }
    return conditions.cellTemperature;
}

CurveConditions settledConditions(const ModuleCurve& file, CurveConditions conditions) {
    if (!conditions.fromAmbient && conditions.cellTemperature == file.temperature &&
        conditions.irradiance == file.irradiance)
        conditions.fileOwn = true;
    return conditions;
}

namespace {

// A value the conditions hold, out of its range: the reason names it and
// the range, "a NOCT outside 20 to 80 C".
Outcome outside(const char* what, ValueRange range, const char* unit) {
    std::string reason = std::string(what) + " outside " + rangeWords(range);
    if (*unit != 0) reason += std::string(" ") + unit;
    return failed(std::move(reason));
}

}  // namespace

Outcome checkConditions(const CurveConditions& c) {
    if (c.fileOwn) return {};
    if (!(c.irradiance > 0) || !std::isfinite(c.irradiance)) return failed("an irradiance not above 0 W/m2");
    if (c.procedure != TranslationProcedure::one && c.procedure != TranslationProcedure::two &&
        c.procedure != TranslationProcedure::three)
        return failed("a procedure other than 1, 2 or 3");
    if (c.fromAmbient) {
        if (!temperatureRange.holds(c.ambientTemperature)) return outside("an ambient temperature", temperatureRange, "C");
        if (!noctRange.holds(c.noct)) return outside("a NOCT", noctRange, "C");
    }
    if (!temperatureRange.holds(cellTemperatureOf(c))) return outside("a cell temperature", temperatureRange, "C");
    const TranslationParameters& p = c.parameters;
    if (!alphaRange.holds(p.alphaPercent)) return outside("a current coefficient", alphaRange, "%/C");
    if (!betaRange.holds(p.betaPercent)) return outside("a voltage coefficient", betaRange, "%/C");
    if (!irradianceCorrectionRange.holds(p.irradianceCorrection))
        return outside("an irradiance correction", irradianceCorrectionRange, "");
    if (!seriesResistanceRange.holds(p.seriesResistance))
        return outside("a series resistance", seriesResistanceRange, "ohms");
    if (!curveCorrectionRange.holds(p.curveCorrection)) return outside("a curve correction", curveCorrectionRange, "ohm/C");
    return {};
}

Outcome checkTranslation(const ModuleCurve& file, const CurveConditions& conditions) {
    if (Outcome checked = checkConditions(conditions); !checked.ok()) return checked;
    if (conditions.fileOwn || (cellTemperatureOf(conditions) == file.temperature &&
                               conditions.irradiance == file.irradiance))
        return {};
    if (!(file.irradiance > 0) || !std::isfinite(file.irradiance)) return failed("a module file measured at no irradiance");
    return {};
}

float openCircuitVoltage(const ModuleCurve& curve) { return curve.volts[translatedSlots(curve) - 1]; }

namespace {

// translateCurve for other conditions than the file's: one named curve
// built and returned, so that it is built in the caller's place.
ModuleCurve translatedCurve(const ModuleCurve& file, float t2, float g2, TranslationProcedure procedure,
                            const TranslationParameters& parameters) {
    const std::size_t slots = translatedSlots(file);
    const Translation translation(file, file.volts[slots - 1], t2, g2, procedure, parameters);
    ModuleCurve out;
    out.title = file.title;
    out.temperature = t2;
    out.irradiance = g2;
    out.shortCircuitCurrent = translation.current(file.shortCircuitCurrent);

    // Every point first; then the ends are cut where the curve leaves 0 V
    // and 0 A. Points only ever move towards slot 0.
    translation.points(file, slots, out);
    const auto at = [&out](std::size_t k) { return Point{out.volts[k], out.amps[k]}; };
    std::size_t first = 0;
    while (first < slots && out.volts[first] < 0) ++first;
    // The points kept as they are: from first up to the one that ends the
    // curve (the open-circuit point, or one past 0 A or 0 V).
    std::size_t end =
        firstWhere(first, slots, [&out](std::size_t k) { return !(out.amps[k] > 0) || out.volts[k] < 0; });
    std::size_t written = 0;
    Point start{};
    if (first > 0 && first < slots && out.volts[first] > 0) {
        // The short-circuit end lies below 0 V: the curve starts where it
        // crosses 0 V, unless it has lost its current by then.
        start = voltageCrossing(at(first - 1), at(first));
        if (!(start.amps > 0)) first = end = slots;
        else written = 1;
    }
    // The point that ends the curve, and the one written before it.
    const Point last = end < slots ? at(end) : Point{};
    const Point beforeLast = end > first ? at(end - 1) : start;
    if (written) {
        out.volts[0] = start.volts;
        out.amps[0] = start.amps;
    }
    const auto slot = [](std::array<float, curvePoints>& a, std::size_t k) {
        return a.begin() + static_cast<std::ptrdiff_t>(k);
    };
    if (first != written) {  // moved towards slot 0
        std::copy(slot(out.volts, first), slot(out.volts, end), slot(out.volts, written));
        std::copy(slot(out.amps, first), slot(out.amps, end), slot(out.amps, written));
    }
    written += end - first;
    if (end < slots) {
        std::optional<Point> ending;
        if (last.amps < 0 || last.volts < 0) {
            if (written > 0) ending = quadrantExit(beforeLast, last);
        } else {
            ending = last;  // the open-circuit point
        }
        if (ending) {
            out.volts[written] = ending->volts;
            out.amps[written] = ending->amps;
            ++written;
        }
    }
    std::fill(slot(out.volts, written), slot(out.volts, slots), 0.0f);
    std::fill(slot(out.amps, written), slot(out.amps, slots), 0.0f);
    return out;
}

}  // namespace

ModuleCurve translateCurve(const ModuleCurve& file, float t2, float g2, TranslationProcedure procedure,
                           const TranslationParameters& parameters) {
    if (t2 == file.temperature && g2 == file.irradiance) return file;
    const TranslationProcedure used = procedureInUse(file, procedure);
    if (used == TranslationProcedure::three) return modelTranslatedCurve(file, t2, g2, parameters.alphaPercent);
    return translatedCurve(file, t2, g2, used, parameters);
}

CurveConditions withModuleCoefficients(CurveConditions conditions, const ModuleCoefficients& module) {
    conditions.parameters.alphaPercent = module.alphaPercent;
    conditions.parameters.betaPercent = module.betaPercent;
    conditions.noct = module.noct;
    return conditions;
}

TranslationProcedure procedureInUse(const ModuleCurve& file, TranslationProcedure procedure) {
    if (procedure == TranslationProcedure::three && !file.model.usable) return TranslationProcedure::two;
    return procedure;
}

ModuleCurve curveForConditions(const ModuleCurve& file, const CurveConditions& conditions) {
    if (conditions.fileOwn) return file;
    return translateCurve(file, cellTemperatureOf(conditions), conditions.irradiance, conditions.procedure,
                          conditions.parameters);
}

}  // namespace suntally
