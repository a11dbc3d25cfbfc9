#pragma once
// Angles in degrees, as the weather files and the array give them, and in
// radians, as the trigonometry takes them.
#include <numbers>

namespace suntally {

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
constexpr double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }

}  // namespace suntally
