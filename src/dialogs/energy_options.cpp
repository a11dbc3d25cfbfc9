#include "dialogs/energy_options.h"

#include <string>

#include "dialogs/tips_form.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

std::string entryText(double value) { return padLeft(trimBlanks(numberText(static_cast<float>(value))), 6); }

}  // namespace

const TipsForm<ArrayOrientation>& arrayForm() {
    static const TipsForm<ArrayOrientation> form{
        .title = "ENERGY YEAR",
        .place = {.entryColumn = 2, .framed = true, .unitColumn = 10, .unitColour = tipsColour::bright},
        .fields = {
            {.row = 2, .unit = "degrees tilt",
             .help = {{{14, "The array's tilt from~ horizontal: 0 lies flat,~ 90 stands upright."}}},
             .show = [](const ArrayOrientation& a) { return entryText(a.tilt); },
             .take = [](ArrayOrientation& a, double v) { a.tilt = v; },
             .range = tiltRange, .what = "The tilt", .after = "degrees from horizontal"},
            {.row = 5, .unit = "degrees azimuth",
             .help = {{{14, "The way the array faces,~ from north eastward:~ 90 east, 180 south,~ 270 west."}}},
             .show = [](const ArrayOrientation& a) { return entryText(a.azimuth); },
             .take = [](ArrayOrientation& a, double v) { a.azimuth = v; },
             .range = azimuthRange, .what = "The azimuth", .after = "degrees from north"},
            {.row = 8, .unit = "albedo",
             .help = {{{14, "The share of sunlight~ the ground reflects:~ 0.2 for grass, up to~ 0.8 for fresh snow."}}},
             .show = [](const ArrayOrientation& a) { return entryText(a.albedo); },
             .take = [](ArrayOrientation& a, double v) { a.albedo = v; },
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

std::optional<ArrayOrientation> runEnergyOptions(Program& program, ArrayOrientation start) {
    const CtrlXEnds endsHere(program.platform);
    return runTipsForm(program, arrayForm(), start);
}

}  // namespace suntally
