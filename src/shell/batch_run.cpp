#include "shell/batch_run.h"

#include "files/export.h"
#include "files/user_files.h"
#include "kit/kit.h"
#include "platform/cp437.h"
#include "plot/curve_plot.h"
#include "plot/plot_svg.h"
#include "results/calculation_driver.h"
#include "results/results_window.h"
#include "rules/text_ops.h"
#include "shell/command_line.h"
#include "state/form.h"
#include "shell/start_up.h"
#include "results/energy_year_run.h"
#include "model/wire_sizes.h"
#include "views/picture_view.h"

namespace suntally {

namespace {

// The wire table row whose label is the given one; -1 when there is none.
int gaugeRow(const WireTable& wire, const std::string& label) {
    const std::string wanted = upperCase(trimBlanks(label));
    for (int row = 0; row < wire.rowCount && row < gaugeSlots; ++row) {
        if (upperCase(trimBlanks(wire.rows[static_cast<std::size_t>(row)].gauge)) == wanted) {
            return row;
        }
    }
    return -1;
}

std::string unknownGaugeMessage(const Program& program, const std::string& label) {
    std::string text = "suntally: no gauge \"" + label + "\" in " + program.system.wireFileName +
                       "; its gauges:";
    for (int row = 0; row < program.wire.rowCount && row < gaugeSlots; ++row) {
        text += (row == 0 ? " " : ", ") +
                trimBlanks(program.wire.rows[static_cast<std::size_t>(row)].gauge);
    }
    return text;
}

std::string noDataFileMessage(const Program& program, const char* kind) {
    return "suntally: " + program.userFileName + " names no " + kind + " data file";
}

// The conditions in use with the ones the request gives put in; what is not
// given keeps the user file's value, or the module file's own.
CurveConditions requestedConditions(const Program& program, const BatchRequest& request) {
    CurveConditions conditions = program.conditions;
    if (!request.temperature && !request.ambient && !request.irradiance) return conditions;
    if (conditions.fileOwn) {
        conditions.cellTemperature = program.moduleFile.temperature;
        conditions.irradiance = program.moduleFile.irradiance;
    }
    conditions.fileOwn = false;
    if (request.temperature) {
        conditions.fromAmbient = false;
        conditions.cellTemperature = *request.temperature;
    }
    if (request.ambient) {
        conditions.fromAmbient = true;
        conditions.ambientTemperature = *request.ambient;
    }
    if (request.irradiance) conditions.irradiance = *request.irradiance;
    return settledConditions(program.moduleFile, conditions);
}

// Start-up without the introduction, with the named user file in place of
// DEFAULT.USR and without the chooser when a file fails, the requested
// conditions and units put in and the main screen set up; false (with
// what failed in the messages) when a file or the conditions fail.
bool loadRequest(Program& program, const BatchRequest& request, BatchResult& result) {
    setUpScreen(program);
    prepareMainScreen(program);
    const LoadedFiles loaded =
        loadUserFileAndData(program, {.userFile = request.userFile, .mayChoose = false});
    if (!loaded.userFile) return false;
    // A user file that names no data file is said so plainly here; the
    // program's own "does not exist" box would quote an empty name. A file
    // that failed has shown its own message.
    if (!loaded.moduleFile) {
        if (program.system.moduleFileName.empty())
            result.messages.push_back(noDataFileMessage(program, "module"));
        return false;
    }
    if (!loaded.wireFile) {
        if (program.system.wireFileName.empty())
            result.messages.push_back(noDataFileMessage(program, "wire"));
        return false;
    }
    const CurveConditions conditions = requestedConditions(program, request);
    if (const Outcome checked = checkTranslation(program.moduleFile, conditions); !checked.ok()) {
        result.messages.push_back("suntally: the conditions cannot be used: " + checked.reason());
        return false;
    }
    applyConditions(program, conditions);
    if (request.metres) program.system.units.metres = *request.metres;
    if (request.currency) program.system.units.currency = *request.currency;
    writeFormNumbers(program);
    openMainWindows(program);
    defineFormTexts(program);
    return true;
}

// The user file's ENERGY and LOSSES lines, each setting given on the
// command line in place of the file's: the year's file items in the
// output, or the status and message of what stood in the way.
void runRequestedYear(Program& program, const BatchRequest& request, int pickedRow, BatchResult& result) {
    const bool kept = !program.weatherFile.empty();
    const std::string weather = request.weatherFile.empty() ? program.weatherFile : request.weatherFile;
    if (weather.empty() || (!kept && (!request.tilt || !request.azimuth))) {
        result.messages.push_back("suntally: --energy needs --weather, --tilt and --azimuth, or a user file "
                                  "with an ENERGY line");
        result.status = exitStatus::refused;
        return;
    }
    ArraySetup setup{kept ? program.energyArray : ArrayOrientation{}, request.losses.over(program.energyLosses)};
    if (request.tilt) setup.array.tilt = *request.tilt;
    if (request.azimuth) setup.array.azimuth = *request.azimuth;
    if (request.albedo) setup.array.albedo = *request.albedo;
    const Result<EnergyYear> run =
        runEnergyYear(program, weather, setup, {}, request.plainYear ? YearWay::plain : YearWay::fast);
    if (!run.ok()) {
        result.messages.push_back("suntally: " + run.text());
        result.status = exitStatus::refused;
        return;
    }
    if (pickedRow >= run.value().evaluatedGauges) {
        const int last = run.value().evaluatedGauges - 1;
        result.messages.push_back("suntally: the gauge " + trimBlanks(request.gauge) + " has no energy year: " +
                                  (last < 0 ? std::string("no gauge carries the array's current")
                                            : "the year's gauges end at " +
                                                  trimBlanks(sizeOnScreen(program.wire, last))));
        result.status = exitStatus::noResults;
        return;
    }
    result.output = energyFileItems(program.wire, run.value(), setup.array, pickedRow, request.hourly);
}

// The picture, the curve, the report or the exported text of the results.
std::string resultsOutput(const Program& program, const BatchRequest& request) {
    if (request.picture) return programPictureSvg(program);
    if (request.curve) {
        return curvePlotSvg(describeCurvePlot(program.module, program.wire, program.system, program.results,
                                              program.results.displayedGauge,
                                              program.conditions.fileOwn ? nullptr : &program.moduleFile),
                            screenToUnicode);
    }
    return request.report ? resultsReport(program) : resultsTextFile(program);
}

}  // namespace

BatchResult runBatch(Platform& platform, const BatchRequest& request) {
    BatchResult result;
    Kit kit(platform);
    Program program(platform, kit);
    program.messageSink = [&result](const std::string& text) { result.messages.push_back(text); };

    result.status = exitStatus::refused;
    if (!loadRequest(program, request, result)) return result;
    int pickedRow = -1;
    if (request.gaugeGiven) {
        pickedRow = gaugeRow(program.wire, request.gauge);
        if (pickedRow < 0) {
            result.messages.push_back(unknownGaugeMessage(program, request.gauge));
            return result;
        }
    }

    // ESC: the form as the loaders left it, then the calculation driver.
    defineFormFields(program);
    runCalculation(program);
    if (program.results.displayedGauge == -1) {
        result.status = exitStatus::noResults;
        return result;
    }
    // F2 with the gauge picked: the results window shows that gauge.
    if (pickedRow >= 0) {
        program.results.displayedGauge = pickedRow;
        drawResults(program);
    }
    result.status = exitStatus::results;
    if (request.energy) {
        runRequestedYear(program, request, pickedRow, result);
    } else {
        result.output = resultsOutput(program, request);
    }
    return result;
}

std::string messageLine(const std::string& boxText) {
    // The box's lines, trimmed, in paragraphs (a blank line parts them).
    std::vector<std::vector<std::string>> paragraphs(1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = boxText.find('~', start);
        const std::string line = trimBlanks(boxText.substr(start, end == std::string::npos ? end : end - start));
        if (!line.empty())
            paragraphs.back().push_back(line);
        else if (!paragraphs.back().empty())
            paragraphs.emplace_back();
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::string text;
    for (const std::vector<std::string>& paragraph : paragraphs) {
        if (paragraph.empty()) continue;
        if (!text.empty()) text += " - ";
        for (std::size_t i = 0; i < paragraph.size(); ++i) text += (i == 0 ? "" : " ") + paragraph[i];
    }
    if (text.empty()) return text;
    return (text.rfind("suntally:", 0) == 0 ? "" : "suntally: ") + text + "\n";
}

}  // namespace suntally
