#pragma once
// The curve picture as an SVG document: axes with their values and units,
// the array's curve, the load line, every gauge's dot with its label, the
// maximum power point, a title naming the module and the system, the
// displayed gauge's figures and a legend of the lines and marks. Numbers
// are written the same in every locale.
#include <cstdint>
#include <string>

#include "plot/curve_plot.h"
#include "plot/svg_text.h"

namespace suntally {

// The picture's size and its plot area, in pixels.
namespace svgLayout {
constexpr int width = 800;
constexpr int height = 500;
constexpr int plotLeft = 70;
constexpr int plotTop = 60;
constexpr int plotRight = 590;
constexpr int plotBottom = 440;
}  // namespace svgLayout


std::string curvePlotSvg(const CurvePlot& plot, CodePointOf codePoint);

}  // namespace suntally
