#include "shell/command_line.h"

#include <limits>

#include "solar/array_orientation.h"
#include "rules/number_reading.h"

namespace suntally {

namespace {

CommandLine usageError(const std::string& error) {
    CommandLine line;
    line.action = CommandLine::Action::usageError;
    line.error = "suntally: " + error;
    return line;
}

// A whole decimal number, or nothing.
std::optional<float> numberArgument(const std::string& text) {
    constexpr double most = std::numeric_limits<float>::max();
    const std::optional<double> read = numberWithin(text, -most, most);
    if (!read) return std::nullopt;
    return static_cast<float>(*read);
}

struct EnergyOption {
    const char* name;
    ValueRange range;
    const char* what;  // before the range
    const char* unit;  // behind it
};

constexpr EnergyOption energyOptions[] = {
    {"--tilt", tiltRange, "a tilt of", " degrees"},
    {"--azimuth", azimuthRange, "an azimuth of", " degrees"},
    {"--albedo", albedoRange, "an albedo of", ""},
};

// An option as written: "--name=value" or "--name" (its value, if any, in
// the next argument).
struct Option {
    std::string name;
    std::string value;
    bool inlineValue = false;
};

Option optionOf(const std::string& argument) {
    Option option{argument, {}, false};
    if (argument.rfind("--", 0) == 0) {
        const std::size_t equals = argument.find('=');
        if (equals != std::string::npos) {
            option.name = argument.substr(0, equals);
            option.value = argument.substr(equals + 1);
            option.inlineValue = true;
        }
    }
    return option;
}

// The option's value from the next argument unless it came with "=";
// false when there is no next argument.
bool takeValue(Option& option, const std::vector<std::string>& arguments, std::size_t& i) {
    if (option.inlineValue) return true;
    if (i + 1 == arguments.size()) return false;
    option.value = arguments[++i];
    return true;
}

// What an option's step says: nothing when the option is not its own, an
// empty text when it was taken, else the refusal.
using Taken = std::optional<std::string>;

// What the options read so far have given.
struct Parsed {
    CommandLine line;
    bool haveFile = false;
    bool lossGiven = false;
};

// A loss's option.
Taken lossOption(Option option, const std::vector<std::string>& arguments, std::size_t& i, CommandLine& line) {
    const std::string& name = option.name;
    const LossChoice* choice = nullptr;
    const LossNumber* number = nullptr;
    std::size_t at = 0;
    for (std::size_t k = 0; k < lossChoices.size(); ++k)
        if (name == std::string("--") + lossChoices[k].name) choice = &lossChoices[at = k];
    for (std::size_t k = 0; k < lossNumbers.size(); ++k)
        if (name == std::string("--") + lossNumbers[k].name) number = &lossNumbers[at = k];
    if (!choice && !number && name != "--losses") return std::nullopt;
    if (!takeValue(option, arguments, i)) return name + " needs a value";
    const std::string& value = option.value;
    if (name == "--losses") {
        if (line.losses.none) return std::string("--losses is given twice");
        if (value != "none") return std::string("--losses needs none");
        line.losses.none = true;
    } else if (choice) {
        if (line.losses.choices[at]) return name + " is given twice";
        for (int k = 0; k < 2; ++k)
            if (value == choice->words[static_cast<std::size_t>(k)]) line.losses.choices[at] = k;
        if (!line.losses.choices[at]) return name + " needs " + choice->words[0] + " or " + choice->words[1];
    } else {
        if (line.losses.numbers[at]) return name + " is given twice";
        const std::optional<double> read = numberWithin(value, number->range);
        const bool whole = number->get != lossNumbers[2].get || (read && *read == static_cast<int>(*read));
        if (!read || !whole)
            return name + " needs " + number->what + " " + (whole ? "" : "whole ") + rangeWords(number->range) +
                   number->unit;
        line.losses.numbers[at] = *read;
    }
    return std::string();
}

// --units and --currency.
Taken unitsOption(Option option, const std::vector<std::string>& arguments, std::size_t& i, CommandLine& line) {
    const std::string& name = option.name;
    if (name != "--units" && name != "--currency") return std::nullopt;
    if (!takeValue(option, arguments, i)) return name + " needs a value";
    const std::string& value = option.value;
    if (name == "--units") {
        if (line.metres) return std::string("--units is given twice");
        if (value != "metric" && value != "us") return std::string("--units needs metric or us");
        line.metres = value == "metric";
    } else {
        if (line.currency) return std::string("--currency is given twice");
        line.currency = currencyOfUtf8(value);
        if (!line.currency) return std::string("--currency needs one of $ \xC2\xA3 \xC2\xA5 \xC2\xA2 \xC6\x92 \xE2\x82\xAC");
    }
    return std::string();
}

// The energy year's --weather, --tilt, --azimuth and --albedo.
Taken energyOption(Option option, const std::vector<std::string>& arguments, std::size_t& i, CommandLine& line) {
    const std::string& name = option.name;
    const EnergyOption* number = nullptr;
    for (const EnergyOption& known : energyOptions)
        if (name == known.name) number = &known;
    if (!number && name != "--weather") return std::nullopt;
    if (!takeValue(option, arguments, i)) return name + " needs a value";
    const std::string& value = option.value;
    if (name == "--weather") {
        if (!line.weatherFile.empty()) return std::string("--weather is given twice");
        if (value.empty()) return std::string("--weather needs a weather file");
        line.weatherFile = value;
        return std::string();
    }
    const std::optional<double> read = numberWithin(value, number->range);
    if (!read) return name + " needs " + number->what + " " + rangeWords(number->range) + number->unit;
    std::optional<double>& given = name == "--tilt" ? line.tilt : name == "--azimuth" ? line.azimuth : line.albedo;
    if (given) return name + " is given twice";
    given = *read;
    return std::string();
}

// The run's user file (--export, --report, --curve, --picture, --energy),
// the conditions (--temperature, --ambient, --irradiance) and --gauge; any
// other option is unknown.
std::string runOption(Option option, const std::vector<std::string>& arguments, std::size_t& i, Parsed& parsed) {
    CommandLine& line = parsed.line;
    const std::string& name = option.name;
    const bool fileOption =
        name == "--export" || name == "--report" || name == "--curve" || name == "--picture" || name == "--energy";
    std::optional<float>* condition = name == "--temperature" ? &line.temperature
                                      : name == "--ambient"   ? &line.ambient
                                      : name == "--irradiance" ? &line.irradiance
                                                               : nullptr;
    if (!fileOption && !condition && name != "--gauge") return "unknown option '" + name + "'";
    if (!takeValue(option, arguments, i))
        return name + (fileOption ? " needs a user file" : condition ? " needs a number" : " needs a gauge label");
    const std::string& value = option.value;
    if (condition) {
        if (condition->has_value()) return name + " is given twice";
        *condition = numberArgument(value);
        if (!condition->has_value()) return name + " needs a number, not '" + value + "'";
    } else if (fileOption) {
        if (parsed.haveFile) return "give one of --export, --report, --curve, --picture and --energy, once";
        if (value.empty()) return name + " needs a user file";
        parsed.haveFile = true;
        line.userFile = value;
        line.action = name == "--export"   ? CommandLine::Action::exportText
                      : name == "--report" ? CommandLine::Action::report
                      : name == "--curve"  ? CommandLine::Action::curve
                      : name == "--picture" ? CommandLine::Action::picture
                                           : CommandLine::Action::energy;
    } else {
        if (line.gaugeGiven) return "--gauge is given twice";
        line.gaugeGiven = true;
        line.gauge = value;
    }
    return std::string();
}

// The options that need one another or exclude one another; empty when
// they agree.
std::string combinationRefusal(const Parsed& parsed) {
    const CommandLine& line = parsed.line;
    const bool haveFile = parsed.haveFile;
    const bool energy = line.action == CommandLine::Action::energy;
    if (line.gaugeGiven && !haveFile) return "--gauge needs --export, --report, --curve, --picture or --energy";
    if (line.temperature && line.ambient) return "give --temperature or --ambient, not both";
    if (energy && (line.temperature || line.ambient || line.irradiance))
        return "--temperature, --ambient and --irradiance do not go with --energy: "
               "the weather file gives each hour's";
    if ((line.temperature || line.ambient || line.irradiance) && !haveFile)
        return "--temperature, --ambient and --irradiance need --export, --report, --curve or --picture";
    if (!energy &&
        (line.tilt || line.azimuth || line.albedo || !line.weatherFile.empty() || parsed.lossGiven || line.hourly))
        return "--weather, --tilt, --azimuth, --albedo, the losses and --hourly need --energy";
    if (line.hourly && !line.gaugeGiven) return "--hourly needs --gauge";
    if ((line.metres || line.currency) && !haveFile)
        return "--units and --currency need --export, --report, --curve, --picture or --energy";
    return {};
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    Parsed parsed;
    CommandLine& line = parsed.line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument.size() < 2 || argument[0] != '-') {
            return usageError("unexpected argument '" + argument + "'");
        }
        const Option option = optionOf(argument);
        const std::string& name = option.name;
        if (name == "--help" || name == "--version") {
            if (option.inlineValue) return usageError(name + " takes no value");
            if (arguments.size() != 1) return usageError(name + " stands alone");
            line.action = name == "--help" ? CommandLine::Action::help : CommandLine::Action::version;
            return line;
        }
        if (name == "--hourly") {
            if (option.inlineValue) return usageError("--hourly takes no value");
            line.hourly = true;
            continue;
        }
        if (const Taken loss = lossOption(option, arguments, i, line)) {
            if (!loss->empty()) return usageError(*loss);
            parsed.lossGiven = true;
            continue;
        }
        Taken taken = unitsOption(option, arguments, i, line);
        if (!taken) taken = energyOption(option, arguments, i, line);
        if (!taken) taken = runOption(option, arguments, i, parsed);
        if (!taken->empty()) return usageError(*taken);
    }
    if (const std::string refusal = combinationRefusal(parsed); !refusal.empty()) return usageError(refusal);
    return line;
}

std::string usageLine() {
    return "usage: suntally [--help | --version | {--export | --report | --curve | --picture} FILE.USR [--gauge LABEL]"
           " [--temperature C | --ambient C] [--irradiance W] [--units metric|us] [--currency SYMBOL] | "
           "--energy FILE.USR [--weather PATH] [--tilt DEG] [--azimuth DEG] [--albedo X] [LOSSES]"
           " [--gauge LABEL [--hourly]] [--units metric|us] [--currency SYMBOL] | "
           "--list-modules TEXT | --make-module OUT.MOD {--library NAME | --voc V --isc A --vmp V --imp A "
           "--cells N [--alpha %/C] [--beta %/C] [--gamma %/C] [--noct C] [--technology T]} [--title T] [--price P]]";
}

std::string helpText() {
    return "Usage: suntally\n"
           "       suntally {--export | --report | --curve | --picture} FILE.USR [--gauge LABEL]\n"
           "       [--temperature C | --ambient C] [--irradiance W]\n"
           "       [--units metric|us] [--currency SYMBOL]\n"
           "       suntally --energy FILE.USR [--weather PATH] [--tilt DEG] [--azimuth DEG]\n"
           "       [--albedo X] [LOSSES] [--gauge LABEL [--hourly]]\n"
           "       [--units metric|us] [--currency SYMBOL]\n"
           "       suntally --list-modules TEXT\n"
           "       suntally --make-module OUT.MOD {--library NAME | --voc V --isc A\n"
           "       --vmp V --imp A --cells N [--alpha %/C] [--beta %/C] [--gamma %/C]\n"
           "       [--noct C] [--technology T]} [--title T] [--price P]\n"
           "Plans small PV battery-charging systems: compares the wire gauges of a\n"
           "wire table for a PV array, module and battery. Start it in the folder\n"
           "that holds DEFAULT.USR and the module and wire data files it names.\n"
           "Needs a terminal of at least 80 columns and 25 rows.\n"
           "  --export FILE.USR  calculate the system of a user file as ESC does and\n"
           "                     write the exported text file (F7, disk) to standard output\n"
           "  --report FILE.USR  the same with the printed report (F7, paper)\n"
           "  --curve FILE.USR   the same as an SVG picture: the array's I-V curve with\n"
           "                     every gauge's operating point\n"
           "  --picture FILE.USR the same as an SVG picture of the system (as F12): the\n"
           "                     array, the wires, the drops and the meters of the gauge\n"
           "  --gauge LABEL      the gauge to display instead of the optimum gauge\n"
           "  --temperature C    the results for this cell temperature (degrees C): the\n"
           "                     module's curve translated from the file's own (as F9)\n"
           "  --ambient C        the cell temperature from this ambient temperature and\n"
           "                     the module's NOCT (45 C unless the user file says)\n"
           "  --irradiance W     the results for this irradiance (W/m2)\n"
           "  --energy FILE.USR  the energy year of every evaluated gauge as data items: a\n"
           "                     line of the site and the array, then useable kWh of the\n"
           "                     first year and per month, hours with no charging, cost\n"
           "                     per useable kWh over the life; the user file's ENERGY and\n"
           "                     LOSSES lines give what the options below do not\n"
           "  --weather PATH     the weather year for --energy (TMY3 CSV or EPW)\n"
           "  --tilt DEG         the array's tilt from horizontal, 0 to 90\n"
           "  --azimuth DEG      the way the array faces, from north eastward, 0 to 360\n"
           "  --albedo X         the ground's reflectance, 0 to 1 (0.2 unless given)\n"
           "  --hourly           with --energy and --gauge: that gauge's 8760 hours\n"
           "LOSSES: --losses none (every loss off), --incidence none|physical,\n"
           "  --spectrum none|airmass, --cell-temperature noct|faiman,\n"
           "  --sky perez|isotropic, --ground given|file (the albedo), --soiling PCT,\n"
           "  --degradation PCT (a year), --life YEARS\n"
           "  --units metric|us  distances in metres or feet, in place of the user file's\n"
           "  --currency SYMBOL  the money's sign, one of $ \xC2\xA3 \xC2\xA5 \xC2\xA2 \xC6\x92 \xE2\x82\xAC (or EUR),\n"
           "                     in place of the user file's; the amounts stay the same\n"
           "  --list-modules TEXT  the module library's entries whose name holds every\n"
           "                     word of TEXT (any case): name, STC W, Voc, Isc, cells in\n"
           "                     series, technology, as data items (exit 3 if none)\n"
           "  --make-module OUT.MOD  write a module file: its curve at 25 C and 1000 W/m2\n"
           "                     with the module's coefficients and model behind it\n"
           "  --library NAME     from the library entry of this name, or the only one\n"
           "                     whose name holds every word of NAME\n"
           "  --voc V --isc A --vmp V --imp A --cells N  from datasheet values, with\n"
           "                     --alpha and --beta (%/C of Isc and Voc; 0.05 and -0.33\n"
           "                     unless given) and --noct C (45 unless given); --gamma\n"
           "                     (%/C of maximum power) adjusts alpha and beta to meet it\n"
           "  --technology T     mono-si, multi-si, cdte, cigs or a-si (crystalline\n"
           "                     silicon unless given), with the datasheet values\n"
           "  --title T, --price P  the file's title and module price (0 unless given)\n"
           "  --help             show this text\n"
           "  --version          show the version\n"
           "FILE.USR and the module and wire files it names are found as the program\n"
           "finds them: from the current folder, letters without regard to case.\n"
           "Messages go to standard error. Exit status: 0 results, 1 no terminal,\n"
           "2 bad usage or a file missing or refused, 3 no results, 4 standard\n"
           "output could not be written.\n";
}

}  // namespace suntally
