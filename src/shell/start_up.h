#pragma once
// The steps before the main loop: screen and colours, introduction, fixed
// lines, kit settings, the default files, the three main windows and the form.
#include "state/program.h"

namespace suntally {

// Attribute colour number -> 6-bit palette value (rgbRGB).
constexpr int paletteTable[16] = {0, 1, 2, 3, 32, 40, 20, 7, 56, 57, 58, 59, 12, 61, 38, 63};

// The first identification text of row 1 (31 characters) and the second
// (32 characters).
std::string identificationText();
std::string secondIdentificationText();

// Sets the palette or the monochrome mapping and fills the attribute set.
void setUpColours(Program& program);
// Clears the screen and writes rows 1 and 25.
void drawFixedLines(Program& program);
// Opens RESULTS, TIPS and DESCRIBE SYSTEM.
void openMainWindows(Program& program);
// The kit, blinking, the video mode found at start and the colours.
void setUpScreen(Program& program);
// After the introduction: the run's start values, rows 1 and 25, the kit's
// settings and the form's start texts.
void prepareMainScreen(Program& program);
// Everything up to the first resumeForm: setUpScreen, the introduction,
// prepareMainScreen, the default files, the main windows and the form.
void startUp(Program& program);

}  // namespace suntally
