#include "dialogs/energy_options.h"

#include <string>

#include "dialogs/tips_form.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

std::string entryText(double value) { return padLeft(trimBlanks(numberText(static_cast<float>(value))), 6); }

// The array page's button that opens the losses page.
constexpr int lossesButton = 2;

// A model choice of lossChoices as a check box: YES is its second word.
FormField<ArraySetup> choiceBox(int row, std::size_t choice, const char* text, const char* help) {
    return {.row = row,
            .help = {{{14, help}}},
            .show = [choice](const ArraySetup& a) { return std::to_string(lossChoices[choice].get(a.losses)); },
            .take = [choice](ArraySetup& a, double v) { lossChoices[choice].set(a.losses, v != 0 ? 1 : 0); },
            .checkBox = true,
            .checkText = std::string("   ") + text,
            .checkColumn = 4,
            .stateColumn = 3};
}

// A number of lossNumbers as an entry, refused out of its range.
FormField<ArraySetup> numberEntry(int row, std::size_t which, const char* label, const char* unit,
                                  const char* help) {
    const LossNumber& number = lossNumbers[which];
    return {.row = row, .label = label, .unit = unit,
            .help = {{{14, help}}},
            .show = [which](const ArraySetup& a) { return entryText(lossNumbers[which].get(a.losses)); },
            .take = [which](ArraySetup& a, double v) { lossNumbers[which].set(a.losses, v); },
            .range = number.range,
            .wholeOnly = number.whole,
            .refusal = refusalText(std::string("The ") + number.name + " must be " + rangeWords(number.range) +
                                   (number.whole ? " whole" : "") + number.unit)};
}

}  // namespace

const TipsForm<ArraySetup>& arrayForm() {
    static const TipsForm<ArraySetup> form{
        .title = "ENERGY YEAR",
        .place = {.entryColumn = 2, .framed = true, .unitColumn = 10, .unitColour = tipsColour::bright},
        .fields = {
            {.row = 2, .unit = "degrees tilt",
             .help = {{{14, "The array's tilt from~ horizontal: 0 lies flat,~ 90 stands upright."}}},
             .show = [](const ArraySetup& a) { return entryText(a.array.tilt); },
             .take = [](ArraySetup& a, double v) { a.array.tilt = v; },
             .range = tiltRange, .what = "The tilt", .after = "degrees from horizontal"},
            {.row = 5, .unit = "degrees azimuth",
             .help = {{{14, "The way the array faces,~ from north eastward:~ 90 east, 180 south,~ 270 west."}}},
             .show = [](const ArraySetup& a) { return entryText(a.array.azimuth); },
             .take = [](ArraySetup& a, double v) { a.array.azimuth = v; },
             .range = azimuthRange, .what = "The azimuth", .after = "degrees from north"},
            {.row = 8, .unit = "albedo",
             .help = {{{14, "The share of sunlight~ the ground reflects:~ 0.2 for grass, up to~ 0.8 for fresh snow."}}},
             .show = [](const ArraySetup& a) { return entryText(a.array.albedo); },
             .take = [](ArraySetup& a, double v) { a.array.albedo = v; },
             .range = albedoRange, .what = "The albedo"},
        },
        .buttons = {{.column = 3, .text = "  ok  ", .help = {{{14, "Runs the year with~ this array and its~ losses."}}}},
                    {.column = 14, .text = "losses",
                     .help = {{{14, "The glass, the spectrum,~ the cell temperature,~ the sky, the ground,~ "
                                    "soiling, degradation~ and the system's life."}}}}},
        .buttonRow = 10,
        .helpAtStart = true,
        .escape = FormEscape::cancels,
        .help = HelpPlace::energyArray,
    };
    return form;
}

const TipsForm<ArraySetup>& lossesForm() {
    static const TipsForm<ArraySetup> form{
        .title = "LOSSES",
        .place = {.labelColumn = 1, .labelColour = tipsColour::text, .entryColumn = 11, .unitColumn = 19},
        .fields = {
            choiceBox(1, 0, "glass reflects",
                      "YES: the glass reflects~ more of the light the~ more it slants (angle~ of incidence)."),
            choiceBox(2, 1, "air-mass spectrum",
                      "YES: a low sun's light~ through more air suits~ the cells less (air-~mass modifier)."),
            choiceBox(3, 2, "wind cools cells",
                      "YES: the cell heat by~ the hour's wind of the~ weather file; NO: by~ the module's NOCT."),
            choiceBox(4, 3, "isotropic sky",
                      "YES: the sky's diffuse~ light even over the sky;~ NO: brighter round the~ sun and the horizon."),
            choiceBox(5, 4, "file's albedo",
                      "YES: the weather file's~ hourly albedo where it~ has one, else the~ number of the array."),
            numberEntry(7, 0, "soiling", "%",
                        "The share of the light~ on the array that dirt~ and dust take away."),
            numberEntry(8, 1, "degrading", "%/year",
                        "The energy lost each~ year, compounded; the~ kWh shown are the~ first year's."),
            numberEntry(9, 2, "life", "years",
                        "The years the cost per~ kWh is taken over."),
        },
        .buttons = {{.column = 8, .text = "  ok  ", .help = {{{14, "Back to the array with~ these losses."}}}}},
        .buttonRow = 11,
        .helpAtStart = true,
        .escape = FormEscape::cancels,
        .help = HelpPlace::energyLosses,
    };
    return form;
}

std::optional<ArraySetup> runEnergyOptions(Program& program, ArraySetup start) {
    const CtrlXEnds endsHere(program.platform);
    ArraySetup setup = start;
    for (;;) {
        const std::optional<FormAnswer<ArraySetup>> answer = runTipsFormAnswer(program, arrayForm(), setup);
        if (!answer) return std::nullopt;
        setup = answer->value;
        if (answer->button != lossesButton) return setup;
        if (const std::optional<ArraySetup> losses = runTipsForm(program, lossesForm(), setup)) setup = *losses;
    }
}

}  // namespace suntally
