#pragma once
// The double-line rules of the results and detail windows: a run of double
// lines, a gap that the section heading fills, and another run.
#include <string>

namespace suntally {

inline std::string sectionRule(int left, int gap, int right) {
    constexpr char doubleLine = static_cast<char>(205);
    return std::string(static_cast<std::size_t>(left), doubleLine) +
           std::string(static_cast<std::size_t>(gap), ' ') +
           std::string(static_cast<std::size_t>(right), doubleLine);
}

}  // namespace suntally
