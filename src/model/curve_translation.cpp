#include "model/curve_translation.h"
#include "model/cell_temperature.h"

#include <cmath>
#include <cstddef>

namespace suntally {

namespace {

bool within(float value, double low, double high) { return value >= low && value <= high; }

struct Point {
    float volts;
    float amps;
};

// The point on the line from p to q where the current is 0.
Point currentCrossing(Point p, Point q) {
    return {static_cast<float>(p.volts + (static_cast<double>(q.volts) - p.volts) * p.amps /
                                             (static_cast<double>(p.amps) - q.amps)),
            0.0f};
}

// The point on the line from p to q where the voltage is 0.
Point voltageCrossing(Point p, Point q) {
    return {0.0f, static_cast<float>(p.amps + (static_cast<double>(q.amps) - p.amps) * (0.0 - p.volts) /
                                                  (static_cast<double>(q.volts) - p.volts))};
}

// The number of slots the translation covers: the curve in use and its
// open-circuit point.
std::size_t translatedSlots(const ModuleCurve& curve) {
    for (std::size_t k = 0; k < curve.amps.size(); ++k) {
        if (!(curve.amps[k] > 0)) return k + 1;
    }
    return curve.amps.size();
}

// The formulas of one translation; the parts that are the same for every
// point are worked out once, in double as the formulas have them.
class Translation {
public:
    Translation(const ModuleCurve& file, float t2, float g2, TranslationProcedure procedure,
                const TranslationParameters& p)
        : procedure_(procedure), p_(p), dt_(static_cast<double>(t2) - file.temperature),
          voc1_(openCircuitVoltage(file)),
          alpha_(static_cast<float>(p.alphaPercent / 100.0 * file.shortCircuitCurrent)),
          beta_(static_cast<float>(p.betaPercent / 100.0 * voc1_)),
          currentFactor_(1 + p.alphaPercent / 100.0 * dt_),
          g2_(g2), g1_(file.irradiance),
          currentStep_(file.shortCircuitCurrent * (static_cast<double>(g2) / file.irradiance - 1)),
          voltageShift_(p.betaPercent / 100.0 * dt_ +
                        p.irradianceCorrection * std::log(static_cast<double>(g2) / file.irradiance)) {}

    float current(float i1) const {
        if (procedure_ == TranslationProcedure::two) {
            return static_cast<float>(i1 * currentFactor_ * g2_ / g1_);
        }
        return static_cast<float>(i1 + currentStep_ + alpha_ * dt_);
    }

    // The first slots points of file into out.
    void points(const ModuleCurve& file, std::size_t slots, ModuleCurve& out) const {
        for (std::size_t k = 0; k < slots; ++k) {
            const float i2 = current(file.amps[k]);
            out.amps[k] = i2;
            out.volts[k] = voltage(file.volts[k], file.amps[k], i2);
        }
    }

    float voltage(float v1, float i1, float i2) const {
        const double di = static_cast<double>(i2) - i1;
        if (procedure_ == TranslationProcedure::two) {
            return static_cast<float>(v1 + voc1_ * voltageShift_ - p_.seriesResistance * di -
                                      p_.curveCorrection * i2 * dt_);
        }
        return static_cast<float>(v1 - p_.seriesResistance * di - p_.curveCorrection * i2 * dt_ + beta_ * dt_);
    }

private:
    TranslationProcedure procedure_;
    const TranslationParameters& p_;
    double dt_;             // T2 - T1
    float voc1_;
    float alpha_;           // A per degree C (procedure 1)
    float beta_;            // V per degree C (procedure 1)
    double currentFactor_;  // 1 + alpha_rel x (T2 - T1)
    double g2_;
    double g1_;
    double currentStep_;    // Isc1 x (G2 / G1 - 1)
    double voltageShift_;   // beta_rel x (T2 - T1) + a x ln(G2 / G1)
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

const char* conditionsProblem(const CurveConditions& c) {
    if (c.fileOwn) return nullptr;
    if (!(c.irradiance > 0) || !std::isfinite(c.irradiance)) return "an irradiance not above 0 W/m2";
    if (c.procedure != TranslationProcedure::one && c.procedure != TranslationProcedure::two)
        return "a procedure other than 1 or 2";
    if (c.fromAmbient) {
        if (!within(c.ambientTemperature, -40, 100)) return "an ambient temperature outside -40 to 100 C";
        if (!within(c.noct, 20, 80)) return "a NOCT outside 20 to 80 C";
    }
    if (!within(cellTemperatureOf(c), -40, 100)) return "a cell temperature outside -40 to 100 C";
    const TranslationParameters& p = c.parameters;
    if (!within(p.alphaPercent, -1, 1)) return "a current coefficient outside -1 to 1 %/C";
    if (!within(p.betaPercent, -2, 2)) return "a voltage coefficient outside -2 to 2 %/C";
    if (!within(p.irradianceCorrection, -1, 1)) return "an irradiance correction outside -1 to 1";
    if (!within(p.seriesResistance, 0, 10)) return "a series resistance outside 0 to 10 ohms";
    if (!within(p.curveCorrection, -1, 1)) return "a curve correction outside -1 to 1 ohm/C";
    return nullptr;
}

const char* translationProblem(const ModuleCurve& file, const CurveConditions& conditions) {
    if (const char* problem = conditionsProblem(conditions)) return problem;
    if (conditions.fileOwn || (cellTemperatureOf(conditions) == file.temperature &&
                               conditions.irradiance == file.irradiance))
        return nullptr;
    if (!(file.irradiance > 0) || !std::isfinite(file.irradiance)) return "a module file measured at no irradiance";
    return nullptr;
}

float openCircuitVoltage(const ModuleCurve& curve) { return curve.volts[translatedSlots(curve) - 1]; }

ModuleCurve translateCurve(const ModuleCurve& file, float t2, float g2, TranslationProcedure procedure,
                           const TranslationParameters& parameters) {
    if (t2 == file.temperature && g2 == file.irradiance) return file;
    const Translation translation(file, t2, g2, procedure, parameters);
    ModuleCurve out;
    out.title = file.title;
    out.temperature = t2;
    out.irradiance = g2;
    out.shortCircuitCurrent = translation.current(file.shortCircuitCurrent);

    // Every point first, in place; then the ends are cut where the curve
    // leaves 0 V and 0 A. Points only ever move towards slot 0.
    const std::size_t slots = translatedSlots(file);
    translation.points(file, slots, out);
    const auto at = [&out](std::size_t k) { return Point{out.volts[k], out.amps[k]}; };
    std::size_t first = 0;
    while (first < slots && out.volts[first] < 0) ++first;
    std::size_t written = 0;
    Point previous{};
    const auto put = [&out, &written, &previous](Point p) {
        out.volts[written] = p.volts;
        out.amps[written] = p.amps;
        ++written;
        previous = p;
    };
    if (first > 0 && first < slots && out.volts[first] > 0) {
        // The short-circuit end lies below 0 V: the curve starts where it
        // crosses 0 V.
        const Point start = voltageCrossing(at(first - 1), at(first));
        if (start.amps < 0) first = slots;  // it crosses 0 A before it reaches 0 V
        else put(start);
    }
    for (std::size_t k = first; k < slots; ++k) {
        const Point p = at(k);
        if (p.amps < 0) {
            if (written > 0) put(currentCrossing(previous, p));
            break;
        }
        if (p.volts < 0) {
            put(voltageCrossing(previous, p));
            break;
        }
        put(p);
        if (!(p.amps > 0)) break;  // the open-circuit point
    }
    for (std::size_t k = written; k < slots; ++k) {
        out.volts[k] = 0;
        out.amps[k] = 0;
    }
    return out;
}

ModuleCurve curveForConditions(const ModuleCurve& file, const CurveConditions& conditions) {
    if (conditions.fileOwn) return file;
    return translateCurve(file, cellTemperatureOf(conditions), conditions.irradiance, conditions.procedure,
                          conditions.parameters);
}

}  // namespace suntally
