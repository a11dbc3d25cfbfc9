// The UNITS line of a user file and the square-millimetre marker of a wire
// file: both are extras that a reader of the twelve items, or of the wire
// file's items, takes as before; only what is shown follows them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/calculation.h"
#include "model/data_files.h"
#include "model/wire_sizes.h"

namespace suntally {
namespace {

// The sixth item, 80, is the distance and the seventh, 300, the module price. The tests below
// check that a units line leaves both as they are.
const std::string twelveItems = "0,90,12,1,5,80,300,150,.6,.01,\"PV36.MOD\",\"METRIC.WIR\"\r\n";
const std::string conditionsLine = "\"CONDITIONS\",3,1000,0,60,20,45,.05,-.33,.06,0,0\r\n";
const std::string energyLine = "\"ENERGY\",\"703165TY.CSV\",30,160,.25\r\n";
// The three items after the tag stand for Units{true, Currency::euro, 0}: M for true, then the
// currency, then the decimals.
const std::string unitsLine = "\"UNITS\",\"M\",\"EURO\",0\r\n";

// The seed's reader: the twelve items, then nothing. Whatever follows them
// must leave it the same description.
SystemDescription seedReader(const std::string& bytes) {
    SystemDescription system;
    // EXPECT and not ASSERT, because a fatal assertion does a plain return and so does not compile
    // in a function that gives a value.
    EXPECT_TRUE(parseTwelveItemsOnly(bytes, system).ok());
    return system;
}

TEST(UserUnits, WrittenOnlyForOtherUnitsAfterTheOtherLinesAndReadBack) {
    SystemDescription system = seedReader(twelveItems);
    CurveConditions sixty;
    // With fileOwn false the writer adds a CONDITIONS line; a default CurveConditions adds none.
    // The 60 set next is the fifth item of conditionsLine.
    sixty.fileOwn = false;
    sixty.cellTemperature = 60;
    const EnergySettings energy{"703165TY.CSV", {30, 160, 0.25f}};
    // Feet and dollars write no line: the file is the seed's byte for byte.
    EXPECT_EQ(userFileBytes(system, CurveConditions{}, EnergySettings{}), twelveItems);
    system.units = {true, Currency::euro, 0};
    EXPECT_EQ(userFileBytes(system, CurveConditions{}, EnergySettings{}), twelveItems + unitsLine);
    // The writer keeps one order: conditions, energy, units. The reader is not bound to it, so the
    // last entry of the list below puts the units line first.
    const std::string all = twelveItems + conditionsLine + energyLine + unitsLine;
    EXPECT_EQ(userFileBytes(system, sixty, energy), all);

    for (const std::string& bytes : {twelveItems + unitsLine, twelveItems + conditionsLine + unitsLine,
                                     twelveItems + energyLine + unitsLine, all,
                                     twelveItems + unitsLine + energyLine + conditionsLine}) {
        SCOPED_TRACE(bytes);
        SystemDescription loaded;
        CurveConditions conditions;
        EnergySettings kept;
        ASSERT_TRUE(parseUserFile(bytes, loaded, conditions, kept).ok());
        EXPECT_EQ(loaded.units, system.units);
        // Items 1 to 12 still hold feet and the amounts as typed.
        EXPECT_EQ(loaded.distance, 80);
        EXPECT_EQ(loaded.modulePrice, 300);
        // Writing the description out again shows that the reader of the twelve items took nothing
        // from the lines behind them. Its units therefore stay at the defaults, even where the
        // file says metres and euro.
        EXPECT_EQ(userFileLine(seedReader(bytes)), twelveItems);
        EXPECT_EQ(seedReader(bytes).units, Units{});
    }
    // Every sign reads back as written.
    for (Currency currency : {Currency::dollar, Currency::pound, Currency::yen, Currency::cent, Currency::florin}) {
        // The euro is left out here because the files above covered it. Distance and decimals stay
        // fixed, so a failure points at the sign.
        system.units = {false, currency, 2};
        SystemDescription loaded;
        CurveConditions conditions;
        EnergySettings kept;
        // The same conditions and kept serve as input and output. That works because the bytes are
        // complete before parseUserFile starts to fill them.
        ASSERT_TRUE(parseUserFile(userFileBytes(system, conditions, kept), loaded, conditions, kept).ok());
        EXPECT_EQ(loaded.units, system.units);
    }
}

TEST(UserUnits, ABadUnitsLineRefusesTheFile) {
    // The items are matched whole and by case: MM is not taken for M, nor is a small m. In the
    // last case each line is good alone, and the repetition is what refuses the file.
    const struct {
        std::string behind;
        const char* reason;
    } cases[] = {
        {"\"UNITS\",\"M\",\"EURO\"\r\n", "has a UNITS line with fewer than four items"},
        {"\"UNITS\",\"MM\",\"EURO\",2\r\n", "has a UNITS line with a distance other than FT or M"},
        {"\"UNITS\",\"m\",\"EURO\",2\r\n", "has a UNITS line with a distance other than FT or M"},
        {"\"UNITS\",\"M\",\"RUPEE\",2\r\n", "has a UNITS line with an unknown currency"},
        {"\"UNITS\",\"M\",\"EURO\",1\r\n", "has a UNITS line with decimals other than 0 or 2"},
        {"\"UNITS\",\"M\",\"EURO\",2,7\r\n", "has a UNITS line with more than four items"},
        {unitsLine + unitsLine, "has two UNITS lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behind);
        SystemDescription loaded;
        // 5 differs from the 80 in twelveItems. A parser that stored the twelve items before it
        // had checked the UNITS line would leave 80 here and fail the last check.
        loaded.distance = 5;
        CurveConditions conditions;
        EnergySettings energy;
        const Outcome result = parseUserFile(twelveItems + c.behind, loaded, conditions, energy);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.reason(), c.reason);
        EXPECT_EQ(loaded.distance, 5);
    }
}

const std::string wireHeader = "\"Copper metric sizes\"\r\n\"Stranded\"\r\n3.027E-06\r\n9.556\r\n.004264\r\n50\r\n";
// The second number of a row is the area in circular mils: 31580 is 16 square millimetres, as the
// last test works out.
const std::string wireRows = "16,31580,76,.52\r\n6,11840,41,.21\r\n2.5,4930,24,.10\r\n";

TEST(WireSizes, TheMarkerNamesTheSizesAndChangesNoNumber) {
    std::string marked = wireHeader;
    // 10 is the length of "Stranded" with both its quotes, so the marker ends up inside the quoted
    // item.
    marked.replace(marked.find("\"Stranded\""), 10, "\"Stranded (mm2)\"");
    WireTable plain, metric;
    ASSERT_TRUE(parseWireFile(wireHeader + wireRows, plain).ok());
    ASSERT_TRUE(parseWireFile(marked + wireRows, metric).ok());
    EXPECT_FALSE(plain.squareMillimetreSizes);
    EXPECT_TRUE(metric.squareMillimetreSizes);
    EXPECT_EQ(metric.construction, "Stranded (mm2)");
    // The table keeps the marker in construction; it is dropped when the text is shown.
    EXPECT_EQ(shownConstruction(metric), "Stranded");
    EXPECT_EQ(shownConstruction(plain), "Stranded");
    EXPECT_EQ(sizeOnScreen(plain, 2), " 2.5");
    // Byte FD is the raised 2 of code page 437. The file form below writes a plain 2 instead, and
    // the size takes four places in both.
    EXPECT_EQ(sizeOnScreen(metric, 2), " 2.5 mm\xFD");
    EXPECT_EQ(sizeInFile(plain, 0), "  16 AWG");
    EXPECT_EQ(sizeInFile(metric, 0), "  16 mm2");
    // The slot behind the last row stays empty.
    EXPECT_EQ(sizeOnScreen(metric, 3), "");
    // Both tables give every result alike.
    const auto calculate = [](const WireTable& wire) {
        SystemDescription system;
        system.batteryVoltage = 12;
        system.seriesModules = 1;
        system.parallelModules = 2;
        system.distance = 80;
        system.modulePrice = 300;
        ModuleCurve curve;
        curve.shortCircuitCurrent = 3.2f;
        // The curve starts at the short-circuit current, 3.2 A at 0 V, and falls to 0 A at 21 V.
        const float volts[] = {0, 10, 15, 17, 19, 21};
        const float amps[] = {3.2f, 3.1f, 2.9f, 2.5f, 1.5f, 0};
        for (std::size_t i = 0; i < 6; ++i) curve.volts[i] = volts[i], curve.amps[i] = amps[i];
        ResultTable results;
        prepareCalculation(system, curve, wire, results);
        // The pass needs a report to talk to; this one drops every call, since the results are
        // what gets compared.
        struct Quiet : CalculationReport {
            void passStarted() override {}
            void gaugeStarted(const std::string&) override {}
            void message(const std::string&) override {}
            void focusField(int) override {}
        } report;
        // The three calls share one results table, so their order counts: prepare, run the pass,
        // then price what the pass left.
        runBatteryPass(system, curve, wire, results, report);
        priceGauges(system, results);
        return results;
    };
    const ResultTable a = calculate(plain), b = calculate(metric);
    // Compares bytes, which is stricter than comparing numbers. The sizeof covers all rows because
    // they lie inside the table itself; with a container that keeps them elsewhere it would
    // measure the handle.
    EXPECT_EQ(std::memcmp(a.rows.data(), b.rows.data(), sizeof a.rows), 0);
    EXPECT_EQ(a.optimumGauge, b.optimumGauge);
    // Without this, two tables full of zeros would pass as alike.
    EXPECT_GT(a.rows[0].useableWatts, 0);
}

// A circular mil is the area of a circle 0.001 inch (0.0254 mm) across.
TEST(WireSizes, SquareMillimetresOfCircularMils) {
    // The tight tolerance ties the factor to 1973.525 itself, while the last check derives it from
    // the circle's area. 31580 / 1973.525 gives 16.002, hence the 0.01 on the next line.
    EXPECT_NEAR(squareMillimetres(1973.525), 1.0, 1e-12);
    EXPECT_NEAR(squareMillimetres(31580), 16.0, 0.01);
    EXPECT_NEAR(circularMilsPerSquareMillimetre, 4 / (3.14159265358979 * 0.0254 * 0.0254), 0.001);
}

}  // namespace
}  // namespace suntally
