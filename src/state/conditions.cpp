#include "state/program.h"

namespace suntally {

void applyConditions(Program& program, const CurveConditions& conditions) {
    program.conditions = conditions;
    // Before a module file is loaded there is no curve to translate.
    program.module = translationProblem(program.moduleFile, conditions) == nullptr
                         ? curveForConditions(program.moduleFile, conditions)
                         : program.moduleFile;
}

const char* curveConditionsHeading(const Program& program) {
    return program.conditions.fileOwn ? "I-V curve data taken at:" : "I-V curve translated to:";
}

void takeModuleFile(Program& program, const ModuleCurve& file) {
    program.moduleFile = file;
    applyConditions(program, program.conditions);
}

}  // namespace suntally
