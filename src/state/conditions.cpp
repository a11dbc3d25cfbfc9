/*
 * Keeps the curve the program works with in step with the conditions chosen for it, and words the
 * model and conditions for the screen. program.moduleFile holds the curve as loaded and
 * program.conditions the choice; applyConditions derives program.module from the two, and
 * applyFreshConditions and takeModuleFile both end in it.
 */
#include "state/program.h"

#include <charconv>
#include <cmath>

#include "model/curve_translation.h"

namespace suntally {

namespace {

// A figure of a few significant digits, as C's %g writes it but
// independent of the locale.
std::string figure(double value, int digits) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits).ptr;
    std::string out(text, end);
    // Without the 0 before the point, as the program writes its numbers.
    if (out.rfind("0.", 0) == 0) out.erase(0, 1);
    return out;
}

const std::string ohm(1, static_cast<char>(234));

std::string rmsText(const ModuleModel& model) { return "RMS " + figure(model.rmsPercent, 2) + "% of Isc"; }

}  // namespace

std::string moduleModelText(const ModuleModel& model) {
    const DiodeModel& d = model.diode;
    if (d.idealityVoltage <= 0) return "~ none: the curve is too~ short. 3 is procedure 2.";
    std::string text = "~ " + rmsText(model) + (model.usable ? "" : " is too~ far: 3 is procedure 2.");
    text += "~ IL " + figure(d.lightCurrent, 4) + "A I0 " + figure(d.saturationCurrent, 3) + "A";
    // A conductance of 0 means no shunt path and must not be divided by; 0.005 gives 200 ohms.
    text += "~ Rs " + figure(d.seriesResistance, 3) + ohm + " Rsh " +
            (d.shuntConductance > 0 ? figure(1 / d.shuntConductance, 4) + ohm : std::string("none"));
    text += "~ A " + figure(d.idealityVoltage, 4) + "V (n Ns k T / q)";
    return text;
}

std::string modelTranslationLine(const Program& program) {
    const CurveConditions& c = program.conditions;
    // The model plays a part only in procedure 3 on a translated curve; otherwise the line is
    // empty.
    if (c.fileOwn || c.procedure != TranslationProcedure::three) return {};
    const ModuleModel& model = program.moduleFile.model;
    if (!model.usable) return "No model: procedure 2";
    return "Model " + rmsText(model);
}

void applyConditions(Program& program, const CurveConditions& conditions) {
    program.conditions = conditions;
    // Before a module file is loaded there is no curve to translate.
    program.module = checkTranslation(program.moduleFile, conditions).ok()
                         ? curveForConditions(program.moduleFile, conditions)
                         : program.moduleFile;
}

const char* curveConditionsHeading(const Program& program) {
    return program.conditions.fileOwn ? "I-V curve data taken at:" : "I-V curve translated to:";
}

void applyFreshConditions(Program& program, const CurveConditions& conditions) {
    applyConditions(program, conditions.fileOwn ? withModuleCoefficients(conditions, program.moduleFile.coefficients)
                                                : conditions);
}

CurveConditions conditionsToSave(const Program& program) {
    const CurveConditions& c = program.conditions;
    if (!c.fileOwn) return c;
    // The values file-own conditions have just after loading, to tell whether any was changed
    // since.
    const CurveConditions loaded = withModuleCoefficients(CurveConditions{}, program.moduleFile.coefficients);
    if (c.noct == loaded.noct && c.procedure == loaded.procedure && c.parameters == loaded.parameters) return c;
    // applyFreshConditions puts file-own conditions through withModuleCoefficients but passes
    // others as they stand. Changed values are therefore saved with fileOwn off, at the file's own
    // temperature and irradiance.
    CurveConditions own = c;
    own.fileOwn = false;
    own.fromAmbient = false;
    own.cellTemperature = program.moduleFile.temperature;
    own.irradiance = program.moduleFile.irradiance;
    return own;
}

void takeModuleFile(Program& program, const ModuleCurve& file) {
    // Must come first: the next call reads the coefficients and the curve from program.moduleFile.
    program.moduleFile = file;
    applyFreshConditions(program, program.conditions);
}

}  // namespace suntally
