#pragma once
// The module library: a table of commercial modules, each with its
// datasheet values and the single-diode model fitted to them at 25 C and
// 1000 W/m2, read from its comma-separated text; the entries that match
// typed words; and a module file's curve made from an entry's model.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/records.h"
#include "rules/result.h"

namespace suntally {

struct LibraryModule {
    std::string name;        // maker and model, as the table spells them (ASCII)
    std::string maker;
    std::string technology;  // the table's word: Mono-c-Si, Multi-c-Si, Thin Film, CdTe, CIGS
    double stcWatts = 0;
    int cells = 0;           // in series
    double isc = 0, voc = 0, imp = 0, vmp = 0;  // datasheet, A and V
    double alphaAmps = 0;    // short-circuit current's coefficient, A/K
    double betaVolts = 0;    // open-circuit voltage's coefficient, V/K
    double noct = 0;         // C
    double adjust = 0;       // %: the model's alpha is alphaAmps (1 - adjust / 100)
    double gammaPercent = 0; // maximum power's coefficient, %/C (0 in a table without it)
    DiodeModel model;        // at 25 C and 1000 W/m2
};

struct ModuleLibrary {
    std::vector<LibraryModule> modules;
    // The lower-case name and maker of each module, for the filter.
    std::vector<std::string> searchText;
};

// Reads the table: a line of column names, a line of units, a line of the
// fitting tool's names, then one module a line. Columns are found by their
// names. A line whose values do not read is skipped; it fails when the
// columns are not there or no module is left. Bytes outside ASCII in names
// become the nearest ASCII letter or "?".
Result<ModuleLibrary> readModuleLibrary(std::string_view bytes);

// The entries whose name or maker holds every blank-separated word of
// text, letters without regard to case, in the table's order; all of them
// for a text without words.
std::vector<std::size_t> matchingModules(const ModuleLibrary& library, std::string_view text);

// The entry named exactly name (letters without regard to case), or -1.
long findLibraryModule(const ModuleLibrary& library, std::string_view name);

// The module file's curve of a model at 25 C and 1000 W/m2, with the
// coefficients and the model carried behind it: as many points as leave
// room for the carried items, placed where the curve bends, one of them
// the model's maximum power point; the short-circuit current the curve's
// own at 0 V. alphaAmps and betaVolts are per kelvin; they are carried in
// percent of the curve's Isc and Voc.
ModuleCurve modelModuleCurve(const DiodeModel& model, const std::string& title, double alphaAmps, double betaVolts,
                             double noct, CellTechnology technology);

// An entry's module curve: its model, its alpha adjusted, and crystalline
// silicon's band gap whatever its technology. The table's parameters were
// fitted with that band gap for every entry (its thin films too): carried
// with it, a model moves its Voc by the table's coefficient; carried with
// CdTe's, CIGS's or amorphous silicon's own, by 0.6 to 2.4 times that.
ModuleCurve libraryModuleCurve(const LibraryModule& module);

// A DOS-safe file name for a module: up to eight letters and digits of the
// model (the name without its maker in front), upper case, and ".MOD".
std::string moduleFileNameFor(const std::string& name, const std::string& maker);

}  // namespace suntally
