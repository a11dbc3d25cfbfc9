#pragma once
// The picture of the system as an SVG document: the array with its modules,
// the two conductors with their labels, the drops as boxes in the path, the
// round voltmeters and the ammeter with their readings, the battery or the
// tracker, and the figures that add up below. Its texts are the screen's.
#include <string>

#include "plot/svg_text.h"
#include "plot/system_picture.h"

namespace suntally {

std::string systemPictureSvg(const SystemPicture& picture, CodePointOf codePoint);

}  // namespace suntally
