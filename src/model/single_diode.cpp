#include "model/single_diode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace suntally {

namespace {

// Newton's method on f(I) = IL - I0 (exp((V + I Rs) / A) - 1) - (V + I Rs) G - I
// from a first guess. f falls and bends down with I, so from a guess on
// the right of the root (IL, for V not below 0) every step stays there.
double currentFrom(const DiodeModel& m, double volts, double guess) {
    double i = guess;
    for (int step = 0; step < 100; ++step) {
        const double vd = volts + i * m.seriesResistance;
        const double e = std::exp(vd / m.idealityVoltage);
        const double f = m.lightCurrent - m.saturationCurrent * (e - 1) - vd * m.shuntConductance - i;
        const double slope =
            -m.saturationCurrent * e * m.seriesResistance / m.idealityVoltage - m.seriesResistance * m.shuntConductance - 1;
        const double next = i - f / slope;
        if (!std::isfinite(next)) return guess == m.lightCurrent ? next : currentFrom(m, volts, m.lightCurrent);
        if (std::fabs(next - i) <= 1e-13 * (1 + std::fabs(next))) return next;
        i = next;
    }
    return i;
}

// The current of the diode voltage vd, explicit.
double currentAtDiodeVoltage(const DiodeModel& m, double vd) {
    return m.lightCurrent - m.saturationCurrent * std::expm1(vd / m.idealityVoltage) - vd * m.shuntConductance;
}

// The curve's ends: 0 V at Isc, Voc at 0 A in slot last. The current falls
// along the diode voltage; rounding may take a point next to open circuit
// to 0 A, and the curve then ends there.
void closeCurve(ModuleCurve& out, double isc, double voc, std::size_t last) {
    out.volts[0] = 0;
    out.amps[0] = static_cast<float>(isc);
    out.volts[last] = static_cast<float>(voc);
    out.amps[last] = 0;
    if (out.amps[last - 1] > 0) return;
    const std::size_t end = pointsInUse(out);
    out.amps[end] = 0;
    std::fill(out.volts.begin() + static_cast<std::ptrdiff_t>(end) + 1, out.volts.end(), 0.0f);
    std::fill(out.amps.begin() + static_cast<std::ptrdiff_t>(end) + 1, out.amps.end(), 0.0f);
}

struct Point {
    double volts;
    double amps;
};

// The slots of the curve the fit and the RMS use: the points in use and
// the open-circuit point.
std::vector<Point> curvePointsOf(const ModuleCurve& curve) {
    std::vector<Point> points;
    for (std::size_t k = 0; k < pointsWithEnd(curve); ++k) points.push_back({curve.volts[k], curve.amps[k]});
    return points;
}

bool hasOpenCircuitPoint(const std::vector<Point>& points) {
    return !points.empty() && !(points.back().amps > 0);
}

// Solves the n x n system a x = b in place by elimination with partial
// pivoting; false when it is singular.
template <std::size_t n>
bool solve(std::array<std::array<double, n>, n>& a, std::array<double, n>& b) {
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        if (!(std::fabs(a[pivot][c]) > 0)) return false;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (std::size_t k = c; k < n; ++k) a[r][k] -= f * a[c][k];
            b[r] -= f * b[c];
        }
    }
    for (std::size_t c = n; c-- > 0;) {
        double sum = b[c];
        for (std::size_t k = c + 1; k < n; ++k) sum -= a[c][k] * b[k];
        b[c] = sum / a[c][c];
    }
    return true;
}

// The parameters the fit moves: IL, ln I0, Rs, G, A.
using Parameters = std::array<double, 5>;

DiodeModel modelOf(const Parameters& p) { return {p[0], std::exp(p[1]), p[2], p[3], p[4]}; }

bool sound(const Parameters& p) {
    for (const double x : p)
        if (!std::isfinite(x)) return false;
    return p[0] > 0 && p[2] >= 0 && p[3] >= 0 && p[4] > 0;
}

// The model's currents at the points' voltages, each Newton's method from
// the last ones; the sum of squared residuals.
double residuals(const DiodeModel& m, const std::vector<Point>& points, std::vector<double>& currents) {
    double sum = 0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        currents[k] = currentFrom(m, points[k].volts, currents[k]);
        const double r = currents[k] - points[k].amps;
        sum += r * r;
    }
    return std::isfinite(sum) ? sum : std::numeric_limits<double>::infinity();
}

// Starting values by the simplified method. Near short circuit the curve
// is the line Isc - V / Rsh; towards open circuit, with I0 exp(Voc / A) =
// Isc - Voc / Rsh,
//   V - Voc = A ln((Isc - I - V / Rsh) / (Isc - Voc / Rsh)) - Rs I,
// a linear regression for A and Rs.
Parameters startingValues(const std::vector<Point>& points) {
    const Point& open = points.back();
    const Point& before = points[points.size() - 2];
    // Voc where the last segment reaches 0 A.
    double voc = open.volts;
    if (open.amps < 0 && before.amps > 0)
        voc = before.volts + (open.volts - before.volts) * before.amps / (before.amps - open.amps);

    double sv = 0, si = 0, svv = 0, svi = 0;
    int flat = 0;
    for (const Point& p : points) {
        if (p.volts > 0.4 * voc && flat >= 2) break;
        sv += p.volts;
        si += p.amps;
        svv += p.volts * p.volts;
        svi += p.volts * p.amps;
        ++flat;
    }
    double g = 0;
    double isc = points.front().amps;
    const double spread = flat * svv - sv * sv;
    if (flat >= 2 && spread > 0) {
        const double slope = (flat * svi - sv * si) / spread;
        const double intercept = (si - slope * sv) / flat;
        if (std::isfinite(slope) && slope < 0) g = -slope;
        if (std::isfinite(intercept) && intercept > 0) isc = intercept;
    }
    if (isc - voc * g <= 0.05 * isc) g = 0.95 * isc / voc;

    double s11 = 0, s12 = 0, s22 = 0, b1 = 0, b2 = 0;
    int used = 0;
    for (const Point& p : points) {
        if (p.volts < 0.5 * voc || !(p.amps > 0)) continue;
        const double argument = (isc - p.amps - p.volts * g) / (isc - voc * g);
        if (!(argument > 0) || !(argument < 1)) continue;
        const double x1 = std::log(argument), x2 = -p.amps, y = p.volts - voc;
        s11 += x1 * x1;
        s12 += x1 * x2;
        s22 += x2 * x2;
        b1 += x1 * y;
        b2 += x2 * y;
        ++used;
    }
    double a = 0, rs = 0;
    const double det = s11 * s22 - s12 * s12;
    if (used >= 2 && det > 0) {
        a = (b1 * s22 - b2 * s12) / det;
        rs = (s11 * b2 - s12 * b1) / det;
    }
    if (!(rs >= 0) || !std::isfinite(rs)) {
        rs = 0;
        a = s11 > 0 ? b1 / s11 : 0;
    }
    if (!(a > 0) || !std::isfinite(a)) a = voc / 25;
    const double il = isc * (1 + rs * g);
    const double i0 = std::max((il - voc * g) / std::expm1(voc / a), il * std::exp(-voc / a) * 1e-3);
    return {il, std::log(i0), rs, g, a};
}

}  // namespace

double diodeCurrent(const DiodeModel& m, double volts) { return currentFrom(m, volts, m.lightCurrent); }

double diodeShortCircuitCurrent(const DiodeModel& m) {
    // The shunt's share first: the diode takes next to nothing at 0 V.
    const double guess = m.lightCurrent / (1 + m.seriesResistance * m.shuntConductance);
    return std::isfinite(guess) ? currentFrom(m, 0, guess) : diodeCurrent(m, 0);
}

double diodeOpenCircuitVoltage(const DiodeModel& m) {
    // From the voltage without the shunt, which is not below the root;
    // the balance falls and bends down with V, so Newton stays above it.
    double v = m.idealityVoltage * std::log1p(m.lightCurrent / m.saturationCurrent);
    for (int step = 0; step < 100; ++step) {
        const double e = std::exp(v / m.idealityVoltage);
        const double f = m.lightCurrent - m.saturationCurrent * (e - 1) - v * m.shuntConductance;
        const double slope = -m.saturationCurrent * e / m.idealityVoltage - m.shuntConductance;
        const double next = v - f / slope;
        if (!std::isfinite(next)) return v;
        if (std::fabs(next - v) <= 1e-13 * (1 + std::fabs(next))) return next;
        v = next;
    }
    return v;
}

double diodeMaximumPower(const DiodeModel& m) {
    // The power along the diode voltage, from short to open circuit.
    const auto power = [&m](double vd) {
        const double i = currentAtDiodeVoltage(m, vd);
        return (vd - i * m.seriesResistance) * i;
    };
    const double vd = goldenMinimum([&power](double x) { return -power(x); },
                                    diodeShortCircuitCurrent(m) * m.seriesResistance, diodeOpenCircuitVoltage(m), 90);
    return power(vd);
}

void diodeCurve(const DiodeModel& m, ModuleCurve& out) {
    const double isc = diodeShortCircuitCurrent(m);
    const double voc = diodeOpenCircuitVoltage(m);
    const double first = isc * m.seriesResistance;
    if (!(isc > 0) || !(voc > first) || !std::isfinite(voc)) {
        out.shortCircuitCurrent = 0;
        out.volts.fill(0);
        out.amps.fill(0);
        return;
    }
    out.shortCircuitCurrent = static_cast<float>(isc);
    constexpr std::size_t last = curvePoints - 1;
    const double step = (voc - first) / last;
    // The exponential of point j is that of its block's first point times
    // growth^k: the products are independent of each other but for one in
    // each block of eight, and the points are then worked out side by side.
    constexpr std::size_t block = 8;
    std::array<double, block> growth{};
    growth[0] = 1;
    growth[1] = std::exp(step / m.idealityVoltage);
    for (std::size_t k = 2; k < block; ++k) growth[k] = growth[k - 1] * growth[1];
    const double blockGrowth = growth[block - 1] * growth[1];
    std::array<double, last> diode;  // I0 exp(Vd / A) of points 0 to last - 1
    double base = m.saturationCurrent * std::exp(first / m.idealityVoltage);
    for (std::size_t j0 = 0; j0 < last; j0 += block, base *= blockGrowth)
        for (std::size_t k = 0; k < block; ++k) diode[j0 + k] = base * growth[k];
    const double il = m.lightCurrent + m.saturationCurrent, g = m.shuntConductance, rs = m.seriesResistance;
    for (std::size_t j = 0; j < last; ++j) {
        const double vd = first + static_cast<double>(static_cast<int>(j)) * step;
        const double i = il - diode[j] - vd * g;
        out.volts[j] = static_cast<float>(vd - i * rs);
        out.amps[j] = static_cast<float>(i);
    }
    closeCurve(out, isc, voc, last);
}

void diodeCurveAtBends(const DiodeModel& m, int points, ModuleCurve& out) {
    const double isc = diodeShortCircuitCurrent(m);
    const double voc = diodeOpenCircuitVoltage(m);
    const double first = isc * m.seriesResistance;
    out.volts.fill(0);
    out.amps.fill(0);
    out.shortCircuitCurrent = 0;
    if (!(isc > 0) || !(voc > first) || !std::isfinite(voc) || points < 3 || points > curvePoints) return;
    out.shortCircuitCurrent = static_cast<float>(isc);
    // A fine walk along the diode voltage; each step weighs its length and
    // the turn at its start, both on the curve scaled to Voc and Isc.
    constexpr std::size_t fine = 4096;
    std::array<double, fine + 1> x{}, y{};
    for (std::size_t k = 0; k <= fine; ++k) {
        const double vd = first + (voc - first) * static_cast<double>(k) / fine;
        const double i = k == fine ? 0 : currentAtDiodeVoltage(m, vd);
        x[k] = (vd - i * m.seriesResistance) / voc;
        y[k] = i / isc;
    }
    std::array<double, fine + 1> weight{};  // the weight walked up to sample k
    double previousAngle = std::atan2(y[1] - y[0], x[1] - x[0]);
    for (std::size_t k = 0; k < fine; ++k) {
        const double angle = std::atan2(y[k + 1] - y[k], x[k + 1] - x[k]);
        weight[k + 1] = weight[k] + std::hypot(x[k + 1] - x[k], y[k + 1] - y[k]) + std::fabs(angle - previousAngle);
        previousAngle = angle;
    }
    // The maximum power point is one of the points; the others share the
    // weight evenly.
    const auto power = [&m](double vd) {
        const double i = currentAtDiodeVoltage(m, vd);
        return (vd - i * m.seriesResistance) * i;
    };
    const double best = goldenMinimum([&power](double v) { return -power(v); }, first, voc, 90);
    std::vector<double> diodeVolts;
    const std::size_t even = static_cast<std::size_t>(points) - 1;
    for (std::size_t j = 0; j < even; ++j) {
        const double target = weight[fine] * static_cast<double>(j) / static_cast<double>(even - 1);
        const std::size_t k = static_cast<std::size_t>(
            std::min<std::ptrdiff_t>(std::upper_bound(weight.begin(), weight.end(), target) - weight.begin(), fine) - 1);
        const double span = weight[k + 1] - weight[k];
        const double part = span > 0 ? (target - weight[k]) / span : 0;
        diodeVolts.push_back(first + (voc - first) * (static_cast<double>(k) + part) / fine);
    }
    diodeVolts.front() = first;
    diodeVolts.back() = voc;
    // A neighbour the maximum falls on moves halfway to its other side.
    const std::size_t b = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(std::lower_bound(diodeVolts.begin(), diodeVolts.end(), best) - diodeVolts.begin(), 1,
                                   static_cast<std::ptrdiff_t>(even) - 1));
    diodeVolts.insert(diodeVolts.begin() + static_cast<std::ptrdiff_t>(b), best);
    const double tooClose = 1e-6 * (voc - first);
    if (b + 1 < diodeVolts.size() - 1 && diodeVolts[b + 1] - best < tooClose)
        diodeVolts[b + 1] = (best + diodeVolts[b + 2]) / 2;
    if (b - 1 > 0 && best - diodeVolts[b - 1] < tooClose) diodeVolts[b - 1] = (best + diodeVolts[b - 2]) / 2;
    const std::size_t last = diodeVolts.size() - 1;
    for (std::size_t j = 1; j < last; ++j) {
        const double i = currentAtDiodeVoltage(m, diodeVolts[j]);
        out.volts[j] = static_cast<float>(diodeVolts[j] - i * m.seriesResistance);
        out.amps[j] = static_cast<float>(i);
    }
    closeCurve(out, isc, voc, last);
}

double fitRmsPercent(const DiodeModel& m, const ModuleCurve& curve) {
    const std::vector<Point> points = curvePointsOf(curve);
    if (points.empty() || !(points.front().amps > 0)) return std::numeric_limits<double>::infinity();
    double sum = 0;
    for (const Point& p : points) {
        const double r = diodeCurrent(m, p.volts) - p.amps;
        sum += r * r;
    }
    const double rms = std::sqrt(sum / static_cast<double>(points.size())) / points.front().amps * 100;
    return std::isfinite(rms) ? rms : std::numeric_limits<double>::infinity();
}

ModuleModel fitModuleModel(const ModuleCurve& curve) {
    ModuleModel model;
    const std::vector<Point> points = curvePointsOf(curve);
    if (points.size() < 6 || !hasOpenCircuitPoint(points) || !(points.front().amps > 0)) return model;
    for (const Point& p : points)
        if (!std::isfinite(p.volts) || !std::isfinite(p.amps)) return model;

    Parameters p = startingValues(points);
    if (!sound(p)) return model;
    std::vector<double> currents(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) currents[k] = points[k].amps;
    double error = residuals(modelOf(p), points, currents);
    std::vector<double> trialCurrents = currents;
    double damping = 1e-3;
    for (int iteration = 0; iteration < 200 && std::isfinite(error); ++iteration) {
        // The normal equations of the currents' derivatives, from the
        // implicit current balance: dI/dp = -(df/dp) / (df/dI).
        std::array<std::array<double, 5>, 5> normal{};
        std::array<double, 5> gradient{};
        const DiodeModel m = modelOf(p);
        for (std::size_t k = 0; k < points.size(); ++k) {
            const double i = currents[k];
            const double vd = points[k].volts + i * m.seriesResistance;
            const double diode = m.saturationCurrent * std::exp(vd / m.idealityVoltage);
            const double d = 1 + diode * m.seriesResistance / m.idealityVoltage + m.seriesResistance * m.shuntConductance;
            const std::array<double, 5> j{1 / d, -(diode - m.saturationCurrent) / d,
                                          -i * (diode / m.idealityVoltage + m.shuntConductance) / d, -vd / d,
                                          diode * vd / (m.idealityVoltage * m.idealityVoltage * d)};
            const double r = i - points[k].amps;
            for (std::size_t a = 0; a < 5; ++a) {
                gradient[a] -= j[a] * r;
                for (std::size_t b = 0; b < 5; ++b) normal[a][b] += j[a] * j[b];
            }
        }
        bool improved = false;
        while (!improved && damping < 1e12) {
            std::array<std::array<double, 5>, 5> a = normal;
            std::array<double, 5> step = gradient;
            for (std::size_t c = 0; c < 5; ++c) a[c][c] += damping * (normal[c][c] + 1e-30);
            if (!solve(a, step)) {
                damping *= 10;
                continue;
            }
            Parameters trial = p;
            for (std::size_t c = 0; c < 5; ++c) trial[c] += step[c];
            trial[2] = std::max(trial[2], 0.0);
            trial[3] = std::max(trial[3], 0.0);
            if (!sound(trial)) {
                damping *= 10;
                continue;
            }
            trialCurrents = currents;
            const double trialError = residuals(modelOf(trial), points, trialCurrents);
            if (trialError < error) {
                const double gain = error - trialError;
                p = trial;
                currents.swap(trialCurrents);
                error = trialError;
                damping = std::max(damping / 3, 1e-12);
                improved = true;
                if (gain <= 1e-12 * error && damping < 1e-2) iteration = 200;  // settled
            } else {
                damping *= 4;
            }
        }
        if (!improved) break;
    }
    if (!sound(p)) return model;
    model.diode = modelOf(p);
    model.rmsPercent = fitRmsPercent(model.diode, curve);
    model.usable = model.rmsPercent <= followLimitPercent && diodeShortCircuitCurrent(model.diode) > 0;
    return model;
}

}  // namespace suntally
