#include "solar/weather_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace suntally {

namespace {

constexpr std::array<int, 12> daysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// No line of a weather file comes near this; a longer one is refused
// before it is split, so that the reading takes little more memory than
// the file whatever the file holds.
constexpr std::size_t longestLine = 8192;

// The file's lines one at a time, without their line ends (LF, CR LF or a
// lone CR). A last line without a line end counts; blank lines at the end
// do not.
class Lines {
public:
    explicit Lines(std::string_view bytes)
        : bytes_(bytes.substr(0, bytes.find_last_not_of(" \t\x1a\r\n") + 1)) {}

    // The next line; false at the end of the file.
    bool next(std::string_view& line) {
        if (at_ >= bytes_.size()) return false;
        const std::size_t end = std::min(nextOf('\n', nextLf_), nextOf('\r', nextCr_));
        line = bytes_.substr(at_, end - at_);
        at_ = end < bytes_.size() && bytes_.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
        ++count_;
        return true;
    }
    // The lines handed out so far; the last one is line count() - 1 from 0.
    std::size_t count() const { return count_; }

private:
    // The first c at or after at_ (the end when none), found again only
    // once at_ has passed the one found before: each kind of line end is
    // looked for once over the file.
    std::size_t nextOf(char c, std::size_t& found) const {
        if (found == std::string_view::npos || found < at_) {
            found = bytes_.find(c, at_);
            if (found == std::string_view::npos) found = bytes_.size();
        }
        return found;
    }

    std::string_view bytes_;
    std::size_t at_ = 0;
    std::size_t count_ = 0;
    std::size_t nextLf_ = std::string_view::npos;  // not looked for yet
    std::size_t nextCr_ = std::string_view::npos;
};

std::string_view trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// Comma-separated fields of a line, trimmed; a field in double quotes may
// hold commas. The fields are views into the line, or into the fields'
// own copies for a line with quotes (whose quotes are taken out). One
// Fields serves every line of a file, so that a line costs no allocation.
class Fields {
public:
    // With a limit, a line without quotes is split into no more fields than
    // that; the rest of the line is not looked at.
    void split(std::string_view line, std::size_t limit = std::string_view::npos) {
        views_.clear();
        if (line.find('"') == std::string_view::npos) {
            std::size_t start = 0;
            for (;;) {
                const std::size_t end = line.find(',', start);
                views_.push_back(trim(line.substr(start, end == std::string_view::npos ? end : end - start)));
                if (end == std::string_view::npos || views_.size() == limit) return;
                start = end + 1;
            }
        }
        quoted_.clear();
        std::string field;
        bool quoted = false;
        for (char c : line) {
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ',' && !quoted) {
                quoted_.emplace_back(trim(field));
                field.clear();
            } else {
                field += c;
            }
        }
        quoted_.emplace_back(trim(field));
        for (const std::string& text : quoted_) views_.emplace_back(text);
    }
    std::size_t size() const { return views_.size(); }
    std::string_view operator[](std::size_t i) const { return views_[i]; }
    std::string text(std::size_t i) const { return std::string(views_[i]); }

private:
    std::vector<std::string_view> views_;
    std::vector<std::string> quoted_;
};

std::optional<double> readDouble(std::string_view text) {
    text = trim(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0.0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<int> readInt(std::string_view text) {
    text = trim(text);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

// The parts of text between separators: the first parts.size() of them
// into parts; returns how many there are.
template <std::size_t N>
std::size_t splitAt(std::string_view text, char separator, std::array<std::string_view, N>& parts) {
    std::size_t count = 0;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (count < N) parts[count] = text.substr(start, end == std::string_view::npos ? end : end - start);
        ++count;
        if (end == std::string_view::npos) return count;
        start = end + 1;
    }
}

// Only digits, from fewest to most of them.
bool digits(std::string_view text, std::size_t fewest, std::size_t most) {
    if (text.size() < fewest || text.size() > most) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

std::string stampText(int month, int day, int hour) {
    return std::to_string(month) + "/" + std::to_string(day) + " " + (hour < 10 ? "0" : "") +
           std::to_string(hour) + ":00";
}

class Reader {
public:
    Reader() = default;

    // The next line of the file; false at its end, and when the line is
    // too long to be one of a weather file, which refuses it.
    bool nextLine(Lines& lines, std::string_view& line) {
        if (!lines.next(line)) return false;
        if (line.size() <= longestLine) return true;
        return refuse(lines.count() - 1, "has more than " + std::to_string(longestLine) +
                                              " characters, more than any line of a weather file");
    }
    bool refused() const { return failure_.has_value(); }
    Outcome outcome() const { return failure_ ? Outcome(*failure_) : Outcome(); }

    bool refuse(std::size_t lineIndex, const std::string& what) {
        failure_ = Failure{what, {}, static_cast<int>(lineIndex + 1)};
        return false;
    }

    // A number field of a line; refuses the line when it is not one or lies
    // outside [low, high].
    bool number(std::size_t lineIndex, std::string_view text, const char* name, double low,
                double high, double& value) {
        const std::optional<double> read = readDouble(text);
        if (!read) return refuse(lineIndex, std::string(name) + " \"" + std::string(text) + "\" is not a number");
        if (*read < low || *read > high) {
            return refuse(lineIndex, std::string(name) + " " + std::string(text) + " is outside " + format(low) +
                                         " to " + format(high));
        }
        value = *read;
        return true;
    }

    // Takes an hour into the year in order; leaves out 29 February and
    // refuses an hour that is not the one due.
    bool addHour(std::size_t lineIndex, const WeatherHour& hour, std::vector<WeatherHour>& hours) {
        if (hour.month == 2 && hour.day == 29) {
            ++leapHours_;
            if (leapHours_ > 24) return refuse(lineIndex, "29 February has more than 24 hours");
            return true;
        }
        if (hours.size() == hoursPerYear) {
            return refuse(lineIndex, "a year has 8760 hours (8784 with 29 February); this is hour " +
                                         std::to_string(hours.size() + static_cast<std::size_t>(leapHours_) + 1));
        }
        if (hour.month != dueMonth_ || hour.day != dueDay_ || hour.hour != dueHour_) {
            return refuse(lineIndex, "the hour " + stampText(hour.month, hour.day, hour.hour) +
                                         " stands where " + stampText(dueMonth_, dueDay_, dueHour_) +
                                         " is due");
        }
        hours.push_back(hour);
        if (++dueHour_ > 24) {
            dueHour_ = 1;
            if (++dueDay_ > daysInMonth[static_cast<std::size_t>(dueMonth_ - 1)]) {
                dueDay_ = 1;
                ++dueMonth_;
            }
        }
        return true;
    }

    // After the last line: the year must be whole.
    bool finish(std::size_t lineCount, const std::vector<WeatherHour>& hours) {
        if (hours.size() < hoursPerYear) {
            return refuse(lineCount, "the file ends after " + std::to_string(hours.size()) +
                                         " hours; a year has 8760, from 1/1 01:00 to 12/31 24:00");
        }
        if (leapHours_ != 0 && leapHours_ != 24)
            return refuse(lineCount, "29 February has " + std::to_string(leapHours_) + " hours, not 24");
        return true;
    }

private:
    static std::string format(double value) {
        std::array<char, 32> buffer{};
        const auto [ptr, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        return ec == std::errc() ? std::string(buffer.data(), ptr) : std::string();
    }

    std::optional<Failure> failure_;
    int dueMonth_ = 1;
    int dueDay_ = 1;
    int dueHour_ = 1;
    int leapHours_ = 0;
};

// The limits of a value that can be real: irradiance 0 to 2000 W/m2
// (EPW writes 9999 for a missing one), dry-bulb -70 to 70 C (EPW: 99.9).
constexpr double maximumIrradiance = 2000.0;
constexpr double lowestTemperature = -70.0;
constexpr double highestTemperature = 70.0;

// Local standard time keeps within a few hours of the sun's time at the
// site's longitude (15 degrees to the hour), a whole day apart aside for
// places beyond the date line; a time zone farther off is a wrong one, a
// turned sign or another place's, and would put the sun hours out of place.
constexpr double farthestZoneHours = 3.5;

bool readSite(Reader& reader, std::size_t lineIndex, std::string_view latitude,
              std::string_view longitude, std::string_view timeZone, std::string_view elevation,
              WeatherSite& site) {
    if (!reader.number(lineIndex, latitude, "the latitude", -90.0, 90.0, site.latitude) ||
        !reader.number(lineIndex, longitude, "the longitude", -180.0, 180.0, site.longitude) ||
        !reader.number(lineIndex, timeZone, "the time zone", -12.0, 14.0, site.timeZone) ||
        !reader.number(lineIndex, elevation, "the elevation", -500.0, 9000.0, site.elevation))
        return false;
    const double sunHours = site.longitude / 15.0;
    if (std::abs(std::remainder(site.timeZone - sunHours, 24.0)) <= farthestZoneHours) return true;
    auto tenths = [](double value) {
        const long rounded = std::lround(std::abs(value) * 10.0);
        return std::string(value < 0 && rounded != 0 ? "-" : "") + std::to_string(rounded / 10) + "." +
               std::to_string(rounded % 10);
    };
    return reader.refuse(lineIndex, "the time zone " + std::string(timeZone) + " does not fit the longitude " +
                                        std::string(longitude) + ": it is " + tenths(site.timeZone - sunHours) +
                                        " hours from the sun's time there (" + tenths(sunHours) +
                                        "); check the time zone and its sign");
}

bool readValues(Reader& reader, std::size_t lineIndex, std::string_view ghi, std::string_view dni,
                std::string_view dhi, std::string_view dryBulb, WeatherHour& hour) {
    return reader.number(lineIndex, ghi, "the global horizontal irradiance", 0.0, maximumIrradiance,
                         hour.ghi) &&
           reader.number(lineIndex, dni, "the direct normal irradiance", 0.0, maximumIrradiance,
                         hour.dni) &&
           reader.number(lineIndex, dhi, "the diffuse horizontal irradiance", 0.0, maximumIrradiance,
                         hour.dhi) &&
           reader.number(lineIndex, dryBulb, "the dry-bulb temperature", lowestTemperature,
                         highestTemperature, hour.dryBulb);
}

// A value the file may leave out: NaN when it is not a number or lies
// outside [low, high] (a missing value's mark).
double optionalValue(std::string_view text, double low, double high) {
    const std::optional<double> read = readDouble(text);
    if (!read || *read < low || *read > high) return std::numeric_limits<double>::quiet_NaN();
    return *read;
}

constexpr double highestWind = 60.0;

bool validDate(int month, int day) {
    if (month < 1 || month > 12 || day < 1) return false;
    if (month == 2 && day == 29) return true;
    return day <= daysInMonth[static_cast<std::size_t>(month - 1)];
}

// TMY3: station, "name", state, time zone, latitude, longitude, elevation;
// then the line of column names; then one line per hour, found by the names
// of its columns.
bool readTmy3(std::string_view first, Lines& lines, WeatherYear& year, Reader& reader) {
    Fields header;
    header.split(first);
    if (header.size() < 7) {
        return reader.refuse(0, "neither a TMY3 header (station, name, state, time zone, latitude, "
                                "longitude, elevation) nor an EPW LOCATION line");
    }
    year.site.name = header.text(1);
    if (!readSite(reader, 0, header[4], header[5], header[3], header[6], year.site)) return false;
    std::string_view line;
    if (!reader.nextLine(lines, line))
        return reader.refused() ? false : reader.refuse(1, "the line of column names is missing");

    Fields names;
    names.split(line);
    auto column = [&names](std::string_view name) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] == name) return i;
        }
        return std::nullopt;
    };
    constexpr std::array<const char*, 6> wanted{"Date (MM/DD/YYYY)", "Time (HH:MM)", "GHI (W/m^2)",
                                                "DNI (W/m^2)",       "DHI (W/m^2)",  "Dry-bulb (C)"};
    std::array<std::size_t, 6> at{};
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const std::optional<std::size_t> found = column(wanted[i]);
        if (!found) return reader.refuse(1, std::string("has no column \"") + wanted[i] + "\"");
        at[i] = *found;
    }
    std::size_t needed = 0;
    for (std::size_t index : at) needed = std::max(needed, index + 1);
    const std::optional<std::size_t> windAt = column("Wspd (m/s)");
    const std::optional<std::size_t> albedoAt = column("Alb (unitless)");

    std::size_t used = needed;
    if (windAt) used = std::max(used, *windAt + 1);
    if (albedoAt) used = std::max(used, *albedoAt + 1);

    Fields fields;
    while (reader.nextLine(lines, line)) {
        const std::size_t i = lines.count() - 1;
        fields.split(line, used);
        if (fields.size() < needed) {
            return reader.refuse(i, "has " + std::to_string(fields.size()) + " fields; the hour's " +
                                        "values need " + std::to_string(needed));
        }
        WeatherHour hour;
        const std::string_view date = fields[at[0]];
        const std::string_view time = fields[at[1]];
        std::optional<int> month, day, yearNumber, hourNumber;
        // MM/DD/YYYY and HH:MM as written; a spreadsheet that saved the file
        // again may have dropped the leading zeros (1/5/1997, 1:00).
        std::array<std::string_view, 3> dateParts;
        if (splitAt(date, '/', dateParts) == 3 && digits(dateParts[0], 1, 2) && digits(dateParts[1], 1, 2) &&
            digits(dateParts[2], 4, 4)) {
            month = readInt(dateParts[0]);
            day = readInt(dateParts[1]);
            yearNumber = readInt(dateParts[2]);
        }
        if (!month || !day || !yearNumber || !validDate(*month, *day))
            return reader.refuse(i, "the date \"" + std::string(date) + "\" is not a date MM/DD/YYYY");
        std::array<std::string_view, 2> timeParts;
        if (splitAt(time, ':', timeParts) == 2 && digits(timeParts[0], 1, 2) && timeParts[1] == "00")
            hourNumber = readInt(timeParts[0]);
        if (!hourNumber || *hourNumber < 1 || *hourNumber > 24)
            return reader.refuse(i, "the time \"" + std::string(time) + "\" is not an hour 01:00 to 24:00");
        hour.year = *yearNumber;
        hour.month = *month;
        hour.day = *day;
        hour.hour = *hourNumber;
        if (!readValues(reader, i, fields[at[2]], fields[at[3]], fields[at[4]], fields[at[5]], hour))
            return false;
        if (windAt && *windAt < fields.size()) hour.windSpeed = optionalValue(fields[*windAt], 0.0, highestWind);
        if (albedoAt && *albedoAt < fields.size()) hour.albedo = optionalValue(fields[*albedoAt], 0.0, 1.0);
        if (!reader.addHour(i, hour, year.hours)) return false;
    }
    return !reader.refused() && reader.finish(lines.count(), year.hours);
}

// EPW: eight header lines (LOCATION first, DATA PERIODS last), then one line
// per hour: year, month, day, hour, minute, flags, dry-bulb, dew point,
// humidity, pressure, two extraterrestrial values, infrared, then global,
// direct normal and diffuse horizontal (Wh/m2 over the hour), and more.
bool readEpw(std::string_view first, Lines& lines, WeatherYear& year, Reader& reader) {
    Fields location;
    location.split(first);
    if (location.size() < 10)
        return reader.refuse(0, "the LOCATION line has " + std::to_string(location.size()) +
                                    " fields, not 10");
    year.site.name = location.text(1);
    if (!readSite(reader, 0, location[6], location[7], location[8], location[9], year.site))
        return false;

    bool periods = false;
    std::string_view line;
    Fields fields;
    while (!periods && lines.count() < 8 && reader.nextLine(lines, line)) {
        const std::size_t i = lines.count() - 1;
        fields.split(line);
        if (fields[0] != "DATA PERIODS") continue;
        std::optional<int> perHour;
        if (fields.size() >= 3) perHour = readInt(fields[2]);
        if (!perHour || *perHour != 1) {
            return reader.refuse(i, "the data periods have " +
                                        (fields.size() >= 3 ? fields.text(2) : std::string("no")) +
                                        " records per hour; hourly files (1) are read");
        }
        periods = true;
    }
    if (reader.refused()) return false;
    if (!periods) return reader.refuse(lines.count() - 1, "has no DATA PERIODS line");

    constexpr std::size_t needed = 16;
    while (reader.nextLine(lines, line)) {
        const std::size_t i = lines.count() - 1;
        fields.split(line);
        if (fields.size() < needed) {
            return reader.refuse(i, "has " + std::to_string(fields.size()) + " fields; the hour's " +
                                        "values need " + std::to_string(needed));
        }
        const std::optional<int> yearNumber = readInt(fields[0]);
        const std::optional<int> month = readInt(fields[1]);
        const std::optional<int> day = readInt(fields[2]);
        const std::optional<int> hourNumber = readInt(fields[3]);
        if (!yearNumber || !month || !day || !validDate(*month, *day)) {
            return reader.refuse(i, "the date \"" + fields.text(0) + "," + fields.text(1) + "," + fields.text(2) +
                                        "\" is not a year, month and day");
        }
        if (!hourNumber || *hourNumber < 1 || *hourNumber > 24)
            return reader.refuse(i, "the hour \"" + fields.text(3) + "\" is not 1 to 24");
        WeatherHour hour;
        hour.year = *yearNumber;
        hour.month = *month;
        hour.day = *day;
        hour.hour = *hourNumber;
        if (!readValues(reader, i, fields[13], fields[14], fields[15], fields[6], hour)) return false;
        if (fields.size() > 21) hour.windSpeed = optionalValue(fields[21], 0.0, highestWind);
        if (fields.size() > 32) hour.albedo = optionalValue(fields[32], 0.0, 1.0);
        if (!reader.addHour(i, hour, year.hours)) return false;
    }
    return !reader.refused() && reader.finish(lines.count(), year.hours);
}

}  // namespace

int dayOfYear(int month, int day) {
    int days = day;
    for (int m = 1; m < month && m <= 12; ++m) days += daysInMonth[static_cast<std::size_t>(m - 1)];
    return days;
}

Outcome parseWeatherFile(std::string_view bytes, WeatherYear& year) {
    Reader reader;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a UTF-8 byte order mark
    Lines lines(bytes);
    std::string_view first;
    if (!reader.nextLine(lines, first)) {
        if (!reader.refused()) reader.refuse(0, "the file is empty");
        return reader.outcome();
    }
    WeatherYear read;
    read.hours.reserve(hoursPerYear);
    const bool epw = first.substr(0, 9) == "LOCATION,";
    read.format = epw ? WeatherFormat::epw : WeatherFormat::tmy3;
    if (!(epw ? readEpw(first, lines, read, reader) : readTmy3(first, lines, read, reader))) return reader.outcome();
    year = std::move(read);
    return {};
}

}  // namespace suntally
