#include "screens/closing_screen.h"

#include <cmath>
#include <random>

#include "platform/key_codes.h"

namespace suntally {

namespace {

constexpr int window = windowId::closing;
constexpr Attr bright = Attr::of(Colour::white, Colour::blue);
constexpr Attr plain = Attr::of(Colour::lightGrey, Colour::blue);

struct Topic {
    int column, row;
    const char* text;
};
const Topic topics[] = {{21, 7, "A More Powerful Version of SUNTALLY"}};
constexpr int topicCount = static_cast<int>(std::size(topics));

int firstTopic(int secondsSinceMidnight) {
    std::mt19937 generator(static_cast<std::mt19937::result_type>(secondsSinceMidnight));
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    const int topic = 1 + static_cast<int>(std::floor(fraction(generator) * topicCount));
    return topic > topicCount ? topicCount : topic;
}

void nextVersionPage(Kit& kit) {
    kit.setWindowColour(window, bright);
    kit.clearWindow(window);
    static const Topic lines[] = {
        {1, 0, "Please let me know what features you would like to see in the next version:"},
        {1, 2, "Picture view of each system component and wiring, with results shown on"},
        {2, 3, "voltmeters and ammeters in the picture, I-V curve graph with a moving dot"},
        {1, 5, "Metric measure support, foreign (non-US) wire gauge and currency support"},
        {1, 6, "More detailed help and background information screens"},
        {1, 7, "Calculate watt-hours produced over a time period (day, week, year)"},
        {1, 8, "Built-in text editor for easier editing of I-V curve and wire data files"},
        {1, 9, "Let the user change temperature & irradiance without changing module files"},
        {1, 11, "More I-V curves, over a range of temperatures and irradiance levels:"},
        {2, 12, "Amorphous - Single Crystal - Concentrator - Satellite Grade - Experimental"},
        {1, 14, "I-V curves for each module made by every commercial manufacturer:"},
        {2, 15, "Siemens - Kyocera - Hoxan - Sanyo - Solarex - Chronar - Mobil - ECD - ???"},
        {25, 17, "YOUR SUGGESTIONS ARE WELCOME"},
        {27, 18, "Thank you for your time."},
        {8, 19, "Do YOU have I-V curve data to share?  Your help is important."},
    };
    for (const Topic& line : lines) kit.printAt(window, line.column, line.row, bright, line.text);
    kit.printCentred(window, 21, bright, "Suggestions and curve data: see ADVANCED.DOC");
    // Row 23 is one below the inside: the prompt stands on the bottom border.
    kit.printCentred(window, 23, plain, " ESC to end the program ");
}

}  // namespace

void showClosingScreen(Program& program) {
    Kit& kit = program.kit;
    ItemSetScope keep(kit);
    // The shell has just cleared the screen; column 1 stays as it left it.
    kit.openWindowNoSave(2, 1, 80, 25, frame::doubleTop, bright, "THANK YOU FOR TRYING SUNTALLY",
                         window);
    kit.setWindowColour(window, bright);
    kit.clearWindow(window);
    kit.printAt(window, 4, 3, bright,
                "Please choose one of the following topics before you exit the program:");

    kit.beginItems(window, topicCount, firstTopic(program.platform.secondsSinceMidnight()));
    for (int i = 0; i < topicCount; ++i)
        kit.defineRadioButton(i + 1, {.column = topics[i].column, .row = topics[i].row,
                                      .markColour = plain, .text = topics[i].text,
                                      .textColour = bright, .group = 1});
    // No way out of the menu but through a topic.
    for (;;) {
        const ItemsReport report = kit.runItems();
        if (report.key == keys::enter || report.outcome == ItemsOutcome::completed) break;
    }
    // Every topic leads to the same page.
    nextVersionPage(kit);
    while (kit.readKey() != keys::escape) {
    }
    kit.resetWindows();
}

}  // namespace suntally
