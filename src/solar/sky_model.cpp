#include "solar/sky_model.h"

#include "solar/angles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <thread>

namespace suntally {

namespace {


// The brightness coefficients of the Perez (1990) model, per clearness bin:
// F1 = f11 + f12 delta + f13 Z, F2 = f21 + f22 delta + f23 Z (Z in radians).
struct PerezCoefficients {
    double f11, f12, f13, f21, f22, f23;
};

constexpr std::array<PerezCoefficients, 8> perezTable{{
    {-0.008, 0.588, -0.062, -0.060, 0.072, -0.022},
    {0.130, 0.683, -0.151, -0.019, 0.066, -0.029},
    {0.330, 0.487, -0.221, 0.055, -0.064, -0.026},
    {0.568, 0.187, -0.295, 0.109, -0.152, -0.014},
    {0.873, -0.392, -0.362, 0.226, -0.462, 0.001},
    {1.132, -1.237, -0.412, 0.288, -0.823, 0.056},
    {1.060, -1.600, -0.359, 0.264, -1.127, 0.131},
    {0.678, -0.327, -0.250, 0.156, -1.377, 0.251},
}};

constexpr std::array<double, 7> clearnessBounds{1.065, 1.23, 1.5, 1.95, 2.8, 4.5, 6.2};

}  // namespace

double angleOfIncidence(double sunZenith, double sunAzimuth, const ArrayOrientation& array) {
    const double z = radians(sunZenith);
    const double tilt = radians(array.tilt);
    const double cosine = std::cos(z) * std::cos(tilt) +
                          std::sin(z) * std::sin(tilt) * std::cos(radians(sunAzimuth - array.azimuth));
    return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / std::numbers::pi;
}

int perezClearnessBin(double epsilon) {
    int bin = 1;
    for (double bound : clearnessBounds) {
        if (epsilon >= bound) ++bin;
    }
    return bin;
}

double perezSkyDiffuse(const HourIrradiance& hour, double zenith, double aoi,
                       double extraterrestrial, double airMass, double tilt) {
    if (hour.dhi <= 0.0) return 0.0;
    const double z = radians(zenith);
    const double kappaZ3 = 1.041 * z * z * z;
    const double epsilon = ((hour.dhi + hour.dni) / hour.dhi + kappaZ3) / (1.0 + kappaZ3);
    const double brightness = hour.dhi * airMass / extraterrestrial;
    const PerezCoefficients& f =
        perezTable[static_cast<std::size_t>(perezClearnessBin(epsilon) - 1)];
    const double f1 = std::max(0.0, f.f11 + f.f12 * brightness + f.f13 * z);
    const double f2 = f.f21 + f.f22 * brightness + f.f23 * z;
    const double a = std::max(0.0, std::cos(radians(aoi)));
    const double b = std::max(std::cos(radians(85.0)), std::cos(z));
    const double beta = radians(tilt);
    const double diffuse = hour.dhi * ((1.0 - f1) * (1.0 + std::cos(beta)) / 2.0 + f1 * a / b +
                                       f2 * std::sin(beta));
    return std::max(0.0, diffuse);
}

PlaneIrradiance planeOfArrayIrradiance(const HourIrradiance& hour, double sunZenith,
                                       double sunAzimuth, int dayOfYear,
                                       const ArrayOrientation& array, SkyDiffuseModel model) {
    PlaneIrradiance plane;
    if (sunZenith >= 90.0) return plane;
    const double aoi = angleOfIncidence(sunZenith, sunAzimuth, array);
    const double beta = radians(array.tilt);
    plane.beam = std::max(0.0, hour.dni * std::cos(radians(aoi)));
    if (model == SkyDiffuseModel::perez) {
        plane.skyDiffuse = perezSkyDiffuse(hour, sunZenith, aoi, extraterrestrialIrradiance(dayOfYear),
                                           relativeAirMass(sunZenith), array.tilt);
    } else {
        plane.skyDiffuse = std::max(0.0, hour.dhi) * (1.0 + std::cos(beta)) / 2.0;
    }
    plane.groundReflected = std::max(0.0, hour.ghi) * array.albedo * (1.0 - std::cos(beta)) / 2.0;
    return plane;
}

SolarTime middleOfHour(const WeatherHour& hour, double timeZone) {
    SolarTime time;
    time.year = hour.year;
    time.month = hour.month;
    time.day = hour.day;
    time.hour = hour.hour - 1;
    time.minute = 30;
    time.timeZone = timeZone;
    return time;
}

SolarSite solarSite(const WeatherYear& year) {
    SolarSite site;
    site.latitude = year.site.latitude;
    site.longitude = year.site.longitude;
    site.elevation = year.site.elevation;
    site.pressure = 1013.25 * std::pow(1.0 - 2.25577e-5 * year.site.elevation, 5.25588);
    if (!year.hours.empty()) {
        double sum = 0.0;
        for (const WeatherHour& hour : year.hours) sum += hour.dryBulb;
        site.temperature = sum / static_cast<double>(year.hours.size());
    }
    return site;
}

std::vector<SunHour> sunOfYear(const WeatherYear& year) {
    const SolarSite site = solarSite(year);
    std::vector<SunHour> sun;
    sun.reserve(year.hours.size());
    for (const WeatherHour& hour : year.hours) {
        const SolarPosition position = solarPosition(middleOfHour(hour, year.site.timeZone), site);
        sun.push_back({position.zenith, position.azimuth});
    }
    return sun;
}

bool hourHasLight(const WeatherHour& hour) { return hour.ghi != 0.0 || hour.dni != 0.0 || hour.dhi != 0.0; }

std::vector<SunHour> sunOfLitHours(const WeatherYear& year) {
    const SolarSite site = solarSite(year);
    std::vector<std::size_t> lit;
    lit.reserve(year.hours.size());
    for (std::size_t i = 0; i < year.hours.size(); ++i)
        if (hourHasLight(year.hours[i])) lit.push_back(i);
    std::vector<SunHour> sun(year.hours.size(), SunHour{darkZenith, 0.0});
    auto work = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k) {
            const std::size_t i = lit[k];
            const SolarPosition position = solarPosition(middleOfHour(year.hours[i], year.site.timeZone), site);
            sun[i] = {position.zenith, position.azimuth};
        }
    };
    // Each hour's sun is its own; the threads only share the work out.
    constexpr std::size_t mostThreads = 4;
    constexpr std::size_t fewestHoursAThread = 500;
    const std::size_t threads = std::clamp<std::size_t>(
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()), lit.size() / fewestHoursAThread),
        1, mostThreads);
    std::vector<std::thread> workers;
    const std::size_t share = (lit.size() + threads - 1) / threads;
    for (std::size_t t = 1; t < threads; ++t)
        workers.emplace_back(work, std::min(lit.size(), t * share), std::min(lit.size(), (t + 1) * share));
    work(0, std::min(lit.size(), share));
    for (std::thread& worker : workers) worker.join();
    return sun;
}

std::vector<ArrayHour> arrayYear(const WeatherYear& year, const std::vector<SunHour>& sun,
                                 const ArrayOrientation& array, SkyDiffuseModel model, bool fileAlbedo) {
    std::vector<ArrayHour> hours;
    const std::size_t count = std::min(year.hours.size(), sun.size());
    hours.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const WeatherHour& hour = year.hours[i];
        ArrayHour out;
        out.sunZenith = sun[i].zenith;
        out.sunAzimuth = sun[i].azimuth;
        out.ambient = hour.dryBulb;
        ArrayOrientation ground = array;
        if (fileAlbedo && std::isfinite(hour.albedo)) ground.albedo = hour.albedo;
        out.plane = planeOfArrayIrradiance({hour.ghi, hour.dni, hour.dhi}, sun[i].zenith,
                                           sun[i].azimuth, dayOfYear(hour.month, hour.day), ground,
                                           model);
        if (sun[i].zenith < 90.0) out.aoi = angleOfIncidence(sun[i].zenith, sun[i].azimuth, array);
        hours.push_back(out);
    }
    return hours;
}

std::vector<ArrayHour> arrayYear(const WeatherYear& year, const ArrayOrientation& array,
                                 SkyDiffuseModel model, bool fileAlbedo) {
    return arrayYear(year, sunOfLitHours(year), array, model, fileAlbedo);
}

}  // namespace suntally
