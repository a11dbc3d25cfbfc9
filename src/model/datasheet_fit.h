#pragma once
// The single-diode model of a module from its datasheet: the five
// parameters at 25 C and 1000 W/m2 that give the datasheet's short-circuit
// current, open-circuit voltage and maximum power point (where the power's
// slope is 0), and whose open-circuit voltage at another temperature,
// carried there as the translation carries the model, moves by the
// datasheet's coefficient (De Soto, Klein and Beckman 2006). Given the
// maximum power's coefficient as well, the fit adjusts the coefficients
// of Isc and Voc by one percentage, Isc's by (1 - adjust / 100) and Voc's
// by (1 + adjust / 100), until the model's maximum power moves by it too
// (Dobos 2012); the model is then carried with the adjusted Isc
// coefficient, and its Voc moves by the adjusted one.
#include <optional>
#include <string>

#include "model/records.h"
#include "rules/result.h"

namespace suntally {

struct Datasheet {
    double voc = 0, isc = 0, vmp = 0, imp = 0;  // V and A at 25 C and 1000 W/m2
    int cells = 0;                              // in series
    double alphaPercent = 0.05;                 // Isc, %/C
    double betaPercent = -0.33;                 // Voc, %/C
    double noct = 45;                           // C
    CellTechnology technology = CellTechnology::crystallineSilicon;
    std::optional<double> gammaPercent;         // maximum power, %/C
};

// The fitted model at 25 C and 1000 W/m2 and the adjustment of the
// coefficients (0 without the maximum power's coefficient).
struct DatasheetModel {
    DiodeModel diode;
    double adjustPercent = 0;
};

// The temperature at which the fitted model's Voc meets the coefficient.
constexpr double datasheetFitTemperature = 50;

// Values no module has are refused before the fit: a value that is not
// above 0, Vmp not below Voc, Imp not below Isc, a fill factor below that
// of a straight line or above that of ideal cells, a Voc per cell no cell
// has, coefficients outside what a module file carries or of the wrong
// sign; and a fit that finds no model. The failure says which value and
// why.
Result<DatasheetModel> fitDatasheet(const Datasheet& sheet);

// The module file's curve of a fitted datasheet (see modelModuleCurve),
// with the adjusted coefficient of Isc and the datasheet's of Voc, as the
// library's modules carry theirs.
ModuleCurve datasheetModuleCurve(const Datasheet& sheet, const DatasheetModel& model, const std::string& title);

}  // namespace suntally
