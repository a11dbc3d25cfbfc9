#include "dialogs/mpt_options.h"

#include "dialogs/tips_form.h"
#include "model/calculation.h"
#include "rules/number_reading.h"
#include "rules/number_text.h"
#include "state/form.h"

namespace suntally {

namespace {

const std::string switchFields =
    std::string(1, static_cast<char>(30)) + " or " + std::string(1, static_cast<char>(31)) +
    " to switch fields";

// The last three characters of the number text, when they read as a
// positive efficiency; a shorter text is padded so the entry keeps its width.
std::string efficiencyText(float efficiency) {
    std::string text = numberText(efficiency);
    if (text.size() > 3) text.erase(0, text.size() - 3);
    if (!(readNumber(text) > 0)) return numberText(defaultMptEfficiency);
    return std::string(3 - text.size(), ' ') + text;
}

const TipsForm<TrackerSetting>& trackerForm() {
    static const TipsForm<TrackerSetting> form{
        .title = "MPT OPTIONS",
        .place = {.entryColumn = 2, .framed = true, .unitColumn = 7, .unitColour = tipsColour::bright},
        .fields = {
            {.row = 2,
             .help = {{{10, "SPACEBAR to toggle", true}, {12, switchFields, true}}},
             .show = [](const TrackerSetting& s) { return std::to_string(s.mptInSystem); },
             .take = [](TrackerSetting& s, double v) { s.mptInSystem = static_cast<int>(v); },
             .checkBox = true, .checkText = "   MPT in system", .checkColumn = 4, .stateColumn = 3},
            {.row = 4, .unit = "% MPT efficiency",
             .help = {{{10, "In-to-out efficiency of~ the Maximum Power~ Tracker. In other words, if "
                            "100 watts go in on~ the supply side, how~ many watts are available on the "
                            "load side?"},
                       {18, switchFields, true}}},
             .show = [](const TrackerSetting& s) { return efficiencyText(s.mptEfficiency); },
             .take = [](TrackerSetting& s, double v) { s.mptEfficiency = static_cast<float>(v); },
             .range = {-std::numeric_limits<double>::infinity(), 100},
             .reading = FieldReading::leading,
             .refusal = "~~     MPT efficiency cannot be~         more than 100%"},
        },
        .buttons = {{.column = 8, .text = "  ok  ", .help = {.keep = true}}},
        .buttonRow = 6,
        .firstHelpRow = 10,
        .restColour = tipsColour::text,
    };
    return form;
}

}  // namespace

TrackerSetting runMptOptions(Program& program, TrackerSetting setting) {
    return runTipsForm(program, trackerForm(), setting).value_or(setting);
}

void applyTrackerSetting(Program& program, TrackerSetting setting) {
    program.system.mptInSystem = setting.mptInSystem;
    program.system.mptEfficiency = setting.mptEfficiency;
    applyDefaultMptEfficiency(program.system);
    rewriteFieldOneHelp(program);
}

}  // namespace suntally
