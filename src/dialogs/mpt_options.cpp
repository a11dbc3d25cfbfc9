#include "dialogs/mpt_options.h"

#include "model/calculation.h"
#include "platform/key_codes.h"
#include "rules/number_reading.h"
#include "rules/number_text.h"
#include "state/form.h"

namespace suntally {

namespace {

constexpr int window = mainWindow::tips;
constexpr int checkBoxItem = 1, efficiencyItem = 2, okItem = 3;
constexpr Attr brightAttr = Attr::of(Colour::white, Colour::black);
constexpr Attr helpAttr = Attr::of(Colour::lightGrey, Colour::black);
constexpr Attr titleColour = Attr::of(Colour::white, Colour::lightRed);
constexpr Attr textColour = Attr::of(Colour::lightRed, Colour::black);
constexpr Attr buttonFrameColour = Attr::of(Colour::white, Colour::blue);
constexpr Attr buttonTextColour = Attr::of(Colour::lightGrey, Colour::blue);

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

// The kit's check marks are blanks, so the dialog shows the state itself.
// A user file can hold another flag value, which is neither YES nor NO (the
// calculation takes it as a tracker): nothing is shown for it.
void showState(Kit& kit, int mptInSystem) {
    if (mptInSystem == 1) kit.printAt(window, 3, 2, brightAttr, "YES");
    if (mptInSystem == 0) kit.printAt(window, 3, 2, brightAttr, " NO");
}

void showHelp(Kit& kit, int focus) {
    if (focus == checkBoxItem) {
        kit.clearArea(window, 0, 10, 24, 20);
        kit.printCentred(window, 10, helpAttr, "SPACEBAR to toggle");
        kit.printCentred(window, 12, helpAttr, switchFields);
    } else if (focus == efficiencyItem) {
        kit.clearArea(window, 0, 10, 24, 20);
        kit.printAt(window, 1, 10, helpAttr,
                    "In-to-out efficiency of~ the Maximum Power~ Tracker. In other words, if "
                    "100 watts go in on~ the supply side, how~ many watts are available on the "
                    "load side?");
        kit.printCentred(window, 18, helpAttr, switchFields);
    }
}

bool isKey(const ItemsReport& report, char lower) {
    return report.outcome == ItemsOutcome::key && (report.key == lower || report.key == lower - 'a' + 'A');
}

}  // namespace

TrackerSetting runMptOptions(Program& program, TrackerSetting setting) {
    Kit& kit = program.kit;
    ItemSetScope keep(kit);

    kit.setNavigationKey(navigation::secondNext, keys::down);
    kit.setNavigationKey(navigation::secondPrevious, keys::up);
    kit.clearWindow(window);
    kit.setWindowTitle(window, 0, titleColour, "MPT OPTIONS");
    kit.beginItems(window, 3, checkBoxItem);

    std::string efficiency = efficiencyText(setting.mptEfficiency);
    kit.setWindowColour(window, brightAttr);
    kit.defineTextEntry(efficiencyItem,
                        {.column = 2, .row = 4, .labelColour = brightAttr,
                         .flags = entryFlag::digitsOnly, .frameStyle = frame::single,
                         .frameColour = brightAttr},
                        efficiency);
    kit.setWindowColour(window, textColour);
    kit.printAt(window, 7, 4, brightAttr, "% MPT efficiency");
    kit.defineCheckBox(checkBoxItem,
                       {.column = 4, .row = 2, .markColour = helpAttr, .text = "   MPT in system",
                        .textColour = brightAttr},
                       setting.mptInSystem);
    showState(kit, setting.mptInSystem);
    kit.defineButton(okItem, {.column = 8, .row = 6, .frameStyle = frame::doubleLine,
                              .frameColour = buttonFrameColour, .textColour = buttonTextColour,
                              .text = "  ok  "});

    int previousFocus = 0;
    for (;;) {
        const ItemsReport report = kit.runItems();
        const int focus = report.item;
        if (focus != previousFocus) showHelp(kit, focus);
        previousFocus = focus;

        bool close = false;
        if (report.outcome == ItemsOutcome::key && report.key == keys::escape) {
            close = true;
        } else if (focus == checkBoxItem && isKey(report, 'y')) {
            setting.mptInSystem = 1;
        } else if (focus == checkBoxItem && isKey(report, 'n')) {
            setting.mptInSystem = 0;
        } else if (focus == checkBoxItem && report.outcome == ItemsOutcome::completed) {
            setting.mptInSystem = report.chosen;
        } else if (report.outcome == ItemsOutcome::key && report.key == keys::enter) {
            kit.setCurrentItem(focus % 3 + 1);
        } else if (report.outcome == ItemsOutcome::completed && focus == okItem) {
            close = true;
        }
        // A focus move may redraw the check box over the state shown beside
        // its blank mark.
        showState(kit, setting.mptInSystem);
        if (!close) continue;

        setting.mptEfficiency = readNumber(efficiency);
        if (setting.mptEfficiency > 100) {
            showMessage(program, "~~     MPT efficiency cannot be~         more than 100%");
            kit.setCurrentItem(efficiencyItem);
            continue;
        }
        return setting;
    }
}

void applyTrackerSetting(Program& program, TrackerSetting setting) {
    program.system.mptInSystem = setting.mptInSystem;
    program.system.mptEfficiency = setting.mptEfficiency;
    applyDefaultMptEfficiency(program.system);
    rewriteFieldOneHelp(program);
}

}  // namespace suntally
