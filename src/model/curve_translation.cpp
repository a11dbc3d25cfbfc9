#include "model/curve_translation.h"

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

class Translation {
public:
    Translation(const ModuleCurve& file, float t2, float g2, TranslationProcedure procedure,
                const TranslationParameters& p)
        : file_(file), t2_(t2), g2_(g2), procedure_(procedure), p_(p),
          voc1_(openCircuitVoltage(file)),
          alpha_(static_cast<float>(p.alphaPercent / 100.0 * file.shortCircuitCurrent)),
          beta_(static_cast<float>(p.betaPercent / 100.0 * voc1_)) {}

    float current(float i1) const {
        const double dt = static_cast<double>(t2_) - file_.temperature;
        if (procedure_ == TranslationProcedure::two) {
            return static_cast<float>(i1 * (1 + p_.alphaPercent / 100.0 * dt) * g2_ / file_.irradiance);
        }
        return static_cast<float>(i1 + file_.shortCircuitCurrent * (static_cast<double>(g2_) / file_.irradiance - 1) +
                                  alpha_ * dt);
    }

    float voltage(float v1, float i1, float i2) const {
        const double dt = static_cast<double>(t2_) - file_.temperature;
        const double di = static_cast<double>(i2) - i1;
        if (procedure_ == TranslationProcedure::two) {
            const double shift =
                p_.betaPercent / 100.0 * dt + p_.irradianceCorrection * std::log(static_cast<double>(g2_) / file_.irradiance);
            return static_cast<float>(v1 + voc1_ * shift - p_.seriesResistance * di - p_.curveCorrection * i2 * dt);
        }
        return static_cast<float>(v1 - p_.seriesResistance * di - p_.curveCorrection * i2 * dt + beta_ * dt);
    }

private:
    const ModuleCurve& file_;
    float t2_;
    float g2_;
    TranslationProcedure procedure_;
    const TranslationParameters& p_;
    float voc1_;
    float alpha_;  // A per degree C (procedure 1)
    float beta_;   // V per degree C (procedure 1)
};

}  // namespace

float noctCellTemperature(float ambient, float noct, float irradiance) {
    return static_cast<float>(ambient + (static_cast<double>(noct) - 20) / 800 * irradiance);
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

    const std::size_t slots = translatedSlots(file);
    std::size_t written = 0;
    const auto put = [&out, &written](Point p) {
        out.volts[written] = p.volts;
        out.amps[written] = p.amps;
        ++written;
    };
    bool started = false;  // a point at 0 V or above has been written
    Point previous{};
    for (std::size_t k = 0; k < slots; ++k) {
        const float i2 = translation.current(file.amps[k]);
        const Point p{translation.voltage(file.volts[k], file.amps[k], i2), i2};
        if (!started) {
            if (p.volts < 0) {
                previous = p;
                continue;
            }
            started = true;
            // The short-circuit end lies below 0 V: the curve starts where
            // it crosses 0 V.
            if (k > 0 && p.volts > 0) {
                const Point start = voltageCrossing(previous, p);
                if (start.amps < 0) break;
                put(start);
                previous = start;
            }
        }
        if (p.amps < 0) {
            if (written > 0) put(currentCrossing(previous, p));
            break;
        }
        if (p.volts < 0) {
            put(voltageCrossing(previous, p));
            break;
        }
        put(p);
        previous = p;
    }
    return out;
}

ModuleCurve curveForConditions(const ModuleCurve& file, const CurveConditions& conditions) {
    if (conditions.fileOwn) return file;
    return translateCurve(file, cellTemperatureOf(conditions), conditions.irradiance, conditions.procedure,
                          conditions.parameters);
}

}  // namespace suntally
