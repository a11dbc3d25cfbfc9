#pragma once
// The cell temperature of a module in the sun from the ambient temperature,
// by the nominal operating cell temperature (NOCT: the cell temperature at
// 800 W/m2, 20 C ambient, 1 m/s wind):
//   Tcell = Tamb + (NOCT - 20) / 800 x G
// with G the irradiance on the array in W/m2 and the temperatures in C.

namespace suntally {

constexpr double cellTemperatureFromAmbient(double ambient, double noct, double irradiance) {
    return ambient + (noct - 20.0) / 800.0 * irradiance;
}

}  // namespace suntally
