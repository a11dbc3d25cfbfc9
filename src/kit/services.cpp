// System services: mouse, keys, printer ports, files and drives, passed on
// to the platform.
#include "kit/kit_state.h"

namespace suntally {

MousePress Kit::mouseButtonPress(int button) {
    if (!platform_.hasMouse()) return {};
    return platform_.mouseButtonPress(button);
}

int Kit::readKey() {
    for (;;) {
        platform_.setCursor(0, 0, false);
        platform_.refresh();
        const InputEvent event = platform_.nextEvent();
        if (event.kind == InputEvent::Kind::key) return event.key;
        platform_.consumePress(event.button);
    }
}


int Kit::fileExists(const std::string& name) { return platform_.files().fileExists(name); }

int Kit::findFile(const std::string& pattern, int attributes, bool first, int& attribute,
                  std::string& name) {
    DosFiles::Entry entry;
    const int status = first ? platform_.files().findFirst(pattern, attributes, entry)
                             : platform_.files().findNext(entry);
    if (status == 0) {
        attribute = entry.attribute;
        name = entry.name;
    }
    return status;
}

std::string Kit::getCurrentDirectory(int drive) { return platform_.files().getCurrentDirectory(drive); }

int Kit::getCurrentDrive() { return platform_.files().getCurrentDrive(); }

int Kit::checkDrive(int drive) { return platform_.files().checkDrive(drive); }

}  // namespace suntally
