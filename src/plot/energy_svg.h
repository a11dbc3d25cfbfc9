#pragma once
// The energy year's picture as an SVG document: a title and the site and
// array line, the displayed gauge's twelve months as bars with their kWh
// on one scale, and the shown day's hours: the useable watts as bars, the
// irradiance on the array and the cell temperature as lines on their own
// axes, each hour's figures beneath.
#include <array>
#include <string>

#include "plot/svg_text.h"

namespace suntally {

struct EnergyPicture {
    std::string title;     // the gauge and the system
    std::string siteLine;  // the site and the array
    std::array<double, 12> monthKwh{};
    double monthScale = 0;  // kWh at the month axis's top (the largest month of any gauge)
    std::string worstMonth;  // "Worst month: ..." line
    std::string dayTitle;
    std::array<float, 24> watts{};       // useable, per hour of the day
    std::array<float, 24> irradiance{};  // W/m2 on the array; 0 at night
    std::array<float, 24> cellTemperature{};
    float wattScale = 0;  // watts at the hour axis's top
};

std::string energyPictureSvg(const EnergyPicture& picture, CodePointOf codePoint);

}  // namespace suntally
