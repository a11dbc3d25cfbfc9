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

Usage: make_module_curve.py [output file]   (default: examples/PV36.MOD
next to this script's folder)
"""

import math
import os
import sys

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

BOLTZMANN = 1.380649e-23   # J/K
CHARGE = 1.602176634e-19   # C
VT = BOLTZMANN * (CELL_TEMP_C + 273.15) / CHARGE
A = N_IDEALITY * NS * VT   # modified ideality voltage of the module, V

MAX_POINTS = 201


def residual(v, i):
    """Current balance of the single-diode model; zero on the curve."""
    vd = v + i * RS
    return IL - I0 * math.expm1(vd / A) - vd / RSH - i


def current_at(v):
    lo, hi = -IL, 2.0 * IL   # residual(lo) > 0 > residual(hi) on 0..Voc
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if residual(v, mid) > 0.0:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def open_circuit_voltage():
    lo, hi = 0.0, 2.0 * A * math.log(IL / I0)
    for _ in range(200):
        mid = 0.5 * (lo + hi)
        if residual(mid, 0.0) > 0.0:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def voltage_grid(voc):
    """Grid voltages in tenths of millivolts, so the steps add up exactly."""
    steps = [(0, 100000, 5000), (100000, 195000, 1000), (195000, None, 2500)]
    end = int(voc * 10000)
    grid = []
    for start, stop, step in steps:
        stop = end if stop is None else stop
        grid.extend(range(start, stop, step))
    # Drop a last grid point so close to Voc that its current would round
    # to 0 before the open-circuit point.
    while grid and round(current_at(grid[-1] / 10000.0), 4) <= 0.0:
        grid.pop()
    return [g / 10000.0 for g in grid]


def number(x):
    """Plain decimal with at most 4 decimals and no trailing zeros."""
    text = f"{x:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def build_lines():
    voc = open_circuit_voltage()
    points = [(v, current_at(v)) for v in voltage_grid(voc)]
    points.append((voc, 0.0))
    if not 100 <= len(points) <= MAX_POINTS:
        raise SystemExit(f"curve has {len(points)} points, want 100..{MAX_POINTS}")
    amps = [round(i, 4) for _, i in points]
    if any(b >= a for a, b in zip(amps, amps[1:])) or amps[-2] <= 0.0:
        raise SystemExit("rounded currents must fall strictly and stay above 0 before Voc")
    isc = points[0][1]
    lines = [f'"{TITLE}"', str(PRICE), number(CELL_TEMP_C), number(IRRADIANCE), number(isc)]
    lines += [f"{number(v)},{number(i)}" for v, i in points]
    vmp, imp = max(points, key=lambda p: p[0] * p[1])
    summary = (f"{len(points)} points, Isc {isc:.4f} A, Voc {voc:.4f} V, "
               f"Pmp {vmp * imp:.2f} W at {vmp:.2f} V, {imp:.4f} A")
    return lines, summary


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "examples", "PV36.MOD")
    lines, summary = build_lines()
    with open(target, "wb") as out:
        out.write("".join(line + "\r\n" for line in lines).encode("ascii"))
    print(f"{os.path.normpath(target)}: {summary}")


if __name__ == "__main__":
    main()
