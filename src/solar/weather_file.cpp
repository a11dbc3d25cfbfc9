#include "solar/weather_file.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace suntally {

namespace {

constexpr std::array<int, 12> daysInMonth{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The file's lines, without their line ends (LF or CR LF). A last line
// without a line end counts; empty lines at the end do not.
std::vector<std::string_view> splitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        std::string_view line = bytes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    while (!lines.empty() && lines.back().find_first_not_of(" \t\x1a") == std::string_view::npos)
        lines.pop_back();
    return lines;
}

std::string_view trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Comma-separated fields; a field in double quotes may hold commas.
std::vector<std::string> splitFields(std::string_view line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back(trim(field));
            field.clear();
        } else {
            field += c;
        }
    }
    fields.emplace_back(trim(field));
    return fields;
}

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

std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) return parts;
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
    explicit Reader(WeatherReadResult& result) : result_(result) {}

    bool refuse(std::size_t lineIndex, const std::string& what) {
        result_.ok = false;
        result_.line = static_cast<int>(lineIndex + 1);
        result_.reason = "line " + std::to_string(result_.line) + ": " + what;
        return false;
    }

    // A number field of a line; refuses the line when it is not one or lies
    // outside [low, high].
    bool number(std::size_t lineIndex, const std::string& text, const char* name, double low,
                double high, double& value) {
        const std::optional<double> read = readDouble(text);
        if (!read) return refuse(lineIndex, std::string(name) + " \"" + text + "\" is not a number");
        if (*read < low || *read > high) {
            return refuse(lineIndex, std::string(name) + " " + text + " is outside " + format(low) +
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

    WeatherReadResult& result_;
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

bool readSite(Reader& reader, std::size_t lineIndex, const std::string& latitude,
              const std::string& longitude, const std::string& timeZone, const std::string& elevation,
              WeatherSite& site) {
    return reader.number(lineIndex, latitude, "the latitude", -90.0, 90.0, site.latitude) &&
           reader.number(lineIndex, longitude, "the longitude", -180.0, 180.0, site.longitude) &&
           reader.number(lineIndex, timeZone, "the time zone", -12.0, 14.0, site.timeZone) &&
           reader.number(lineIndex, elevation, "the elevation", -500.0, 9000.0, site.elevation);
}

bool readValues(Reader& reader, std::size_t lineIndex, const std::string& ghi, const std::string& dni,
                const std::string& dhi, const std::string& dryBulb, WeatherHour& hour) {
    return reader.number(lineIndex, ghi, "the global horizontal irradiance", 0.0, maximumIrradiance,
                         hour.ghi) &&
           reader.number(lineIndex, dni, "the direct normal irradiance", 0.0, maximumIrradiance,
                         hour.dni) &&
           reader.number(lineIndex, dhi, "the diffuse horizontal irradiance", 0.0, maximumIrradiance,
                         hour.dhi) &&
           reader.number(lineIndex, dryBulb, "the dry-bulb temperature", lowestTemperature,
                         highestTemperature, hour.dryBulb);
}

bool validDate(int month, int day) {
    if (month < 1 || month > 12 || day < 1) return false;
    if (month == 2 && day == 29) return true;
    return day <= daysInMonth[static_cast<std::size_t>(month - 1)];
}

// TMY3: station, "name", state, time zone, latitude, longitude, elevation;
// then the line of column names; then one line per hour, found by the names
// of its columns.
bool readTmy3(const std::vector<std::string_view>& lines, WeatherYear& year, Reader& reader) {
    const std::vector<std::string> header = splitFields(lines[0]);
    if (header.size() < 7) {
        return reader.refuse(0, "neither a TMY3 header (station, name, state, time zone, latitude, "
                                "longitude, elevation) nor an EPW LOCATION line");
    }
    year.site.name = header[1];
    if (!readSite(reader, 0, header[4], header[5], header[3], header[6], year.site)) return false;
    if (lines.size() < 2) return reader.refuse(1, "the line of column names is missing");

    const std::vector<std::string> names = splitFields(lines[1]);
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

    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::vector<std::string> fields = splitFields(lines[i]);
        if (fields.size() < needed) {
            return reader.refuse(i, "has " + std::to_string(fields.size()) + " fields; the hour's " +
                                        "values need " + std::to_string(needed));
        }
        WeatherHour hour;
        const std::string& date = fields[at[0]];
        const std::string& time = fields[at[1]];
        std::optional<int> month, day, yearNumber, hourNumber;
        // MM/DD/YYYY and HH:MM as written; a spreadsheet that saved the file
        // again may have dropped the leading zeros (1/5/1997, 1:00).
        const std::vector<std::string_view> dateParts = splitAt(date, '/');
        if (dateParts.size() == 3 && digits(dateParts[0], 1, 2) && digits(dateParts[1], 1, 2) &&
            digits(dateParts[2], 4, 4)) {
            month = readInt(dateParts[0]);
            day = readInt(dateParts[1]);
            yearNumber = readInt(dateParts[2]);
        }
        if (!month || !day || !yearNumber || !validDate(*month, *day))
            return reader.refuse(i, "the date \"" + date + "\" is not a date MM/DD/YYYY");
        const std::vector<std::string_view> timeParts = splitAt(time, ':');
        if (timeParts.size() == 2 && digits(timeParts[0], 1, 2) && timeParts[1] == "00")
            hourNumber = readInt(timeParts[0]);
        if (!hourNumber || *hourNumber < 1 || *hourNumber > 24)
            return reader.refuse(i, "the time \"" + time + "\" is not an hour 01:00 to 24:00");
        hour.year = *yearNumber;
        hour.month = *month;
        hour.day = *day;
        hour.hour = *hourNumber;
        if (!readValues(reader, i, fields[at[2]], fields[at[3]], fields[at[4]], fields[at[5]], hour))
            return false;
        if (!reader.addHour(i, hour, year.hours)) return false;
    }
    return reader.finish(lines.size(), year.hours);
}

// EPW: eight header lines (LOCATION first, DATA PERIODS last), then one line
// per hour: year, month, day, hour, minute, flags, dry-bulb, dew point,
// humidity, pressure, two extraterrestrial values, infrared, then global,
// direct normal and diffuse horizontal (Wh/m2 over the hour), and more.
bool readEpw(const std::vector<std::string_view>& lines, WeatherYear& year, Reader& reader) {
    const std::vector<std::string> location = splitFields(lines[0]);
    if (location.size() < 10)
        return reader.refuse(0, "the LOCATION line has " + std::to_string(location.size()) +
                                    " fields, not 10");
    year.site.name = location[1];
    if (!readSite(reader, 0, location[6], location[7], location[8], location[9], year.site))
        return false;

    std::size_t first = 0;
    for (std::size_t i = 1; i < lines.size() && i < 8; ++i) {
        const std::vector<std::string> fields = splitFields(lines[i]);
        if (fields[0] != "DATA PERIODS") continue;
        std::optional<int> perHour;
        if (fields.size() >= 3) perHour = readInt(fields[2]);
        if (!perHour || *perHour != 1) {
            return reader.refuse(i, "the data periods have " +
                                        (fields.size() >= 3 ? fields[2] : std::string("no")) +
                                        " records per hour; hourly files (1) are read");
        }
        first = i + 1;
        break;
    }
    if (first == 0)
        return reader.refuse(std::min<std::size_t>(lines.size(), 8) - 1, "has no DATA PERIODS line");

    constexpr std::size_t needed = 16;
    for (std::size_t i = first; i < lines.size(); ++i) {
        const std::vector<std::string> fields = splitFields(lines[i]);
        if (fields.size() < needed) {
            return reader.refuse(i, "has " + std::to_string(fields.size()) + " fields; the hour's " +
                                        "values need " + std::to_string(needed));
        }
        const std::optional<int> yearNumber = readInt(fields[0]);
        const std::optional<int> month = readInt(fields[1]);
        const std::optional<int> day = readInt(fields[2]);
        const std::optional<int> hourNumber = readInt(fields[3]);
        if (!yearNumber || !month || !day || !validDate(*month, *day)) {
            return reader.refuse(i, "the date \"" + fields[0] + "," + fields[1] + "," + fields[2] +
                                        "\" is not a year, month and day");
        }
        if (!hourNumber || *hourNumber < 1 || *hourNumber > 24)
            return reader.refuse(i, "the hour \"" + fields[3] + "\" is not 1 to 24");
        WeatherHour hour;
        hour.year = *yearNumber;
        hour.month = *month;
        hour.day = *day;
        hour.hour = *hourNumber;
        if (!readValues(reader, i, fields[13], fields[14], fields[15], fields[6], hour)) return false;
        if (!reader.addHour(i, hour, year.hours)) return false;
    }
    return reader.finish(lines.size(), year.hours);
}

}  // namespace

int dayOfYear(int month, int day) {
    int days = day;
    for (int m = 1; m < month && m <= 12; ++m) days += daysInMonth[static_cast<std::size_t>(m - 1)];
    return days;
}

WeatherReadResult parseWeatherFile(std::string_view bytes, WeatherYear& year) {
    WeatherReadResult result;
    Reader reader(result);
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);  // a UTF-8 byte order mark
    const std::vector<std::string_view> lines = splitLines(bytes);
    if (lines.empty()) {
        reader.refuse(0, "the file is empty");
        return result;
    }
    WeatherYear read;
    read.hours.reserve(hoursPerYear);
    const bool epw = lines[0].substr(0, 9) == "LOCATION,";
    read.format = epw ? WeatherFormat::epw : WeatherFormat::tmy3;
    if (!(epw ? readEpw(lines, read, reader) : readTmy3(lines, read, reader))) return result;
    year = std::move(read);
    return {true, 0, {}};
}

}  // namespace suntally
