#!/usr/bin/env python3
"""The energy year's losses worked out again from the published formulas.

For the shipped TMY3 year this works out, with nothing but the standard
library, the sun (the solar calculator equations of Meeus' Astronomical
Algorithms), the plane-of-array irradiance of an isotropic sky, the glass
cover's angle-of-incidence modifier (De Soto, Klein and Beckman 2006: Fresnel
reflection and absorption, n = 1.526, K = 4 /m, L = 2 mm; the sky's and the
ground's diffuse at Brandemuehl and Beckman's effective angles), De Soto's
air-mass modifier of crystalline silicon, and the cell temperature by Faiman
(U0 = 25 W/m2K, U1 = 6.84 W s/m3K) and by NOCT, and compares them with the
program's hourly output (--energy --gauge --hourly).

    check_energy_losses.py PROGRAM EXAMPLES          the check (exit 1 on a miss)
    check_energy_losses.py PROGRAM EXAMPLES --table  each loss's effect over the year
"""
import csv
import math
import os
import subprocess
import sys

TILT, AZIMUTH, ALBEDO, NOCT = 35.0, 180.0, 0.2, 45.0
N, K, L = 1.526, 4.0, 0.002
AIR_MASS = (0.935823, 0.054289, -0.008677, 0.000527, -0.000011)
U0, U1 = 25.0, 6.84

# The tolerances the check holds to: an hour's plane-of-array irradiance (the
# two suns differ by a few hundredths of a degree), an hour's cell
# temperature, and a loss's effect over the year in percentage points.
POA_TOLERANCE = 0.005      # share of the hour's irradiance, at least 1 W/m2
CELL_TOLERANCE = 0.05      # C
EFFECT_TOLERANCE = 0.1     # percentage points


def read_year(path):
    with open(path, newline="") as f:
        rows = list(csv.reader(f))
    site = rows[0]
    head = rows[1]
    at = {name: head.index(name) for name in head}
    hours = []
    for r in rows[2:]:
        month, day, year = (int(x) for x in r[0].split("/"))
        hours.append({
            "year": year, "month": month, "day": day, "hour": int(r[1].split(":")[0]),
            "ghi": float(r[at["GHI (W/m^2)"]]), "dni": float(r[at["DNI (W/m^2)"]]),
            "dhi": float(r[at["DHI (W/m^2)"]]), "ambient": float(r[at["Dry-bulb (C)"]]),
            "wind": float(r[at["Wspd (m/s)"]]), "albedo": float(r[at["Alb (unitless)"]]),
        })
    return {"name": site[1], "tz": float(site[3]), "lat": float(site[4]), "lon": float(site[5]),
            "elevation": float(site[6]), "hours": hours}


def julian_day(year, month, day, hours_utc):
    if month <= 2:
        year, month = year - 1, month + 12
    a = year // 100
    b = 2 - a + a // 4
    return int(365.25 * (year + 4716)) + int(30.6001 * (month + 1)) + day + b - 1524.5 + hours_utc / 24.0


def sun(site, h):
    """Zenith (refracted) and azimuth from north eastward, degrees, at the
    middle of the hour that ends at h's hour, local standard time."""
    local = h["hour"] - 0.5
    jd = julian_day(h["year"], h["month"], h["day"], local - site["tz"])
    t = (jd - 2451545.0) / 36525.0
    l0 = (280.46646 + t * (36000.76983 + t * 0.0003032)) % 360.0
    m = math.radians(357.52911 + t * (35999.05029 - 0.0001537 * t))
    e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t)
    c = (math.sin(m) * (1.914602 - t * (0.004817 + 0.000014 * t)) + math.sin(2 * m) * (0.019993 - 0.000101 * t)
         + math.sin(3 * m) * 0.000289)
    omega = math.radians(125.04 - 1934.136 * t)
    lam = math.radians(l0 + c - 0.00569 - 0.00478 * math.sin(omega))
    eps0 = 23.0 + (26.0 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60.0) / 60.0
    eps = math.radians(eps0 + 0.00256 * math.cos(omega))
    decl = math.asin(math.sin(eps) * math.sin(lam))
    y = math.tan(eps / 2) ** 2
    l0r = math.radians(l0)
    eot = 4 * math.degrees(y * math.sin(2 * l0r) - 2 * e * math.sin(m) + 4 * e * y * math.sin(m) * math.cos(2 * l0r)
                           - 0.5 * y * y * math.sin(4 * l0r) - 1.25 * e * e * math.sin(2 * m))
    solar_minutes = (local - site["tz"]) * 60.0 + eot + 4.0 * site["lon"]
    ha = math.radians(solar_minutes / 4.0 - 180.0)
    lat = math.radians(site["lat"])
    cz = math.sin(lat) * math.sin(decl) + math.cos(lat) * math.cos(decl) * math.cos(ha)
    zenith = math.degrees(math.acos(max(-1.0, min(1.0, cz))))
    az = math.degrees(math.atan2(math.sin(ha), math.cos(ha) * math.sin(lat) - math.tan(decl) * math.cos(lat))) + 180.0
    elevation = 90.0 - zenith
    if elevation > -0.575:
        te = math.tan(math.radians(elevation))
        if elevation > 5:
            r = 58.1 / te - 0.07 / te ** 3 + 0.000086 / te ** 5
        else:
            r = 1735 + elevation * (-518.2 + elevation * (103.4 + elevation * (-12.79 + elevation * 0.711)))
        zenith -= r / 3600.0
    return zenith, az % 360.0


def incidence(zenith, azimuth):
    z, b = math.radians(zenith), math.radians(TILT)
    c = math.cos(z) * math.cos(b) + math.sin(z) * math.sin(b) * math.cos(math.radians(azimuth - AZIMUTH))
    return math.degrees(math.acos(max(-1.0, min(1.0, c))))


def plane(h, aoi, albedo):
    """Beam, isotropic sky and ground parts on the plane, W/m2."""
    b = math.radians(TILT)
    beam = max(0.0, h["dni"]) * max(0.0, math.cos(math.radians(aoi)))
    return beam, max(0.0, h["dhi"]) * (1 + math.cos(b)) / 2, max(0.0, h["ghi"]) * albedo * (1 - math.cos(b)) / 2


def tau(theta):
    if theta < 1e-6:
        return math.exp(-K * L) * (1 - ((N - 1) / (N + 1)) ** 2)
    t = math.radians(theta)
    tr = math.asin(math.sin(t) / N)
    reflected = 0.5 * (math.sin(tr - t) ** 2 / math.sin(tr + t) ** 2 + math.tan(tr - t) ** 2 / math.tan(tr + t) ** 2)
    return math.exp(-K * L / math.cos(tr)) * (1 - reflected)


def iam(theta):
    return 0.0 if theta >= 90 else tau(theta) / tau(0.0)


def effective_after_glass(parts, aoi):
    beam, sky, ground = parts
    sky_angle = 59.7 - 0.1388 * TILT + 0.001497 * TILT ** 2
    ground_angle = 90 - 0.5788 * TILT + 0.002693 * TILT ** 2
    return beam * iam(aoi) + sky * iam(sky_angle) + ground * iam(ground_angle)


def air_mass_modifier(zenith, elevation):
    if zenith >= 90:
        return 1.0
    am = 1.0 / (math.cos(math.radians(zenith)) + 0.50572 * (96.07995 - zenith) ** -1.6364)
    ama = am * math.exp(-0.0001184 * elevation)
    return max(0.0, sum(a * ama ** i for i, a in enumerate(AIR_MASS)))


def program_hours(program, examples, user, *options):
    out = subprocess.run([os.path.abspath(program), "--energy", user, "--weather", "703165TY.CSV", "--tilt", str(TILT),
                          "--azimuth", str(AZIMUTH), "--albedo", str(ALBEDO), "--gauge", "8", "--hourly", *options],
                         cwd=examples, capture_output=True, text=True, check=True).stdout
    rows = list(csv.reader(out.splitlines()))[2:]
    return [(float(r[2]), float(r[3]), float(r[4])) for r in rows]


def program_year(program, examples, user, *options):
    return sum(w for _, _, w in program_hours(program, examples, user, *options))


def formula_hours(site):
    out = []
    for h in site["hours"]:
        zenith, azimuth = sun(site, h)
        aoi = incidence(zenith, azimuth)
        lit = zenith < 90 and h["ghi"] > 0
        parts = plane(h, aoi, ALBEDO) if lit else (0.0, 0.0, 0.0)
        file_albedo = h["albedo"] if 0 <= h["albedo"] <= 1 else ALBEDO
        poa = sum(parts)
        out.append({
            "h": h, "zenith": zenith, "aoi": aoi, "poa": poa,
            "glass": effective_after_glass(parts, aoi),
            "airmass": poa * air_mass_modifier(zenith, site["elevation"]),
            "fileAlbedo": sum(plane(h, aoi, file_albedo)) if lit else 0.0,
            "noct": h["ambient"] + (NOCT - 20) / 800 * poa,
            "faiman": h["ambient"] + poa / (U0 + U1 * max(0.0, h["wind"])),
        })
    return out


def percent(after, before):
    return 100.0 * (after / before - 1.0)


# Each loss: the program's options, and the formulas' effect on the
# irradiance of the same hours (the cell temperature's as the mean cell
# temperature's change, weighted by the irradiance, in C).
LOSSES = [
    ("glass angle of incidence", ["--incidence", "physical"], lambda f: percent(sum(x["glass"] for x in f), sum(x["poa"] for x in f))),
    ("air-mass spectrum", ["--spectrum", "airmass"], lambda f: percent(sum(x["airmass"] for x in f), sum(x["poa"] for x in f))),
    ("soiling 3 %", ["--soiling", "3"], lambda f: -3.0),
    ("file's hourly albedo", ["--ground", "file"], lambda f: percent(sum(x["fileAlbedo"] for x in f), sum(x["poa"] for x in f))),
]
BASE = ["--losses", "none", "--sky", "isotropic"]


def weighted_cell_change(f):
    g = sum(x["poa"] for x in f)
    return sum(x["poa"] * (x["faiman"] - x["noct"]) for x in f) / g


def check(program, examples):
    site = read_year(os.path.join(examples, "703165TY.CSV"))
    formulas = formula_hours(site)
    misses = []
    noct = program_hours(program, examples, "DEFAULT.USR", *BASE)
    faiman = program_hours(program, examples, "DEFAULT.USR", *BASE, "--cell-temperature", "faiman")
    # A handful of hours: the sun well up, one every 29 days over the year.
    picked = [i for i, x in enumerate(formulas) if x["zenith"] < 75 and x["h"]["dni"] > 50][::120]
    worst_poa = worst_cell = 0.0
    for i in picked:
        x = formulas[i]
        poa_miss = abs(noct[i][0] - x["poa"])
        worst_poa = max(worst_poa, poa_miss / x["poa"])
        if poa_miss > max(1.0, POA_TOLERANCE * x["poa"]):
            misses.append(f"hour {i + 1}: plane-of-array {noct[i][0]} W/m2, the formulas {x['poa']:.2f}")
        for given, model in ((noct[i][1], x["noct"]), (faiman[i][1], x["faiman"])):
            worst_cell = max(worst_cell, abs(given - model))
            if abs(given - model) > CELL_TOLERANCE:
                misses.append(f"hour {i + 1}: cell {given} C, the formulas {model:.3f} C")
    # Charging the battery straight from the array, the current (and so the
    # useable energy) follows the irradiance reaching the cells, so each
    # loss's effect on the year is the formulas' effect on the irradiance.
    base = sum(w for _, _, w in noct)
    worst_effect = 0.0
    for name, options, formula in LOSSES:
        given = percent(program_year(program, examples, "DEFAULT.USR", *BASE, *options), base)
        expected = formula(formulas)
        worst_effect = max(worst_effect, abs(given - expected))
        if abs(given - expected) > EFFECT_TOLERANCE:
            misses.append(f"{name}: {given:+.2f} % over the year, the formulas {expected:+.2f} %")
    print(f"{len(picked)} hours: plane-of-array within {100 * worst_poa:.3f} %, cells within {worst_cell:.3f} C; "
          f"the losses' effects within {worst_effect:.2f} points")
    for miss in misses:
        print(miss)
    return 1 if misses else 0


def table(program, examples):
    site = read_year(os.path.join(examples, "703165TY.CSV"))
    formulas = formula_hours(site)
    print(f"{site['name']}, tilt {TILT:g}, azimuth {AZIMUTH:g}, albedo {ALBEDO:g}; isotropic sky; "
          "each loss alone over --losses none")
    print(f"{'loss':28}{'battery (DEFAULT)':>19}{'tracker (MPT)':>15}{'formulas':>10}{'battery, Perez sky':>20}")
    runs = [("DEFAULT.USR", BASE), ("MPT.USR", BASE), ("DEFAULT.USR", ["--losses", "none"])]
    bases = [program_year(program, examples, user, *base) for user, base in runs]
    for name, options, formula in LOSSES + [("Faiman with the file's wind", ["--cell-temperature", "faiman"], None)]:
        effects = [percent(program_year(program, examples, user, *base, *options), bases[k])
                   for k, (user, base) in enumerate(runs)]
        expected = (f"{formula(formulas):+.2f} %" if formula else f"{weighted_cell_change(formulas):+.1f} C")
        print(f"{name:28}{effects[0]:+17.2f} %{effects[1]:+13.2f} %{expected:>10}{effects[2]:+18.2f} %")


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    if "--table" in sys.argv[3:]:
        table(sys.argv[1], sys.argv[2])
        sys.exit(0)
    sys.exit(check(sys.argv[1], sys.argv[2]))
