#pragma once
// The command line's module files: --list-modules TEXT prints the library's
// entries that match; --make-module OUT.MOD writes a module file from a
// library entry (--library NAME) or from datasheet values.
#include <optional>
#include <string>
#include <vector>

#include "model/datasheet_fit.h"
#include "platform/platform.h"

namespace suntally {

struct ModuleRequest {
    bool list = false;       // --list-modules; else --make-module
    std::string listText;
    std::string outFile;     // a DOS name, from the current directory
    std::optional<std::string> library;
    Datasheet sheet;
    std::optional<CellTechnology> technology;
    std::string title;
    float price = 0;
};

// The module options, when the arguments hold one of the two; an error
// (without "suntally: ") otherwise empty.
struct ModuleCommandLine {
    bool given = false;
    ModuleRequest request;
    std::string error;
};
ModuleCommandLine parseModuleCommand(const std::vector<std::string>& arguments);

struct ModuleCommandResult {
    int status = 0;
    std::string output;
    std::string message;  // for standard error, empty when none
};
ModuleCommandResult runModuleCommand(Platform& platform, const ModuleRequest& request);

}  // namespace suntally
