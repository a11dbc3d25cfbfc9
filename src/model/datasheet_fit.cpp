#include "model/datasheet_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "model/model_translation.h"
#include "model/module_library.h"
#include "model/single_diode.h"

namespace suntally {

namespace {

constexpr double thermalVoltage = 0.025693;  // k T / q at 25 C, V

std::string figure(double value, const char* format = "%.4g") {
    char text[40];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

Failure refused(std::string why) { return failed(std::move(why)); }

// The model of a and Rs that meets Isc at 0 V, 0 A at Voc and Imp at Vmp:
// with those two fixed the three balances are linear in I0, G and IL.
std::optional<DiodeModel> modelThrough(const Datasheet& s, double a, double rs) {
    const double vsc = s.isc * rs, vmpd = s.vmp + s.imp * rs;
    const double e0 = std::expm1(vsc / a), eoc = std::expm1(s.voc / a), emp = std::expm1(vmpd / a);
    const double a11 = eoc - e0, a12 = s.voc - vsc, a21 = eoc - emp, a22 = s.voc - vmpd;
    const double det = a11 * a22 - a12 * a21;
    if (!std::isfinite(det) || det == 0) return std::nullopt;
    const double i0 = (s.isc * a22 - s.imp * a12) / det;
    const double g = (a11 * s.imp - a21 * s.isc) / det;
    if (!(i0 > 0) || !(g >= 0) || !std::isfinite(i0)) return std::nullopt;
    // No shunt at all is +0, never -0.
    return DiodeModel{i0 * eoc + g * s.voc, i0, rs, g == 0 ? 0.0 : g, a};
}

// The power's slope at Vmp, relative: 0 where the maximum is.
double powerSlope(const Datasheet& s, const DiodeModel& m) {
    const double vmpd = s.vmp + s.imp * m.seriesResistance;
    const double h = m.saturationCurrent / m.idealityVoltage * std::exp(vmpd / m.idealityVoltage) + m.shuntConductance;
    return (h * (s.vmp - s.imp * m.seriesResistance) - s.imp) / s.imp;
}

// The root of f between a and b, where f has a value of each sign, by
// bisection; nothing where f gives nothing between them.
template <class F>
std::optional<double> rootBetween(F f, double a, bool aPositive, double b) {
    for (int step = 0; step < 60; ++step) {
        const double middle = (a + b) / 2;
        const std::optional<double> m = f(middle);
        if (!m) return std::nullopt;
        if (*m == 0) return middle;
        if ((*m > 0) == aPositive) a = middle;
        else b = middle;
    }
    return (a + b) / 2;
}

// Between a point where f has a value and one where it has none, the last
// point with a value, by bisection, and that value.
template <class F>
std::pair<double, double> edgeBetween(F f, double with, double value, double without) {
    for (int step = 0; step < 50; ++step) {
        const double middle = (with + without) / 2;
        if (const std::optional<double> m = f(middle)) {
            with = middle;
            value = *m;
        } else {
            without = middle;
        }
    }
    return {with, value};
}

// The first root of f over [low, high], found on a grid of steps and then
// by bisection; f gives nothing where no model is. Where the models stop
// between two steps, the last one before the gap (or the first after it)
// stands in the grid too, so that a root in a narrow band of models is
// not stepped over.
template <class F>
std::optional<double> firstRoot(F f, double low, double high, int steps, bool logarithmic) {
    const auto at = [&](int k) {
        const double t = static_cast<double>(k) / steps;
        return logarithmic ? low * std::pow(high / low, t) : low + (high - low) * t;
    };
    const auto signChange = [&](double a, double fa, double b, double fb) -> std::optional<double> {
        if (fa == 0) return a;
        if (fb == 0) return b;
        if ((fa > 0) == (fb > 0)) return std::nullopt;
        return rootBetween(f, a, fa > 0, b);
    };
    std::optional<double> previous;
    double previousX = low;
    for (int k = 0; k <= steps; ++k) {
        const double x = at(k);
        const std::optional<double> value = f(x);
        std::optional<double> root;
        if (value && previous) {
            root = signChange(previousX, *previous, x, *value);
        } else if (previous) {
            const auto [edge, edgeValue] = edgeBetween(f, previousX, *previous, x);
            root = signChange(previousX, *previous, edge, edgeValue);
        } else if (value && k > 0) {
            const auto [edge, edgeValue] = edgeBetween(f, x, *value, previousX);
            root = signChange(edge, edgeValue, x, *value);
        } else if (value && *value == 0) {
            root = x;
        }
        if (root) return root;
        previous = value;
        previousX = x;
    }
    return std::nullopt;
}

// For a given a, the model through the three points whose power peaks at Vmp.
std::optional<DiodeModel> modelAtA(const Datasheet& s, double a) {
    const double most = (s.voc - s.vmp) / s.imp;
    const auto slope = [&](double rs) -> std::optional<double> {
        const std::optional<DiodeModel> m = modelThrough(s, a, rs);
        if (!m) return std::nullopt;
        return powerSlope(s, *m);
    };
    const std::optional<double> rs = firstRoot(slope, 0, 0.999 * most, 200, false);
    if (!rs) return std::nullopt;
    return modelThrough(s, a, *rs);
}

// The coefficients a model is fitted to: the datasheet's, adjusted.
struct Coefficients {
    double alphaAmps;    // Isc, A/C
    double betaPercent;  // Voc, %/C
};

Coefficients adjustedCoefficients(const Datasheet& s, double adjustPercent) {
    return {s.alphaPercent / 100 * s.isc * (1 - adjustPercent / 100), s.betaPercent * (1 + adjustPercent / 100)};
}

// The model's open-circuit voltage at the fit's temperature against the
// coefficient's, relative to Voc.
std::optional<double> vocMiss(const Datasheet& s, const Coefficients& c, const DiodeModel& m) {
    const DiodeModel warm = modelAtConditions(m, s.technology, c.alphaAmps, 25, 1000, datasheetFitTemperature, 1000);
    const double wanted = s.voc * (1 + c.betaPercent / 100 * (datasheetFitTemperature - 25));
    const double got = diodeOpenCircuitVoltage(warm);
    if (!std::isfinite(got)) return std::nullopt;
    return (got - wanted) / s.voc;
}

// Where no a meets the coefficient exactly (the models that would lie
// beyond a shunt that vanishes), the a that comes closest, when it moves
// Voc by the coefficient within 0.5 %.
template <class F>
std::optional<double> closestMiss(F miss, double low, double high, int steps, double betaPercent) {
    std::optional<double> best;
    double bestMiss = 0;
    int bestStep = 0;
    const auto at = [&](double t) { return low * std::pow(high / low, t / steps); };
    for (int k = 0; k <= steps; ++k) {
        const std::optional<double> m = miss(at(k));
        if (m && (!best || std::fabs(*m) < bestMiss)) {
            best = at(k);
            bestMiss = std::fabs(*m);
            bestStep = k;
        }
    }
    if (!best) return std::nullopt;
    const auto size = [&](double t) {
        const std::optional<double> m = miss(at(t));
        return m ? std::fabs(*m) : 1e300;
    };
    const double t = goldenMinimum(size, std::max(0, bestStep - 1), std::min(steps, bestStep + 1), 60);
    if (size(t) < bestMiss) {
        best = at(t);
        bestMiss = size(t);
    }
    const double shift = std::fabs(betaPercent / 100 * (datasheetFitTemperature - 25));
    if (bestMiss > 0.005 * shift) return std::nullopt;
    return best;
}

// The a over [low, high] whose model moves Voc by the coefficient.
std::optional<double> idealityFor(const Datasheet& s, const Coefficients& c, double low, double high, int steps) {
    const auto miss = [&](double a) -> std::optional<double> {
        const std::optional<DiodeModel> m = modelAtA(s, a);
        if (!m) return std::nullopt;
        return vocMiss(s, c, *m);
    };
    const std::optional<double> a = firstRoot(miss, low, high, steps, true);
    return a ? a : closestMiss(miss, low, high, steps, c.betaPercent);
}

// The coefficients of Voc (%/C) that the models through the datasheet's
// points give over [low, high] of a, least and most steep; nothing where
// there is no model.
std::optional<std::pair<double, double>> reachableVocCoefficients(const Datasheet& s, double low, double high,
                                                                  int steps) {
    const Coefficients c = adjustedCoefficients(s, 0);
    std::optional<std::pair<double, double>> range;
    for (int k = 0; k <= steps; ++k) {
        const std::optional<DiodeModel> m = modelAtA(s, low * std::pow(high / low, static_cast<double>(k) / steps));
        if (!m) continue;
        const std::optional<double> miss = vocMiss(s, c, *m);
        if (!miss) continue;
        const double percent = c.betaPercent + *miss * 100 / (datasheetFitTemperature - 25);
        if (!range) range = std::pair{percent, percent};
        range->first = std::max(range->first, percent);
        range->second = std::min(range->second, percent);
    }
    return range;
}

// The widest adjustment tried; beyond it the coefficients of Isc and Voc
// are no longer the datasheet's in any sense.
constexpr double mostAdjustPercent = 75;

// The adjustment whose model moves the maximum power by gamma at the
// fit's temperature: the first a from the whole range, each later one
// near the last; then regula falsi (Illinois) on the adjustment.
std::optional<double> adjustmentFor(const Datasheet& s, double gammaPercent, double& a, double lowA, double highA) {
    const double power = s.vmp * s.imp;
    const auto miss = [&](double adjust) -> std::optional<double> {
        const Coefficients c = adjustedCoefficients(s, adjust);
        std::optional<double> found;
        if (a > 0) found = idealityFor(s, c, a / 1.1, a * 1.1, 24);
        if (!found) found = idealityFor(s, c, lowA, highA, 160);
        if (!found) return std::nullopt;
        const std::optional<DiodeModel> m = modelAtA(s, *found);
        if (!m) return std::nullopt;
        a = *found;
        const DiodeModel warm = modelAtConditions(*m, s.technology, c.alphaAmps, 25, 1000, datasheetFitTemperature, 1000);
        return (diodeMaximumPower(warm) / power - 1) / (datasheetFitTemperature - 25) * 100 - gammaPercent;
    };
    // The first adjustment with a model, from 0 outwards.
    double x0 = 0;
    std::optional<double> f0 = miss(x0);
    for (double tried = 4; !f0 && tried <= 64; tried *= 2)
        for (const double sign : {1.0, -1.0})
            if (!f0) f0 = miss(x0 = sign * tried);
    if (!f0) return std::nullopt;
    // More adjustment makes the power fall faster with warmth.
    const double direction = *f0 > 0 ? 1 : -1;
    // Steps that double while models are found, and halve where none is
    // (past the models whose shunt vanishes).
    double x1 = x0, step = 4;
    std::optional<double> f1 = f0;
    int halvings = 0;
    while ((*f1 > 0) == (*f0 > 0) && *f1 != 0) {
        x0 = x1;
        f0 = f1;
        if (std::fabs(x1) >= mostAdjustPercent) return std::nullopt;
        for (f1.reset(); !f1; step /= 2) {
            if (++halvings > 12) return std::nullopt;
            x1 = std::clamp(x0 + direction * step, -mostAdjustPercent, mostAdjustPercent);
            f1 = miss(x1);
            if (f1) --halvings;
        }
        step *= 4;
    }
    double fa = *f0, fb = *f1, xa = x0, xb = x1;
    double found = std::fabs(fa) < std::fabs(fb) ? xa : xb, foundMiss = std::min(std::fabs(fa), std::fabs(fb));
    int side = 0;
    for (int k = 0; k < 40 && foundMiss > 1e-7 && std::fabs(xb - xa) > 1e-7; ++k) {
        double x = (xa * fb - xb * fa) / (fb - fa);
        std::optional<double> f = miss(x);
        // A point without a model, moved halfway to the nearer end.
        const double nearer = std::fabs(fa) < std::fabs(fb) ? xa : xb;
        for (int retry = 0; retry < 6 && !f; ++retry) f = miss(x = (x + nearer) / 2);
        if (!f) return std::nullopt;
        if (std::fabs(*f) < foundMiss) {
            found = x;
            foundMiss = std::fabs(*f);
        }
        if ((*f > 0) == (fb > 0)) {
            xb = x;
            fb = *f;
            if (side == -1) fa /= 2;
            side = -1;
        } else {
            xa = x;
            fa = *f;
            if (side == 1) fb /= 2;
            side = 1;
        }
    }
    // The a of the adjustment found.
    if (!miss(found)) return std::nullopt;
    return found;
}

}  // namespace

Result<DatasheetModel> fitDatasheet(const Datasheet& s) {
    const struct {
        double value;
        const char* name;
    } positive[] = {{s.voc, "Voc"}, {s.isc, "Isc"}, {s.vmp, "Vmp"}, {s.imp, "Imp"}};
    for (const auto& p : positive)
        if (!(p.value > 0) || !std::isfinite(p.value)) return refused(std::string(p.name) + " must be above 0");
    if (s.cells < 1 || s.cells > 1000) return refused("the cells in series, " + std::to_string(s.cells) + ", must be 1 to 1000");
    if (!(s.vmp < s.voc)) return refused("Vmp " + figure(s.vmp) + " V must be below Voc " + figure(s.voc) + " V");
    if (!(s.imp < s.isc)) return refused("Imp " + figure(s.imp) + " A must be below Isc " + figure(s.isc) + " A");
    const double perCell = s.voc / s.cells;
    if (perCell < 0.2 || perCell > 3.0)
        return refused("Voc " + figure(s.voc) + " V is " + figure(perCell, "%.3f") + " V a cell for " +
                       std::to_string(s.cells) + " cells: no cell has 0.2 V or less, or 3 V or more");
    const double fill = s.vmp * s.imp / (s.voc * s.isc);
    if (fill <= 0.25)
        return refused("the fill factor Vmp Imp / (Voc Isc) is " + figure(fill, "%.3f") +
                       ": no module has one below a straight line's 0.25");
    // The fill factor of ideal cells of this Voc (Green's approximation),
    // of at least 0.7 V: datasheets count the halves of cut cells.
    const double v = std::max(perCell, 0.7) / thermalVoltage;
    const double ideal = (v - std::log(v + 0.72)) / (v + 1);
    if (fill >= ideal)
        return refused("the fill factor Vmp Imp / (Voc Isc) is " + figure(fill, "%.3f") + ": ideal cells of " +
                       figure(perCell, "%.3f") + " V reach only " + figure(ideal, "%.3f"));
    if (!(s.alphaPercent >= -1 && s.alphaPercent <= 1))
        return refused("the coefficient of Isc " + figure(s.alphaPercent) + " %/C must be -1 to 1 %/C");
    if (!(s.betaPercent < 0 && s.betaPercent >= -2))
        return refused("the coefficient of Voc " + figure(s.betaPercent) +
                       " %/C must be below 0 and not below -2 %/C: Voc falls as cells warm");
    if (!(s.noct >= 20 && s.noct <= 80)) return refused("NOCT " + figure(s.noct) + " C must be 20 to 80 C");

    if (s.gammaPercent && !(*s.gammaPercent < 0 && *s.gammaPercent >= -2))
        return refused("the coefficient of maximum power " + figure(*s.gammaPercent) +
                       " %/C must be below 0 and not below -2 %/C: the power falls as "
                       "cells warm");

    const double cellVolts = s.cells * thermalVoltage;
    const double lowA = 0.3 * cellVolts, highA = 5 * cellVolts;
    bool anyModel = false;
    for (int k = 0; k <= 40 && !anyModel; ++k) anyModel = modelAtA(s, cellVolts * (0.5 + 0.1 * k)).has_value();
    if (!anyModel)
        return refused("Vmp " + figure(s.vmp) + " V and Imp " + figure(s.imp) +
                       " A: no single-diode model through Isc and Voc has its maximum power there");
    double adjust = 0;
    std::optional<double> a;
    if (s.gammaPercent) {
        double found = 0;
        const std::optional<double> adjusted = adjustmentFor(s, *s.gammaPercent, found, lowA, highA);
        if (!adjusted)
            return refused("the coefficient of maximum power " + figure(*s.gammaPercent) +
                           " %/C: no single-diode model of these values moves its power so with its Voc");
        adjust = *adjusted;
        a = found;
    } else {
        a = idealityFor(s, adjustedCoefficients(s, 0), lowA, highA, 160);
        if (!a) {
            std::string why = "the coefficient of Voc " + figure(s.betaPercent) +
                              " %/C: no single-diode model of these values moves its Voc so";
            if (const auto range = reachableVocCoefficients(s, lowA, highA, 160)) {
                const bool steeper = s.betaPercent < range->second;
                why += "; those through its Isc, Voc and maximum power point move it by " +
                       figure(steeper ? range->second : range->first, "%.3f") +
                       (steeper ? " %/C at the steepest" : " %/C at the least");
            }
            return refused(why);
        }
    }
    const std::optional<DiodeModel> m = modelAtA(s, *a);
    if (!m) return refused("the fit does not converge for these values");
    // The model must meet its own points: the fit settled.
    const double isc = diodeShortCircuitCurrent(*m), voc = diodeOpenCircuitVoltage(*m);
    if (std::fabs(isc - s.isc) > 1e-4 * s.isc || std::fabs(voc - s.voc) > 1e-4 * s.voc ||
        std::fabs(diodeMaximumPower(*m) - s.vmp * s.imp) > 1e-4 * s.vmp * s.imp)
        return refused("the fit does not converge for these values");
    return DatasheetModel{*m, adjust};
}

ModuleCurve datasheetModuleCurve(const Datasheet& s, const DatasheetModel& model, const std::string& title) {
    const Coefficients c = adjustedCoefficients(s, model.adjustPercent);
    return modelModuleCurve(model.diode, title, c.alphaAmps, s.betaPercent / 100 * s.voc, s.noct, s.technology);
}

}  // namespace suntally
