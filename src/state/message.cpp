#include "state/program.h"

#include "rules/text_ops.h"

namespace suntally {

void throwOnKitFailure(Kit& kit) {
    kit.watchFailures([](KitError error, const char* call) {
        throw KitFailure(std::string("the window kit refused ") + call + ": " + kitErrorText(error));
    });
}

void showMessage(Program& program, const std::string& text) {
    if (program.messageSink) {
        program.messageSink(text);
        return;
    }
    // Half blocks top and bottom, full blocks at the sides; 9 lines of 36
    // characters make the 38 x 15 box.
    constexpr Attr colour = Attr::of(Colour::white, Colour::lightRed);
    program.kit.messageBox1(" press ENTER to continue ", frame::halfBlocks, colour, text, 9, 36, colour);
}

std::string boxLines(const std::string& words) {
    // The box holds 36 characters a line: one column free on either side.
    constexpr std::size_t width = 34;
    std::string text;
    for (const std::string& line : wrapWords(words, width)) text += "~ " + literalText(line);
    return text;
}

int focusedField(const Program& program) {
    return program.fieldFocused ? program.kit.currentItem() : 0;
}

void showFieldHelp(Program& program, bool withTitle) {
    Kit& kit = program.kit;
    kit.printAtCursor(mainWindow::tips, "\x0C");
    if (withTitle) kit.setWindowTitle(mainWindow::tips, 0, program.attrs.titleAttr, "TIPS");
    const int field = focusedField(program);
    if (field < 0 || field >= helpTextSlots) return;
    kit.printAt(mainWindow::tips, 1, 2, program.attrs.tipsTextAttr, program.fieldHelp[static_cast<std::size_t>(field)]);
}

void clearMousePresses(Program& program) {
    // Button 3 is answered with the right button's presses.
    program.kit.mouseButtonPress(0);
    program.kit.mouseButtonPress(3);
}

}  // namespace suntally
