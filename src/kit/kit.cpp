// Temporary bodies so that the tree links while the kit is being written.
#include "kit/kit.h"

namespace suntally {

struct KitState {};
struct ItemStore::Data {};

Kit::Kit(Platform& platform) : platform_(platform), state_(std::make_unique<KitState>()) {}
Kit::~Kit() = default;
void Kit::initKit() {}
void Kit::resetWindows() {}
void Kit::setBlink(int) {}
VideoInfo Kit::getVideoInfo() { return platform_.videoInfo(); }
void Kit::setMonoMapping(int) {}
void Kit::setVideoMode(int) {}
bool Kit::setPaletteRegister(int, int) { return true; }
void Kit::setOption(int, int) {}
int Kit::getOption(int) const { return 0; }
void Kit::setNavigationKey(int, int) {}
void Kit::clearScreen(int) {}
int Kit::openWindow(int, int, int, int, int, int, const std::string&, int) { return 0; }
int Kit::openWindowNoSave(int, int, int, int, int, int, const std::string&, int) { return 0; }
int Kit::closeWindow(int) { return 0; }
int Kit::setWindowTitle(int, int, int, const std::string&) { return 0; }
int Kit::setWindowColour(int, int) { return 0; }
int Kit::clearWindow(int) { return 0; }
int Kit::clearArea(int, int, int, int, int) { return 0; }
int Kit::insideWidth(int) const { return 0; }
int Kit::insideHeight(int) const { return 0; }
int Kit::printAt(int, int, int, int, const std::string&) { return 0; }
int Kit::printCentred(int, int, int, const std::string&) { return 0; }
int Kit::printAtCursor(int, const std::string&) { return 0; }
int Kit::printFormatted(int, int, int, int, const std::string&) { return 0; }
int Kit::beginItems(int, int, int) { return 0; }
int Kit::defineButton(int, int, int, int, int, int, int, const std::string&) { return 0; }
int Kit::defineCheckBox(int, int, int, int, int, const std::string&, int, int&) { return 0; }
int Kit::defineRadioButton(int, int, int, int, int, const std::string&, int, int, bool) { return 0; }
int Kit::defineListBox(int, int, int, int, int, int, const std::vector<std::string>&, int, int, int,
                       int) { return 0; }
int Kit::defineColumnList(int, int, int, int, int, int, int, const std::vector<std::string>&, int,
                          int, int, int) { return 0; }
int Kit::defineTextEntry(int, int, int, const std::string&, int, std::string&, int, int, int) {
    return 0;
}
int Kit::definePictureField(int, int, int, int, const std::string&, std::string&, int, int, int,
                            char) { return 0; }
ItemsReport Kit::runItems() { return {0, 0, platform_.nextEvent().key}; }
int Kit::setCurrentItem(int) { return 0; }
int Kit::currentItem() const { return 0; }
int Kit::sendItemCommand(int, int) { return 0; }
void Kit::saveItemSet(ItemStore&) {}
void Kit::restoreItemSet(const ItemStore&) {}
int Kit::messageBox1(const std::string&, int, int, const std::string&, int, int, int) { return 1; }
int Kit::messageBox2(const std::string&, const std::string&, int, int, const std::string&, int, int,
                     int) { return 1; }
int Kit::messageBox3(const std::string&, const std::string&, const std::string&, int, int,
                     const std::string&, int, int, int) { return 1; }
MousePress Kit::mouseButtonPress(int button) { return platform_.mouseButtonPress(button); }
int Kit::readKey() { return platform_.nextEvent().key; }
int Kit::printerStatus(int) { return 0; }
int Kit::fileExists(const std::string&) { return 0; }
int Kit::findFile(const std::string&, int, bool, int&, std::string&) { return 18; }
std::string Kit::getCurrentDirectory(int) { return ""; }
int Kit::getCurrentDrive() { return 3; }
int Kit::checkDrive(int) { return 0; }

}  // namespace suntally
