#include "model/data_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace suntally {
namespace {

using namespace std::string_literals;

const std::string moduleHeader = "\"Solar, 50 W\",300,25,1000,3.2\r\n";

ModuleCurve usedCurve() {
    ModuleCurve curve;
    curve.title = "old";
    curve.temperature = 1;
    curve.volts.fill(7);
    curve.amps.fill(7);
    return curve;
}

void expectSameCurve(const ModuleCurve& a, const ModuleCurve& b) {
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.temperature, b.temperature);
    EXPECT_EQ(a.irradiance, b.irradiance);
    EXPECT_EQ(a.shortCircuitCurrent, b.shortCircuitCurrent);
    EXPECT_EQ(a.volts, b.volts);
    EXPECT_EQ(a.amps, b.amps);
}

TEST(ModuleFile, LoadsHeaderAndPointsAndClearsTheRest) {
    ModuleCurve curve = usedCurve();
    float price = 0;
    const Outcome result =
        parseModuleFile(moduleHeader + "0,3.2\r\n10,3.1\r\n17\r\n1\r\n18,0\r\n", curve, price);
    ASSERT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(result.reason(), "");
    EXPECT_EQ(curve.title, "Solar, 50 W");
    EXPECT_EQ(price, 300.0f);
    EXPECT_EQ(curve.temperature, 25.0f);
    EXPECT_EQ(curve.irradiance, 1000.0f);
    EXPECT_EQ(curve.shortCircuitCurrent, 3.2f);
    const float volts[] = {0, 10, 17, 18, 0};  // a point over two lines reads like one on a line
    const float amps[] = {3.2f, 3.1f, 1, 0, 0};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(curve.volts[static_cast<std::size_t>(k)], volts[k]) << k;
        EXPECT_EQ(curve.amps[static_cast<std::size_t>(k)], amps[k]) << k;
    }
    EXPECT_EQ(curve.volts[200], 0.0f);
}

TEST(ModuleFile, TitleForms) {
    ModuleCurve curve;
    float price = 0;
    // Unquoted, the comma splits the title and every item shifts.
    // "50 W" is two items: the number ends at the blank.
    ASSERT_TRUE(parseModuleFile("Solar, 50 W,300,25,1000,3.2\r\n", curve, price).ok());
    EXPECT_EQ(curve.title, "Solar");
    EXPECT_EQ(price, 50.0f);
    EXPECT_EQ(curve.temperature, 0.0f);
    EXPECT_EQ(curve.irradiance, 300.0f);
    EXPECT_EQ(curve.volts[0], 1000.0f);
    ASSERT_TRUE(parseModuleFile("  Plain title  ,1,2,3,4", curve, price).ok());
    EXPECT_EQ(curve.title, "Plain title");
    ASSERT_TRUE(parseModuleFile("\"  Kept  \",1,2,3,4", curve, price).ok());
    EXPECT_EQ(curve.title, "  Kept  ");
}

TEST(ModuleFile, HeaderOnlyGivesAnEmptyCurve) {
    ModuleCurve curve = usedCurve();
    float price = 0;
    ASSERT_TRUE(parseModuleFile(moduleHeader, curve, price).ok());
    EXPECT_EQ(curve.amps[0], 0.0f);
    ASSERT_TRUE(parseModuleFile("\"T\",1,2,3,4", curve, price).ok());  // no line end at all
}

TEST(ModuleFile, FillerAtTheEndIsNoPoint) {
    ModuleCurve curve;
    float price = 0;
    // The NUL padding that the text check lets through ends the file too.
    for (const std::string& tail :
         {"\r\n\r\n"s, "\x1a"s, "\r\n  \t\r\n\x1a"s, "\n"s, "\r"s, "\r\n\0\0\0\0"s, "\x1a\0\0"s}) {
        ASSERT_TRUE(parseModuleFile(moduleHeader + "0,3.2\r\n18,0" + tail, curve, price).ok()) << tail;
        EXPECT_EQ(curve.volts[1], 18.0f);
        EXPECT_EQ(curve.volts[2], 0.0f);
    }
}

TEST(ModuleFile, HoldsAtMost201Points) {
    std::string points;
    for (int k = 0; k < 201; ++k) points += std::to_string(k) + ",1\r\n";
    ModuleCurve curve;
    float price = 0;
    ASSERT_TRUE(parseModuleFile(moduleHeader + points, curve, price).ok());
    EXPECT_EQ(curve.volts[200], 200.0f);

    ModuleCurve kept = usedCurve();
    float keptPrice = 5;
    const Outcome result = parseModuleFile(moduleHeader + points + "201,0\r\n", kept, keptPrice);
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.reason(), "holds more than 201 curve points");
    expectSameCurve(kept, usedCurve());
    EXPECT_EQ(keptPrice, 5.0f);
}

TEST(ModuleFile, RefusedFilesLeaveTheCurveAlone) {
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"", "is empty"},
        {" \r\n\r\n\x1a", "is empty"},
        {"\"T\",300,25,1000\r\n", "ends inside its header"},
        {"\"Open title,300,25,1000,3.2\r\n0,3.2\r\n18,0\r\n", "has a quote that is never closed"},
        {moduleHeader + "0,1E+39\r\n18,0\r\n", "holds a number that is too large"},
        {"\"T\",-1E+39,25,1000,3.2\r\n", "holds a number that is too large"},
        {moduleHeader + "0,3.2\r\n10\r\n", "ends inside a curve point"},
        {moduleHeader + "0,3.2,10,", "ends inside a curve point"},
        {moduleHeader + "0,3.2\x01\r\n", "is not a text file"},
        {"\x7f" "ELF\x02\x01\x01", "is not a text file"},
    };
    for (const auto& c : cases) {
        ModuleCurve curve = usedCurve();
        float price = 5;
        const Outcome result = parseModuleFile(c.bytes, curve, price);
        EXPECT_FALSE(result.ok()) << c.bytes;
        EXPECT_EQ(result.reason(), c.reason) << c.bytes;
        expectSameCurve(curve, usedCurve());
        EXPECT_EQ(price, 5.0f);
    }
}

TEST(ModuleFile, LargestNumbersLoad) {
    ModuleCurve curve;
    float price = 0;
    ASSERT_TRUE(parseModuleFile("\"T\",3.4E+38,-3.4E+38,1E-45,1E-50\r\n0,1\r\n", curve, price).ok());
    EXPECT_EQ(price, 3.4e38f);
    EXPECT_EQ(curve.shortCircuitCurrent, 0.0f);  // too small a number is 0
}

TEST(ModuleFile, TabsFormFeedsAndNulAreText) {
    ModuleCurve curve;
    float price = 0;
    EXPECT_TRUE(parseModuleFile("\"T\",1,2,3,4\r\n\f\t0,1\0"s, curve, price).ok());
}

const std::string wireHeader = "\"Copper, THHN\",Stranded,3.03E-06,10.371,.00393,25\r\n";

std::string wireRows(int count) {
    std::string rows;
    for (int k = 0; k < count; ++k) rows += std::to_string(k) + "," + std::to_string(100000 - k) + ",150,1.25\r\n";
    return rows;
}

WireTable usedTable() {
    WireTable table;
    table.title = "old";
    table.rowCount = 2;
    table.rows[0] = {"   8", 16510, 50, 0.5f};
    table.rows[1] = {"  10", 10380, 30, 0.25f};
    return table;
}

void expectSameTable(const WireTable& a, const WireTable& b) {
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.rowCount, b.rowCount);
    for (std::size_t k = 0; k < a.rows.size(); ++k) {
        EXPECT_EQ(a.rows[k].gauge, b.rows[k].gauge) << k;
        EXPECT_EQ(a.rows[k].circularMils, b.rows[k].circularMils) << k;
    }
}

TEST(WireFile, LoadsAndRightJustifiesLabels) {
    WireTable table = usedTable();
    const Outcome result = parseWireFile(
        wireHeader + "\"1/0\",105600,150,1.2\r\n14,4110,20,.1\r\n1000,1000,500,9\r\n\"  6 \",26240,65,.5\r\n", table);
    ASSERT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(table.title, "Copper, THHN");
    EXPECT_EQ(table.construction, "Stranded");
    EXPECT_EQ(table.lbsPerCmf, 3.03e-6f);
    EXPECT_EQ(table.ohmsPerCmfAt0, 10.371f);
    EXPECT_EQ(table.tempCoefficient, 0.00393f);
    EXPECT_EQ(table.temperature, 25.0f);
    EXPECT_EQ(table.rowCount, 4);
    EXPECT_EQ(table.rows[0].gauge, " 1/0");
    EXPECT_EQ(table.rows[1].gauge, "  14");
    EXPECT_EQ(table.rows[2].gauge, "1000");
    EXPECT_EQ(table.rows[3].gauge, "  6 ");  // four characters already: unchanged
    EXPECT_EQ(table.rows[0].circularMils, 105600.0f);
    EXPECT_EQ(table.rows[1].ampacity, 20.0f);
    EXPECT_EQ(table.rows[1].pricePerFoot, 0.1f);
    EXPECT_EQ(table.rows[4].gauge, "");
}

TEST(WireFile, EmptyLabelEndsTheTable) {
    WireTable table;
    ASSERT_TRUE(parseWireFile(wireHeader + "\"1/0\",105600,150,1.2\r\n\"\",0,0,0\r\n14,4110,20,.1\r\n", table).ok());
    EXPECT_EQ(table.rowCount, 3);  // still counted
    EXPECT_EQ(table.rows[0].gauge, " 1/0");
    EXPECT_EQ(table.rows[1].gauge, "");
    EXPECT_EQ(table.rows[2].gauge, "14");  // behind the end: not justified
}

TEST(WireFile, ShorterFileLeavesOnlyItsRows) {
    WireTable table;
    ASSERT_TRUE(parseWireFile(wireHeader + wireRows(20), table).ok());
    EXPECT_EQ(table.rows[19].gauge, "  19");
    ASSERT_TRUE(parseWireFile(wireHeader + wireRows(10) + "\x1a", table).ok());
    EXPECT_EQ(table.rowCount, 10);
    EXPECT_EQ(table.rows[9].gauge, "   9");
    EXPECT_EQ(table.rows[10].gauge, "");
    EXPECT_EQ(table.rows[10].circularMils, 0.0f);
    EXPECT_EQ(table.rows[19].gauge, "");
}

TEST(WireFile, HoldsAtMost30Rows) {
    WireTable table;
    ASSERT_TRUE(parseWireFile(wireHeader + wireRows(30), table).ok());
    EXPECT_EQ(table.rowCount, 30);
    EXPECT_EQ(table.rows[30].gauge, "");
}

TEST(WireFile, RefusedFilesLeaveTheTableAlone) {
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {wireHeader + wireRows(31), "holds more than 30 gauges"},
        {"\"Copper\",Solid,1,2,3\r\n", "ends inside its header"},
        {wireHeader + "14,4110,20\r\n", "ends inside a gauge row"},
        {wireHeader + "14,4110,20,.1\r\n12", "ends inside a gauge row"},
        {wireHeader + "\"250MCM\",250000,255,4\r\n", "has a gauge label longer than 4 characters"},
        {wireHeader + "\"4/0 A\",211600,230,2\r\n", "has a gauge label longer than 4 characters"},
        {wireHeader + "\"\",0,0,0\r\n\"250MCM\",250000,255,4\r\n", "has a gauge label longer than 4 characters"},
        {wireHeader + "14,4110,20,.1\r\n12,0,25,.2\r\n", "has a gauge with 0 circular mils"},
        {wireHeader + "14,4110,20,.1\x1b\r\n", "is not a text file"},
        {"\r\n", "is empty"},
        {wireHeader + "\"14,4110,20,.1\r\n", "has a quote that is never closed"},
        {wireHeader + "14,4110,20,.1\r\n\"12\r\n", "has a quote that is never closed"},
        {wireHeader + "14,&H" + std::string(34, 'F') + ",20,.1\r\n", "holds a number that is too large"},
    };
    for (const auto& c : cases) {
        WireTable table = usedTable();
        const Outcome result = parseWireFile(c.bytes, table);
        EXPECT_FALSE(result.ok()) << c.bytes;
        EXPECT_EQ(result.reason(), c.reason) << c.bytes;
        expectSameTable(table, usedTable());
    }
}

TEST(WireFile, ZeroAreaBehindTheEndIsHarmless) {
    WireTable table;
    EXPECT_TRUE(parseWireFile(wireHeader + "14,4110,20,.1\r\n\"\",0,0,0\r\n", table).ok());
}

SystemDescription sampleSystem() {
    SystemDescription system;
    system.mptInSystem = 1;
    system.mptEfficiency = 90;
    system.batteryVoltage = 12;
    system.seriesModules = 2.5f;
    system.parallelModules = 3;
    system.distance = 100;
    system.modulePrice = 300;
    system.miscCost = 50;
    system.staticDrop = 0.7f;
    system.resistiveDrop = 0.05f;
    system.moduleFileName = "C:\\SUN\\A, B.MOD";
    system.wireFileName = "C:\\SUN\\COPPER.WIR";
    return system;
}

void expectSameSystem(const SystemDescription& a, const SystemDescription& b) {
    EXPECT_EQ(a.mptInSystem, b.mptInSystem);
    EXPECT_EQ(a.mptEfficiency, b.mptEfficiency);
    EXPECT_EQ(a.batteryVoltage, b.batteryVoltage);
    EXPECT_EQ(a.seriesModules, b.seriesModules);
    EXPECT_EQ(a.parallelModules, b.parallelModules);
    EXPECT_EQ(a.distance, b.distance);
    EXPECT_EQ(a.modulePrice, b.modulePrice);
    EXPECT_EQ(a.miscCost, b.miscCost);
    EXPECT_EQ(a.staticDrop, b.staticDrop);
    EXPECT_EQ(a.resistiveDrop, b.resistiveDrop);
    EXPECT_EQ(a.moduleFileName, b.moduleFileName);
    EXPECT_EQ(a.wireFileName, b.wireFileName);
}

TEST(UserFile, LineByTheWritingRule) {
    EXPECT_EQ(userFileLine(sampleSystem()),
              "1,90,12,2.5,3,100,300,50,.7,.05,\"C:\\SUN\\A, B.MOD\",\"C:\\SUN\\COPPER.WIR\"\r\n");
    EXPECT_EQ(userFileLine(SystemDescription{}), "0,0,0,0,0,0,0,0,0,0,\"\",\"\"\r\n");
}

TEST(UserFile, ReadsBackWhatWasWritten) {
    SystemDescription loaded;
    ASSERT_TRUE(parseTwelveItemsOnly(userFileLine(sampleSystem()), loaded).ok());
    expectSameSystem(loaded, sampleSystem());
}

TEST(UserFile, FlagIsRoundedHalvesToEvenToASixteenBitInteger) {
    const struct {
        const char* item;
        int flag;
    } cases[] = {{"1", 1},          {".6", 1},   {".5", 0},     {"1.5", 2},         {"2.5", 2},
                 {"-.5", 0},        {"-1.5", -2}, {"1.9", 2},   {"-1.9", -2},       {"0", 0},
                 {"70000", 32767}, {"-70000", -32768}, {"32767.5", 32767}, {"x", 0}};
    for (const auto& c : cases) {
        SystemDescription system;
        ASSERT_TRUE(parseTwelveItemsOnly(std::string(c.item) + ",0,12,1,1,0,0,0,0,0,\"a\",\"b\"", system).ok());
        EXPECT_EQ(system.mptInSystem, c.flag) << c.item;
    }
}

// NUL is never part of a text item, and may pad a number; one between the
// characters of a number (1 NUL 2 could be 1 or 12) refuses the file.
TEST(DataFiles, NulDropsOutOfTextAndRefusesANumberItSplits) {
    const std::string user = "0,90,12,2,3,100,300,50,.7,.05,\"A.MOD\",\"B.WIR\"\r\n";
    const std::string wire = wireHeader + "14,4110,20,.1\r\n";
    const std::string module = moduleHeader + "0,3.2\r\n18,0\r\n";
    const struct {
        std::string bytes;
        const char* moduleName;  // nullptr: refused
    } cases[] = {
        {user + "\0\0\0"s, "A.MOD"},
        {user.substr(0, user.size() - 2) + "\0\0\r\n\x1a"s, "A.MOD"},
        {"0,90,12,2,3,100,300,50,.7,.05,\"A\0.MOD\",\"B.WIR\"\r\n"s, "A.MOD"},
        {"0,90,12,2,3,100,300,50,.7,.05,A.\0MOD,\"B.WIR\"\r\n"s, "A.MOD"},
        {"0,90,12\0,2,3,100,300,50,.7,.05,\"A.MOD\",\"B.WIR\"\r\n"s, "A.MOD"},
        {user + "\0x"s, "A.MOD"},  // behind item 12: not read
        {"0,90,1\0"s "2,2,3,100,300,50,.7,.05,\"A.MOD\",\"B.WIR\"\r\n", nullptr},
        {"0,90,\0,2,3,100,300,50,.7,.05,\"A.MOD\",\"B.WIR\"\r\n"s, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        SystemDescription system;
        const Outcome result = parseTwelveItemsOnly(c.bytes, system);
        EXPECT_EQ(result.ok(), c.moduleName != nullptr);
        if (c.moduleName) {
            EXPECT_EQ(system.moduleFileName, c.moduleName);
            EXPECT_EQ(system.batteryVoltage, 12.0f);
        } else {
            EXPECT_EQ(result.reason(), "has a NUL character inside a number");
        }
    }
    ModuleCurve curve;
    float price = 0;
    EXPECT_TRUE(parseModuleFile(module + "\0\0"s, curve, price).ok());
    ASSERT_TRUE(parseModuleFile("Ti\0tle"s + module.substr(module.find("\",") + 1), curve, price).ok());
    EXPECT_EQ(curve.title, "Title");
    const Outcome moduleResult =
        parseModuleFile(moduleHeader + "0,3\0"s ".2\r\n18,0\r\n", curve, price);
    EXPECT_FALSE(moduleResult.ok());
    EXPECT_EQ(moduleResult.reason(), "has a NUL character inside a number");
    WireTable table;
    EXPECT_TRUE(parseWireFile(wire + "\0"s, table).ok());
    const Outcome wireResult = parseWireFile(wireHeader + "14,41\0"s "10,20,.1\r\n", table);
    EXPECT_FALSE(wireResult.ok());
    EXPECT_EQ(wireResult.reason(), "has a NUL character inside a number");
}

TEST(UserFile, ShortEmptyAndOpenFilesAreRefused) {
    const struct {
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"1,90,12,2,3,100,300,50,.7,.05,\"A.MOD\"\r\n", "holds fewer than twelve items"},
        {"1,90,12\r\n", "holds fewer than twelve items"},
        {"", "is empty"},
        {"\x1a", "is empty"},
        // Without its closing quote the last name would take in the line end.
        {"1,90,12,2,3,100,300,50,.7,.05,\"A.MOD\",\"B.WIR\r\n", "has a quote that is never closed"},
        {"1,90,12,2,3,100,300,50,.7,.05,\"A.MOD,\"B.WIR\"\r\n", "holds fewer than twelve items"},
        {"1,90,12,2,3,1E+39,300,50,.7,.05,\"A.MOD\",\"B.WIR\"\r\n", "holds a number that is too large"},
    };
    for (const auto& c : cases) {
        SystemDescription system = sampleSystem();
        const Outcome result = parseTwelveItemsOnly(c.bytes, system);
        EXPECT_FALSE(result.ok()) << c.bytes;
        EXPECT_EQ(result.reason(), c.reason) << c.bytes;
        expectSameSystem(system, sampleSystem());
    }
    SystemDescription system = sampleSystem();
    EXPECT_EQ(parseTwelveItemsOnly("1,2\x03", system).reason(), "is not a text file");
}


// The curve in use ends at the first current not above 0 (a NaN too); a
// curve that fills every slot has no point that ends it.
TEST(CurvePointsInUse, EndAtTheFirstCurrentNotAboveZero) {
    struct Case {
        const char* name;
        std::size_t endsAt;  // curvePoints: no end
        float endingCurrent;
        std::size_t inUse, withEnd;
    };
    const std::size_t all = curvePoints;
    const Case cases[] = {
        {"first point 0 A", 0, 0.0f, 0, 1},
        {"ends at 0 A", 3, 0.0f, 3, 4},
        {"ends below 0 A", 3, -1.0f, 3, 4},
        {"ends at NaN", 3, std::nanf(""), 3, 4},
        {"last slot 0 A", all - 1, 0.0f, all - 1, all},
        {"every slot above 0 A", all, 0.0f, all, all},
    };
    for (const Case& c : cases) {
        ModuleCurve curve;
        curve.amps.fill(1.0f);
        if (c.endsAt < all) curve.amps[c.endsAt] = c.endingCurrent;
        EXPECT_EQ(pointsInUse(curve), c.inUse) << c.name;
        EXPECT_EQ(pointsWithEnd(curve), c.withEnd) << c.name;
    }
}

}  // namespace
}  // namespace suntally
