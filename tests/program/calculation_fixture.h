#pragma once
// A small battery system for the calculation and results scenarios: a 12 V
// battery, one module in series and two in parallel, 50 feet from the array,
// over a three-gauge wire table whose resistivity is 10 ohms per cmf at any
// temperature. The operating points fall on curve points without rounding
// doubts:
//   gauge 10: 0.1 ohm,  2.5 A at 14 V, 60 W useable, $350, $5.83/W
//   gauge 12: 0.2 ohm,  2.5 A at 14 V, 60 W useable, $325, $5.41/W (optimum)
//   gauge 14: 0.5 ohm,  2 A at 16 V,   48 W useable, $310, $6.45/W (minimum)
#include <string>

#include "platform/key_codes.h"
#include "program/program_fixture.h"

namespace suntally::testing {

// The user file line: MPT, efficiency, battery, series, parallel, distance,
// module price, misc cost, static drop, resistance, module file, wire file.
inline std::string calcUserLine(const std::string& numbers) {
    return numbers + ",\"CALC.MOD\",\"CALC.WIR\"\r\n";
}

inline const char* const calcNumbers = "0,0,12,1,2,50,100,100,0,0";

// The module file's price replaces the user file's when the module loads.
inline void writeCalcFiles(const TempFolder& folder, const std::string& numbers = calcNumbers,
                           const std::string& modulePrice = "100") {
    folder.write("DEFAULT.USR", calcUserLine(numbers));
    folder.write("CALC.MOD",
                 "\"Calc module\"," + modulePrice + ",25,1000,3\r\n0,3\r\n10,3\r\n12,3\r\n14,2.5\r\n16,2\r\n"
                 "18,1\r\n20,0\r\n");
    folder.write("CALC.WIR",
                 "\"Calc wire\",\"Solid\",3.03E-06,10,0,25\r\n\"10\",10000,30,.5\r\n"
                 "\"12\",5000,20,.25\r\n\"14\",2000,15,.1\r\n");
}

struct CalcRun : ScriptedRun {
    explicit CalcRun(const std::string& numbers = calcNumbers,
                     const std::string& modulePrice = "100") {
        writeCalcFiles(folder, numbers, modulePrice);
        platform.keys({keys::enter, keys::enter});  // the introduction's two pages
    }
    // Inside cells of the main windows: window 1 starts at screen column 3,
    // window 3 at column 55, both at row 3.
    std::string results(int column, int row, int n) const { return text(3 + column, 3 + row, n); }
    int resultsAttr(int column, int row) const { return attr(3 + column, 3 + row); }
    std::string tips(int column, int row, int n) const { return text(55 + column, 3 + row, n); }
    int tipsAttr(int column, int row) const { return attr(55 + column, 3 + row); }
    std::string resultsWindow() const {
        std::string all;
        for (int r = 0; r < 21; ++r) all += results(0, r, 24) + "\n";
        return all;
    }
    bool showsMessage(const std::string& firstLine) const {
        return platform.dump().find(firstLine) != std::string::npos;
    }
};

inline std::string padTo(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

}  // namespace suntally::testing
