#include "dialogs/conditions_dialog.h"

#include "dialogs/tips_form.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

constexpr int entryWidth = 6;
constexpr int irradianceField = 4, procedureField = 5;

std::string entryText(float value) {
    std::string text = trimBlanks(numberText(value));
    if (text.size() > entryWidth) text.erase(entryWidth);
    return padRight(text, entryWidth);
}

// A field of the conditions: its label, unit and help, and the member of
// the conditions it shows and sets.
FormField<CurveConditions> field(int row, const char* label, const char* unit, const char* help,
                                 float (*get)(const CurveConditions&), void (*set)(CurveConditions&, float)) {
    return {.row = row, .label = label, .unit = unit, .help = {{{14, help}}},
            .show = [get](const CurveConditions& c) { return entryText(get(c)); },
            .take = [set](CurveConditions& c, double v) { set(c, static_cast<float>(v)); },
            .reading = FieldReading::leading};
}

std::string reasonText(const std::string& reason) { return "~~  These conditions have" + boxLines(reason); }

}  // namespace

TipsForm<CurveConditions> conditionsForm(const ModuleCurve& file) {
    TipsForm<CurveConditions> form{
        .title = "CONDITIONS",
        .fields = {
            field(0, "cell temp", "C", "The cell temperature~ the results are for.",
                  [](const CurveConditions& c) { return c.cellTemperature; },
                  [](CurveConditions& c, float v) { c.cellTemperature = v; }),
            field(1, "or ambient", "C", "An ambient temperature~ instead: the cell's~ follows from the NOCT.~ Blank: none.",
                  [](const CurveConditions& c) { return c.ambientTemperature; },
                  [](CurveConditions& c, float v) {
                      c.ambientTemperature = v;
                      c.fromAmbient = true;
                  }),
            field(2, "NOCT", "C", "The module's nominal~ operating cell~ temperature.",
                  [](const CurveConditions& c) { return c.noct; }, [](CurveConditions& c, float v) { c.noct = v; }),
            field(3, "irradiance", "", "The irradiance the~ results are for, W/m2.",
                  [](const CurveConditions& c) { return c.irradiance; },
                  [](CurveConditions& c, float v) { c.irradiance = v; }),
            field(4, "procedure", "", "Procedure 1, 2 or 3,",
                  [](const CurveConditions& c) { return static_cast<float>(static_cast<int>(c.procedure)); },
                  [](CurveConditions& c, float v) {
                      c.procedure = static_cast<TranslationProcedure>(v == 1 || v == 2 || v == 3 ? static_cast<int>(v) : 0);
                  }),
            field(5, "alpha", "%/C", "Current coefficient~ of the short-circuit~ current.",
                  [](const CurveConditions& c) { return c.parameters.alphaPercent; },
                  [](CurveConditions& c, float v) { c.parameters.alphaPercent = v; }),
            field(6, "beta", "%/C", "Voltage coefficient~ of the open-circuit~ voltage.",
                  [](const CurveConditions& c) { return c.parameters.betaPercent; },
                  [](CurveConditions& c, float v) { c.parameters.betaPercent = v; }),
            field(7, "a", "", "Irradiance correction~ of the voltage~ (procedure 2).",
                  [](const CurveConditions& c) { return c.parameters.irradianceCorrection; },
                  [](CurveConditions& c, float v) { c.parameters.irradianceCorrection = v; }),
            field(8, "Rs", "ohm", "The module's internal~ series resistance.",
                  [](const CurveConditions& c) { return c.parameters.seriesResistance; },
                  [](CurveConditions& c, float v) { c.parameters.seriesResistance = v; }),
            field(9, "kappa", "ohm/C", "Curve correction~ factor.",
                  [](const CurveConditions& c) { return c.parameters.curveCorrection; },
                  [](CurveConditions& c, float v) { c.parameters.curveCorrection = v; }),
        },
        .buttons = {{.column = 1, .text = "  ok  ", .help = {}},
                    {.column = 10, .text = " file's own ",
                     .help = {{{14, "Back to the module~ file's own conditions."}}},
                     .action = ButtonAction::returnAsIs}},
        .buttonRow = 10,
        .help = HelpPlace::conditions,
    };
    // The procedure's help names the model that procedure 3 translates by.
    form.fields[procedureField - 1].help.lines[0].text +=
        (file.model.carried ? std::string("~ the file's model:") : std::string("~ the module's model:")) +
        moduleModelText(file.model);
    FormField<CurveConditions>& irradiance = form.fields[irradianceField - 1];
    irradiance.unit = "W/m" + std::string(1, static_cast<char>(253));
    // A blank ambient entry: the cell temperature is given.
    FormField<CurveConditions>& ambient = form.fields[1];
    ambient.show = [](const CurveConditions& c) {
        return c.fromAmbient ? entryText(c.ambientTemperature) : std::string(entryWidth, ' ');
    };
    ambient.takeBlank = [](CurveConditions&) {};
    form.beforeReading = [](CurveConditions c) {
        c.fileOwn = false;
        c.fromAmbient = false;
        return c;
    };
    // The first field whose value makes the conditions unusable gets the
    // focus back: fields behind it keep the values they started with, which
    // can be used.
    const int fieldCount = static_cast<int>(form.fields.size());
    form.check = [&file, fieldCount](const std::function<CurveConditions(int)>& readUpTo) -> std::optional<FormRefusal> {
        for (int k = 1; k <= fieldCount; ++k)
            if (const Outcome checked = checkConditions(readUpTo(k)); !checked.ok())
                return FormRefusal{k, reasonText(checked.reason())};
        if (const Outcome checked = checkTranslation(file, readUpTo(fieldCount)); !checked.ok())
            return FormRefusal{irradianceField, reasonText(checked.reason())};
        return std::nullopt;
    };
    form.settle = [&file](CurveConditions read) { return settledConditions(file, read); };
    form.asIs = [](CurveConditions c) {
        c.fileOwn = true;
        return c;
    };
    return form;
}

CurveConditions runConditionsDialog(Program& program, CurveConditions conditions) {
    const CtrlXEnds endsHere(program.platform);
    const ModuleCurve& file = program.moduleFile;
    if (conditions.fileOwn) {
        conditions.cellTemperature = file.temperature;
        conditions.irradiance = file.irradiance;
        conditions.fromAmbient = false;
    }
    return runTipsForm(program, conditionsForm(file), conditions).value_or(conditions);
}

}  // namespace suntally
