/*
 * Handles the two command-line tasks on module data: listing library modules that match a text,
 * and writing a module file from a library entry or from datasheet values. Parsing turns the
 * arguments into a request or an error text and touches no file; running takes that request,
 * gathers the complete file contents in memory and writes them last. The conflict and completeness
 * checks are made while parsing, so a request should be run only when parsing left no error.
 * Running hands its text back in the result instead of printing it.
 */
#include "shell/module_command.h"

#include <cstdio>
#include <limits>

#include "files/module_making.h"
#include "model/data_files.h"
#include "rules/number_reading.h"
#include "shell/command_line.h"

namespace suntally {

namespace {

// Pairs an option's name with the Datasheet field it fills, through a pointer to member, so one
// branch of the parser serves the whole table.
struct NumberOption {
    const char* name;
    double Datasheet::*value;
};

constexpr NumberOption datasheetOptions[] = {
    {"--voc", &Datasheet::voc},   {"--isc", &Datasheet::isc},          {"--vmp", &Datasheet::vmp},
    {"--imp", &Datasheet::imp},   {"--alpha", &Datasheet::alphaPercent}, {"--beta", &Datasheet::betaPercent},
    {"--noct", &Datasheet::noct},
};

// Values are held within float's range although they are read as double, because the price is
// later narrowed to float and must fit.
std::optional<double> number(const std::string& text) {
    constexpr double most = std::numeric_limits<float>::max();
    return numberWithin(text, -most, most);
}

}  // namespace

// The first scan only decides whether these arguments belong here at all. Without one of the two
// leading options the line comes back with given unset and no error, whatever else was typed.
ModuleCommandLine parseModuleCommand(const std::vector<std::string>& arguments) {
    ModuleCommandLine line;
    for (const std::string& a : arguments)
        if (a == "--list-modules" || a == "--make-module" || a.rfind("--list-modules=", 0) == 0 ||
            a.rfind("--make-module=", 0) == 0)
            line.given = true;
    if (!line.given) return line;
    ModuleRequest& r = line.request;
    // Returns a copy of the line with given still set, so a caller can tell a faulty module
    // command from a line that is no module command.
    const auto fail = [&line](const std::string& error) {
        line.error = error;
        return line;
    };
    std::vector<std::string> seen;
    bool datasheetGiven = false, cellsGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string name = arguments[i], value;
        const std::size_t equals = name.find('=');
        // The split is at the first equals sign: "--title=a=b" gives the value "a=b", and
        // "--title=" gives an empty value without taking the next argument. In the other form the
        // next argument is taken whatever it begins with, which lets "--beta -0.3" pass a negative
        // number.
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            return fail(name + " needs a value");
        }
        // Names are compared after the split, so "--voc=40 --voc 41" counts as given twice.
        for (const std::string& s : seen)
            if (s == name) return fail(name + " is given twice");
        seen.push_back(name);
        const NumberOption* option = nullptr;
        for (const NumberOption& o : datasheetOptions)
            if (name == o.name) option = &o;
        if (name == "--list-modules") {
            r.list = true;
            r.listText = value;
        } else if (name == "--make-module") {
            if (value.empty()) return fail("--make-module needs a module file name");
            r.outFile = value;
        } else if (name == "--library") {
            r.library = value;
        } else if (name == "--title") {
            r.title = value;
        } else if (name == "--technology") {
            r.technology = technologyNamed(value);
            if (!r.technology) return fail("--technology needs mono-si, multi-si, cdte, cigs or a-si, not '" + value + "'");
        } else if (name == "--price") {
            const std::optional<double> price = number(value);
            if (!price || *price < 0) return fail("--price needs a number of dollars, not '" + value + "'");
            r.price = static_cast<float>(*price);
        } else if (name == "--cells") {
            const std::optional<double> cells = numberWithin(value, 1, 1000);
            // The range of 1 to 1000 is tested first, which keeps the cast to int defined; 60.5
            // becomes 60, differs from what was read and is refused.
            if (!cells || *cells != static_cast<int>(*cells)) return fail("--cells needs a whole number of 1 to 1000");
            r.sheet.cells = static_cast<int>(*cells);
            datasheetGiven = cellsGiven = true;
        } else if (name == "--gamma") {
            const std::optional<double> read = number(value);
            if (!read) return fail(name + " needs a number, not '" + value + "'");
            r.sheet.gammaPercent = *read;
            datasheetGiven = true;
        } else if (option) {
            const std::optional<double> read = number(value);
            if (!read) return fail(name + " needs a number, not '" + value + "'");
            r.sheet.*(option->value) = *read;
            datasheetGiven = true;
        } else {
            return fail("unknown option '" + name + "' with --list-modules or --make-module");
        }
    }
    if (r.list && (!r.outFile.empty() || seen.size() > 1)) return fail("--list-modules stands alone");
    if (r.list) return line;
    if (r.library && datasheetGiven) return fail("give --library or the datasheet values, not both");
    if (r.library && r.technology)
        return fail("--technology goes with datasheet values: the library's models hold with crystalline silicon's "
                    "band gap, with which they were fitted");
    if (r.library) return line;
    // Presence is judged by the names seen, not by the values. With only --voc and --isc given,
    // the message names --vmp, the first one missing.
    for (const char* needed : {"--voc", "--isc", "--vmp", "--imp"}) {
        bool have = false;
        for (const std::string& s : seen) have = have || s == needed;
        if (!have) return fail(std::string("--make-module needs --library NAME or --voc, --isc, --vmp, --imp and --cells (") +
                               needed + " is missing)");
    }
    if (!cellsGiven) return fail("--make-module needs --cells with the datasheet values");
    if (r.technology) r.sheet.technology = *r.technology;
    return line;
}

ModuleCommandResult runModuleCommand(Platform& platform, const ModuleRequest& r) {
    ModuleCommandResult result;
    const auto refused = [&result](const std::string& why) {
        result.status = exitStatus::refused;
        result.message = "suntally: " + why + "\n";
        return result;
    };
    std::string bytes;
    if (r.list || r.library) {
        // The library is read only for a listing or a named entry; a file made from datasheet
        // values does not depend on it.
        const Result<ModuleLibrary>& read = programModuleLibrary();
        if (!read.ok()) return refused(read.reason());
        const ModuleLibrary& library = read.value();
        if (r.list) {
            const std::vector<std::size_t> found = matchingModules(library, r.listText);
            if (found.empty()) {
                result.status = exitStatus::noResults;
                result.message = "suntally: no module of the library matches '" + r.listText + "'\n";
            }
            for (const std::size_t k : found) result.output += libraryListLine(library.modules[k]);
            return result;
        }
        // The entry of that name, or else the only one that holds its words.
        long k = findLibraryModule(library, *r.library);
        // One match is taken, several are refused with their count, and none is refused too, so an
        // ambiguous name never picks a module silently.
        if (k < 0) {
            const std::vector<std::size_t> found = matchingModules(library, *r.library);
            const std::string unnamed = "no module of the library is named '" + *r.library + "'";
            if (found.size() > 1)
                return refused(unnamed + ", and " + std::to_string(found.size()) +
                               " hold its words (--list-modules TEXT lists them; give one's name whole)");
            if (found.empty()) return refused(unnamed + " (--list-modules TEXT lists them)");
            k = static_cast<long>(found.front());
        }
        const LibraryModule& module = library.modules[static_cast<std::size_t>(k)];
        bytes = libraryModuleFile(module, r.price, r.title);
    } else {
        const Result<std::string> file = datasheetModuleFile(r.sheet, datasheetTitle(r.sheet, r.title), r.price);
        if (!file.ok()) return refused(file.reason());
        bytes = file.value();
    }
    std::string reason;
    // Every refusal above returns before this point, so a request refused there leaves the output
    // file untouched.
    if (!platform.files().writeFile(r.outFile, bytes, reason)) return refused(r.outFile + ": " + reason);
    return result;
}

}  // namespace suntally
