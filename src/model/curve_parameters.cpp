#include "model/curve_parameters.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "model/calculation.h"
#include "model/single_diode.h"

namespace suntally {

namespace {

// The model with the light current of ratio times the irradiance: the
// curves of one temperature at other irradiances the standard finds the
// series resistance from.
double modelPmax(const DiodeModel& m, double ratio) {
    DiodeModel dim = m;
    dim.lightCurrent *= ratio;
    return diodeMaximumPower(dim);
}

double curvePmax(const ModuleCurve& curve) {
    const ModulePoint best = maximumPowerPoint(curve);
    return static_cast<double>(best.volts) * best.amps;
}

// The irradiance ratios, relative to the file's, the parameters are fitted
// over: a year's hours from a dim winter morning to a bright noon.
constexpr double ratios[] = {0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.1};

}  // namespace

TranslationParameters curveParameters(const ModuleCurve& curve, const TranslationParameters& given,
                                      TranslationProcedure procedure) {
    const ModuleModel fitted = curve.model.usable ? curve.model : fitModuleModel(curve);
    if (!fitted.usable || !(curve.irradiance > 0)) return given;
    const DiodeModel& m = fitted.diode;
    TranslationParameters p = given;

    const double voc1 = diodeOpenCircuitVoltage(m);
    double modelShare[std::size(ratios)];
    const double pmax1 = diodeMaximumPower(m);
    for (std::size_t i = 0; i < std::size(ratios); ++i) modelShare[i] = modelPmax(m, ratios[i]) / pmax1;
    const double filePmax = curvePmax(curve);
    if (!(filePmax > 0)) return given;
    const auto mismatch = [&](double a, double rs) {
        TranslationParameters trial = p;
        trial.irradianceCorrection = static_cast<float>(a);
        trial.seriesResistance = static_cast<float>(rs);
        double sum = 0;
        for (std::size_t i = 0; i < std::size(ratios); ++i) {
            const float g2 = static_cast<float>(ratios[i] * curve.irradiance);
            const double share =
                curvePmax(translateCurve(curve, curve.temperature, g2, procedure, trial)) / filePmax;
            sum += ratios[i] * (share - modelShare[i]) * (share - modelShare[i]);
        }
        return sum;
    };
    const double high = std::min(10.0, std::max(4 * m.seriesResistance, 0.1 * voc1 / m.lightCurrent));
    // Procedure 2: a and Rs' in turn, each by golden section, until they
    // settle; procedure 1 has Rs alone.
    double a = p.irradianceCorrection, rs = 0;
    const int rounds = procedure == TranslationProcedure::two ? 8 : 1;
    for (int round = 0; round < rounds; ++round) {
        if (procedure == TranslationProcedure::two)
            a = goldenMinimum([&](double x) { return mismatch(x, rs); }, 0, 0.3, 40);
        rs = goldenMinimum([&](double x) { return mismatch(a, x); }, 0, high, 40);
    }
    p.irradianceCorrection = static_cast<float>(a);
    p.seriesResistance = static_cast<float>(rs);
    return p;
}

}  // namespace suntally
