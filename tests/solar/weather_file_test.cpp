/*
 * Builds whole TMY3 and EPW weather files in memory, hands them to parseWeatherFile and checks the
 * WeatherYear or the error that comes back. The generators number the hours with yearStamps and
 * derive every checked value from month, day and hour, so expectMadeUpYear can recompute what a
 * reading in either format must hold. Broken files start as a good one and are then altered in one
 * place, so the expected line number follows from the row index: row i stands at line i + 3 in
 * TMY3 and at line i + 9 in EPW. One test reads a real file from the examples folder instead.
 */
#include "solar/weather_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace suntally {
namespace {

// February has its 28 days here; yearStamps adds the 29th when asked.
constexpr int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The hours of a year as (month, day, hour), with 29 February when leap.
struct Stamp {
    // Month and day count from 1 and the hour runs from 1 to 24, as in the files, so the last hour
    // of a day is 24 and not 0 of the next.
    int month, day, hour;
};
// Gives 8760 stamps, or 8784 when leap, in file order. A stamp's index is therefore (days before
// it) x 24 + hour - 1, and the tests pick their rows by that: index 100 = 4 x 24 + 4 is 5 January,
// hour 5.
std::vector<Stamp> yearStamps(bool leap) {
    std::vector<Stamp> stamps;
    for (int month = 1; month <= 12; ++month) {
        const int days = monthDays[month - 1] + (leap && month == 2 ? 1 : 0);
        for (int day = 1; day <= days; ++day) {
            for (int hour = 1; hour <= 24; ++hour) stamps.push_back({month, day, hour});
        }
    }
    return stamps;
}

// Made-up values that tell the hours apart: GHI = the hour of the day x 10,
// DNI = the day, DHI = the month, dry-bulb = the hour - 12.5.
std::string tmy3Row(const Stamp& s, int year) {
    // snprintf cuts off what does not fit, and the CR LF would go first, running this row into the
    // next. Enlarge the buffer when adding fields.
    char line[160];
    std::snprintf(line, sizeof line, "%02d/%02d/%04d,%02d:00,0,0,%d,1,8,%d,1,8,%d,1,8,%.1f,A,7\r\n",
                  s.month, s.day, year, s.hour, s.hour * 10, s.day, s.month, s.hour - 12.5);
    return line;
}

const std::string tmy3Header =
    "723456,\"GOLDEN, NEAR\",CO,-7.0,39.742,-105.179,1829\r\n"
    "Date (MM/DD/YYYY),Time (HH:MM),ETR (W/m^2),ETRN (W/m^2),GHI (W/m^2),GHI source,"
    "GHI uncert (%),DNI (W/m^2),DNI source,DNI uncert (%),DHI (W/m^2),DHI source,"
    "DHI uncert (%),Dry-bulb (C),Dry-bulb source,Dry-bulb uncert (code)\r\n";

// The year changes from 1997 to 2001 at 1 July, so a reader must accept different years within one
// file as long as month, day and hour run on.
std::vector<std::string> tmy3Rows() {
    std::vector<std::string> rows;
    for (const Stamp& s : yearStamps(false)) rows.push_back(tmy3Row(s, s.month < 7 ? 1997 : 2001));
    return rows;
}

// Carries the same made-up values as tmy3Row, in EPW's order of fields, so that one check serves
// both formats. The constant 300 just before GHI also gives the broken cases a unique text to
// search for.
std::string epwRow(const Stamp& s, int year) {
    char line[240];
    std::snprintf(line, sizeof line,
                  "%d,%d,%d,%d,60,?9?9?9?9E0?9?9?9?9?9?9?9?9?9?9?9?9?9?9*9*9?9?9?9,%.1f,-3.0,60,83000,"
                  "0,0,300,%d,%d,%d,0,0,0,0,180,2.1,5,5,16.1,77777,9,999999999,0,0.1,0,88,0.2,0,0\r\n",
                  year, s.month, s.day, s.hour, s.hour - 12.5, s.hour * 10, s.day, s.month);
    return line;
}

const std::string epwHeader =
    "LOCATION,Golden,CO,USA,Made up,724666,39.74,-105.18,-7.0,1829.0\r\n"
    "DESIGN CONDITIONS,0\r\n"
    "TYPICAL/EXTREME PERIODS,0\r\n"
    "GROUND TEMPERATURES,0\r\n"
    "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0\r\n"
    "COMMENTS 1,Written for the tests\r\n"
    "COMMENTS 2,\r\n"
    "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31\r\n";

// The year is 2004 with the leap day and 2003 without, which lets a test tell from the record
// which input was read.
std::vector<std::string> epwRows(bool leap) {
    std::vector<std::string> rows;
    for (const Stamp& s : yearStamps(leap)) rows.push_back(epwRow(s, leap ? 2004 : 2003));
    return rows;
}

std::string join(const std::string& header, const std::vector<std::string>& rows) {
    std::string bytes = header;
    for (const std::string& row : rows) bytes += row;
    return bytes;
}

// Compares with the stamps of a year without 29 February, even when the file had one. The ASSERT
// macros leave only this function, so a caller goes on after a failure here.
void expectMadeUpYear(const WeatherYear& year) {
    // Must come first: the loop below indexes hours by the count of stamps and would run past the
    // end of a shorter vector.
    ASSERT_EQ(year.hours.size(), hoursPerYear);
    std::size_t i = 0;
    for (const Stamp& s : yearStamps(false)) {
        // The index is raised here already, so the number printed on failure is the hour of the
        // year counted from 1.
        const WeatherHour& h = year.hours[i++];
        ASSERT_TRUE(h.month == s.month && h.day == s.day && h.hour == s.hour) << i;
        ASSERT_EQ(h.ghi, s.hour * 10.0) << i;
        ASSERT_EQ(h.dni, s.day) << i;
        ASSERT_EQ(h.dhi, s.month) << i;
        // Exact comparison is right: halves such as -11.5 print fully with one decimal and have an
        // exact double.
        ASSERT_EQ(h.dryBulb, s.hour - 12.5) << i;
    }
}

TEST(WeatherFile, ReadsATmy3Year) {
    WeatherYear year;
    const Outcome result = parseWeatherFile(join(tmy3Header, tmy3Rows()), year);
    ASSERT_TRUE(result.ok()) << result.text();
    EXPECT_EQ(year.format, WeatherFormat::tmy3);
    EXPECT_EQ(year.site.name, "GOLDEN, NEAR");
    EXPECT_EQ(year.site.latitude, 39.742);
    EXPECT_EQ(year.site.longitude, -105.179);
    EXPECT_EQ(year.site.timeZone, -7.0);
    EXPECT_EQ(year.site.elevation, 1829.0);
    expectMadeUpYear(year);
    // The first and last hour come from the two halves that tmy3Rows dates differently, so the
    // year must be kept for the hour and not once for the file.
    EXPECT_EQ(year.hours.front().year, 1997);
    EXPECT_EQ(year.hours.back().year, 2001);
}

TEST(WeatherFile, ReadsAnEpwYearAndLeavesOutTheLeapDay) {
    for (bool leap : {false, true}) {
        WeatherYear year;
        const Outcome result = parseWeatherFile(join(epwHeader, epwRows(leap)), year);
        ASSERT_TRUE(result.ok()) << result.text();
        EXPECT_EQ(year.format, WeatherFormat::epw);
        EXPECT_EQ(year.site.name, "Golden");
        EXPECT_EQ(year.site.latitude, 39.74);
        EXPECT_EQ(year.site.longitude, -105.18);
        EXPECT_EQ(year.site.timeZone, -7.0);
        EXPECT_EQ(year.site.elevation, 1829.0);
        expectMadeUpYear(year);
        // January and February have 31 + 28 = 59 days, so this is hour 1 of 1 March. In the leap
        // file the row with that index is 29 February, which must be gone from the record.
        EXPECT_EQ(year.hours[59 * 24].year, leap ? 2004 : 2003);
    }
}

TEST(WeatherFile, Tmy3DatesWithoutLeadingZeros) {
    // As a spreadsheet saves the file again: 1/5/1997 and 1:00.
    std::vector<std::string> rows = tmy3Rows();
    for (std::string& row : rows) {
        // The three removals take the month's zero, then the day's, then the hour's.
        // "01/05/1997,05:00" becomes "1/05/1997,05:00", then "1/5/1997,05:00", then
        // "1/5/1997,5:00".
        if (row[0] == '0') row.erase(0, 1);
        if (row.find("/0") != std::string::npos && row.find("/0") < 5) row.erase(row.find("/0") + 1, 1);
        if (row[row.find(',') + 1] == '0') row.erase(row.find(',') + 1, 1);
    }
    // Makes sure that the rows really were changed; otherwise the test would pass on the ordinary
    // form.
    ASSERT_EQ(rows[100].substr(0, 15), "1/5/1997,5:00,0");
    WeatherYear year;
    const Outcome result = parseWeatherFile(join(tmy3Header, rows), year);
    ASSERT_TRUE(result.ok()) << result.text();
    expectMadeUpYear(year);
}

TEST(WeatherFile, LineEndsAndTrailingBlankLines) {
    // LF alone, no line end after the last row, blank lines at the end.
    std::string bytes = join(tmy3Header, tmy3Rows());
    std::string lf;
    for (char c : bytes) {
        if (c != '\r') lf += c;
    }
    // CR alone, as some old editors write.
    std::string cr;
    for (char c : bytes) {
        if (c != '\n') cr += c;
    }
    // One record takes all three readings, and expectMadeUpYear looks at it after the last. Its
    // size check would fail if a reading added its hours to those already there.
    WeatherYear year;
    // The cut takes off the final LF, so the last row ends with the end of the bytes.
    EXPECT_TRUE(parseWeatherFile(lf.substr(0, lf.size() - 1), year).ok());
    const Outcome crOnly = parseWeatherFile(cr, year);
    EXPECT_TRUE(crOnly.ok()) << crOnly.text();
    EXPECT_TRUE(parseWeatherFile(bytes + "\r\n\r\n", year).ok());
    expectMadeUpYear(year);
}

// The time zone keeps within 3.5 hours of the sun's time at the longitude,
// a day apart aside: a place beyond the date line reads, a turned sign or
// another place's zone does not.
TEST(WeatherFile, TimeZoneMustFitTheLongitude) {
    struct Case {
        const char* site;  // time zone, latitude, longitude
        const char* reason;  // empty: read
    };
    // The sun's time is the longitude / 15. For 14.0 at -157.4 the gap is 14 + 10.49 = 24.49
    // hours, or 0.49 with a day taken off, so it reads. For 9.0 at -160.517 it is 19.7, and 24 -
    // 19.7 = 4.3 is still above 3.5, so it is refused; the message gives the 19.7, without the day
    // taken off.
    const Case cases[] = {
        {"-7.0,39.742,-105.179", ""},
        {"14.0,1.87,-157.4", ""},   // a day ahead of the sun beyond the date line
        {"-12.0,0.2,176.5", ""},    // and a day behind
        {"8.0,39.47,75.99", ""},    // 2.9 hours ahead of the sun
        {"9.0,55.317,-160.517",
         "line 1: the time zone 9.0 does not fit the longitude -160.517: it is 19.7 hours from the "
         "sun's time there (-10.7); check the time zone and its sign"},
        {"7,39.742,-105.179",
         "line 1: the time zone 7 does not fit the longitude -105.179: it is 14.0 hours from the sun's "
         "time there (-7.0); check the time zone and its sign"},
        {"-5.0,39.742,-150",
         "line 1: the time zone -5.0 does not fit the longitude -150: it is 5.0 hours from the sun's "
         "time there (-10.0); check the time zone and its sign"},
    };
    for (const Case& c : cases) {
        std::string header = tmy3Header;
        // 20 is the length of the text searched for. The elevation behind it stays, so the header
        // keeps its seven fields.
        header.replace(header.find("-7.0,39.742,-105.179"), 20, c.site);
        WeatherYear year;
        const Outcome result = parseWeatherFile(join(header, tmy3Rows()), year);
        EXPECT_EQ(result.ok(), *c.reason == 0) << c.site;
        EXPECT_EQ(result.text(), c.reason);
    }
    std::string epw = join(epwHeader, epwRows(false));
    // The longer search text finds the time zone by the elevation that follows it; only the five
    // characters ",-7.0" are replaced.
    epw.replace(epw.find(",-7.0,1829.0"), 5, ",7.0");
    WeatherYear year;
    EXPECT_EQ(parseWeatherFile(epw, year).text(),
              "line 1: the time zone 7.0 does not fit the longitude -105.18: it is 14.0 hours from the "
              "sun's time there (-7.0); check the time zone and its sign");
}

// A broken file: the reason names the line and what is wrong, and the
// record is left as it was.
struct Broken {
    const char* what;
    std::string bytes;
    // Expected from result.line(). It counts from 1 and includes the header lines.
    int line;
    // The whole expected text, with its "line N: " in front. Null stands for the message about a
    // line that is too long, which the test puts together from the line number.
    const char* reason;
};

std::vector<Broken> brokenFiles() {
    std::vector<Broken> cases;
    // Makes a good file afresh, lets the change work on its header and rows by reference, and
    // joins them after that. A change can thus add or drop rows as well as alter text, and no case
    // affects another.
    auto tmy3 = [](auto change) {
        std::string header = tmy3Header;
        std::vector<std::string> rows = tmy3Rows();
        change(header, rows);
        return join(header, rows);
    };
    auto epw = [](auto change) {
        std::string header = epwHeader;
        std::vector<std::string> rows = epwRows(false);
        change(header, rows);
        return join(header, rows);
    };
    // Changes the first match only. If the text is not found, find gives npos and
    // std::string::replace throws std::out_of_range, so a case that no longer fits the generated
    // rows cannot pass as an unbroken file.
    auto replace = [](std::string& text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
    };
    cases.push_back({"empty", "", 1, "line 1: the file is empty"});
    cases.push_back({"neither format", "Hello\r\nworld\r\n", 1,
                     "line 1: neither a TMY3 header (station, name, state, time zone, latitude, "
                     "longitude, elevation) nor an EPW LOCATION line"});
    cases.push_back({"latitude not a number",
                     tmy3([&](std::string& h, auto&) { replace(h, "39.742", "N39"); }), 1,
                     "line 1: the latitude \"N39\" is not a number"});
    cases.push_back({"longitude out of range",
                     tmy3([&](std::string& h, auto&) { replace(h, "-105.179", "-205.179"); }), 1,
                     "line 1: the longitude -205.179 is outside -180 to 180"});
    cases.push_back({"no DNI column",
                     tmy3([&](std::string& h, auto&) { replace(h, "DNI (W/m^2)", "DNI"); }), 2,
                     "line 2: has no column \"DNI (W/m^2)\""});
    // With no rows the error is placed at the line where the first hour was due, one past the two
    // header lines.
    cases.push_back({"header only", tmy3([](auto&, auto& rows) { rows.clear(); }), 3,
                     "line 3: the file ends after 0 hours; a year has 8760, from 1/1 01:00 to 12/31 "
                     "24:00"});
    // The replacement has the letter O in place of the zero.
    cases.push_back({"a value not a number",
                     tmy3([&](auto&, auto& rows) { replace(rows[12], ",130,1,8,", ",13O,1,8,"); }), 15,
                     "line 15: the global horizontal irradiance \"13O\" is not a number"});
    // The pattern spans DNI and DHI, both 1 in this row with the same source and uncertainty. The
    // first 1 stays, and the second, DHI, becomes -1.
    cases.push_back({"negative irradiance",
                     tmy3([&](auto&, auto& rows) { replace(rows[12], ",1,1,8,1,1,8,", ",1,1,8,-1,1,8,"); }),
                     15, "line 15: the diffuse horizontal irradiance -1 is outside 0 to 2000"});
    cases.push_back({"bad date",
                     tmy3([&](auto&, auto& rows) { replace(rows[30], "01/02/1997", "13/02/1997"); }), 33,
                     "line 33: the date \"13/02/1997\" is not a date MM/DD/YYYY"});
    cases.push_back({"date without a year",
                     tmy3([&](auto&, auto& rows) { replace(rows[30], "01/02/1997", "01/02/97"); }), 33,
                     "line 33: the date \"01/02/97\" is not a date MM/DD/YYYY"});
    cases.push_back({"31 April",
                     tmy3([&](auto&, auto& rows) { replace(rows[24 * 119], "04/30/1997", "04/31/1997"); }),
                     24 * 119 + 3, "line 2859: the date \"04/31/1997\" is not a date MM/DD/YYYY"});
    cases.push_back({"half hour",
                     tmy3([&](auto&, auto& rows) { replace(rows[0], "01:00", "01:30"); }), 3,
                     "line 3: the time \"01:30\" is not an hour 01:00 to 24:00"});
    cases.push_back({"short row",
                     tmy3([&](auto&, auto& rows) { rows[100] = "01/05/1997,05:00,0,0\r\n"; }), 103,
                     "line 103: has 4 fields; the hour's values need 14"});
    cases.push_back({"an hour missing", tmy3([](auto&, auto& rows) { rows.erase(rows.begin() + 50); }),
                     53, "line 53: the hour 1/3 04:00 stands where 1/3 03:00 is due"});
    cases.push_back({"an hour twice",
                     tmy3([](auto&, auto& rows) { rows.insert(rows.begin() + 50, rows[49]); }), 53,
                     "line 53: the hour 1/3 02:00 stands where 1/3 03:00 is due"});
    cases.push_back({"the last hour missing", tmy3([](auto&, auto& rows) { rows.pop_back(); }), 8762,
                     "line 8762: the file ends after 8759 hours; a year has 8760, from 1/1 01:00 to "
                     "12/31 24:00"});
    cases.push_back({"an hour more", tmy3([](auto&, auto& rows) { rows.push_back(rows.back()); }), 8763,
                     "line 8763: a year has 8760 hours (8784 with 29 February); this is hour 8761"});
    // 9999 and, in the next case, 99.9 are EPW's marks for a missing value. They are refused by
    // the range check, so no gap gets into the sums as a number.
    cases.push_back({"EPW missing GHI",
                     epw([&](auto&, auto& rows) { replace(rows[12], ",300,130,", ",300,9999,"); }), 21,
                     "line 21: the global horizontal irradiance 9999 is outside 0 to 2000"});
    cases.push_back({"EPW missing dry-bulb",
                     epw([&](auto&, auto& rows) { replace(rows[12], ",0.5,-3.0,", ",99.9,-3.0,"); }), 21,
                     "line 21: the dry-bulb temperature 99.9 is outside -70 to 70"});
    cases.push_back({"EPW quarter hours",
                     epw([&](std::string& h, auto&) { replace(h, "DATA PERIODS,1,1,", "DATA PERIODS,1,4,"); }),
                     8, "line 8: the data periods have 4 records per hour; hourly files (1) are read"});
    cases.push_back({"EPW no data periods",
                     epw([&](std::string& h, auto&) { replace(h, "DATA PERIODS", "DATA"); }), 8,
                     "line 8: has no DATA PERIODS line"});
    cases.push_back({"EPW short location",
                     epw([&](std::string& h, auto&) { replace(h, ",-7.0,1829.0", ""); }), 1,
                     "line 1: the LOCATION line has 8 fields, not 10"});
    cases.push_back({"EPW hour 0", epw([&](auto&, auto& rows) { replace(rows[0], "2003,1,1,1,", "2003,1,1,0,"); }),
                     9, "line 9: the hour \"0\" is not 1 to 24"});
    // Lines too long to be read (no reason given: the test says it).
    cases.push_back({"a line of commas", std::string(20000, ',') + "\n", 1, nullptr});
    // Not a case of length: each line is empty, and a file of blank lines gets the same answer as
    // one without bytes.
    cases.push_back({"line feeds only", std::string(5000, '\n'), 1, "line 1: the file is empty"});
    cases.push_back({"an hour with trailing commas",
                     tmy3([](auto&, auto& rows) { rows[7].insert(rows[7].size() - 2, std::string(9000, ',')); }),
                     10, nullptr});
    // 11 is the length of "COMMENTS 2,". The limit thus holds for a header line whose content is
    // free text, too.
    cases.push_back({"EPW header line too long",
                     epw([](std::string& h, auto&) { h.insert(h.find("COMMENTS 2,") + 11, std::string(8200, 'x')); }),
                     7, nullptr});
    cases.push_back({"EPW half a leap day",
                     [] {
                         // Row 59 x 24 is 29 February, hour 1; the erase drops its hours 13 to 24
                         // and leaves 8784 - 12 = 8772 rows. The error is placed after the last of
                         // them, 8 + 8772 + 1 = 8781, and not at the leap day.
                         std::vector<std::string> rows = epwRows(true);
                         rows.erase(rows.begin() + 59 * 24 + 12, rows.begin() + 60 * 24);
                         return join(epwHeader, rows);
                     }(),
                     8781, "line 8781: 29 February has 12 hours, not 24"});
    return cases;
}

TEST(WeatherFile, RefusesBrokenFilesNamingTheLine) {
    for (const Broken& c : brokenFiles()) {
        WeatherYear year;
        // A mark to show that a failed reading leaves the record alone, even when the fault comes
        // as late as the last row, after the site and thousands of hours were good.
        year.site.name = "kept";
        const Outcome result = parseWeatherFile(c.bytes, year);
        EXPECT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.line(), c.line) << c.what;
        // Without a reason of its own: a line too long to be read.
        const std::string reason = c.reason ? std::string(c.reason)
                                            : "line " + std::to_string(c.line) +
                                                  ": has more than 8192 characters, more than any "
                                                  "line of a weather file";
        EXPECT_EQ(result.text(), reason) << c.what;
        EXPECT_EQ(year.site.name, "kept") << c.what;
        EXPECT_TRUE(year.hours.empty()) << c.what;
    }
}

// The environment variable takes precedence over the folder set at build time. A file that cannot
// be opened gives an empty string, which the caller must check. Binary mode keeps the CR LF as
// they are in the file.
std::string exampleBytes(const std::string& name) {
    std::string folder = SUNTALLY_EXAMPLES_DIR;
    if (const char* examples = std::getenv("SUNTALLY_EXAMPLES")) folder = examples;
    std::ifstream in(folder + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WeatherFile, ShippedTmy3File) {
    const std::string bytes = exampleBytes("703165TY.CSV");
    ASSERT_FALSE(bytes.empty());
    WeatherYear year;
    const Outcome result = parseWeatherFile(bytes, year);
    ASSERT_TRUE(result.ok()) << result.text();
    EXPECT_EQ(year.site.name, "SAND POINT");
    EXPECT_EQ(year.site.latitude, 55.317);
    EXPECT_EQ(year.site.longitude, -160.517);
    // The sun's time at this longitude is -10.7, so the zone is 1.7 hours off and within the 3.5
    // allowed. The same place with the sign turned is a refused case of the time zone test.
    EXPECT_EQ(year.site.timeZone, -9.0);
    EXPECT_EQ(year.site.elevation, 7.0);
    ASSERT_EQ(year.hours.size(), hoursPerYear);
    // Line 4403: 07/03/1991,09:00, GHI 363, DNI 703, DHI 67, dry-bulb 10.6.
    const WeatherHour& july = year.hours[4400];
    EXPECT_EQ(july.year, 1991);
    EXPECT_EQ(july.month, 7);
    EXPECT_EQ(july.day, 3);
    EXPECT_EQ(july.hour, 9);
    EXPECT_EQ(july.ghi, 363.0);
    EXPECT_EQ(july.dni, 703.0);
    EXPECT_EQ(july.dhi, 67.0);
    EXPECT_EQ(july.dryBulb, 10.6);
    EXPECT_EQ(year.hours.back().hour, 24);
    EXPECT_EQ(year.hours.back().dryBulb, -6.0);
    // The year's global and direct normal sums, 829.243 and 819.209 kWh/m2.
    double ghi = 0.0;
    double dni = 0.0;
    for (const WeatherHour& h : year.hours) {
        ghi += h.ghi;
        dni += h.dni;
    }
    // One value in W/m2 per hour adds up to Wh/m2, hence a thousand times the kWh above. Sums of
    // whole numbers of this size are exact in a double, so no tolerance is needed.
    EXPECT_EQ(ghi, 829243.0);
    EXPECT_EQ(dni, 819209.0);
}

TEST(WeatherFile, DayOfYear) {
    EXPECT_EQ(dayOfYear(1, 1), 1);
    // 31 + 28 + 1 = 60: the count is that of a year without 29 February, matching the 8760 hours
    // kept in a record.
    EXPECT_EQ(dayOfYear(3, 1), 60);
    EXPECT_EQ(dayOfYear(12, 31), 365);
}

}  // namespace
}  // namespace suntally
