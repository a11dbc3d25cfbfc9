#pragma once
#include <string>

#include "state/program.h"

namespace suntally {

// Where a module or wire file comes from.
enum class DataFileSource {
    chooser,    // the chooser at once (ENTER on field 9 or 10, a click)
    named,      // the name in the system, then the chooser after a missing or
                // refused file (the load sequence of a user file)
    namedOnly,  // the name in the system and nothing else (no terminal)
};

// Loads a module file and rewrites fieldText[5] with its price; the chooser
// is offered again after a missing or refused file until one loads or the
// user cancels. The name in the system changes only with a successful load.
// True when a file was loaded; with namedOnly, false with the message shown
// when the named file is missing or refused.
bool loadModuleFile(Program& program, DataFileSource source);
// The same for the wire file.
bool loadWireFile(Program& program, DataFileSource source);

// What loading a module file's bytes takes besides the file itself: a
// price the form's field can show, and a curve that the conditions in use
// can be translated from. curve and price change only when the bytes are
// taken; curve keeps what the file does not say.
Outcome readModuleBytes(const Program& program, const std::string& bytes, ModuleCurve& curve, float& price);

// The chooser at once: ENTER on field 9 or 10.
void selectModuleFile(Program& program);
void selectWireFile(Program& program);

}  // namespace suntally
