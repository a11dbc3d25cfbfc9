#pragma once
// Module files made by the program: from an entry of the module library
// that is installed with it, or from a datasheet; the command line and the
// dialogs make them alike.
#include <optional>
#include <string>

#include "model/datasheet_fit.h"
#include "model/module_library.h"

namespace suntally {

// The library, read once per run from the program's data files, or why
// there is none.
const Result<ModuleLibrary>& programModuleLibrary();

// An entry as one line of data items, as the export writes them (text in
// double quotes, numbers as their number text, CR LF): name, STC W, Voc,
// Isc, cells in series, technology.
std::string libraryListLine(const LibraryModule& module);

// The technology a word names (mono-si, multi-si, cdte, cigs, a-si, in any
// case), or nothing.
std::optional<CellTechnology> technologyNamed(const std::string& word);

// The bytes of a library module's file with the price given, titled with
// its name unless title is given.
std::string libraryModuleFile(const LibraryModule& module, float price, const std::string& title = {});

// The title of a datasheet's module: the one typed, or its watts and cells.
std::string datasheetTitle(const Datasheet& sheet, const std::string& typed);
// A datasheet's module file (its bytes), or the fit's refusal.
Result<std::string> datasheetModuleFile(const Datasheet& sheet, const std::string& title, float price);

}  // namespace suntally
