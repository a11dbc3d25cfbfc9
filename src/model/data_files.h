#pragma once
// Reading and writing the module, wire and user files from and to bytes.
// A loader reads into a fresh record; the caller takes it over only when the
// whole file was read. A refused file fails with a reason to show the user.
#include <string>
#include <string_view>

#include "model/curve_translation.h"
#include "model/records.h"
#include "rules/result.h"
#include "solar/energy_losses.h"

namespace suntally {

// Module file: title, price, temperature, irradiance, short-circuit current,
// then voltage and current of each point (at most 201 pairs). Behind the
// curve's open-circuit point (its first point whose current is not above 0)
// the same pairs may carry the module's own items, each as a negative item
// number and its value: -1 alpha (%/C of Isc), -2 beta (%/C of Voc), -3 NOCT
// (C), -4 the cell technology (1 crystalline silicon, 2 CdTe, 3 CIGS,
// 4 amorphous silicon), and the single-diode model at the file's
// conditions, all five or none: -5 IL (A), -6 I0 (A), -7 Rs, -8 Rsh (ohms),
// -9 A (V). Their slots are cleared; the model is fitted to the curve when
// the file carries none. Only a sound file changes curve and price: curve
// becomes the file's curve (slots behind its last point zero), price the
// module price.
Outcome parseModuleFile(std::string_view bytes, ModuleCurve& curve, float& price);

// The bytes of a module file that parseModuleFile reads back as curve and
// price: the header items a line each, then a point a line up to the
// curve's open-circuit point, then the coefficients, NOCT and technology
// as carried items, and the model's five when withModel. Lines end in
// CR LF.
std::string moduleFileBytes(const ModuleCurve& curve, float price, bool withModel);

// The slots of a module file's curve that moduleFileBytes always gives to
// the coefficients, NOCT and technology.
constexpr int coefficientItemSlots = 4;
// The slots all the carried items take with the model's five.
constexpr int carriedItemSlots = coefficientItemSlots + 5;

// The order a curve must have to be written: an irradiance above 0, at
// least two points from the short-circuit end, voltages rising, currents
// not rising from at most the short-circuit current, and a current not
// above 0 at the last point and nowhere before it. points: how many of the
// slots are points. The reason names the point from 1.
Outcome checkCurveOrder(const ModuleCurve& curve, int points);

// Wire file: title, construction, lbs/cmf, ohms/cmf at 0 C, temperature
// coefficient, temperature, then rows of label, circular mils, ampacity,
// price per foot (at most 30); labels right-justified to 4 characters.
Outcome parseWireFile(std::string_view bytes, WireTable& table);

// The bytes of a wire file that parseWireFile reads back as table: the
// header items a line each, then a row a line (labels without their
// leading blanks).
std::string wireFileBytes(const WireTable& table);

// The order a wire table must have to be written: at least one gauge,
// every gauge labelled, from the thickest to the thinnest (circular mils
// falling, none below 0) and ampacities not rising. The reason names the gauge from 1.
Outcome checkGaugeOrder(const WireTable& table);

// User file: one line of twelve items (MPT flag, efficiency, battery voltage,
// series, parallel, distance, module price, misc cost, static drop,
// resistance, module file name, wire file name). parseTwelveItemsOnly reads
// them as a reader that knows nothing behind item 12 does, and stops; the
// program reads user files with parseUserFile.
Outcome parseTwelveItemsOnly(std::string_view bytes, SystemDescription& system);
std::string userFileLine(const SystemDescription& system);

// The user file with the conditions the results are for. Conditions other
// than the module file's own follow the twelve items as a second line:
// "CONDITIONS", procedure (1 or 2), irradiance, temperature source (0 the
// cell temperature, 1 ambient and NOCT), cell temperature, ambient
// temperature, NOCT, alpha %/C, beta %/C, a, series resistance, curve
// correction. A reader of the twelve items alone never sees it. Without the
// line the conditions are the file's own; a CONDITIONS line that does not
// read as such refuses the file, and neither record changes. Whatever else
// follows item 12 (more items on its line, lines of notes) is not read.
//
// One line when the conditions are the module file's own, byte for byte
// what userFileLine writes; else that line and the CONDITIONS line.
std::string userFileBytes(const SystemDescription& system, const CurveConditions& conditions);

// The energy year's settings a user file may keep: the weather file's name
// as chosen, and the array. An empty name: none kept.
struct EnergySettings {
    std::string weatherFile;
    ArrayOrientation array{35, 180, 0.2};
    EnergyLosses losses{};
};

// Behind the twelve items (and the CONDITIONS line, when there is one) an
// "ENERGY" line: the weather file name, tilt (0 to 90), azimuth (0 to 360)
// and albedo (0 to 1). Each line is known by its first item and stands at
// most once, on a line of its own; one that does not read as such refuses
// the file and no record changes. Other lines are not read. Without the
// line the settings come back with an empty name.
Outcome parseUserFile(std::string_view bytes, SystemDescription& system, CurveConditions& conditions,
                      EnergySettings& energy);
// A "LOSSES" line keeps the losses and models: the five models by their
// words in capitals (lossChoices), the soiling and degradation in percent
// and the life in whole years; a file without one has the defaults, and
// the line is written only for losses other than the defaults, so a file
// of the defaults is what it was before the line existed. The line has a
// tag of its own so that a reader that does not know it skips it as a note.
// The ENERGY line follows only when the settings name a weather file.
std::string userFileBytes(const SystemDescription& system, const CurveConditions& conditions,
                          const EnergySettings& energy);

}  // namespace suntally
