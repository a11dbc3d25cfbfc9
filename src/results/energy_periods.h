#pragma once
// The energy year cut into the periods the ENERGY view shows: the months on
// one scale for every gauge, the worst month as kWh a day, and a day of the
// year (hour by hour) or a week of days.
#include <array>
#include <string>
#include <vector>

#include "model/energy_year.h"

namespace suntally {

constexpr int daysPerYear = 365;

// The day of the year, 0 to 364: its month (1 to 12) and day of the month.
struct CalendarDay {
    int month = 1;
    int day = 1;
};
CalendarDay calendarDay(int dayOfYear0);
int daysInMonthOf(int month);
// "8 Jan", "8 January".
std::string shortDateText(int dayOfYear0);
std::string longDateText(int dayOfYear0);
const char* monthAbbreviation(int month);

// The largest month of any evaluated gauge, in watt-hours: the one scale
// of every gauge's month bars. 0 without any.
double monthScale(const EnergyYear& year);

// The month with the least useable energy a day (the earlier of equals)
// and that energy in kWh a day.
struct WorstMonth {
    int month = 1;
    double kwhADay = 0;
};
WorstMonth worstMonth(const GaugeYear& gauge);

// The first day of a month, 0 to 364.
int firstDayOfMonth(int month);

// One day of a gauge: per hour (the hour that ends at hour + 1 o'clock)
// the irradiance on the plane of the array (before any loss), the cell
// temperature and the useable watts.
struct DayFigures {
    std::array<float, 24> irradiance{};
    std::array<float, 24> cellTemperature{};
    std::array<float, 24> watts{};
    double wattHours = 0;    // useable
    double insolation = 0;   // Wh/m2 on the array
    int sunHours = 0;        // hours with irradiance on the array
    float coolest = 0;       // cell temperature of the lit hours (0 without)
    float hottest = 0;
};
// hours are those the year was worked out for (8,760 from 1 January), the
// gauge one of its evaluated gauges; a day the hours do not reach is dark.
DayFigures dayFigures(const std::vector<EnergyHour>& hours, const GaugeYear& gauge, int dayOfYear0);

// The most useable watts of any hour of any evaluated gauge: the one scale
// of the hours' bars. 0 without any.
float hourScale(const EnergyYear& year);

}  // namespace suntally
