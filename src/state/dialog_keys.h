#pragma once
// The keys of a dialog the kit's items run (radio buttons, text entries and
// buttons): TAB, Shift-TAB, Down and Up move the focus through the kit's
// navigation slots, SPACE marks a radio button or presses a button (the kit
// does both), ENTER goes on to the next item, ESC leaves, F1 opens the
// dialog's help. One table, read by the dialogs that run it and by the
// check of their help windows.
#include <optional>
#include <vector>

#include "kit/kit.h"

namespace suntally {

enum class DialogKeyAction { move, mark, next, leave, help };

// Sets the table's moves as the kit's navigation keys.
void setDialogMoves(Kit& kit);
// What a key the kit hands back does; nothing for one the dialog ignores.
std::optional<DialogKeyAction> dialogKeyAction(int key);
// Every key of the table.
std::vector<int> dialogKeyCodes();

}  // namespace suntally
