#pragma once
// The help of the places that have one (the full-screen views and the
// dialogs opened from them or from the new keys): F1 there opens a window
// with the place's keys and a few paragraphs on what its figures mean and
// where they come from; ESC or ENTER closes it and leaves everything as it
// was. F1 again in the window opens the background pages (ADVANCED.DOC).
//
// A place is one entry of the table in help_texts.cpp.
#include <string>
#include <vector>

#include "state/program.h"

namespace suntally {

enum class HelpPlace {
    curveView, energyView, pictureView, conditions, energyArray, energyLosses, units, moduleLibrary, libraryModule,
    datasheet, moduleEditor, wireEditor
};
constexpr HelpPlace helpPlaces[] = {HelpPlace::curveView,     HelpPlace::energyView,    HelpPlace::pictureView,
                                    HelpPlace::conditions,    HelpPlace::energyArray,   HelpPlace::energyLosses,
                                    HelpPlace::units,         HelpPlace::moduleLibrary, HelpPlace::libraryModule,
                                    HelpPlace::datasheet,     HelpPlace::moduleEditor,  HelpPlace::wireEditor};

// One line of a help window's key list: the keys it explains, shown by
// their names (keyName) before its text.
struct HelpKey {
    std::vector<int> keys;
    std::string text;
    std::string names{};  // shown instead of the keys' names when set
};

struct HelpText {
    HelpPlace place;
    std::string title;
    std::vector<HelpKey> keys;
    // Paragraphs of running text, wrapped to the window's width.
    std::vector<std::string> paragraphs;
};

// Every place's help, one entry each.
const std::vector<HelpText>& helpTexts();
const HelpText& helpText(HelpPlace place);
// True when the place's key list explains the key.
bool helpNamesKey(HelpPlace place, int key);

// A key's name as a help window shows it: "F7", "ENTER", "Left", "Y".
std::string keyName(int key);

// The help window's rows as they are drawn (the key list, a blank row, the
// paragraphs), each at most helpTextWidth characters. A key line's names
// take the first helpNamesWidth columns, its text the rest.
constexpr int helpTextWidth = 66;
constexpr int helpNamesWidth = 20;
constexpr int helpTextRows = 20;
std::vector<std::string> helpRows(const HelpText& help);

// F1 of a place: the help window until ESC or ENTER; the screen, the
// current window and the item set come back as they were.
void showHelp(Program& program, HelpPlace place);

}  // namespace suntally
