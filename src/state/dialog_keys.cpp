/*
 * Holds the dialog keys in one table, from which the kit's navigation keys, the lookup of a
 * pressed key and the list of key codes are all drawn, so a key changed there changes in all
 * three.
 */
#include "state/dialog_keys.h"

#include "platform/key_codes.h"

namespace suntally {

namespace {

struct DialogKey {
    int key;
    DialogKeyAction action;
    int slot = 0;  // move: the kit's navigation slot
};

constexpr DialogKey dialogKeys[] = {
    {keys::tab, DialogKeyAction::move, navigation::next},
    {keys::shiftTab, DialogKeyAction::move, navigation::previous},
    {keys::down, DialogKeyAction::move, navigation::secondNext},
    {keys::up, DialogKeyAction::move, navigation::secondPrevious},
    {keys::space, DialogKeyAction::mark},
    {keys::enter, DialogKeyAction::next},
    {keys::escape, DialogKeyAction::leave},
    {keys::f1, DialogKeyAction::help},
};

}  // namespace

void setDialogMoves(Kit& kit) {
    // Only move entries carry a slot of their own; the rest hold the default 0, which must not
    // reach the kit.
    for (const DialogKey& entry : dialogKeys)
        if (entry.action == DialogKeyAction::move) kit.setNavigationKey(entry.slot, entry.key);
}

std::optional<DialogKeyAction> dialogKeyAction(int key) {
    for (const DialogKey& entry : dialogKeys)
        if (entry.key == key) return entry.action;
    return std::nullopt;
}

std::vector<int> dialogKeyCodes() {
    std::vector<int> codes;
    for (const DialogKey& entry : dialogKeys) codes.push_back(entry.key);
    return codes;
}

}  // namespace suntally
