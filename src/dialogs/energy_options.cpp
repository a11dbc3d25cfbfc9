#include "dialogs/energy_options.h"

#include <string>

#include "platform/key_codes.h"
#include "rules/number_reading.h"
#include "rules/number_text.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

constexpr int window = mainWindow::tips;
constexpr int tiltItem = 1, azimuthItem = 2, albedoItem = 3, okItem = 4;
constexpr Attr brightAttr = Attr::of(Colour::white, Colour::black);
constexpr Attr helpAttr = Attr::of(Colour::lightGrey, Colour::black);
constexpr Attr titleColour = Attr::of(Colour::white, Colour::lightRed);
constexpr Attr buttonFrameColour = Attr::of(Colour::white, Colour::blue);
constexpr Attr buttonTextColour = Attr::of(Colour::lightGrey, Colour::blue);

struct Field {
    int item;
    int row;
    const char* label;
    double first, last;
    const char* refusal;
    const char* help;
};

constexpr Field fields[] = {
    {tiltItem, 2, "degrees tilt", tiltRange.first, tiltRange.last, "~~   The tilt must be 0 to 90~   degrees from horizontal",
     "The array's tilt from~ horizontal: 0 lies flat,~ 90 stands upright."},
    {azimuthItem, 5, "degrees azimuth", azimuthRange.first, azimuthRange.last, "~~  The azimuth must be 0 to 360~  degrees from north",
     "The way the array faces,~ from north eastward:~ 90 east, 180 south,~ 270 west."},
    {albedoItem, 8, "albedo", albedoRange.first, albedoRange.last, "~~    The albedo must be 0 to 1",
     "The share of sunlight~ the ground reflects:~ 0.2 for grass, up to~ 0.8 for fresh snow."},
};

std::string entryText(double value) {
    std::string text = trimBlanks(numberText(static_cast<float>(value)));
    if (text.size() < 6) text = std::string(6 - text.size(), ' ') + text;
    return text;
}

void showHelp(Kit& kit, int focus) {
    kit.clearArea(window, 0, 14, 24, 20);
    for (const Field& field : fields)
        if (field.item == focus) kit.printAt(window, 1, 14, helpAttr, field.help);
}

}  // namespace

std::optional<ArrayOrientation> runEnergyOptions(Program& program, ArrayOrientation start) {
    Kit& kit = program.kit;
    ItemSetScope keep(kit);
    const CtrlXEnds endsHere(program.platform);

    kit.setNavigationKey(navigation::secondNext, keys::down);
    kit.setNavigationKey(navigation::secondPrevious, keys::up);
    kit.clearWindow(window);
    kit.setWindowTitle(window, 0, titleColour, "ENERGY YEAR");
    kit.beginItems(window, 4, tiltItem);

    std::string texts[3] = {entryText(start.tilt), entryText(start.azimuth), entryText(start.albedo)};
    kit.setWindowColour(window, brightAttr);
    for (int k = 0; k < 3; ++k) {
        const Field& field = fields[k];
        kit.printAt(window, 10, field.row, brightAttr, field.label);
        kit.defineTextEntry(field.item,
                            {.column = 2, .row = field.row, .labelColour = brightAttr,
                             .flags = entryFlag::digitsOnly, .frameStyle = frame::single,
                             .frameColour = brightAttr},
                            texts[k]);
    }
    kit.defineButton(okItem, {.column = 8, .row = 10, .frameStyle = frame::doubleLine,
                              .frameColour = buttonFrameColour, .textColour = buttonTextColour,
                              .text = "  ok  "});
    showHelp(kit, tiltItem);

    int previousFocus = tiltItem;
    for (;;) {
        const ItemsReport report = kit.runItems();
        const int focus = report.item;
        if (focus != previousFocus) showHelp(kit, focus);
        previousFocus = focus;
        if (report.outcome == ItemsOutcome::key && report.key == keys::escape) return std::nullopt;
        if (report.outcome == ItemsOutcome::key && report.key == keys::enter && focus != okItem) {
            kit.setCurrentItem(focus % 4 + 1);
            continue;
        }
        if (!(report.outcome == ItemsOutcome::completed && focus == okItem)) continue;

        ArrayOrientation chosen;
        double* values[3] = {&chosen.tilt, &chosen.azimuth, &chosen.albedo};
        bool refused = false;
        for (int k = 0; k < 3 && !refused; ++k) {
            const Field& field = fields[k];
            if (const std::optional<double> value = numberWithin(texts[k], field.first, field.last)) {
                *values[k] = *value;
                continue;
            }
            showMessage(program, field.refusal);
            kit.setCurrentItem(field.item);
            refused = true;
        }
        if (!refused) return chosen;
    }
}

}  // namespace suntally
