#include "rules/number_text.h"

namespace suntally {

std::string numberText(float) { return " 0"; }  // placeholder
std::string numberItem(float value) { return numberText(value).substr(1); }
std::string paddedNumberText(float value, int width, const std::string& suffix) {
    std::string text = numberText(value);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text + suffix;
}

}  // namespace suntally
