#pragma once
// A reference for the module's model, written for the checks from the
// published relations (De Soto, Klein and Beckman, Solar Energy 80 (2006)
// 78-88), apart from the program's own code: the five parameters at a cell
// temperature and irradiance from those at 25 C and 1000 W/m2, the current
// at a voltage by bisection, the open-circuit voltage by bisection and the
// maximum power by golden section. Its modules are rows of
// the public CEC module table (/work/shared/data/modules), the band gap of
// each technology as the model's literature gives it.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "model/records.h"

namespace suntally::reference {

struct Module {
    const char* label;
    CellTechnology technology;
    double alphaAmps;  // A/K
    double lightCurrent, saturationCurrent, seriesResistance, shuntResistance, ideality;  // at 25 C, 1000 W/m2
    double batteryVoltage;  // a battery it charges through a 0.7 V diode
};

// CEC rows: 36, 60 and 72 crystalline cells with good shunts, a 60-cell
// module and a CIGS module with poor ones, CdTe, and an amorphous-silicon
// thin film.
inline const std::vector<Module>& modules() {
    static const std::vector<Module> list{
        {"c-Si 36", CellTechnology::crystallineSilicon, 0.0096678, 7.9464, 3.84e-10, 0.272276, 276.976, 0.929494, 12},
        {"c-Si 60", CellTechnology::crystallineSilicon, 0.00437608, 7.60815, 4.66e-10, 0.247801, 231.181, 1.52964, 24},
        {"c-Si 72", CellTechnology::crystallineSilicon, 0.00436158, 8.1995, 4.48e-10, 0.341904, 143.397, 1.89814, 24},
        {"c-Si 60 poor shunt", CellTechnology::crystallineSilicon, 0.002241, 8.35721, 7.69e-10, 0.244441, 35.4651,
         1.60603, 24},
        {"CIGS 72 poor shunt", CellTechnology::cigs, -0.0006489, 9.39479, 1.59e-09, 0.4901, 36.4084, 2.11189, 24},
        {"CdTe 264", CellTechnology::cadmiumTelluride, 0.0013695, 2.50912, 6.18e-13, 8.18541, 1065.83, 7.40266, 120},
        {"a-Si 145", CellTechnology::amorphousSilicon, 0.00085215, 0.958205, 8.68e-13, 13.7213, 1588.73, 4.30037, 72},
    };
    return list;
}

struct Parameters {
    double il, i0, rs, rsh, a;
};

inline double bandGap(CellTechnology t) {
    switch (t) {
    case CellTechnology::cadmiumTelluride: return 1.475;
    case CellTechnology::cigs: return 1.010;
    case CellTechnology::amorphousSilicon: return 1.7;
    default: return 1.121;
    }
}

inline double bandGapChange(CellTechnology t) {
    switch (t) {
    case CellTechnology::cadmiumTelluride: return -0.0003;
    case CellTechnology::cigs: return -0.00011;
    case CellTechnology::amorphousSilicon: return -0.0001;
    default: return -0.0002677;
    }
}

// The parameters at celsius and g. shuntFollowsLight false keeps Rsh as at
// 1000 W/m2, the twin of a module whose shunt does not follow the light.
inline Parameters at(const Module& m, double celsius, double g, bool shuntFollowsLight = true) {
    const double k = 8.617333262e-5;
    const double tr = 298.15, t = celsius + 273.15;
    const double egr = bandGap(m.technology);
    const double eg = egr * (1 + bandGapChange(m.technology) * (t - tr));
    Parameters p;
    p.il = g / 1000 * (m.lightCurrent + m.alphaAmps * (t - tr));
    p.i0 = m.saturationCurrent * std::pow(t / tr, 3) * std::exp(egr / (k * tr) - eg / (k * t));
    p.rs = m.seriesResistance;
    p.rsh = shuntFollowsLight ? m.shuntResistance * 1000 / g : m.shuntResistance;
    p.a = m.ideality * t / tr;
    return p;
}

inline double current(const Parameters& p, double v) {
    double low = -p.il, high = p.il;  // the balance falls with I
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        const double vd = v + mid * p.rs;
        const double balance = p.il - p.i0 * std::expm1(vd / p.a) - vd / p.rsh - mid;
        (balance > 0 ? low : high) = mid;
    }
    return (low + high) / 2;
}

inline double openCircuitVoltage(const Parameters& p) {
    double low = 0, high = p.a * std::log(p.il / p.i0 + 1) + 1;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        (p.il - p.i0 * std::expm1(mid / p.a) - mid / p.rsh > 0 ? low : high) = mid;
    }
    return (low + high) / 2;
}

// Along the diode voltage Vd = V + I Rs the current is explicit, and the
// power (Vd - I Rs) I has one maximum between short and open circuit.
inline double maximumPower(const Parameters& p) {
    const auto power = [&p](double vd) {
        const double i = p.il - p.i0 * std::expm1(vd / p.a) - vd / p.rsh;
        return (vd - i * p.rs) * i;
    };
    double low = current(p, 0) * p.rs, high = openCircuitVoltage(p);
    const double r = (std::sqrt(5.0) - 1) / 2;
    for (int i = 0; i < 60; ++i) {
        const double x1 = high - r * (high - low), x2 = low + r * (high - low);
        if (power(x1) >= power(x2)) high = x2;
        else low = x1;
    }
    return power((low + high) / 2);
}

// Gaussian noise of a fixed seed, for repeatable noisy curves.
class Noise {
public:
    explicit Noise(std::uint64_t seed) : state_(seed) {}
    double next() {
        const double u1 = (uniform() + 1) / 2, u2 = uniform();
        return std::sqrt(-2 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }

private:
    double uniform() {  // in [0, 1)
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    std::uint64_t state_;
};

// A module file of the model at 25 C, 1000 W/m2: count points evenly in
// voltage from 0 V up to the open-circuit point (0 A), the currents with
// noise of noisePercent of Isc (none on the open-circuit point), written
// to 7 significant digits; behind it (carry) the module's alpha and
// technology.
inline std::string moduleFile(const Module& m, int count, double noisePercent = 0, std::uint64_t seed = 1,
                              bool carry = true) {
    const Parameters p = at(m, 25, 1000);
    const double voc = openCircuitVoltage(p), isc = current(p, 0);
    Noise noise(seed);
    std::string out = "\"" + std::string(m.label) + "\"\r\n300\r\n25\r\n1000\r\n";
    char line[64];
    std::snprintf(line, sizeof line, "%.7g\r\n", isc);
    out += line;
    for (int k = 0; k < count; ++k) {
        const double v = voc * k / (count - 1);
        double i = k == count - 1 ? 0 : current(p, v) + noise.next() * noisePercent / 100 * isc;
        if (k < count - 1 && !(i > 1e-4 * isc)) i = 1e-4 * isc;
        std::snprintf(line, sizeof line, "%.7g,%.7g\r\n", v, i);
        out += line;
    }
    if (!carry) return out;
    // Behind the curve: alpha in %/C of Isc and the cell technology.
    std::snprintf(line, sizeof line, "-1,%.7g\r\n-4,%d\r\n", m.alphaAmps / isc * 100, static_cast<int>(m.technology));
    return out + line;
}

}  // namespace suntally::reference
