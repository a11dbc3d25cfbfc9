#include "model/curve_parameters.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "model/calculation.h"

namespace suntally {

namespace {

struct Point {
    double volts;
    double amps;
};

// IL and I0 from Isc at 0 V and 0 A at Voc, for given A, Rs and 1/Rsh.
bool endsOfModel(double isc, double voc, double a, double rs, double g, DiodeFit& fit) {
    const double denominator = std::exp(voc / a) - std::exp(isc * rs / a);
    const double numerator = isc * (1 + rs * g) - voc * g;
    if (!(denominator > 0) || !(numerator > 0) || !std::isfinite(denominator)) return false;
    fit.saturationCurrent = numerator / denominator;
    fit.lightCurrent = fit.saturationCurrent * std::expm1(voc / a) + voc * g;
    fit.idealityVoltage = a;
    fit.seriesResistance = rs;
    fit.shuntConductance = g;
    return true;
}

double squaredResidual(const DiodeFit& m, const std::vector<Point>& points) {
    double sum = 0;
    for (const Point& p : points) {
        const double vd = p.volts + p.amps * m.seriesResistance;
        const double r = m.lightCurrent - m.saturationCurrent * std::expm1(vd / m.idealityVoltage) -
                         vd * m.shuntConductance - p.amps;
        sum += r * r;
    }
    return sum;
}

// The minimum of a function over [low, high] by golden section.
template <class F>
double goldenMinimum(F f, double low, double high, int steps) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double x1 = high - ratio * (high - low);
    double x2 = low + ratio * (high - low);
    double f1 = f(x1);
    double f2 = f(x2);
    for (int i = 0; i < steps; ++i) {
        if (f1 <= f2) {
            high = x2;
            x2 = x1;
            f2 = f1;
            x1 = high - ratio * (high - low);
            f1 = f(x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + ratio * (high - low);
            f2 = f(x2);
        }
    }
    return (low + high) / 2;
}

// The model's current at a voltage: Newton's method on the current
// balance, which falls and bends down with I, from IL, where it is not
// above 0, so each step stays on the right of the root.
double modelCurrent(const DiodeFit& m, double il, double volts) {
    double i = il;
    for (int step = 0; step < 60; ++step) {
        const double e = std::exp((volts + i * m.seriesResistance) / m.idealityVoltage);
        const double f = il - m.saturationCurrent * (e - 1) - (volts + i * m.seriesResistance) * m.shuntConductance - i;
        const double slope = -m.saturationCurrent * e * m.seriesResistance / m.idealityVoltage -
                             m.seriesResistance * m.shuntConductance - 1;
        const double next = i - f / slope;
        if (std::fabs(next - i) < 1e-13) return next;
        i = next;
    }
    return i;
}

// The model's open-circuit voltage at a light current, by bisection.
double modelVoc(const DiodeFit& m, double il) {
    double low = 0;
    double high = m.idealityVoltage * std::log(il / m.saturationCurrent + 1) + 1e-9;
    for (int step = 0; step < 100; ++step) {
        const double middle = (low + high) / 2;
        const double f = il - m.saturationCurrent * std::expm1(middle / m.idealityVoltage) - middle * m.shuntConductance;
        if (f > 0) low = middle;
        else high = middle;
    }
    return (low + high) / 2;
}

double modelPmax(const DiodeFit& m, double il) {
    const double voc = modelVoc(m, il);
    const double v = goldenMinimum([&](double x) { return -x * modelCurrent(m, il, x); }, 0, voc, 80);
    return v * modelCurrent(m, il, v);
}

double curvePmax(const ModuleCurve& curve) {
    const ModulePoint best = maximumPowerPoint(curve);
    return static_cast<double>(best.volts) * best.amps;
}

// The irradiance ratios, relative to the file's, the parameters are fitted
// over: a year's hours from a dim winter morning to a bright noon.
constexpr double ratios[] = {0.05, 0.1, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.1};

}  // namespace

DiodeFit fitSingleDiode(const ModuleCurve& curve) {
    DiodeFit fit;
    std::size_t n = 0;
    while (n < curve.amps.size() && curve.amps[n] > 0) ++n;
    const double voc = openCircuitVoltage(curve);
    if (n < 4 || n == curve.amps.size() || curve.volts[0] != 0 || !(voc > 0)) return fit;
    const double isc = curve.amps[0];
    std::vector<Point> inner;  // between the two ends
    for (std::size_t j = 1; j < n; ++j) inner.push_back({curve.volts[j], curve.amps[j]});

    // 1 / Rsh: the least-squares slope of the points up to half of Voc.
    double sv = 0, si = 0, svv = 0, svi = 0;
    int flat = 0;
    for (std::size_t j = 0; j < n && curve.volts[j] <= voc / 2; ++j, ++flat) {
        sv += curve.volts[j];
        si += curve.amps[j];
        svv += static_cast<double>(curve.volts[j]) * curve.volts[j];
        svi += static_cast<double>(curve.volts[j]) * curve.amps[j];
    }
    double g = 0;
    if (flat >= 2) {
        const double slope = (flat * svi - sv * si) / (flat * svv - sv * sv);
        if (std::isfinite(slope) && slope < 0) g = -slope;
    }

    // A and Rs: a coarse grid, then coordinate searches around its best.
    const auto error = [&](double a, double rs) {
        DiodeFit m;
        if (!endsOfModel(isc, voc, a, rs, g, m)) return std::numeric_limits<double>::infinity();
        return squaredResidual(m, inner);
    };
    const double aLow = 0.01 * voc, aHigh = 0.2 * voc;
    const double rsHigh = 0.5 * voc / isc;
    double bestA = aLow, bestRs = 0, bestError = std::numeric_limits<double>::infinity();
    constexpr int grid = 40;
    for (int ia = 0; ia <= grid; ++ia) {
        const double a = aLow * std::pow(aHigh / aLow, static_cast<double>(ia) / grid);
        for (int ir = 0; ir <= grid; ++ir) {
            const double rs = rsHigh * ir / grid;
            const double e = error(a, rs);
            if (e < bestError) {
                bestError = e;
                bestA = a;
                bestRs = rs;
            }
        }
    }
    if (!std::isfinite(bestError)) return fit;
    double aSpan = bestA * (std::pow(aHigh / aLow, 1.0 / grid) - 1);
    double rsSpan = rsHigh / grid;
    for (int round = 0; round < 6; ++round) {
        bestA = goldenMinimum([&](double a) { return error(a, bestRs); }, std::max(aLow, bestA - aSpan),
                              bestA + aSpan, 40);
        bestRs = goldenMinimum([&](double rs) { return error(bestA, rs); }, std::max(0.0, bestRs - rsSpan),
                               bestRs + rsSpan, 40);
        aSpan /= 2;
        rsSpan /= 2;
    }
    fit.ok = endsOfModel(isc, voc, bestA, bestRs, g, fit);
    return fit;
}

TranslationParameters curveParameters(const ModuleCurve& curve, const TranslationParameters& given,
                                      TranslationProcedure procedure) {
    const DiodeFit m = fitSingleDiode(curve);
    if (!m.ok || !(curve.irradiance > 0)) return given;
    TranslationParameters p = given;

    const double voc1 = modelVoc(m, m.lightCurrent);
    double modelShare[std::size(ratios)];
    const double pmax1 = modelPmax(m, m.lightCurrent);
    for (std::size_t i = 0; i < std::size(ratios); ++i) modelShare[i] = modelPmax(m, ratios[i] * m.lightCurrent) / pmax1;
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
