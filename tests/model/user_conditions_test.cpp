// The conditions line of a user file: written only for conditions other
// than the module file's own, read back when present, refused when it does
// not read as one, and never seen by the reader of the twelve items. Other
// lines behind the twelve items are not read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "model/data_files.h"

namespace suntally {
namespace {

const std::string twelveItems = "1,90,12,2.5,3,100,300,50,.7,.05,\"A.MOD\",\"B.WIR\"\r\n";

CurveConditions sixtyDegrees() {
    CurveConditions c;
    c.fileOwn = false;
    c.cellTemperature = 60;
    return c;
}

CurveConditions fromAmbient() {
    CurveConditions c;
    c.fileOwn = false;
    c.fromAmbient = true;
    c.ambientTemperature = 35.5f;
    c.noct = 47;
    c.irradiance = 850;
    c.procedure = TranslationProcedure::one;
    c.parameters = {0.06f, -0.35f, 0.05f, 0.2f, 0.001f};
    return c;
}

void expectSameConditions(const CurveConditions& a, const CurveConditions& b) {
    EXPECT_EQ(a.fileOwn, b.fileOwn);
    EXPECT_EQ(a.fromAmbient, b.fromAmbient);
    EXPECT_EQ(a.cellTemperature, b.cellTemperature);
    EXPECT_EQ(a.ambientTemperature, b.ambientTemperature);
    EXPECT_EQ(a.noct, b.noct);
    EXPECT_EQ(a.irradiance, b.irradiance);
    EXPECT_EQ(a.procedure, b.procedure);
    EXPECT_EQ(a.parameters.alphaPercent, b.parameters.alphaPercent);
    EXPECT_EQ(a.parameters.betaPercent, b.parameters.betaPercent);
    EXPECT_EQ(a.parameters.irradianceCorrection, b.parameters.irradianceCorrection);
    EXPECT_EQ(a.parameters.seriesResistance, b.parameters.seriesResistance);
    EXPECT_EQ(a.parameters.curveCorrection, b.parameters.curveCorrection);
}

std::string exampleBytes(const std::string& name) {
    std::string folder = SUNTALLY_EXAMPLES_DIR;
    if (const char* examples = std::getenv("SUNTALLY_EXAMPLES")) folder = examples;
    std::ifstream in(folder + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(UserConditions, FileOwnConditionsKeepTheOneLine) {
    SystemDescription system;
    ASSERT_TRUE(parseTwelveItemsOnly(twelveItems, system).ok());
    EXPECT_EQ(userFileBytes(system, CurveConditions{}), twelveItems);
    // A file's own conditions say nothing else, whatever the record holds.
    CurveConditions own = fromAmbient();
    own.fileOwn = true;
    EXPECT_EQ(userFileBytes(system, own), twelveItems);

    for (const char* name : {"DEFAULT.USR", "MPT.USR", "ALUMINUM.USR", "METRIC.USR"}) {
        const std::string bytes = exampleBytes(name);
        if (bytes.empty()) GTEST_SKIP() << "examples not found";
        CurveConditions conditions = sixtyDegrees();
        EnergySettings energy;
        ASSERT_TRUE(parseUserFile(bytes, system, conditions, energy).ok()) << name;
        EXPECT_TRUE(conditions.fileOwn) << name;
        EXPECT_EQ(userFileBytes(system, conditions), bytes) << name;
    }
}

TEST(UserConditions, SecondLineWrittenAndReadBack) {
    SystemDescription system;
    ASSERT_TRUE(parseTwelveItemsOnly(twelveItems, system).ok());
    const struct {
        CurveConditions conditions;
        const char* line;
    } cases[] = {
        {sixtyDegrees(), "\"CONDITIONS\",3,1000,0,60,20,45,.05,-.33,.06,0,0\r\n"},
        {fromAmbient(), "\"CONDITIONS\",1,850,1,25,35.5,47,.06,-.35,.05,.2,.001\r\n"},
    };
    for (const auto& c : cases) {
        const std::string bytes = userFileBytes(system, c.conditions);
        EXPECT_EQ(bytes, twelveItems + c.line);
        SystemDescription loaded;
        CurveConditions conditions;
        EnergySettings energy;
        const Outcome result = parseUserFile(bytes, loaded, conditions, energy);
        ASSERT_TRUE(result.ok()) << result.reason();
        EXPECT_EQ(userFileLine(loaded), twelveItems);
        expectSameConditions(conditions, c.conditions);
        // The reader of the twelve items stops after item 12.
        SystemDescription old;
        ASSERT_TRUE(parseTwelveItemsOnly(bytes, old).ok());
        EXPECT_EQ(userFileLine(old), twelveItems);
    }
    // A file without the line after one with it: the file's own conditions.
    CurveConditions conditions = sixtyDegrees();
    EnergySettings energy;
    ASSERT_TRUE(parseUserFile(twelveItems, system, conditions, energy).ok());
    EXPECT_TRUE(conditions.fileOwn);
}

TEST(UserConditions, SecondLinesThatDoNotReadAsSuchAreRefused) {
    const std::string good = "\"CONDITIONS\",2,1000,0,60,20,45,.05,-.33,.06,0,0\r\n";
    const struct {
        std::string line;
        const char* reason;
    } cases[] = {
        {"\"CONDITIONS\",2,800\r\n", "has a CONDITIONS line with fewer than twelve items"},
        // The line's items stay on their line.
        {"\"CONDITIONS\",2,1000,0,60,20,45,.05,-.33\r\n.06,0,0\r\n",
         "has a CONDITIONS line with fewer than twelve items"},
        {"\"CONDITIONS\"\r\n", "has a CONDITIONS line with fewer than twelve items"},
        {"\"CONDITIONS\",4,1000,0,60,20,45,.05,-.33,.06,0,0\r\n",
         "has a CONDITIONS line with a procedure other than 1, 2 or 3"},
        {"\"CONDITIONS\",0,1000,0,60,20,45,.05,-.33,.06,0,0\r\n",
         "has a CONDITIONS line with a procedure other than 1, 2 or 3"},
        {"\"CONDITIONS\",2,1000,2,60,20,45,.05,-.33,.06,0,0\r\n",
         "has a CONDITIONS line with a temperature source other than 0 or 1"},
        {"\"CONDITIONS\",2,0,0,60,20,45,.05,-.33,.06,0,0\r\n",
         "has a CONDITIONS line with an irradiance not above 0 W/m2"},
        {"\"CONDITIONS\",2,1000,0,160,20,45,.05,-.33,.06,0,0\r\n",
         "has a CONDITIONS line with a cell temperature outside -40 to 100 C"},
        {"\"CONDITIONS\",2,1000,1,60,20,90,.05,-.33,.06,0,0\r\n", "has a CONDITIONS line with a NOCT outside 20 to 80 C"},
        {"\"CONDITIONS\",2,1000,0,60,20,45,.05,-.33,.06,-1,0\r\n",
         "has a CONDITIONS line with a series resistance outside 0 to 10 ohms"},
        {"\"CONDITIONS\",2,1000,0,60,20,45,.05,-.33,.06,0,0,7\r\n", "has a CONDITIONS line with more than twelve items"},
        {good + good, "has two CONDITIONS lines"},
        {good + "notes\r\n" + good, "has two CONDITIONS lines"},
        {"\"CONDITIONS,2,1000,0,60,20,45,.05,-.33,.06,0,0\r\n", "has a quote that is never closed"},
        {"\"CONDITIONS\",2,1E+39,0,60,20,45,.05,-.33,.06,0,0\r\n", "holds a number that is too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SystemDescription system;
        system.distance = 7;
        CurveConditions conditions = fromAmbient();
        EnergySettings energy;
        const Outcome result = parseUserFile(twelveItems + c.line, system, conditions, energy);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.reason(), c.reason);
        EXPECT_EQ(system.distance, 7.0f);
        expectSameConditions(conditions, fromAmbient());
        // Today's reader never looks past item 12.
        EXPECT_TRUE(parseTwelveItemsOnly(twelveItems + c.line, system).ok());
    }
    // Filler behind the line is no item.
    SystemDescription system;
    CurveConditions conditions;
    EnergySettings energy;
    EXPECT_TRUE(parseUserFile(twelveItems + good + "\r\n\x1a", system, conditions, energy).ok());
    EXPECT_FALSE(conditions.fileOwn);
}

// Only the lines the program writes are read behind item 12, known by their
// first item; more items on item 12's line and lines of notes are the user's
// and are not read, wherever they stand.
TEST(UserConditions, WhatElseFollowsItemTwelveIsNotRead) {
    const std::string twelve = twelveItems.substr(0, twelveItems.size() - 2);
    const std::string good = "\"CONDITIONS\",3,1000,0,60,20,45,.05,-.33,.06,0,0\r\n";
    const struct {
        std::string bytes;
        bool conditions;  // the CONDITIONS line was read
    } cases[] = {
        {twelve + ",7\r\n", false},
        {twelve + ",\"CONDITIONS\",2,1000,0,60,20,45,.05,-.33,.06,0,0\r\n", false},
        {twelve + ",\"a note that never closes\r\n" + good, true},
        {twelve + ",13,14\r\n" + good, true},
        {twelveItems + "5\r\n", false},
        {twelveItems + "Bought in May, \"second\" string\r\n", false},
        {twelveItems + "\"conditions\",2,1000,0,60,20,45,.05,-.33,.06,0,0\r\n", false},
        {twelveItems + "\"A.MOD\",\"B.WIR\"\r\n" + good, true},
        {twelveItems + good + "notes\r\n\r\nmore notes", true},
        {twelveItems + "\r\n\r\n" + good, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        SystemDescription system;
        CurveConditions conditions;
        EnergySettings energy;
        const Outcome result = parseUserFile(c.bytes, system, conditions, energy);
        ASSERT_TRUE(result.ok()) << result.reason();
        EXPECT_EQ(userFileLine(system), twelveItems);
        EXPECT_EQ(conditions.fileOwn, !c.conditions);
        if (c.conditions) expectSameConditions(conditions, sixtyDegrees());
    }
}

}  // namespace
}  // namespace suntally
