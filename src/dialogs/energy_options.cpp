#include "dialogs/energy_options.h"

#include <string>

#include "dialogs/tips_form.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

std::string entryText(double value) { return padLeft(trimBlanks(numberText(static_cast<float>(value))), 6); }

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
        .buttons = {{.column = 8, .text = "  ok  "}},
        .buttonRow = 10,
        .helpAtStart = true,
        .escape = FormEscape::cancels,
        .help = HelpPlace::energyArray,
    };
    return form;
}

std::optional<ArraySetup> runEnergyOptions(Program& program, ArraySetup start) {
    const CtrlXEnds endsHere(program.platform);
    return runTipsForm(program, arrayForm(), start);
}

}  // namespace suntally
