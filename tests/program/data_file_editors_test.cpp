// The module and wire files' editors from the choosers' Alt+E: a file typed
// in and saved loads as the same file written by hand; what the program
// would refuse, or a curve or table out of order, is never written;
// leaving with changes asks first; saving the file in use loads it again.
#include <gtest/gtest.h>

#include "files/data_file_editors.h"
#include "files/data_file_select.h"
#include "model/data_files.h"
#include "model/single_diode.h"
#include "platform/key_codes.h"
#include "program/calculation_fixture.h"
#include "program/program_fixture.h"

namespace suntally::testing {
namespace {

struct EditorRun : ScriptedRun {
    std::vector<std::string> messages;
    EditorRun() {
        // The box's line breaks taken out, so that a reason reads whole.
        program.messageSink = [this](std::string text) {
            std::erase(text, '~');
            messages.push_back(text);
        };
    }
    bool chooseModule() { return until([&] { loadModuleFile(program, DataFileSource::chooser); }); }
    bool chooseWire() { return until([&] { loadWireFile(program, DataFileSource::chooser); }); }
    // Each text typed over a field, then TAB (which adds a row at the end).
    void fields(const std::vector<std::string>& texts) {
        for (const std::string& text : texts) platform.type(text).key(keys::tab);
    }
};

const std::vector<std::string> moduleHeader = {"Test 3 point", "100", "25", "1000", "3"};
const char* const handModule = "\"Test 3 point\"\r\n100\r\n25\r\n1000\r\n3\r\n0,3\r\n15,2.5\r\n20,0\r\n";

TEST(DataFileEditors, TypedModuleLoadsAsTheFileWrittenByHand) {
    EditorRun run;
    run.platform.key(keys::altLetter('E'));
    run.fields(moduleHeader);
    run.fields({"0", "3", "15", "2.5", "20"});
    run.platform.type("0").key(keys::f2).keys({keys::enter, keys::enter});
    run.platform.key(keys::escape).key(keys::escape);  // the editor, then the chooser
    EXPECT_FALSE(run.chooseModule());
    ASSERT_TRUE(run.folder.exists("NEW.MOD")) << run.platform.dump();

    ModuleCurve edited, hand;
    float editedPrice = 0, handPrice = 0;
    ASSERT_TRUE(parseModuleFile(run.folder.read("NEW.MOD"), edited, editedPrice).ok());
    ASSERT_TRUE(parseModuleFile(handModule, hand, handPrice).ok());
    EXPECT_EQ(edited.title, hand.title);
    EXPECT_EQ(editedPrice, handPrice);
    EXPECT_EQ(edited.volts, hand.volts);
    EXPECT_EQ(edited.amps, hand.amps);
    EXPECT_EQ(edited.model.diode.lightCurrent, hand.model.diode.lightCurrent);
    EXPECT_EQ(edited.model.diode.seriesResistance, hand.model.diode.seriesResistance);
}

TEST(DataFileEditors, ModuleOutOfOrderOrRefusedIsNotWritten) {
    struct Case {
        std::vector<std::string> points;  // volts, amps, ...
        std::string refusal;
        std::vector<std::string> header = moduleHeader;
    };
    const std::vector<std::string> noIsc = {"Test 3 point", "100", "25", "1000", "0"};
    const std::vector<std::string> noLight = {"Test 3 point", "100", "25", "-1000", "3"};
    const Case cases[] = {
        {{"0", "0"}, "the curve has no point before its open-circuit point", noIsc},
        {{"0", "0"}, "the curve has no point before its open-circuit point"},
        {{"0", "3", "20", "0"}, "the irradiance is not above 0", noLight},
        {{"0", "3", "15", "3.2", "20", "0"}, "point 2's current is above point 1's"},
        {{"0", "3.5", "20", "0"}, "point 1's current is above the short-circuit current"},
        {{"0", "3", "15", "2.5"}, "the last point's current is above 0"},
        {{"0", "3", "15", "0", "20", "0"}, "point 2's current is not above 0"},
        {{"0", "3", "0", "0"}, "point 2's voltage is not above point 1's"},
        {{"0", "3", "x", "0"}, "Point 2 volts: 'x' is not a number"},
        {{}, "Point 1 volts: '' is not a number"},  // TAB on Isc added the row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        EditorRun run;
        run.platform.key(keys::altLetter('E'));
        run.fields(c.header);
        for (std::size_t k = 0; k < c.points.size(); ++k) {
            run.platform.type(c.points[k]);
            if (k + 1 < c.points.size()) run.platform.key(keys::tab);
        }
        run.platform.key(keys::f2).checkpoint([&] {
            // The status row tells the same before F2 is pressed.
            EXPECT_NE(run.row(21).find("Not yet: "), std::string::npos) << run.row(21);
        });
        EXPECT_FALSE(run.chooseModule());
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_NE(run.messages[0].find(c.refusal), std::string::npos) << run.messages[0];
        EXPECT_FALSE(run.folder.exists("NEW.MOD"));
    }
}

TEST(DataFileEditors, The201stPointLeavesNoRoomForTheCarriedItems) {
    // 201 points load; the editor writes the four carried items as well,
    // which the loader refuses.
    std::string file = "\"Full\",0,25,1000,3\r\n";
    for (int k = 0; k < 201; ++k) file += std::to_string(k) + "," + (k == 200 ? "0" : std::to_string(3 - k * 0.01)) + "\r\n";
    EditorRun run;
    run.folder.write("FULL.MOD", file);
    run.platform.key(keys::altLetter('F')).key(keys::enter).key(keys::altLetter('E')).key(keys::f2);
    EXPECT_FALSE(run.chooseModule());
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_NE(run.messages[0].find("the program would refuse the file: it holds more than 201 curve points"),
              std::string::npos)
        << run.messages[0];
}

TEST(DataFileEditors, AFullTableSaysSoAtOnceOnInsertOrTabOnTheLastCell) {
    // 197 points fill a module file: its coefficients take the other 4 of
    // the 201 slots. 30 gauges fill a wire file.
    std::string module = "\"Full\",0,25,1000,3\r\n";
    for (int k = 0; k < 197; ++k) module += std::to_string(k) + "," + (k == 196 ? "0" : std::to_string(3 - k * 0.01)) + "\r\n";
    std::string wire = "\"Copper\",\"THHN\",3E-06,9.5,.00427,75\r\n";
    for (int k = 0; k < 30; ++k) wire += "G" + std::to_string(k) + "," + std::to_string(300000 - k * 1000) + ",100,1\r\n";
    struct Case {
        const char* file;
        std::string bytes;
        bool module;
        std::string counted, full;
    };
    const Case cases[] = {
        {"FULL.MOD", module, true, "197 of 197 points", "At most 197 points: 4 of the file's 201 slots carry the coefficients."},
        {"FULL.WIR", wire, false, "30 of 30 gauges", "A wire file holds at most 30 gauges."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (const int key : {keys::insert, keys::tab}) {
            EditorRun run;
            run.folder.write(c.file, c.bytes);
            run.platform.key(keys::altLetter('F')).key(keys::enter).key(keys::altLetter('E'));
            // Down through the header, to the last row and its last cell,
            // where TAB would add a row.
            for (int k = 0; k < 6; ++k) run.platform.key(keys::down);
            for (int k = 0; k < 16; ++k) run.platform.key(keys::pageDown);
            run.platform.keys({keys::right, keys::right, keys::right}).key(key).checkpoint([&] {
                EXPECT_NE(run.row(20).find(c.counted), std::string::npos) << run.row(20);
                EXPECT_NE(run.row(21).find(c.full), std::string::npos) << run.platform.dump();
            });
            EXPECT_FALSE(c.module ? run.chooseModule() : run.chooseWire());
            EXPECT_TRUE(run.messages.empty());
        }
    }
}

TEST(DataFileEditors, LeavingWithChangesAsksFirst) {
    EditorRun run;
    run.platform.key(keys::altLetter('E')).type("x").key(keys::escape).checkpoint([&] {
        EXPECT_NE(run.row(21).find("Leave without saving them?  Y yes  N no"), std::string::npos) << run.row(21);
    });
    run.platform.key('n').checkpoint([&] {
        EXPECT_NE(run.row(2).find("MODULE FILE"), std::string::npos);  // still editing
    });
    run.platform.key(keys::escape).key('y').checkpoint([&] {
        EXPECT_NE(run.row(1).find("SELECT A MODULE DATA FILE"), std::string::npos) << run.row(1);
        // The name field as the chooser opened with it.
        EXPECT_NE(run.row(6).find("File Name: \xB3*.MOD "), std::string::npos) << run.row(6);
    });
    EXPECT_FALSE(run.chooseModule());
}

TEST(DataFileEditors, APressOnTheQuestionsYLeavesOnItsNStays) {
    // The question stands on screen row 21: "Y" at column 58, "N" at 65.
    for (const auto& [column, expectLeave] : {std::pair{58, true}, {60, true}, {65, false}, {71, false}}) {
        SCOPED_TRACE(column);
        // clang 14 cannot capture a structured binding in a lambda.
        const bool leaves = expectLeave;
        EditorRun run;
        run.platform.key(keys::altLetter('E')).type("x").key(keys::escape).click(column, 21).checkpoint([&] {
            EXPECT_EQ(run.row(2).find("MODULE FILE") == std::string::npos, leaves) << run.platform.dump();
        });
        EXPECT_FALSE(run.chooseModule());
    }
}

TEST(DataFileEditors, APressMovesToTheCellOrFieldOrActsAsTheKeyWord) {
    // Inside column c is screen column c + 2, inside row r screen row r + 3:
    // point 2's amps at screen row 8 from column 20, the key words on row 23.
    EditorRun run;
    run.folder.write("PV.MOD", handModule);
    run.platform.key(keys::altLetter('F')).key(keys::enter).key(keys::altLetter('E'));
    run.platform.click(20, 8).type("2.6").checkpoint([&] {
        EXPECT_EQ(run.text(1, 8, 30), "\xBA   2  15          2.6        ") << run.platform.dump();
    });
    run.platform.click(12, 23).checkpoint([&] {  // "Ins insert": a point before point 2
        EXPECT_EQ(run.text(1, 8, 30), "\xBA   2                         ") << run.platform.dump();
        EXPECT_NE(run.row(20).find("4 of 197 points"), std::string::npos) << run.row(20);
    });
    run.platform.click(24, 23).checkpoint([&] {  // "Del delete" takes it out again
        EXPECT_EQ(run.text(1, 8, 30), "\xBA   2  15          2.6        ") << run.platform.dump();
    });
    run.platform.click(16, 3).type("Pressed").click(36, 23).checkpoint([&] {  // the title, then "ESC leave"
        EXPECT_NE(run.row(3).find("Pressed"), std::string::npos) << run.row(3);
        EXPECT_NE(run.row(21).find("Leave without saving them?"), std::string::npos) << run.row(21);
    });
    EXPECT_FALSE(run.chooseModule());
}

TEST(DataFileEditors, SavingTheModuleInUseLoadsItAgain) {
    EditorRun run;
    run.folder.write("PV.MOD", handModule);
    run.program.system.moduleFileName = "C:\\PV.MOD";
    ASSERT_TRUE(run.until([&] { loadModuleFile(run.program, DataFileSource::namedOnly); }));
    // The title typed over, saved over the file (overwrite).
    run.platform.key(keys::altLetter('F')).key(keys::enter).key(keys::altLetter('E')).type("Mended").key(keys::f2);
    run.platform.keys({keys::enter, keys::enter, keys::tab, keys::enter, keys::escape});
    ASSERT_TRUE(run.chooseModule()) << (run.messages.empty() ? run.platform.dump() : run.messages.front());
    EXPECT_EQ(run.program.moduleFile.title, "Mended");
}

// The file in use named as the user file names it: relative to the current
// folder (C:\), not to the folder the chooser shows.
TEST(DataFileEditors, TheFileInUseIsFoundWhateverFolderTheChooserShows) {
    struct Case {
        const char* inUse;
        const char* folder;
        bool reloads;
    };
    const Case cases[] = {
        {"PV.MOD", "C:\\", true},
        {"PV.MOD", "C:\\SUB\\", false},  // another PV.MOD
        {"SUB\\PV.MOD", "C:\\SUB\\", true},
        {"\\SUB\\PV.MOD", "C:\\SUB\\", true},
        {"c:\\sub\\pv.mod", "C:\\SUB\\", true},
        {"C:\\PV.MOD", "C:\\SUB\\", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.inUse) + " from " + c.folder);
        EditorRun run;
        run.folder.write("PV.MOD", handModule);
        run.folder.write("SUB/PV.MOD", handModule);
        run.program.system.moduleFileName = c.inUse;
        const std::string file = std::string(c.folder) + "PV.MOD";
        // The title typed over, saved over the file (overwrite).
        run.platform.type("Mended").key(keys::f2).keys({keys::enter, keys::enter, keys::tab, keys::enter, keys::escape});
        std::string reload;
        ASSERT_TRUE(run.until([&] { reload = moduleEditorAction(run.program).run(c.folder, file); }))
            << run.platform.dump();
        EXPECT_EQ(reload, c.reloads ? file : std::string());
    }
}

// A full file of 196 points and the model's five items but no coefficients,
// as a hand may write it, is saved unchanged with its coefficients: the
// model has no room left behind them and is fitted afresh on load.
TEST(DataFileEditors, AFullFileWithItsModelAloneIsSavedWithItsCoefficients) {
    ModuleCurve full;
    full.title = "Full";
    full.temperature = 25;
    full.irradiance = 1000;
    full.model.diode = DiodeModel{3.5, 1e-9, 0.3, 1.0 / 250, 1.4};
    diodeCurveAtBends(full.model.diode, 196, full);
    // The file as written, its lines of items -1 to -4 taken out.
    const std::string written = moduleFileBytes(full, 0, true);
    std::string bytes;
    for (std::size_t at = 0, end; at < written.size(); at = end + 2) {
        end = written.find("\r\n", at);
        const std::string line = written.substr(at, end - at + 2);
        if (line.size() < 3 || line[0] != '-' || line[1] < '1' || line[1] > '4' || line[2] != ',') bytes += line;
    }
    ModuleCurve read;
    float price = 0;
    const Outcome hand = parseModuleFile(bytes, read, price);
    ASSERT_TRUE(hand.ok()) << hand.reason();
    ASSERT_TRUE(read.model.carried);
    EditorRun run;
    run.folder.write("PV.MOD", bytes);
    run.platform.key(keys::f2).keys({keys::enter, keys::enter, keys::tab, keys::enter, keys::escape});
    ASSERT_TRUE(run.until([&] { moduleEditorAction(run.program).run("C:\\", "C:\\PV.MOD"); }));
    EXPECT_TRUE(run.messages.empty()) << run.messages.front();
    const Outcome saved = parseModuleFile(run.folder.read("PV.MOD"), read, price);
    ASSERT_TRUE(saved.ok()) << saved.reason();
    EXPECT_EQ(pointsWithEnd(read), 196u);
    EXPECT_FALSE(read.model.carried);
    EXPECT_NE(run.folder.read("PV.MOD"), bytes);
}

const char* const handWire =
    "\"Copper\"\r\n\"THHN\"\r\n0.000003\r\n9.5\r\n0.00427\r\n75\r\n8,16510,50,0.5\r\n10,10380,35,0.3\r\n";

TEST(DataFileEditors, TypedWireTableLoadsAsTheFileWrittenByHand) {
    EditorRun run;
    run.platform.key(keys::altLetter('E'));
    run.fields({"Copper", "THHN", "0.000003", "9.5", "0.00427", "75"});
    run.fields({"8", "16510", "50", "0.5", "10", "10380", "35"});
    run.platform.type("0.3").key(keys::f2).keys({keys::enter, keys::enter}).key(keys::escape).key(keys::escape);
    EXPECT_FALSE(run.chooseWire());
    ASSERT_TRUE(run.folder.exists("NEW.WIR")) << run.platform.dump();
    WireTable edited, hand;
    ASSERT_TRUE(parseWireFile(run.folder.read("NEW.WIR"), edited).ok());
    ASSERT_TRUE(parseWireFile(handWire, hand).ok());
    EXPECT_EQ(wireFileBytes(edited), wireFileBytes(hand));
}

// A label cell takes 4 characters: the fifth typed is not taken.
TEST(DataFileEditors, ALabelTakesFourCharacters) {
    EditorRun run;
    run.platform.key(keys::altLetter('E'));
    run.fields({"Copper", "THHN", "0.000003", "9.5", "0.00427", "75"});
    run.fields({"4/0AWG", "211600", "230"});
    run.platform.type("2").key(keys::f2).keys({keys::enter, keys::enter}).key(keys::escape).key(keys::escape);
    EXPECT_FALSE(run.chooseWire());
    ASSERT_TRUE(run.folder.exists("NEW.WIR")) << run.platform.dump();
    WireTable edited;
    ASSERT_TRUE(parseWireFile(run.folder.read("NEW.WIR"), edited).ok());
    EXPECT_EQ(edited.rows[0].gauge, "4/0A");
}

TEST(DataFileEditors, WireTableOutOfOrderIsNotWritten) {
    struct Case {
        std::vector<std::string> rows;
        std::string refusal;
    };
    const Case cases[] = {
        {{"10", "10380", "35", "0.3", "8", "16510", "50", "0.5"}, "gauge 2's circular mils are not below gauge 1's"},
        {{"8", "16510", "35", "0.5", "10", "10380", "50", "0.3"}, "gauge 2's ampacity is above gauge 1's"},
        {{"", "16510", "50", "0.5"}, "gauge 1 has no label"},
        {{"8", "0", "50", "0.5"}, "it has a gauge with 0 circular mils"},
        {{"8", "16510", "50", "0.5", "10", "-10380", "35", "0.3"}, "gauge 2's circular mils are not above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        EditorRun run;
        run.platform.key(keys::altLetter('E'));
        run.fields({"Copper", "THHN", "0.000003", "9.5", "0.00427", "75"});
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            run.platform.type(c.rows[k]);
            if (k + 1 < c.rows.size()) run.platform.key(keys::tab);
        }
        run.platform.key(keys::f2);
        EXPECT_FALSE(run.chooseWire());
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_NE(run.messages[0].find(c.refusal), std::string::npos) << run.messages[0];
        EXPECT_FALSE(run.folder.exists("NEW.WIR"));
    }
}

// The whole program on the calculation's example system: its module or
// wire file typed in a new file of the editor, saved over the file in use,
// shows the results of the file written by hand. What was in use before is
// another curve (half the currents) or another table (twice the
// resistivity), whose results differ. The chooser leads to the calculation,
// the first of the run, whose displayed gauge is the optimum.
TEST(DataFileEditors, TypedFileSavedInUseGivesTheResultsOfTheFileWrittenByHand) {
    struct Case {
        const char* file;
        int downs;  // from the form's first field to the file's
        std::string before;
        std::vector<std::string> typed;
    };
    const Case cases[] = {
        {"CALC.MOD", 8,
         "\"Calc module\",100,25,1000,1.5\r\n0,1.5\r\n10,1.5\r\n12,1.5\r\n14,1.25\r\n16,1\r\n18,.5\r\n20,0\r\n",
         {"Calc module", "100", "25", "1000", "3", "0", "3", "10", "3", "12", "3", "14", "2.5", "16", "2", "18", "1",
          "20", "0"}},
        {"CALC.WIR", 9,
         "\"Calc wire\",\"Solid\",3.03E-06,20,0,25\r\n\"10\",10000,30,.5\r\n\"12\",5000,20,.25\r\n"
         "\"14\",2000,15,.1\r\n",
         {"Calc wire", "Solid", "3.03E-06", "10", "0", "25", "10", "10000", "30", ".5", "12", "5000", "20", ".25",
          "14", "2000", "15", ".1"}},
    };
    CalcRun hand;
    hand.platform.key(keys::escape);
    EXPECT_EQ(hand.runWholeProgram(), -1);
    const std::string handResults = hand.resultsWindow();
    ASSERT_NE(handResults.find("Useable"), std::string::npos) << hand.platform.dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        CalcRun before;
        before.folder.write(c.file, c.before);
        before.platform.key(keys::escape);
        EXPECT_EQ(before.runWholeProgram(), -1);
        EXPECT_NE(before.resultsWindow(), handResults);

        CalcRun edited;
        edited.folder.write(c.file, c.before);
        for (int k = 0; k < c.downs; ++k) edited.platform.key(keys::down);
        edited.platform.key(keys::enter).key(keys::altLetter('E'));
        for (std::size_t k = 0; k < c.typed.size(); ++k) {
            edited.platform.type(c.typed[k]);
            if (k + 1 < c.typed.size()) edited.platform.key(keys::tab);
        }
        // F2, the name, ok, then overwrite; the editor, then the chooser.
        edited.platform.key(keys::f2).type(std::string(c.file).substr(0, 4));
        edited.platform.keys({keys::enter, keys::enter, keys::tab, keys::enter, keys::escape});
        EXPECT_EQ(edited.runWholeProgram(), -1);
        EXPECT_EQ(edited.resultsWindow(), handResults) << edited.platform.dump();
    }
}

}  // namespace
}  // namespace suntally::testing
