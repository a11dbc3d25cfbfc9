#pragma once
// One system calculated without a terminal: the user file and the data files
// it names are loaded as at start-up, the calculation runs as ESC runs it,
// and the result is the text F7 writes, as bytes, or the curve picture.
#include <optional>
#include <string>
#include <vector>

#include "rules/units.h"
#include "solar/energy_losses.h"
#include "platform/platform.h"

namespace suntally {

struct BatchRequest {
    bool report = false;     // the printed report instead of the text file
    bool curve = false;      // the curve picture (SVG) instead of either
    bool picture = false;    // the picture of the system (SVG) instead of any
    bool energy = false;     // the energy year's table instead of the results
    // energy: each in place of the user file's ENERGY and LOSSES lines; the
    // weather file and the array as a whole are needed from one of them.
    std::string weatherFile{};        // the weather year, a DOS name
    std::optional<double> tilt{};
    std::optional<double> azimuth{};
    std::optional<double> albedo{};
    LossesGiven losses{};
    bool hourly = false;              // the picked gauge's hours in place of the table
    // The year worked out the plain way, every hour's sun and pass as ESC
    // runs it: the check of the fast way for the tests and benchmarks (no
    // option of the command line sets it).
    bool plainYear = false;
    std::string userFile;    // a DOS name, found from the current directory
    bool gaugeGiven = false;
    std::string gauge;       // a wire table label, compared trimmed, in any case
    // Conditions in place of those the user file gives: a cell temperature
    // or an ambient one (C), and an irradiance (W/m2).
    std::optional<float> temperature{};
    std::optional<float> ambient{};
    std::optional<float> irradiance{};
    // Units in place of the user file's.
    std::optional<bool> metres{};
    std::optional<Currency> currency{};
};

struct BatchResult {
    int status = 0;                     // exitStatus::...
    std::string output;                 // the text file, the report or the SVG
    std::vector<std::string> messages;  // message-box texts, in the order shown
};

BatchResult runBatch(Platform& platform, const BatchRequest& request);

// A message-box text as one line for standard error: the box's lines
// ("~" breaks them) trimmed and joined by blanks, its paragraphs (parted
// by blank lines) by " - ", after "suntally: " unless the text begins with
// it, and ending with "\n"; empty for a box without text.
std::string messageLine(const std::string& boxText);

}  // namespace suntally
