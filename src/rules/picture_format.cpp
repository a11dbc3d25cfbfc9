#include "rules/picture_format.h"

namespace suntally {

std::string formatPicture(const std::string& picture, double) { return picture; }  // placeholder
std::string formatPictureText(const std::string& picture, const std::string&) { return picture; }  // placeholder

}  // namespace suntally
