#include "files/module_making.h"

#include <cstdio>

#include "model/data_files.h"
#include "platform/program_data.h"
#include "rules/data_items.h"
#include "rules/number_text.h"

namespace suntally {

const Result<ModuleLibrary>& programModuleLibrary() {
    static const Result<ModuleLibrary> library = []() -> Result<ModuleLibrary> {
        const Result<std::string> bytes = readProgramDataFile("modules.csv");
        if (!bytes.ok()) return failed("the module library " + bytes.reason());
        return readModuleLibrary(bytes.value());
    }();
    return library;
}

std::string libraryListLine(const LibraryModule& m) {
    DataItemWriter line;
    line.text(m.name).number(static_cast<float>(m.stcWatts)).number(static_cast<float>(m.voc));
    line.number(static_cast<float>(m.isc)).number(static_cast<float>(m.cells)).text(m.technology).endLine();
    return line.bytes();
}

std::optional<CellTechnology> technologyNamed(const std::string& word) {
    std::string lower;
    for (const char c : word) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "mono-si" || lower == "multi-si") return CellTechnology::crystallineSilicon;
    if (lower == "cdte") return CellTechnology::cadmiumTelluride;
    if (lower == "cigs") return CellTechnology::cigs;
    if (lower == "a-si") return CellTechnology::amorphousSilicon;
    return std::nullopt;
}

std::string libraryModuleFile(const LibraryModule& module, float price, const std::string& title) {
    ModuleCurve curve = libraryModuleCurve(module);
    if (!title.empty()) curve.title = title;
    return moduleFileBytes(curve, price, true);
}

std::string datasheetTitle(const Datasheet& sheet, const std::string& typed) {
    if (!typed.empty()) return typed;
    char text[80];
    std::snprintf(text, sizeof text, "%.0f W module of %d cells", sheet.vmp * sheet.imp, sheet.cells);
    return text;
}

Result<std::string> datasheetModuleFile(const Datasheet& sheet, const std::string& title, float price) {
    const Result<DatasheetModel> fit = fitDatasheet(sheet);
    if (!fit.ok()) return fit.failure();
    return moduleFileBytes(datasheetModuleCurve(sheet, fit.value(), title), price, true);
}

}  // namespace suntally
