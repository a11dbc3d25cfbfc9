#include "dialogs/gauge_selector.h"

#include <vector>

#include "model/wire_sizes.h"

namespace suntally {

namespace {

constexpr int listItem = 11;

std::string instructionText() {
    return std::string("  SELECT A WIRE GAUGE~   Use  ") + '\x1E' + "  " + '\x1F' +
           "  keys~   then press ENTER~~ The window on the left~  will display results~   based "
           "on the wire~    gauge selected." +
           "~~ Bar highlights optimum~     gauge at first.";
}

}  // namespace

std::optional<int> changeGauge(Kit& kit, const ScreenAttributes& attrs, const WireTable& wire,
                               int optimumGauge) {
    ItemSetScope keep(kit);
    const int window = mainWindow::tips;
    kit.clearWindow(window);
    kit.setWindowTitle(window, 0, attrs.titleAttr, "CHANGE GAUGE");
    kit.printAt(window, 0, 10, attrs.tipsTextAttr, instructionText());

    std::vector<std::string> labels;
    for (int row = 0; row < wire.rowCount && row < gaugeSlots; ++row)
        labels.push_back(sizeOnScreen(wire, row));
    kit.beginItems(window, 1, listItem);
    kit.defineListBox(listItem,
                      {.column = 7, .row = 0, .width = 8, .visibleRows = 7,
                       .firstSelected = optimumGauge,
                       .boxColour = Attr::of(Colour::cyan, Colour::black),
                       .scrollBarColour = Attr::of(Colour::black, Colour::white),
                       .textColour = Attr::of(Colour::white, Colour::black),
                       .jumpToLetter = true},
                      labels);

    ItemsReport report;
    do {
        report = kit.runItems();
    } while (report.outcome == ItemsOutcome::key);
    const bool chosen = report.outcome == ItemsOutcome::completed;
    if (chosen && report.chosen >= 1 && report.chosen <= static_cast<int>(labels.size()))
        return report.chosen - 1;
    return std::nullopt;
}

}  // namespace suntally
