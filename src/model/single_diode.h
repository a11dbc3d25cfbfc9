#pragma once
// The single-diode model of a whole module,
//   I = IL - I0 (exp((V + I Rs) / A) - 1) - (V + I Rs) / Rsh,
// its curve, and its fit to a measured curve.
#include <cmath>

#include "model/records.h"

namespace suntally {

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

// The model's current at a voltage (Newton's method on the current
// balance, from IL; it stays on one side of the root).
double diodeCurrent(const DiodeModel& m, double volts);
// The model's current at 0 V and voltage at 0 A.
double diodeShortCircuitCurrent(const DiodeModel& m);
double diodeOpenCircuitVoltage(const DiodeModel& m);
// The model's maximum power (golden section on the voltage).
double diodeMaximumPower(const DiodeModel& m);

// The model's curve in the slots of out, from 0 V to its open-circuit
// voltage: the points lie evenly along the diode voltage V + I Rs, from
// Isc Rs to Voc, so the diode's exponential grows by one factor from point
// to point and each point costs a few multiplications. The first point is
// at 0 V, the last at 0 A; the short-circuit current is set. A model that
// carries no current at 0 V leaves no curve (every slot 0).
void diodeCurve(const DiodeModel& m, ModuleCurve& out);

// The model's curve in its first `points` slots (3 to 201; the slots behind
// are 0): 0 V at Isc, then points placed where the curve bends (evenly by
// the length walked along the curve scaled to Voc and Isc plus the angle
// turned), one of them the model's maximum power point, and Voc at 0 A.
// The short-circuit current is set. A model that carries no current at
// 0 V leaves no curve.
void diodeCurveAtBends(const DiodeModel& m, int points, ModuleCurve& out);

// The RMS of the measured currents' distance from the model's at the
// measured voltages, in percent of the curve's current at its first point;
// infinity for a curve without points in use.
double fitRmsPercent(const DiodeModel& m, const ModuleCurve& curve);

// The model fitted to the curve's points in use and its open-circuit point:
// starting values by the simplified method (the shunt from the slope near
// short circuit, A and Rs from a linear regression of the points towards
// open circuit), then a damped least-squares fit of the currents
// (Levenberg-Marquardt on IL, ln I0, Rs, 1/Rsh and A, with Rs and 1/Rsh
// kept at 0 or above). Not usable for a curve with fewer than 6 points, no
// open-circuit point, no current at its first point, or a fit that does
// not settle; usable means also an RMS of at most followLimitPercent.
ModuleModel fitModuleModel(const ModuleCurve& curve);

// A curve the model cannot follow closer than this (RMS current error in
// percent of Isc) is translated by the standard procedure instead.
constexpr double followLimitPercent = 2.0;

}  // namespace suntally
