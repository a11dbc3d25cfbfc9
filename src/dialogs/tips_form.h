#pragma once
// The form every dialog of the TIPS window is drawn and run by. A dialog is
// a table: its title, its fields (label, unit, help, range, how the value
// is shown and read), its buttons and where they stand. The form draws the
// table, runs the navigation (TAB and the arrows, ENTER to the next item),
// writes the help of the item with the focus whenever the focus moves, and
// refuses a value out of its field's range with a text made from the range.
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "rules/number_reading.h"
#include "state/help.h"
#include "state/program.h"

namespace suntally {

namespace tipsColour {
constexpr Attr bright = Attr::of(Colour::white, Colour::black);
constexpr Attr help = Attr::of(Colour::lightGrey, Colour::black);
constexpr Attr title = Attr::of(Colour::white, Colour::lightRed);
constexpr Attr text = Attr::of(Colour::lightRed, Colour::black);
constexpr Attr buttonFrame = Attr::of(Colour::white, Colour::blue);
constexpr Attr buttonText = Attr::of(Colour::lightGrey, Colour::blue);
}  // namespace tipsColour

// A help text of the TIPS window: written from column 1 ("~" breaks the
// line), or centred on its row.
struct HelpLine {
    int row = 0;
    std::string text{};
    bool centred = false;
};
// An item's help. keep: the help on show stays (for an item that has none
// of its own); otherwise the help rows are cleared and the lines written.
struct ItemHelp {
    std::vector<HelpLine> lines{};
    bool keep = false;
};

// Where a field's pieces stand, the same for every field of a form.
struct FieldPlace {
    int labelColumn = 1;
    Attr labelColour = tipsColour::text;
    int entryColumn = 11;
    bool framed = false;  // a single frame around the entry
    int unitColumn = 19;
    Attr unitColour = tipsColour::text;
};

// How a field's text reads: the whole text a number (blanks around it
// aside), or as much of it as reads as one (readNumber).
enum class FieldReading { whole, leading };

// One field of a form over Value.
template <class Value>
struct FormField {
    int row = 0;
    std::string label{};
    std::string unit{};
    ItemHelp help{};
    // The entry's text for a value, as wide as the entry.
    std::function<std::string(const Value&)> show{};
    // Puts the value read from the entry's text into the form's value.
    std::function<void(Value&, double)> take{};
    // When set, a blank text is no refusal: this takes it instead.
    std::function<void(Value&)> takeBlank{};
    ValueRange range{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    FieldReading reading = FieldReading::whole;
    // Only a whole number is in range.
    bool wholeOnly = false;
    // The refusal of a value out of range: "<what> must be <range> <after>",
    // unless refusal gives the whole message text.
    std::string what{};
    std::string after{};
    std::string refusal{};
    // A check box in place of an entry: its text, and the words that show
    // its state beside the blank mark (the state is the value read as 0 or 1).
    bool checkBox = false;
    std::string checkText{};
    int checkColumn = 0;
    int stateColumn = 0;
};

// What pressing a button does.
enum class ButtonAction { confirm, returnAsIs };

struct FormButton {
    int column = 0;
    std::string text{};
    ItemHelp help{};
    ButtonAction action = ButtonAction::confirm;
};

// What ESC does: confirms like ok, or leaves without a value.
enum class FormEscape { confirms, cancels };

// A value the form's own rule refuses: the item that gets the focus back
// and the message box's text.
struct FormRefusal {
    int item = 0;
    std::string text{};
};

template <class Value>
struct TipsForm {
    std::string title{};
    FieldPlace place{};
    std::vector<FormField<Value>> fields{};
    std::vector<FormButton> buttons{};
    int buttonRow = 0;
    int firstHelpRow = 14;  // the help rows are firstHelpRow to 20
    bool helpAtStart = false;
    FormEscape escape = FormEscape::confirms;
    // The window's colour for what is cleared after the fields are drawn.
    Attr restColour = tipsColour::bright;
    // F1's help window; none: F1 is a key like any other the form ignores.
    std::optional<HelpPlace> help{};
    // The value the fields are read into: the one the form started from,
    // made so by this when set.
    std::function<Value(Value)> beforeReading{};
    // A rule over the whole value, looked at once every field is in range:
    // readUpTo(k) is the value with fields 1 to k read (the others as they
    // started); nothing when the value can be used.
    std::function<std::optional<FormRefusal>(const std::function<Value(int last)>& readUpTo)> check{};
    // Made of the value read when it is confirmed.
    std::function<Value(Value)> settle{};
    // Made of the value when a returnAsIs button is pressed.
    std::function<Value(Value)> asIs{};
};

// The message box's text for a refusal: its words on lines one column in
// (boxLines), below an empty line.
std::string refusalText(const std::string& words);
// A field's refusal when its text is out of range or no number.
std::string rangeRefusal(const std::string& what, ValueRange range, const std::string& after);

namespace formDetail {
bool blankText(const std::string& text);
std::optional<double> fieldNumber(const std::string& text, FieldReading reading);

// The form without its value type: the items' places, helps and texts.
struct Layout {
    std::string title{};
    FieldPlace place{};
    struct Item {
        int row = 0;
        std::string label{}, unit{}, checkText{};
        bool checkBox = false;
        int checkColumn = 0;
        int stateColumn = 0;
        ItemHelp help{};
    };
    std::vector<Item> fields{};
    std::vector<FormButton> buttons{};
    int buttonRow = 0;
    int firstHelpRow = 14;
    bool helpAtStart = false;
    FormEscape escape = FormEscape::confirms;
    Attr restColour = tipsColour::bright;
    std::optional<HelpPlace> help{};
};

// How the run ended: the button pressed (or 0 for ok by ESC), or cancelled.
struct Ending {
    bool cancelled = false;
    int button = 0;
};

// Every key a form answers: the moves between items, ENTER, ESC, F1 when
// it has help, and Y and N on a check box.
std::vector<int> formKeys(const Layout& layout);

// Runs the form until a confirmed value passes confirm (which shows a
// refusal and names the item for the focus, or 0 when the value is taken).
Ending run(Program& program, const Layout& layout, std::vector<std::string>& texts,
           std::vector<int>& states, const std::function<int(int button)>& confirm);
}  // namespace formDetail

// The form's layout without its value type, as runTipsForm runs it.
template <class Value>
formDetail::Layout formLayout(const TipsForm<Value>& form) {
    formDetail::Layout layout{form.title, form.place, {}, form.buttons, form.buttonRow, form.firstHelpRow,
                              form.helpAtStart, form.escape, form.restColour, form.help};
    for (const FormField<Value>& field : form.fields)
        layout.fields.push_back({field.row, field.label, field.unit, field.checkText, field.checkBox,
                                 field.checkColumn, field.stateColumn, field.help});
    return layout;
}

// What a form's run gave: the value, and the button that gave it (from 1;
// 0 for ESC confirming like ok).
template <class Value>
struct FormAnswer {
    Value value;
    int button = 0;
};

// runTipsForm's run with the button that ended it, for a form whose
// buttons lead elsewhere (another page of the same value).
template <class Value>
std::optional<FormAnswer<Value>> runTipsFormAnswer(Program& program, const TipsForm<Value>& form,
                                                   const Value& start) {
    using formDetail::blankText;
    using formDetail::fieldNumber;
    const formDetail::Layout layout = formLayout(form);
    std::vector<std::string> texts;
    std::vector<int> states;
    for (const FormField<Value>& field : form.fields) {
        texts.push_back(field.checkBox ? std::string() : field.show(start));
        states.push_back(field.checkBox ? static_cast<int>(readNumber(field.show(start))) : 0);
    }
    Value result = start;
    const auto readUpTo = [&](int last) {
        Value read = form.beforeReading ? form.beforeReading(start) : start;
        for (std::size_t k = 0; k < form.fields.size() && static_cast<int>(k) < last; ++k) {
            const FormField<Value>& field = form.fields[k];
            if (field.checkBox)
                field.take(read, states[k]);
            else if (field.takeBlank && blankText(texts[k]))
                field.takeBlank(read);
            else
                field.take(read, fieldNumber(texts[k], field.reading).value_or(0));
        }
        return read;
    };
    const auto confirm = [&](int button) {
        if (button > 0 && form.buttons[static_cast<std::size_t>(button - 1)].action == ButtonAction::returnAsIs) {
            result = form.asIs ? form.asIs(start) : start;
            return 0;
        }
        for (std::size_t k = 0; k < form.fields.size(); ++k) {
            const FormField<Value>& field = form.fields[k];
            if (field.checkBox || (field.takeBlank && blankText(texts[k]))) continue;
            const std::optional<double> value = fieldNumber(texts[k], field.reading);
            if (!value || !field.range.holds(*value) || (field.wholeOnly && *value != std::floor(*value))) {
                showMessage(program, field.refusal.empty() ? rangeRefusal(field.what, field.range, field.after)
                                                           : field.refusal);
                return static_cast<int>(k) + 1;
            }
        }
        if (form.check) {
            if (const std::optional<FormRefusal> refused = form.check(readUpTo)) {
                showMessage(program, refused->text);
                return refused->item;
            }
        }
        const Value read = readUpTo(static_cast<int>(form.fields.size()));
        result = form.settle ? form.settle(read) : read;
        return 0;
    };
    const formDetail::Ending ending = formDetail::run(program, layout, texts, states, confirm);
    if (ending.cancelled) return std::nullopt;
    return FormAnswer<Value>{result, ending.button};
}

// Runs the form from start in the TIPS window: the value confirmed (ok, or
// ESC when it confirms), the value as a returnAsIs button makes it, or
// nothing when ESC cancels. The caller's item set comes back as it was.
template <class Value>
std::optional<Value> runTipsForm(Program& program, const TipsForm<Value>& form, const Value& start) {
    std::optional<FormAnswer<Value>> answer = runTipsFormAnswer(program, form, start);
    if (!answer) return std::nullopt;
    return std::move(answer->value);
}

}  // namespace suntally
