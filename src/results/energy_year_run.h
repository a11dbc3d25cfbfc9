#pragma once
// The energy year of the system in the program: the weather file read
// through the program's files, the array's hours, each hour's curve
// translated by the procedure and parameters of the conditions, and every
// evaluated gauge's useable energy. The ENERGY view and the run without a
// terminal both work the year out here.
#include <functional>
#include <string>

#include "model/curve_translation.h"
#include "model/energy_year.h"
#include "solar/sky_model.h"
#include "state/program.h"

namespace suntally {

// The conditions the year is worked out for (the NOCT, the temperature
// coefficients, the parameters): those the conditions dialog set.
CurveConditions yearConditions(const Program& program);

// How the year's hourly curves come from the module file's: "the module's
// model", or "procedure 1" or "procedure 2" (also for a module the model
// cannot follow).
std::string yearTranslationText(const Program& program);

// The year for the weather file (a DOS name) on an array of the given
// orientation and losses, for the system, module and wire table the results
// belong to. progress, when given, is told before each of the run's stages
// how many of them are done. The year carries every hour and every
// evaluated gauge's hourly watts (see EnergyYear), the site and the life's
// figures. A weather file that cannot be read or is refused fails with the
// file's name and, for a refused one, the line.
//
// The fast way keeps in the program what the year came from
// (Program::energyWork): a file of the same bytes is not read again nor its
// sun worked out again, and the same array and losses keep their hours, so
// that other conditions or another system cost the passes only. The plain
// way works every hour's sun and every hour's pass as ESC runs it and keeps
// nothing; both give the same year bit for bit.
enum class YearWay { fast, plain };
constexpr int energyYearStages = 4;
Result<EnergyYear> runEnergyYear(Program& program, const std::string& weatherFile, const ArraySetup& setup,
                                 const std::function<void(int done)>& progress = {}, YearWay way = YearWay::fast);

// The message box text for a weather file that could not be used: the
// file's name, then the line and the reason broken into lines at blanks.
std::string weatherRefusalText(const Failure& failure);

// The table as data items (the exported text file's writing rule, CR LF):
// a header line, then per evaluated gauge its label, the useable kWh of the
// first year and of each month, the hours with no charging and the cost per
// useable kWh over the system's life.
// Each gauge is labelled as the exported results label it (" 4/0"). With
// onlyGauge a row of the evaluated gauges, that row alone.
std::string energyTableItems(const WireTable& wire, const EnergyYear& year, int onlyGauge = -1);

// The line before the table: the site (name, latitude, longitude), the
// array (tilt, azimuth, albedo) and the year's plane-of-array insolation.
std::string energySiteItems(const EnergyYear& year, const ArrayOrientation& array);

// One evaluated gauge's hours: a header line, then per hour of the year its
// date (MM/DD), hour (1 to 24, the hour ending then), the plane-of-array
// irradiance (W/m2), the cell temperature (C) and the useable watts.
std::string energyHourItems(const EnergyYear& year, int gauge);

// What --energy writes and F11 saves: the site's line, then the table (or
// with hourly the gauge's hours).
std::string energyFileItems(const WireTable& wire, const EnergyYear& year, const ArrayOrientation& array,
                            int onlyGauge = -1, bool hourly = false);

// The file of a year worked out: what --energy writes and F11 saves.
std::string energyYearFile(const Program& program, const EnergyYear& year);

// The results worked out again for the program's system, module and wire
// table, without a word: what the calculation would show, for a view that
// must list the gauges the next calculation will have, the displayed gauge
// kept among them as the calculation keeps it. A calculation that fails
// leaves no gauge (minimumGauge -1).
void recalculateResultsQuietly(Program& program);

}  // namespace suntally
