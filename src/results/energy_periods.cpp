#include "results/energy_periods.h"

#include <algorithm>

namespace suntally {

namespace {
constexpr std::array<int, 12> monthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char* const monthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                    "July",    "August",   "September", "October", "November", "December"};
}  // namespace

int daysInMonthOf(int month) { return monthDays[static_cast<std::size_t>(std::clamp(month, 1, 12) - 1)]; }

CalendarDay calendarDay(int dayOfYear0) {
    int left = std::clamp(dayOfYear0, 0, daysPerYear - 1);
    CalendarDay day;
    while (left >= daysInMonthOf(day.month)) {
        left -= daysInMonthOf(day.month);
        ++day.month;
    }
    day.day = left + 1;
    return day;
}

int firstDayOfMonth(int month) {
    int first = 0;
    for (int m = 1; m < std::clamp(month, 1, 12); ++m) first += daysInMonthOf(m);
    return first;
}

const char* monthAbbreviation(int month) {
    static const char* const names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return names[std::clamp(month, 1, 12) - 1];
}

std::string shortDateText(int dayOfYear0) {
    const CalendarDay day = calendarDay(dayOfYear0);
    return std::to_string(day.day) + " " + monthAbbreviation(day.month);
}

std::string longDateText(int dayOfYear0) {
    const CalendarDay day = calendarDay(dayOfYear0);
    return std::to_string(day.day) + " " + monthNames[day.month - 1];
}

double monthScale(const EnergyYear& year) {
    double most = 0;
    for (int k = 0; k < year.evaluatedGauges; ++k)
        for (double wattHours : year.gauges[static_cast<std::size_t>(k)].monthWattHours) most = std::max(most, wattHours);
    return most;
}

WorstMonth worstMonth(const GaugeYear& gauge) {
    WorstMonth worst;
    for (int month = 1; month <= 12; ++month) {
        const double kwhADay = gauge.monthWattHours[static_cast<std::size_t>(month - 1)] / 1000.0 / daysInMonthOf(month);
        if (month == 1 || kwhADay < worst.kwhADay) worst = {month, kwhADay};
    }
    return worst;
}

DayFigures dayFigures(const std::vector<EnergyHour>& hours, const GaugeYear& gauge, int dayOfYear0) {
    DayFigures figures;
    bool lit = false;
    for (std::size_t h = 0; h < 24; ++h) {
        const std::size_t index = static_cast<std::size_t>(std::clamp(dayOfYear0, 0, daysPerYear - 1)) * 24 + h;
        if (index >= hours.size()) break;
        const EnergyHour& hour = hours[index];
        figures.cellTemperature[h] = hour.cellTemperature;
        if (!(hour.planeIrradiance > 0)) continue;
        figures.irradiance[h] = hour.planeIrradiance;
        figures.insolation += static_cast<double>(hour.planeIrradiance);
        ++figures.sunHours;
        figures.coolest = lit ? std::min(figures.coolest, hour.cellTemperature) : hour.cellTemperature;
        figures.hottest = lit ? std::max(figures.hottest, hour.cellTemperature) : hour.cellTemperature;
        lit = true;
        if (index < gauge.hourWatts.size()) {
            figures.watts[h] = gauge.hourWatts[index];
            figures.wattHours += static_cast<double>(gauge.hourWatts[index]);
        }
    }
    return figures;
}

float hourScale(const EnergyYear& year) {
    float most = 0;
    for (int k = 0; k < year.evaluatedGauges; ++k)
        for (float watts : year.gauges[static_cast<std::size_t>(k)].hourWatts) most = std::max(most, watts);
    return most;
}

}  // namespace suntally
