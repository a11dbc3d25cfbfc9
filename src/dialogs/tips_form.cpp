#include "dialogs/tips_form.h"

#include <algorithm>

#include "platform/key_codes.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

constexpr int window = mainWindow::tips;
constexpr int lastHelpRow = 20;

bool isLetterKey(const ItemsReport& report, char lower) {
    return report.outcome == ItemsOutcome::key &&
           (report.key == lower || report.key == lower - 'a' + 'A');
}

void showState(Kit& kit, const formDetail::Layout::Item& field, int row, int state) {
    // The kit's check marks are blanks, so the form shows the state itself.
    // Another value than 0 or 1 (a user file can hold one) shows nothing.
    if (state == 1) kit.printAt(window, field.stateColumn, row, tipsColour::bright, "YES");
    if (state == 0) kit.printAt(window, field.stateColumn, row, tipsColour::bright, " NO");
}

class FormRun {
public:
    FormRun(Program& program, const formDetail::Layout& layout, std::vector<std::string>& texts,
            std::vector<int>& states)
        : program_(program), kit_(program.kit), layout_(layout), texts_(texts), states_(states) {}

    void draw() {
        kit_.setNavigationKey(navigation::secondNext, keys::down);
        kit_.setNavigationKey(navigation::secondPrevious, keys::up);
        kit_.clearWindow(window);
        kit_.setWindowTitle(window, 0, tipsColour::title, layout_.title);
        kit_.beginItems(window, itemCount(), 1);
        kit_.setWindowColour(window, tipsColour::bright);
        const FieldPlace& place = layout_.place;
        for (std::size_t k = 0; k < layout_.fields.size(); ++k) {
            const formDetail::Layout::Item& field = layout_.fields[k];
            const int item = static_cast<int>(k) + 1;
            if (field.checkBox) {
                kit_.defineCheckBox(item,
                                    {.column = field.checkColumn, .row = field.row,
                                     .markColour = tipsColour::help, .text = field.checkText,
                                     .textColour = tipsColour::bright},
                                    states_[k]);
                continue;
            }
            if (!field.label.empty()) kit_.printAt(window, place.labelColumn, field.row, place.labelColour, field.label);
            TextEntry entry{.column = place.entryColumn, .row = field.row, .labelColour = tipsColour::bright,
                            .flags = entryFlag::digitsOnly};
            if (place.framed) {
                entry.frameStyle = frame::single;
                entry.frameColour = tipsColour::bright;
            }
            kit_.defineTextEntry(item, entry, texts_[k]);
            if (!field.unit.empty()) kit_.printAt(window, place.unitColumn, field.row, place.unitColour, field.unit);
        }
        kit_.setWindowColour(window, layout_.restColour);
        showStates();
        for (std::size_t b = 0; b < layout_.buttons.size(); ++b) {
            const FormButton& button = layout_.buttons[b];
            kit_.defineButton(static_cast<int>(layout_.fields.size() + b) + 1,
                              {.column = button.column, .row = layout_.buttonRow, .frameStyle = frame::doubleLine,
                               .frameColour = tipsColour::buttonFrame, .textColour = tipsColour::buttonText,
                               .text = button.text});
        }
    }

    formDetail::Ending run(const std::function<int(int)>& confirm) {
        // The help follows the focus wherever it moves: by a key of the
        // items, ENTER to the next item, or back to a refused field. A form
        // without help at the start shows it from the first key on; F1's
        // window is no such key, the form comes back from it as it was.
        bool helpOnShow = layout_.helpAtStart;
        int shown = 0;
        for (;;) {
            if (helpOnShow && kit_.currentItem() != shown) {
                shown = kit_.currentItem();
                showHelp(shown);
            }
            const ItemsReport report = kit_.runItems();
            if (layout_.help && report.outcome == ItemsOutcome::key && report.key == keys::f1) {
                suntally::showHelp(program_, *layout_.help);
                continue;
            }
            helpOnShow = true;
            if (report.item != shown) {
                shown = report.item;
                showHelp(shown);
            }
            // A focus move may redraw a check box over the state shown
            // beside its blank mark.
            showStates();
            const int button = buttonOf(report);
            const bool escape = report.outcome == ItemsOutcome::key && report.key == keys::escape;
            if (escape && layout_.escape == FormEscape::cancels) return {.cancelled = true};
            if (!escape && button == 0) {
                takeKey(report);
                continue;
            }
            const int refused = confirm(escape ? 0 : button);
            if (refused == 0) return {.button = button};
            kit_.setCurrentItem(refused);
        }
    }

private:
    int itemCount() const { return static_cast<int>(layout_.fields.size() + layout_.buttons.size()); }

    // The button pressed (from 1), or 0.
    int buttonOf(const ItemsReport& report) const {
        const int first = static_cast<int>(layout_.fields.size()) + 1;
        if (report.outcome != ItemsOutcome::completed || report.item < first) return 0;
        return report.item - first + 1;
    }

    void takeKey(const ItemsReport& report) {
        const int item = report.item;
        const std::size_t k = static_cast<std::size_t>(item - 1);
        const bool onCheckBox = item >= 1 && k < layout_.fields.size() && layout_.fields[k].checkBox;
        if (onCheckBox && isLetterKey(report, 'y')) {
            states_[k] = 1;
        } else if (onCheckBox && isLetterKey(report, 'n')) {
            states_[k] = 0;
        } else if (onCheckBox && report.outcome == ItemsOutcome::completed) {
            states_[k] = report.chosen;
        } else if (report.outcome == ItemsOutcome::key && report.key == keys::enter) {
            kit_.setCurrentItem(item % itemCount() + 1);
        }
        showStates();
    }

    void showStates() {
        for (std::size_t k = 0; k < layout_.fields.size(); ++k)
            if (layout_.fields[k].checkBox) showState(kit_, layout_.fields[k], layout_.fields[k].row, states_[k]);
    }

    void showHelp(int item) {
        const std::size_t fields = layout_.fields.size();
        if (item < 1 || item > itemCount()) return;
        const std::size_t k = static_cast<std::size_t>(item - 1);
        const ItemHelp& help = k < fields ? layout_.fields[k].help : layout_.buttons[k - fields].help;
        if (help.keep) return;
        kit_.clearArea(window, 0, layout_.firstHelpRow, 24, lastHelpRow);
        for (const HelpLine& line : help.lines) {
            if (line.centred)
                kit_.printCentred(window, line.row, tipsColour::help, line.text);
            else
                kit_.printAt(window, 1, line.row, tipsColour::help, line.text);
        }
    }

    Program& program_;
    Kit& kit_;
    const formDetail::Layout& layout_;
    std::vector<std::string>& texts_;
    std::vector<int>& states_;
};

}  // namespace

std::string refusalText(const std::string& words) {
    return "~" + boxLines(words);
}

std::string rangeRefusal(const std::string& what, ValueRange range, const std::string& after) {
    return refusalText(what + " must be " + rangeWords(range) + (after.empty() ? "" : " " + after));
}

namespace formDetail {

bool blankText(const std::string& text) { return trimBlanks(text).empty(); }

std::optional<double> fieldNumber(const std::string& text, FieldReading reading) {
    if (reading == FieldReading::leading) return readNumber(trimBlanks(text));
    return numberWithin(text, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity());
}

std::vector<int> formKeys(const Layout& layout) {
    std::vector<int> codes = {keys::tab, keys::shiftTab, keys::down, keys::up, keys::enter, keys::escape};
    if (layout.help) codes.push_back(keys::f1);
    const bool checkBox = std::any_of(layout.fields.begin(), layout.fields.end(),
                                      [](const Layout::Item& field) { return field.checkBox; });
    if (checkBox) codes.insert(codes.end(), {'Y', 'y', 'N', 'n'});
    return codes;
}

Ending run(Program& program, const Layout& layout, std::vector<std::string>& texts, std::vector<int>& states,
           const std::function<int(int button)>& confirm) {
    ItemSetScope keep(program.kit);
    FormRun form(program, layout, texts, states);
    form.draw();
    return form.run(confirm);
}

}  // namespace formDetail

}  // namespace suntally
