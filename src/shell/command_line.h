#pragma once
// The command line: no arguments for the full-screen program, --help,
// --version, and the runs without a terminal that write one system's
// results (or its curve picture) to standard output.
#include <optional>
#include <string>
#include <vector>

#include "rules/units.h"
#include "solar/energy_losses.h"

namespace suntally {

// Exit statuses of the program.
namespace exitStatus {
constexpr int results = 0;      // also --help, --version and the full-screen run
constexpr int noTerminal = 1;   // no terminal to run on, or a fault
constexpr int refused = 2;      // bad usage, or a file missing or refused
constexpr int noResults = 3;    // the calculation refused the system or gave no gauge
constexpr int outputFailed = 4; // standard output could not be written (disk full, closed)
}  // namespace exitStatus

struct CommandLine {
    enum class Action { fullScreen, help, version, exportText, report, curve, picture, energy, usageError };
    Action action = Action::fullScreen;
    std::string userFile;    // --export, --report, --curve, --picture and --energy
    bool gaugeGiven = false;
    std::string gauge;       // --gauge
    // --temperature (cell, C), --ambient (C, with the module's NOCT) and
    // --irradiance (W/m2): other conditions than the module file's own.
    std::optional<float> temperature{};
    std::optional<float> ambient{};
    std::optional<float> irradiance{};
    // --energy: each in place of the user file's ENERGY and LOSSES lines.
    std::string weatherFile;         // --weather
    std::optional<double> tilt{};    // --tilt, degrees from horizontal
    std::optional<double> azimuth{}; // --azimuth, degrees from north eastward
    std::optional<double> albedo{};  // --albedo
    LossesGiven losses{};            // --losses none, --incidence ... --life
    bool hourly = false;             // --hourly: the --gauge's hours
    // --units and --currency: in place of the user file's units.
    std::optional<bool> metres{};
    std::optional<Currency> currency{};
    std::string error;       // usageError: the line that says what is wrong
};

// The arguments after the program's name.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// "usage: suntally ..." (one line, without its line end) and the --help text.
std::string usageLine();
std::string helpText();

}  // namespace suntally
