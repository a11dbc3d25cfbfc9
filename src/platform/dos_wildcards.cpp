#include "platform/dos_wildcards.h"

#include "rules/text_ops.h"

namespace suntally {

namespace {

// Walks name and mask once, remembering only the last "*" seen: when a later
// part fails, that star takes one more character and the part is tried
// again. An earlier star never needs to take more, since the last one can
// absorb whatever it would; so each name position is retried at most once
// per mask position.
bool globMatch(std::string_view mask, std::string_view name) {
    std::size_t m = 0, n = 0;
    std::size_t star = std::string_view::npos;  // mask position after the last "*"
    std::size_t starName = 0;                   // name position that star's run ends at
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            star = ++m;
            starName = n;
        } else if (m < mask.size() && (mask[m] == '?' || lowerAscii(mask[m]) == lowerAscii(name[n]))) {
            ++m;
            ++n;
        } else if (star != std::string_view::npos) {
            m = star;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

}  // namespace

static bool oneMaskMatch(std::string_view mask, std::string_view name) {
    if (globMatch(mask, name)) return true;
    if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" && name.find('.') == std::string_view::npos)
        return globMatch(mask.substr(0, mask.size() - 2), name);
    return false;
}

bool dosWildcardMatch(std::string_view mask, std::string_view name) {
    for (;;) {
        const std::size_t semicolon = mask.find(';');
        if (oneMaskMatch(mask.substr(0, semicolon), name)) return true;
        if (semicolon == std::string_view::npos) return false;
        mask.remove_prefix(semicolon + 1);
    }
}

}  // namespace suntally
