#include "files/data_file_select.h"

#include <functional>

#include "files/data_file_editors.h"
#include "files/file_loading.h"
#include "files/file_messages.h"
#include "files/module_dialogs.h"
#include "model/data_files.h"
#include "state/form.h"

namespace suntally {
namespace {

// What differs between the module and the wire file.
struct DataFileKind {
    const char* pattern;
    const char* title;
    std::string& fileName;  // the name in the system description
    std::string& lastFile;  // the name the chooser shows as in use
    // Parses the bytes and takes the data over when the file is sound.
    std::function<Outcome(const std::string&)> load;
    std::vector<ChooserAction> actions = {};
};

// The named file first unless the source is the chooser, else (and after a
// missing or refused file) the chooser, until a file loads or the user
// cancels. The name in the system changes only with a successful load, so
// a cancel keeps naming the data still in use. True when a file was loaded.
// With namedOnly the chooser is never offered: a missing, refused or
// unnamed file gives false. The name tried first is the one in the system;
// an empty one (a user file that names no data file) is missing like any
// other.
bool selectDataFile(Program& program, DataFileKind kind, DataFileSource source) {
    const std::optional<std::string> name =
        openOrChoose(program, kind.fileName, source == DataFileSource::chooser,
                     source != DataFileSource::namedOnly,
                     FileChoice{kind.pattern, kind.title, kind.lastFile, kind.actions},
                     [&](const std::string& tried) { return readAndTake(program, tried, kind.load); });
    if (!name) return false;
    kind.fileName = *name;
    return true;
}

bool sameGaugeLabels(const WireTable& a, const WireTable& b) {
    if (a.rowCount != b.rowCount) return false;
    for (int k = 0; k < a.rowCount; ++k)
        if (a.rows[static_cast<std::size_t>(k)].gauge != b.rows[static_cast<std::size_t>(k)].gauge)
            return false;
    return true;
}

}  // namespace

Outcome readModuleBytes(const Program& program, const std::string& bytes, ModuleCurve& curve, float& price) {
    ModuleCurve read = curve;
    float readPrice = price;
    Outcome result = parseModuleFile(bytes, read, readPrice);
    if (result.ok() && !fieldCanHold(5, readPrice)) result = failed(unfitValueReason(fieldLabel(5), readPrice));
    if (result.ok() && !program.conditions.fileOwn) result = checkTranslation(read, program.conditions);
    if (!result.ok()) return result;
    curve = std::move(read);
    price = readPrice;
    return result;
}

bool loadModuleFile(Program& program, DataFileSource source) {
    DataFileKind kind{"*.mod", "SELECT A MODULE DATA FILE", program.system.moduleFileName,
                      program.lastModuleFile, [&program](const std::string& bytes) {
                          ModuleCurve curve = program.moduleFile;
                          float price = program.system.modulePrice;
                          const Outcome result = readModuleBytes(program, bytes, curve, price);
                          if (result.ok()) {
                              takeModuleFile(program, curve);
                              program.system.modulePrice = price;
                          }
                          return result;
                      },
                      moduleFileActions(program)};
    kind.actions.insert(kind.actions.begin() + 1, moduleEditorAction(program));
    if (!selectDataFile(program, kind, source)) return false;
    writePriceText(program);
    return true;
}

bool loadWireFile(Program& program, DataFileSource source) {
    DataFileKind kind{"*.wir", "SELECT A WIRE DATA FILE", program.system.wireFileName,
                      program.lastWireFile, [&program](const std::string& bytes) {
                          WireTable table;
                          Outcome result = parseWireFile(bytes, table);
                          if (result.ok()) {
                              // The results on show name the rows of the old
                              // table: until a calculation succeeds on a table
                              // of other labels, F2 and F7 must not offer them
                              // under its labels. The same labels (the same
                              // table loaded again, or a new price list) keep
                              // the gauge the user chose with F2.
                              if (!sameGaugeLabels(program.wire, table))
                                  program.results.displayedGauge = -1;
                              program.wire = table;
                          }
                          return result;
                      },
                      {wireEditorAction(program)}};
    return selectDataFile(program, kind, source);
}

void selectModuleFile(Program& program) { loadModuleFile(program, DataFileSource::chooser); }
void selectWireFile(Program& program) { loadWireFile(program, DataFileSource::chooser); }

}  // namespace suntally
