#!/usr/bin/env python3
"""Writes the module data file examples/PV36.MOD.

The curve is that of a generic 36-cell crystalline-silicon module of the
12 V battery-charging class, computed from the single-diode model

    I = IL - I0 * (exp((V + I*Rs) / (n*Ns*Vt)) - 1) - (V + I*Rs) / Rsh

with these parameters (all for the whole module, not per cell):

    Ns  = 36 cells in series
    IL  = 3.45 A        light-generated current at 1000 W/m2
    I0  = 2.0e-8 A      diode saturation current at 25 C
    n   = 1.2           diode ideality factor
    Rs  = 0.15 ohm      series resistance
    Rsh = 150 ohm       shunt resistance
    Tc  = 25 C          cell temperature, so Vt = k*T/q = 25.693 mV
    G   = 1000 W/m2     irradiance

They give Isc = 3.4466 A, Voc = 21.00 V and, among the written points, a
maximum power point of 54.54 W at 17.40 V, 3.1344 A.

For each voltage of the grid the current is found by bisection on the
implicit equation above (the residual falls monotonically with I, so
bisection cannot miss the root). The grid runs from the short-circuit end
(V = 0) to the open-circuit voltage, in 0.5 V steps up to 10 V, 0.1 V steps
through the knee up to 19.5 V, 0.25 V steps after that, and ends with the
open-circuit point written with a current of exactly 0.

File layout (read as data items, one item or one "volts,amps" pair a line,
CR LF line ends): quoted title, price in dollars, cell temperature in C,
irradiance in W/m2, short-circuit current in A, then the points.

At other conditions the same module follows the usual temperature and
irradiance dependence of the single-diode parameters:

    IL(T, G) = G / 1000 * (IL + MU_IL * (T - 25))
        the light-generated current is proportional to the irradiance and
        rises with temperature by the short-circuit current's coefficient
        (MU_IL = 1.7 mA/C, 0.05 %/C of IL, the usual value for silicon);
    I0(T) = I0 * (Tk / Tref)^3 * exp(EG / (n * k) * (1 / Tref - 1 / Tk))
        the saturation current follows the square of the intrinsic carrier
        density, T^3 exp(-EG / kT), with silicon's band gap EG = 1.12 eV,
        the band-gap term taken with the diode's ideality factor as the
        lumped module model does;
    Vt(T) = k * Tk / q
        the thermal voltage at the cell temperature Tk in kelvin;
    Rs and n stay as they are; Rsh stays too, or, for a module whose shunt
    follows the light, Rsh(G) = Rsh * 1000 / G, the dependence of the
    single-diode model of De Soto, Klein and Beckman ("Improvement and
    validation of a model for photovoltaic array performance", Solar
    Energy 80, 2006), which the module databases of that model use: the
    shunt conductance, like the light current, is proportional to the
    irradiance.

Usage: make_module_curve.py [output file]   (default: examples/PV36.MOD
next to this script's folder; --help shows this text)
       make_module_curve.py --conditions FOLDER
writes into FOLDER the module at 25 C / 1000 W/m2, 45 C / 800, 60 C / 1000,
25 C / 200 and 0 C / 1100 (T25G1000.MOD and so on), and PARAMS.DAT: the
module's correction parameters taken from the same model, as data items
alpha (%/C of Isc), beta (%/C of Voc), a, Rs: alpha and beta from Isc and
Voc at 25 C and 60 C (1000 W/m2), a from Voc at 1000 and 200 W/m2 (25 C),
so that Voc(200) = Voc(1000) * (1 + a * ln(200 / 1000)), and the model's
series resistance. The same module with a shunt that follows the light
gives L25G1000.MOD and so on, and LPARAMS.DAT.
       make_module_curve.py --year FOLDER
writes into FOLDER, for each module of the energy-year check (PV36 and two
that differ in cells, series and shunt resistance), its curve at 25 C /
1000 W/m2 and a table of the model's own maximum power and battery
operating current over a grid of cell temperatures and irradiances: a
year's energy by the model, for any weather, is read from that table;
LPV36.DAT and so on are the tables of the same modules with shunts that
follow the light (their curves at 25 C / 1000 W/m2 are the same).
"""

import argparse
import math
import os

NS = 36
IL = 3.45
I0 = 2.0e-8
N_IDEALITY = 1.2
RS = 0.15
RSH = 150.0
CELL_TEMP_C = 25.0
IRRADIANCE = 1000.0

TITLE = "Generic 36-cell 55 W"
PRICE = 300

MU_IL = 0.0017             # A/C, temperature coefficient of IL
BAND_GAP_EV = 1.12         # silicon
BOLTZMANN = 1.380649e-23   # J/K
CHARGE = 1.602176634e-19   # C
BOLTZMANN_EV = BOLTZMANN / CHARGE  # eV/K
KELVIN = 273.15

MAX_POINTS = 201

# The conditions of the translation fixtures: (cell temperature C, W/m2).
CONDITIONS = [(25.0, 1000.0), (45.0, 800.0), (60.0, 1000.0), (25.0, 200.0), (0.0, 1100.0)]


class Diode:
    """A module's single-diode parameters at 25 C / 1000 W/m2."""

    def __init__(self, name, title, ns, il, i0, n, rs, rsh, shunt_follows_light=False):
        self.name, self.title = name, title
        self.ns, self.il, self.i0, self.n, self.rs, self.rsh = ns, il, i0, n, rs, rsh
        self.mu_il = MU_IL / IL * il   # the same 0.05 %/C of IL
        self.shunt_follows_light = shunt_follows_light


def light_shunt(diode):
    """The same module, its shunt conductance proportional to the irradiance."""
    return Diode(diode.name, diode.title, diode.ns, diode.il, diode.i0, diode.n, diode.rs, diode.rsh,
                 shunt_follows_light=True)


PV36 = Diode("PV36", TITLE, NS, IL, I0, N_IDEALITY, RS, RSH)
PV36_LIGHT_SHUNT = light_shunt(PV36)


class Module:
    """The single-diode parameters of the module at one condition."""

    def __init__(self, cell_temp_c=CELL_TEMP_C, irradiance=IRRADIANCE, diode=PV36):
        self.cell_temp_c = cell_temp_c
        self.irradiance = irradiance
        self.rs = diode.rs
        self.rsh = diode.rsh * (IRRADIANCE / irradiance if diode.shunt_follows_light else 1.0)
        tk = cell_temp_c + KELVIN
        tref = CELL_TEMP_C + KELVIN
        self.il = irradiance / IRRADIANCE * (diode.il + diode.mu_il * (cell_temp_c - CELL_TEMP_C))
        self.i0 = diode.i0 * (tk / tref) ** 3 * math.exp(
            BAND_GAP_EV / (diode.n * BOLTZMANN_EV) * (1.0 / tref - 1.0 / tk))
        vt = BOLTZMANN * tk / CHARGE
        self.a = diode.n * diode.ns * vt   # modified ideality voltage of the module, V

    def residual(self, v, i):
        """Current balance of the single-diode model; zero on the curve."""
        vd = v + i * self.rs
        return self.il - self.i0 * math.expm1(vd / self.a) - vd / self.rsh - i

    def current_newton(self, v):
        """The current at v by Newton's method: the balance falls and bends
        down with I, so from IL (where it is not above 0) every step stays
        on the right of the root."""
        i = self.il
        for _ in range(100):
            e = math.exp((v + i * self.rs) / self.a)
            f = self.il - self.i0 * (e - 1.0) - (v + i * self.rs) / self.rsh - i
            slope = -self.i0 * e * self.rs / self.a - self.rs / self.rsh - 1.0
            step = f / slope
            i -= step
            if abs(step) < 1e-13:
                break
        return i

    def current_at(self, v):
        lo, hi = -self.il, 2.0 * self.il   # residual(lo) > 0 > residual(hi) on 0..Voc
        for _ in range(200):
            mid = 0.5 * (lo + hi)
            if self.residual(v, mid) > 0.0:
                lo = mid
            else:
                hi = mid
        return 0.5 * (lo + hi)

    def open_circuit_voltage(self):
        lo, hi = 0.0, 2.0 * self.a * math.log(self.il / self.i0)
        for _ in range(200):
            mid = 0.5 * (lo + hi)
            if self.residual(mid, 0.0) > 0.0:
                lo = mid
            else:
                hi = mid
        return 0.5 * (lo + hi)


def voltage_grid(module, voc):
    """Grid voltages in tenths of millivolts, so the steps add up exactly."""
    steps = [(0, 100000, 5000), (100000, 195000, 1000), (195000, None, 2500)]
    end = int(voc * 10000)
    grid = []
    for start, stop, step in steps:
        stop = end if stop is None else stop
        grid.extend(range(start, stop, step))
    # Drop a last grid point so close to Voc that its current would round
    # to 0 before the open-circuit point.
    while grid and round(module.current_at(grid[-1] / 10000.0), 4) <= 0.0:
        grid.pop()
    return [g / 10000.0 for g in grid]


def number(x):
    """Plain decimal with at most 4 decimals and no trailing zeros."""
    text = f"{x:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def build_lines(module=None, title=TITLE):
    module = module or Module()
    voc = module.open_circuit_voltage()
    points = [(v, module.current_at(v)) for v in voltage_grid(module, voc)]
    points.append((voc, 0.0))
    if not 100 <= len(points) <= MAX_POINTS:
        raise SystemExit(f"curve has {len(points)} points, want 100..{MAX_POINTS}")
    amps = [round(i, 4) for _, i in points]
    if any(b >= a for a, b in zip(amps, amps[1:])) or amps[-2] <= 0.0:
        raise SystemExit("rounded currents must fall strictly and stay above 0 before Voc")
    isc = points[0][1]
    lines = [f'"{title}"', str(PRICE), number(module.cell_temp_c), number(module.irradiance), number(isc)]
    lines += [f"{number(v)},{number(i)}" for v, i in points]
    vmp, imp = max(points, key=lambda p: p[0] * p[1])
    summary = (f"{len(points)} points, Isc {isc:.4f} A, Voc {voc:.4f} V, "
               f"Pmp {vmp * imp:.2f} W at {vmp:.2f} V, {imp:.4f} A")
    return lines, summary


def write_lines(target, lines):
    with open(target, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def fixture_name(cell_temp_c, irradiance, prefix="T"):
    return f"{prefix}{cell_temp_c:g}G{irradiance:g}.MOD"


def correction_parameters(diode=PV36):
    """alpha and beta in %/C, and a, from the model's own Isc and Voc."""
    def isc_voc(cell_temp_c, irradiance):
        module = Module(cell_temp_c, irradiance, diode)
        return module.current_at(0.0), module.open_circuit_voltage()
    isc25, voc25 = isc_voc(25.0, 1000.0)
    isc60, voc60 = isc_voc(60.0, 1000.0)
    _, voc200 = isc_voc(25.0, 200.0)
    alpha = (isc60 / isc25 - 1.0) / 35.0 * 100.0
    beta = (voc60 / voc25 - 1.0) / 35.0 * 100.0
    a = (voc200 / voc25 - 1.0) / math.log(200.0 / 1000.0)
    return alpha, beta, a


def write_conditions(folder):
    os.makedirs(folder, exist_ok=True)
    for diode, prefix, shunt in ((PV36, "T", ""), (PV36_LIGHT_SHUNT, "L", ", shunt follows light")):
        for cell_temp_c, irradiance in CONDITIONS:
            target = os.path.join(folder, fixture_name(cell_temp_c, irradiance, prefix))
            title = f"{TITLE}, {cell_temp_c:g} C {irradiance:g} W/m2{shunt}"
            lines, summary = build_lines(Module(cell_temp_c, irradiance, diode), title)
            write_lines(target, lines)
            print(f"{os.path.normpath(target)}: {summary}")
        alpha, beta, a = correction_parameters(diode)
        target = os.path.join(folder, ("" if prefix == "T" else prefix) + "PARAMS.DAT")
        write_lines(target, [f"{alpha:.6g},{beta:.6g},{a:.6g},{diode.rs:g}"])
        print(f"{os.path.normpath(target)}: alpha {alpha:.6g} %/C, beta {beta:.6g} %/C, a {a:.6g}, Rs {diode.rs:g}")


# The modules of the energy-year check: the example's, and two that differ
# in cell count, series and shunt resistance. Their saturation currents
# put Voc near 0.6 V a cell at 25 C.
YEAR_MODULES = [
    PV36,
    Diode("M72", "Generic 72-cell 175 W", 72, 5.5, 3.7e-9, 1.1, 0.5, 300.0),
    Diode("M60", "Generic 60-cell 218 W", 60, 8.5, 8.2e-8, 1.3, 0.35, 80.0),
]

# The battery each one charges: battery V, modules in series, strings in
# parallel, static drop V, path resistance ohm. PV36's is the example
# system (12 V, 5 strings, 0.6 V of diodes, 80 ft of 8 AWG copper at 50 C,
# 0.1124 ohm, and 0.01 ohm more).
YEAR_LOAD_LINES = {
    "PV36": (12.0, 1.0, 5.0, 0.6, 0.1224),
    "M72": (24.0, 1.0, 2.0, 0.6, 0.2),
    "M60": (24.0, 1.0, 2.0, 0.6, 0.1),
}

# The grid of cell temperatures (C) and irradiances (W/m2) of the tables:
# the range of a year's hours, finer where the irradiance is low.
YEAR_TEMPERATURES = [float(t) for t in range(-30, 75, 5)]
YEAR_IRRADIANCES = [10.0, 25.0, 50.0, 75.0, 100.0, 125.0, 150.0, 175.0] + \
    [float(g) for g in range(200, 1350, 50)]


def year_grid_line(module, load_line):
    """Maximum power and the battery's operating current (0 for none) of
    one module at one condition, by the model."""
    voc = module.open_circuit_voltage()
    ratio = (math.sqrt(5.0) - 1.0) / 2.0
    lo, hi = 0.0, voc
    x1, x2 = hi - ratio * (hi - lo), lo + ratio * (hi - lo)
    f1, f2 = x1 * module.current_newton(x1), x2 * module.current_newton(x2)
    for _ in range(80):
        if f1 >= f2:
            hi, x2, f2 = x2, x1, f1
            x1 = hi - ratio * (hi - lo)
            f1 = x1 * module.current_newton(x1)
        else:
            lo, x1, f1 = x1, x2, f2
            x2 = lo + ratio * (hi - lo)
            f2 = x2 * module.current_newton(x2)
    v = 0.5 * (lo + hi)
    pmax = v * module.current_newton(v)
    battery, series, parallel, static, path = load_line

    def excess(volts):
        return volts * series - battery - static - module.current_newton(volts) * parallel * path
    current = 0.0
    if excess(voc) >= 0.0:
        lo, hi = 0.0, voc
        for _ in range(80):
            mid = 0.5 * (lo + hi)
            if excess(mid) >= 0.0:
                hi = mid
            else:
                lo = mid
        current = module.current_newton(hi)
    return pmax, current


def year_voltage_grid(module, voc):
    """Module-file voltages by fractions of Voc: coarse over the flat part,
    fine through the knee, with the open-circuit point after them."""
    fractions = [k / 80.0 for k in range(40)] + [0.5 + k * 0.0045 for k in range(100)] + \
        [0.95 + k * 0.0025 for k in range(20)]
    grid = [round(f * voc, 4) for f in fractions]
    while grid and round(module.current_at(grid[-1]), 4) <= 0.0:
        grid.pop()
    return grid


def year_curve_lines(diode):
    module = Module(diode=diode)
    voc = module.open_circuit_voltage()
    points = [(v, module.current_at(v)) for v in year_voltage_grid(module, voc)] + [(voc, 0.0)]
    amps = [round(i, 4) for _, i in points]
    if len(points) > MAX_POINTS or any(b >= a for a, b in zip(amps, amps[1:])) or amps[-2] <= 0.0:
        raise SystemExit(f"{diode.name}: the curve's rounded currents must fall strictly, at most {MAX_POINTS}")
    lines = [f'"{diode.title}"', str(PRICE), number(CELL_TEMP_C), number(IRRADIANCE), number(points[0][1])]
    return lines + [f"{number(v)},{number(i)}" for v, i in points]


def write_year(folder):
    """For each module of the year check NAME.MOD (its curve at 25 C /
    1000 W/m2) and NAME.DAT: alpha and beta (%/C) from the model, the load
    line, then per grid condition cell temperature, irradiance, the
    model's maximum power (W) and the battery's operating current (A);
    LNAME.DAT the same for the module whose shunt follows the light."""
    os.makedirs(folder, exist_ok=True)
    for diode in YEAR_MODULES:
        write_lines(os.path.join(folder, diode.name + ".MOD"), year_curve_lines(diode))
        isc25 = Module(25.0, 1000.0, diode).current_at(0.0)
        voc25 = Module(25.0, 1000.0, diode).open_circuit_voltage()
        isc60 = Module(60.0, 1000.0, diode).current_at(0.0)
        voc60 = Module(60.0, 1000.0, diode).open_circuit_voltage()
        alpha = (isc60 / isc25 - 1.0) / 35.0 * 100.0
        beta = (voc60 / voc25 - 1.0) / 35.0 * 100.0
        load_line = YEAR_LOAD_LINES[diode.name]
        for model, prefix in ((diode, ""), (light_shunt(diode), "L")):
            lines = [f"{alpha:.6g},{beta:.6g}", ",".join(f"{x:g}" for x in load_line)]
            for t in YEAR_TEMPERATURES:
                for g in YEAR_IRRADIANCES:
                    pmax, current = year_grid_line(Module(t, g, model), load_line)
                    lines.append(f"{t:g},{g:g},{pmax:.6f},{current:.6f}")
            write_lines(os.path.join(folder, prefix + diode.name + ".DAT"), lines)
        print(f"{diode.name}: Isc {isc25:.4f} A, Voc {voc25:.4f} V, alpha {alpha:.4g} %/C, beta {beta:.4g} %/C")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    what = parser.add_mutually_exclusive_group()
    what.add_argument("output", nargs="?", default=os.path.join(here, "..", "examples", "PV36.MOD"),
                      help="the module file to write (default: examples/PV36.MOD)")
    what.add_argument("--conditions", metavar="FOLDER", help="write the module at five conditions into FOLDER")
    what.add_argument("--year", metavar="FOLDER", help="write the energy-year check's modules and tables into FOLDER")
    arguments = parser.parse_args()
    if arguments.conditions is not None:
        write_conditions(arguments.conditions)
        return
    if arguments.year is not None:
        write_year(arguments.year)
        return
    target = arguments.output
    if target.startswith("-"):
        parser.error(f"unknown option {target}")
    lines, summary = build_lines()
    write_lines(target, lines)
    print(f"{os.path.normpath(target)}: {summary}")


if __name__ == "__main__":
    main()
