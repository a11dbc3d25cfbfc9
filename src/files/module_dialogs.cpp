#include "files/module_dialogs.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>

#include "files/data_screen_look.h"
#include "files/file_messages.h"
#include "files/file_name_dialog.h"
#include "files/module_making.h"
#include "platform/key_codes.h"
#include "rules/number_reading.h"
#include "rules/text_ops.h"
#include "state/dialog_keys.h"
#include "state/form.h"
#include "state/help.h"

namespace suntally {
namespace {

using dataLook::fieldAttr;
using dataLook::frameAttr;
using dataLook::hotAttr;
using dataLook::KeyWord;
using dataLook::textAttr;
constexpr Attr barAttr = Attr::of(Colour::white, Colour::blue);
constexpr Attr buttonBoxAttr = Attr::of(Colour::blue, Colour::lightGrey);

// ---------------------------------------------------------------------
// A form of typed values: information lines, a field a row (label, entry,
// unit), the technology as radio buttons when asked, and ok / cancel.

struct FormField {
    std::string label;
    std::string unit;
    std::size_t width = 10;
    std::string text;  // the entry's text, padded to width while the form runs
};

struct ValuesForm {
    std::string title;
    std::vector<std::string> lines;
    std::vector<FormField> fields;
    bool askTechnology = false;
    CellTechnology technology = CellTechnology::crystallineSilicon;
    HelpPlace help = HelpPlace::datasheet;

    std::string value(std::size_t k) const { return trimBlanks(fields[k].text); }
};

// Why ok was refused, in the message box's lines, and the field whose
// value was refused, where the fault is in one field: the form goes back
// to it.
struct Refusal {
    std::string why;
    std::optional<std::size_t> field;

    bool refused() const { return !why.empty(); }
    // The first refusal stands; later ones are not shown.
    void add(std::optional<std::size_t> at, const std::string& text) {
        if (refused()) return;
        why = "~" + boxLines(text);
        field = at;
    }
};

constexpr struct {
    CellTechnology technology;
    const char* name;
} technologyChoices[] = {
    {CellTechnology::crystallineSilicon, "crystalline silicon"},
    {CellTechnology::cadmiumTelluride, "CdTe"},
    {CellTechnology::cigs, "CIGS"},
    {CellTechnology::amorphousSilicon, "a-Si"},
};

constexpr int formWidth = 58;  // inside
constexpr int labelColumn = 2, entryColumn = 24;

// Runs the form until ok is pressed on values that refusal accepts (an
// empty text; otherwise its text is shown in the message box and the form
// stays) or the user leaves with cancel or ESC (false).
bool runValuesForm(Program& program, ValuesForm& form,
                   const std::function<Refusal(const ValuesForm&)>& refusal) {
    Kit& kit = program.kit;
    ItemSetScope keep(kit);
    const int window = windowId::moduleValues;
    const int fieldsTop = static_cast<int>(form.lines.size()) + 1;
    const int technologyTop = fieldsTop + static_cast<int>(form.fields.size()) + 1;
    const int buttonsTop = technologyTop + (form.askTechnology ? 3 : 0);
    const int height = buttonsTop + 3;  // inside rows
    const int top = std::max(2, (23 - height) / 2);
    kit.openWindow(11, top, 11 + formWidth + 1, top + height + 1, frame::solid + frame::shadow + frame::seeThroughShadow,
                   frameAttr, form.title, window);
    kit.setWindowColour(window, textAttr);
    kit.clearWindow(window);
    for (std::size_t k = 0; k < form.lines.size(); ++k)
        kit.printAt(window, labelColumn, static_cast<int>(k), textAttr, literalText(form.lines[k]));

    const int fieldCount = static_cast<int>(form.fields.size());
    const int technologyItems = form.askTechnology ? static_cast<int>(std::size(technologyChoices)) : 0;
    const int okItem = fieldCount + technologyItems + 1, cancelItem = okItem + 1;
    kit.beginItems(window, cancelItem, 1);
    setDialogMoves(kit);
    for (int k = 0; k < fieldCount; ++k) {
        FormField& field = form.fields[static_cast<std::size_t>(k)];
        const int row = fieldsTop + k;
        field.text = padRight(field.text, field.width).substr(0, field.width);
        kit.printAt(window, labelColumn, row, textAttr, field.label);
        kit.setWindowColour(window, fieldAttr);
        kit.defineTextEntry(k + 1,
                            {.column = entryColumn - 1, .row = row, .labelColour = textAttr,
                             .highlightColour = dataLook::focusAttr},
                            field.text);
        kit.setWindowColour(window, textAttr);
        kit.printAt(window, entryColumn + static_cast<int>(field.width) + 1, row, textAttr, field.unit);
    }
    if (form.askTechnology) {
        kit.printAt(window, labelColumn, technologyTop, textAttr, "Technology");
        for (int k = 0; k < technologyItems; ++k) {
            const auto& choice = technologyChoices[k];
            kit.defineRadioButton(fieldCount + 1 + k,
                                  {.column = entryColumn + (k % 2) * 22, .row = technologyTop + k / 2,
                                   .markColour = textAttr, .text = choice.name, .textColour = hotAttr,
                                   .group = 1, .marked = choice.technology == form.technology});
        }
    }
    kit.defineButton(okItem, {.column = formWidth / 2 - 11, .row = buttonsTop, .frameStyle = frame::doubleLine,
                              .frameColour = buttonBoxAttr, .textColour = hotAttr, .text = "  ok  "});
    kit.defineButton(cancelItem, {.column = formWidth / 2 + 1, .row = buttonsTop, .frameStyle = frame::single,
                                  .frameColour = buttonBoxAttr, .textColour = hotAttr, .text = "  cancel  "});
    bool taken = false;
    for (;;) {
        const ItemsReport report = kit.runItems();
        if (report.outcome == ItemsOutcome::failed) break;
        if (report.outcome == ItemsOutcome::key) {
            const std::optional<DialogKeyAction> action = dialogKeyAction(report.key);
            if (action == DialogKeyAction::leave) break;
            if (action == DialogKeyAction::help) showHelp(program, form.help);
            // ENTER in a field goes on to the next item, as TAB does.
            if (action == DialogKeyAction::next && report.item <= fieldCount) kit.setCurrentItem(report.item + 1);
            continue;
        }
        if (report.item > fieldCount && report.item < okItem) {
            form.technology = technologyChoices[report.item - fieldCount - 1].technology;
        } else if (report.item == cancelItem) {
            break;
        } else if (report.item == okItem) {
            const Refusal refused = refusal(form);
            if (!refused.refused()) {
                taken = true;
                break;
            }
            showMessage(program, refused.why);
            if (refused.field) kit.setCurrentItem(static_cast<int>(*refused.field) + 1);
        }
    }
    kit.closeWindow(window);
    return taken;
}

constexpr double most = std::numeric_limits<float>::max();

// A typed number within first to most, or the refusal that names the
// value and says what it must be (wanted, in words).
std::optional<double> typedNumber(const ValuesForm& form, std::size_t k, double first, const std::string& wanted,
                                  Refusal& why) {
    const std::string text = form.value(k);
    if (const std::optional<double> value = numberWithin(text, first, most)) return value;
    why.add(k, form.fields[k].label + ": '" + text + "' is not " + wanted + ".");
    return std::nullopt;
}

// The price typed (an empty field is 0), refused when the form's Module
// Price field could not show it, as the loader would refuse the file.
std::optional<float> typedPrice(const ValuesForm& form, std::size_t k, Refusal& why) {
    if (form.value(k).empty()) return 0.0f;
    const std::optional<double> read = typedNumber(form, k, 0, "a number of dollars of 0 or more", why);
    if (!read) return std::nullopt;
    const float price = static_cast<float>(*read);
    if (!fieldCanHold(5, price)) {
        why.add(k, unfitValueReason(fieldLabel(5), price));
        return std::nullopt;
    }
    return price;
}

std::string saveModuleFile(Program& program, const std::string& folder, const std::string& offered,
                           const std::string& bytes) {
    return saveDataFileAs(program, {"SAVE MODULE FILE", "SAVE THE MODULE AS:", ".MOD"}, folder + offered, bytes);
}

std::string numberText(const char* format, double value) {
    char text[40];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// ---------------------------------------------------------------------
// The library's list: typed words filter it as they are typed, the bar
// moves over the matches, ENTER or a second press on the bar takes one.

// What a key of the library's list does: a character not in its table is
// typed.
enum class ListAction { leave, take, help, move, erase, type };
struct ListKey {
    int key;
    ListAction action;
    long by = 0;  // move: rows, or all of them
};

class LibraryList {
public:
    LibraryList(Program& program, const ModuleLibrary& library)
        : program_(program), kit_(program.kit), library_(library) {}

    // The entry taken, or nothing when the user left.
    std::optional<std::size_t> run() {
        Platform& platform = program_.platform;
        refilter();
        for (;;) {
            draw();
            const std::optional<int> next =
                dataLook::nextScreenKey(platform, [this](int column, int row) { return pressed(column, row); });
            if (!next) continue;
            const int key = *next;
            const ListKey* entry = listKeyOf(key);
            switch (entry ? entry->action : ListAction::type) {
                case ListAction::leave: return std::nullopt;
                case ListAction::take:
                    if (!shown_.empty()) return shown_[selected_];
                    break;
                case ListAction::help: showHelp(program_, HelpPlace::moduleLibrary); break;
                case ListAction::move: move(entry->by); break;
                case ListAction::erase:
                    if (!find_.empty()) {
                        find_.pop_back();
                        refilter();
                    }
                    break;
                case ListAction::type:
                    if (key >= 32 && key < 127 && find_.size() < findWidth) {
                        find_ += static_cast<char>(key);
                        refilter();
                    }
                    break;
            }
        }
    }

    // Every key the list answers, the typed characters aside.
    static std::vector<int> keyCodes() {
        std::vector<int> codes;
        for (const ListKey& entry : listKeys) codes.push_back(entry.key);
        return codes;
    }

    // The screen's inside rows, shown again after a dialog on top of it.
    void redraw() { drawn_ = false; }

private:
    static constexpr int window = windowId::moduleLibrary;
    static constexpr int findRow = 1, headingRow = 3, listTop = 4, listRows = 14, nameRows = 2, keyRow = 20;

    static constexpr long all = std::numeric_limits<long>::max() / 2;
    static constexpr ListKey listKeys[] = {
        {keys::escape, ListAction::leave},       {keys::enter, ListAction::take},
        {keys::f1, ListAction::help},            {keys::up, ListAction::move, -1},
        {keys::down, ListAction::move, 1},       {keys::pageUp, ListAction::move, -listRows},
        {keys::pageDown, ListAction::move, listRows}, {keys::home, ListAction::move, -all},
        {keys::ctrlHome, ListAction::move, -all}, {keys::end, ListAction::move, all},
        {keys::ctrlEnd, ListAction::move, all},  {keys::backspace, ListAction::erase},
        {127, ListAction::erase},
    };
    static const ListKey* listKeyOf(int key) {
        for (const ListKey& entry : listKeys)
            if (entry.key == key) return &entry;
        return nullptr;
    }
    static constexpr std::size_t findWidth = 40;
    static constexpr int findColumn = 8;

    // A press at an inside cell: the key it stands for, or 0.
    int pressed(int column, int row) {
        if (row >= listTop && row < listTop + listRows) {
            const std::size_t entry = top_ + static_cast<std::size_t>(row - listTop);
            if (entry >= shown_.size()) return 0;
            if (entry == selected_) return keys::enter;
            selected_ = entry;
            return 0;
        }
        if (row == keyRow) return dataLook::keyWordAt(keyWords, column);
        return 0;
    }

    void move(long by) {
        if (shown_.empty()) return;
        const long last = static_cast<long>(shown_.size()) - 1;
        selected_ = static_cast<std::size_t>(std::clamp(static_cast<long>(selected_) + by, 0L, last));
    }

    void refilter() {
        shown_ = matchingModules(library_, find_);
        selected_ = 0;
        top_ = 0;
    }

    static constexpr std::size_t nameWidth = 38;

    // A name too long for its column keeps its model whole and cuts the
    // maker in front of it, marked "~": many makers' names alone fill the
    // column, and the entries of one maker differ only in their model.
    static std::string shownName(const LibraryModule& m) {
        if (m.name.size() <= nameWidth) return m.name;
        const bool makerFirst = !m.maker.empty() && m.name.size() > m.maker.size() &&
                                lowerCase(m.name.substr(0, m.maker.size())) == lowerCase(m.maker);
        const std::string model = makerFirst ? trimBlanks(m.name.substr(m.maker.size())) : m.name;
        if (model.size() + 3 > nameWidth) return model.substr(0, nameWidth);
        const std::size_t room = nameWidth - model.size() - 2;
        return trimTrailingBlanks(m.maker.substr(0, room)) + "~ " + model;
    }

    static std::string rowText(const LibraryModule& m) {
        char text[120];
        std::snprintf(text, sizeof text, "%-38.38s %6.1f %6.2f %6.2f %5d %-10.10s", shownName(m).c_str(), m.stcWatts,
                      m.voc, m.isc, m.cells, m.technology.c_str());
        return text;
    }

    static constexpr KeyWord keyWords[] = {
        {1, "ENTER make its file", keys::enter},
        {24, "ESC back", keys::escape},
    };

    void draw() {
        if (!drawn_) {
            kit_.clearWindow(window);
            kit_.printAt(window, 1, findRow, textAttr, "Find:");
            char heading[120];
            std::snprintf(heading, sizeof heading, "%-38s %6s %6s %6s %5s %-10s", "Maker and model", "STC W", "Voc V",
                          "Isc A", "Cells", "Technology");
            kit_.printAt(window, 1, headingRow, hotAttr, heading);
            dataLook::drawKeyWords(kit_, window, keyRow, keyWords);
            kit_.printAt(window, 36, keyRow, textAttr, "Up Down PgUp PgDn Home End: move");
            drawn_ = true;
        }
        kit_.printAt(window, findColumn, findRow, fieldAttr, literalText(padRight(find_, findWidth)));
        char count[60];
        std::snprintf(count, sizeof count, "%5zu of %zu", shown_.size(), library_.modules.size());
        kit_.printAt(window, findColumn + static_cast<int>(findWidth) + 2, findRow, textAttr,
                     padRight(count, 26));
        if (selected_ < top_) top_ = selected_;
        if (selected_ >= top_ + listRows) top_ = selected_ - listRows + 1;
        for (int r = 0; r < listRows; ++r) {
            const std::size_t entry = top_ + static_cast<std::size_t>(r);
            std::string text;
            if (entry < shown_.size()) text = rowText(library_.modules[shown_[entry]]);
            else if (entry == 0) text = "No module of the library holds every word typed.";
            const Attr colour = entry == selected_ && entry < shown_.size() ? barAttr : textAttr;
            kit_.printAt(window, 0, listTop + r, colour, literalText(" " + padRight(text, 76) + " "));
        }
        // The bar's entry by its whole name, which its row may have cut.
        std::vector<std::string> whole;
        if (!shown_.empty()) whole = wrapWords(library_.modules[shown_[selected_]].name, 76);
        for (int r = 0; r < nameRows; ++r) {
            const std::string line = static_cast<std::size_t>(r) < whole.size() ? whole[static_cast<std::size_t>(r)] : "";
            kit_.printAt(window, 1, listTop + listRows + r, hotAttr, literalText(padRight(line.substr(0, 76), 76)));
        }
        // The cursor stands behind the typed words.
        program_.platform.setCursor(1 + findColumn + static_cast<int>(find_.size()), 2 + findRow, true);
    }

    Program& program_;
    Kit& kit_;
    const ModuleLibrary& library_;
    std::string find_;
    std::vector<std::size_t> shown_;
    std::size_t selected_ = 0, top_ = 0;
    bool drawn_ = false;
};

}  // namespace

std::string runModuleLibraryDialog(Program& program, const std::string& folder) {
    const Result<ModuleLibrary>& read = programModuleLibrary();
    if (!read.ok()) {
        showMessage(program, "~" + boxLines(read.reason()));
        return {};
    }
    const ModuleLibrary& library = read.value();
    Kit& kit = program.kit;
    ItemSetScope keep(kit);
    dataLook::openDataScreen(kit, windowId::moduleLibrary, "MODULE LIBRARY");
    LibraryList list(program, library);
    std::string written;
    while (written.empty()) {
        const std::optional<std::size_t> taken = list.run();
        if (!taken) break;
        const LibraryModule& module = library.modules[*taken];
        ValuesForm form;
        form.title = "MODULE FROM THE LIBRARY";
        // The name on as many lines as it takes (the form's inside leaves
        // 56 columns beside its margin).
        form.lines = wrapWords(module.name, static_cast<std::size_t>(formWidth - labelColumn));
        form.lines.push_back(numberText("%.1f W", module.stcWatts) + numberText(", Voc %.2f V", module.voc) +
                          numberText(", Isc %.2f A, ", module.isc) + std::to_string(module.cells) + " cells, " +
                          module.technology);
        form.fields = {{"Price", "dollars", 10, ""}};
        form.help = HelpPlace::libraryModule;
        float price = 0;
        const bool accepted = runValuesForm(program, form, [&price](const ValuesForm& f) {
            Refusal why;
            if (const std::optional<float> typed = typedPrice(f, 0, why)) price = *typed;
            return why;
        });
        if (accepted) {
            const std::string bytes = libraryModuleFile(module, price);
            written = saveModuleFile(program, folder, moduleFileNameFor(module.name, module.maker), bytes);
        }
    }
    kit.closeWindow(windowId::moduleLibrary);
    return written;
}

std::string runDatasheetDialog(Program& program, const std::string& folder) {
    enum Field : std::size_t { title, price, voc, isc, vmp, imp, cells, alpha, beta, gamma, noct };
    const Datasheet defaults;
    ValuesForm form;
    form.title = "MODULE FROM ITS DATASHEET";
    form.lines = {"The datasheet's values at 25 C and 1000 W/m2:"};
    form.fields = {
        {"Title", "", 30, ""},
        {"Price", "dollars", 10, ""},
        {"Open-circuit voltage", "V", 10, ""},
        {"Short-circuit current", "A", 10, ""},
        {"Max. power voltage", "V", 10, ""},
        {"Max. power current", "A", 10, ""},
        {"Cells in series", "", 10, ""},
        {"Isc coefficient", "%/C", 10, numberText("%g", defaults.alphaPercent)},
        {"Voc coefficient", "%/C", 10, numberText("%g", defaults.betaPercent)},
        {"Pmax coefficient", "%/C, if given", 10, ""},
        {"NOCT", "C", 10, numberText("%g", defaults.noct)},
    };
    form.askTechnology = true;
    std::string bytes;
    const auto refusal = [&](const ValuesForm& f) {
        Refusal why;
        Datasheet sheet;
        // In the form's order, so that the first field refused is named.
        const std::optional<float> typedCost = typedPrice(f, price, why);
        const auto number = [&](Field k) { return typedNumber(f, k, -most, "a number", why); };
        const std::optional<double> values[] = {number(voc), number(isc), number(vmp), number(imp)};
        const std::optional<double> count = numberWithin(f.value(cells), 1, 1000);
        if (!count || *count != static_cast<int>(*count))
            why.add(cells, "Cells in series: '" + f.value(cells) + "' is not a whole number of 1 to 1000.");
        const std::optional<double> coefficients[] = {number(alpha), number(beta)};
        // An empty power coefficient leaves the coefficients as typed.
        if (!f.value(gamma).empty()) sheet.gammaPercent = number(gamma);
        const std::optional<double> typedNoct = number(noct);
        if (why.refused()) return why;
        sheet.voc = *values[0];
        sheet.isc = *values[1];
        sheet.vmp = *values[2];
        sheet.imp = *values[3];
        sheet.alphaPercent = *coefficients[0];
        sheet.betaPercent = *coefficients[1];
        sheet.noct = *typedNoct;
        sheet.cells = static_cast<int>(*count);
        sheet.technology = f.technology;
        const Result<std::string> file = datasheetModuleFile(sheet, datasheetTitle(sheet, f.value(title)), *typedCost);
        if (!file.ok()) why.add(std::nullopt, file.reason());
        else bytes = file.value();
        return why;
    };
    // A cancelled name goes back to the values as they were typed.
    std::string written;
    while (written.empty() && runValuesForm(program, form, refusal)) {
        const std::string offered = form.value(title).empty() ? "DATASHT.MOD" : moduleFileNameFor(form.value(title), "");
        written = saveModuleFile(program, folder, offered, bytes);
    }
    return written;
}

std::vector<int> moduleLibraryKeys() { return LibraryList::keyCodes(); }

std::vector<ChooserAction> moduleFileActions(Program& program) {
    // On the chooser's last inside row, which it leaves empty.
    return {
        {keys::altLetter('L'), 3, 20, "Alt+L", "library",
         [&program](const std::string& folder, const std::string&) { return runModuleLibraryDialog(program, folder); }},
        {keys::altLetter('S'), 45, 20, "Alt+S", "datasheet",
         [&program](const std::string& folder, const std::string&) { return runDatasheetDialog(program, folder); }},
    };
}

}  // namespace suntally
