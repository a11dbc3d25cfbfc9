// The ENERGY line of a user file: the weather file and array F11 works with,
// written only when a weather file is named, after the twelve items and the
// CONDITIONS line; each line at most once.
#include <gtest/gtest.h>

#include <string>

#include "model/data_files.h"

namespace suntally {
namespace {

const std::string twelveItems = "1,90,12,2.5,3,100,300,50,.7,.05,\"A.MOD\",\"B.WIR\"\r\n";
const std::string conditionsLine = "\"CONDITIONS\",3,1000,0,60,20,45,.05,-.33,.06,0,0\r\n";
const std::string energyLine = "\"ENERGY\",\"C:\\WEATHER\\703165TY.CSV\",30,160,.25\r\n";

CurveConditions sixtyDegrees() {
    CurveConditions c;
    c.fileOwn = false;
    c.cellTemperature = 60;
    return c;
}

EnergySettings kept() { return {"C:\\WEATHER\\703165TY.CSV", {30, 160, 0.25f}}; }

TEST(UserEnergy, WrittenOnlyWithAWeatherFileAndReadBack) {
    SystemDescription system;
    ASSERT_TRUE(parseTwelveItemsOnly(twelveItems, system).ok());
    const struct {
        const char* name;
        CurveConditions conditions;
        EnergySettings energy;
        std::string bytes;
    } cases[] = {
        {"neither", CurveConditions{}, EnergySettings{}, twelveItems},
        {"conditions only", sixtyDegrees(), EnergySettings{}, twelveItems + conditionsLine},
        {"energy only", CurveConditions{}, kept(), twelveItems + energyLine},
        {"both", sixtyDegrees(), kept(), twelveItems + conditionsLine + energyLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(userFileBytes(system, c.conditions, c.energy), c.bytes);
        SystemDescription loaded;
        CurveConditions conditions = sixtyDegrees();
        EnergySettings energy = kept();
        energy.weatherFile = "OLD.EPW";
        ASSERT_TRUE(parseUserFile(c.bytes, loaded, conditions, energy).ok());
        EXPECT_EQ(userFileLine(loaded), twelveItems);
        EXPECT_EQ(conditions.fileOwn, c.conditions.fileOwn);
        EXPECT_EQ(conditions.cellTemperature, c.conditions.cellTemperature);
        // A file without the line clears the name.
        EXPECT_EQ(energy.weatherFile, c.energy.weatherFile);
        EXPECT_EQ(energy.array.tilt, c.energy.array.tilt);
        EXPECT_EQ(energy.array.azimuth, c.energy.array.azimuth);
        EXPECT_FLOAT_EQ(static_cast<float>(energy.array.albedo), static_cast<float>(c.energy.array.albedo));
        // The readers of the twelve items, and of the conditions, still take it.
        CurveConditions only;
        EXPECT_TRUE(parseUserFile(c.bytes, loaded, only, energy).ok());
        EXPECT_TRUE(parseTwelveItemsOnly(c.bytes, loaded).ok());
    }
}

// Each line is known by its first item, whatever stands between them.
TEST(UserEnergy, LinesInEitherOrderAmongNotes) {
    for (const std::string& lines : {energyLine + conditionsLine, conditionsLine + "\"OTHER\",1\r\n" + energyLine,
                                     "\"energy\",\"W.CSV\",30,180,.2\r\n" + energyLine + "notes"}) {
        SCOPED_TRACE(lines);
        SystemDescription system;
        CurveConditions conditions;
        EnergySettings energy;
        const Outcome result = parseUserFile(twelveItems + lines, system, conditions, energy);
        ASSERT_TRUE(result.ok()) << result.reason();
        EXPECT_EQ(energy.weatherFile, kept().weatherFile);
        EXPECT_EQ(energy.array.azimuth, kept().array.azimuth);
        EXPECT_EQ(conditions.fileOwn, lines.find("CONDITIONS") == std::string::npos);
    }
}

TEST(UserEnergy, LinesTwiceOrMalformedAreRefused) {
    const struct {
        std::string lines;
        const char* reason;
    } cases[] = {
        {energyLine + energyLine, "has two ENERGY lines"},
        {conditionsLine + energyLine + energyLine, "has two ENERGY lines"},
        {conditionsLine + conditionsLine + energyLine, "has two CONDITIONS lines"},
        {"\"ENERGY\",\"W.CSV\",30,180,.2,9\r\n", "has an ENERGY line with more than five items"},
        {"\"ENERGY\",\"W.CSV\",30,180\r\n", "has an ENERGY line with fewer than five items"},
        {"\"ENERGY\"\r\n", "has an ENERGY line with fewer than five items"},
        {"\"ENERGY\",\"\",30,180,.2\r\n", "has an ENERGY line without a weather file"},
        {"\"ENERGY\",\"W.CSV\",91,180,.2\r\n", "has an ENERGY line with a tilt outside 0 to 90"},
        {"\"ENERGY\",\"W.CSV\",30,-1,.2\r\n", "has an ENERGY line with an azimuth outside 0 to 360"},
        {"\"ENERGY\",\"W.CSV\",30,180,1.5\r\n", "has an ENERGY line with an albedo outside 0 to 1"},
        {"\"ENERGY\",\"W.CSV,30,180,.2\r\n", "has a quote that is never closed"},
        {"\"ENERGY\",\"W.CSV\",30,1E+39,.2\r\n", "holds a number that is too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        SystemDescription system;
        system.distance = 7;
        CurveConditions conditions;
        EnergySettings energy = kept();
        const Outcome result = parseUserFile(twelveItems + c.lines, system, conditions, energy);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.reason(), c.reason);
        EXPECT_EQ(system.distance, 7.0f);
        EXPECT_TRUE(conditions.fileOwn);
        EXPECT_EQ(energy.weatherFile, kept().weatherFile);
    }
}

// The losses keep a line of their own: written only when they are not the
// defaults, read back whole, and skipped as a note by the readers that stop
// at the twelve items or know only the older lines.
TEST(UserEnergy, LossesLineOnlyForOtherLossesAndReadBack) {
    SystemDescription system;
    ASSERT_TRUE(parseTwelveItemsOnly(twelveItems, system).ok());
    EnergySettings energy = kept();
    EXPECT_EQ(userFileBytes(system, CurveConditions{}, energy), twelveItems + energyLine);
    energy.losses.cellTemperature = CellTemperatureModel::faiman;
    energy.losses.sky = SkyDiffuseModel::isotropic;
    energy.losses.albedo = AlbedoSource::file;
    energy.losses.soilingPercent = 2.5;
    energy.losses.lifeYears = 25;
    const std::string lossesLine = "\"LOSSES\",\"PHYSICAL\",\"NONE\",\"FAIMAN\",\"ISOTROPIC\",\"FILE\",2.5,.5,25\r\n";
    const std::string bytes = userFileBytes(system, CurveConditions{}, energy);
    ASSERT_EQ(bytes, twelveItems + energyLine + lossesLine);
    EnergySettings read;
    CurveConditions conditions;
    ASSERT_TRUE(parseUserFile(bytes, system, conditions, read).ok());
    EXPECT_TRUE(read.losses == energy.losses);
    // A file without the line has the defaults, whatever was there before.
    ASSERT_TRUE(parseUserFile(twelveItems + energyLine, system, conditions, read).ok());
    EXPECT_TRUE(read.losses == EnergyLosses{});
    // A reader that does not know a tag skips its line as a note, as one
    // before this line skipped LOSSES: a later tag here reads the same.
    EnergySettings later;
    ASSERT_TRUE(parseUserFile(bytes + "\"WIND\",\"X\",3\r\n", system, conditions, later).ok());
    EXPECT_TRUE(later.losses == energy.losses);
    // The older readers take the file and leave the line alone.
    EXPECT_TRUE(parseTwelveItemsOnly(bytes, system).ok());
}

TEST(UserEnergy, LossesLineMalformedIsRefused) {
    const std::string good = "\"PHYSICAL\",\"NONE\",\"NOCT\",\"PEREZ\",\"GIVEN\",";
    const struct {
        std::string line;
        const char* reason;
    } cases[] = {
        {"\"LOSSES\",\"PHYSICAL\"\r\n", "has a LOSSES line with fewer than nine items"},
        {"\"LOSSES\"," + good + "0,.5\r\n", "has a LOSSES line with fewer than nine items"},
        {"\"LOSSES\"," + good + "0,.5,20,1\r\n", "has a LOSSES line with more than nine items"},
        {"\"LOSSES\",\"GLASS\",\"NONE\",\"NOCT\",\"PEREZ\",\"GIVEN\",0,.5,20\r\n",
         "has a LOSSES line whose incidence is not NONE or PHYSICAL"},
        {"\"LOSSES\"," + good + "101,.5,20\r\n", "has a LOSSES line whose soiling is outside 0 to 100"},
        {"\"LOSSES\"," + good + "0,.5,20.5\r\n", "has a LOSSES line whose life is not whole years 1 to 100"},
        {"\"LOSSES\"," + good + "0,.5,0\r\n", "has a LOSSES line whose life is not whole years 1 to 100"},
        {"\"LOSSES\"," + good + "0,.5,20\r\n\"LOSSES\"," + good + "0,.5,20\r\n", "has two LOSSES lines"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SystemDescription system;
        CurveConditions conditions;
        EnergySettings energy = kept();
        const Outcome result = parseUserFile(twelveItems + c.line, system, conditions, energy);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.reason(), c.reason);
    }
}

}  // namespace
}  // namespace suntally
