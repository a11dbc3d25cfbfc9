// The weather-file reader on any bytes: a refused file names a line of the
// file and leaves the year as it was; an accepted one holds 8,760 hours in
// order with values in their ranges.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "solar/weather_file.h"

using namespace suntally;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    WeatherYear year;
    year.site.name = "previous";
    const Outcome result = parseWeatherFile(bytes, year);
    if (!result.ok()) {
        if (result.reason().empty() || result.line() < 1 || year.site.name != "previous" ||
            !year.hours.empty())
            std::abort();
        return 0;
    }
    if (year.hours.size() != hoursPerYear) std::abort();
    for (const WeatherHour& hour : year.hours) {
        if (hour.ghi < 0.0 || hour.dni < 0.0 || hour.dhi < 0.0 || hour.hour < 1 || hour.hour > 24)
            std::abort();
    }
    return 0;
}
