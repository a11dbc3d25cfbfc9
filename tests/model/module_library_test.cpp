// The module library: the shipped table read and filtered, its modules'
// files against the table's own model (an independent reference of the
// published relations), and modules fitted to datasheet values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "desoto_reference.h"
#include "model/calculation.h"
#include "model/data_files.h"
#include "model/datasheet_fit.h"
#include "model/model_translation.h"
#include "model/module_library.h"
#include "model/single_diode.h"

namespace suntally {
namespace {

const ModuleLibrary& shippedLibrary() {
    static const ModuleLibrary library = [] {
        std::ifstream in(std::string(SUNTALLY_DATA_DIR) + "/modules.csv", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const Result<ModuleLibrary> read = readModuleLibrary(bytes);
        EXPECT_EQ(read.reason(), "");
        return read.value();
    }();
    return library;
}

// A fixed random sample of the table's modules, or every one of them when
// SUNTALLY_ALL_MODULES is set (for the figure over the whole table).
std::vector<std::size_t> sample(std::size_t count) {
    const std::size_t size = shippedLibrary().modules.size();
    std::vector<std::size_t> all(size);
    for (std::size_t k = 0; k < size; ++k) all[k] = k;
    if (std::getenv("SUNTALLY_ALL_MODULES")) return all;
    std::mt19937_64 random(20211201);
    std::shuffle(all.begin(), all.end(), random);
    all.resize(std::min(count, size));
    return all;
}

reference::Parameters tableModel(const LibraryModule& m) {
    return {m.model.lightCurrent, m.model.saturationCurrent, m.model.seriesResistance, 1 / m.model.shuntConductance,
            m.model.idealityVoltage};
}

ModuleCurve readBack(const ModuleCurve& made, float price = 0) {
    ModuleCurve curve;
    float readPrice = -1;
    const Outcome read = parseModuleFile(moduleFileBytes(made, price, true), curve, readPrice);
    EXPECT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(readPrice, price);
    return curve;
}

// The largest distance of a curve's points from the model's current, in
// percent of Isc; the open-circuit point is where the model's current is 0.
double worstPointPercent(const ModuleCurve& curve, const reference::Parameters& p) {
    double worst = 0;
    for (std::size_t k = 0; k < curve.amps.size(); ++k) {
        worst = std::max(worst, std::fabs(curve.amps[k] - reference::current(p, curve.volts[k])));
        if (!(curve.amps[k] > 0)) break;
    }
    return worst / curve.shortCircuitCurrent * 100;
}

TEST(ModuleLibrary, ReadsTheWholeTableAndFiltersByAnyWordsInAnyCase) {
    const ModuleLibrary& library = shippedLibrary();
    ASSERT_EQ(library.modules.size(), 16831u);
    const LibraryModule& first = library.modules.front();
    EXPECT_EQ(first.name, "Ablytek 6MN6A270");
    EXPECT_EQ(first.cells, 60);
    EXPECT_DOUBLE_EQ(first.model.saturationCurrent, 2.51e-10);
    EXPECT_DOUBLE_EQ(first.model.shuntConductance, 1 / 1440.5);
    EXPECT_EQ(matchingModules(library, "").size(), library.modules.size());
    EXPECT_EQ(matchingModules(library, "  ").size(), library.modules.size());
    const std::vector<std::size_t> two = matchingModules(library, "6mn6A27  ABLYTEK");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(library.modules[two[1]].name, "Ablytek 6MN6A275");
    EXPECT_TRUE(matchingModules(library, "ablytek nosuchword").empty());
    EXPECT_EQ(findLibraryModule(library, "ABLYTEK 6mn6a275"), static_cast<long>(two[1]));
    EXPECT_EQ(findLibraryModule(library, "Ablytek 6MN6A27"), -1);
    // The few names outside ASCII read as plain letters.
    for (const LibraryModule& m : library.modules)
        for (const char c : m.name) ASSERT_GT(static_cast<signed char>(c), 0) << m.name;
}

TEST(ModuleLibrary, RefusesATableWithoutItsColumnsAndSkipsLinesThatDoNotRead) {
    const std::string header =
        "Name,Manufacturer,Technology,STC,N_s,I_sc_ref,V_oc_ref,I_mp_ref,V_mp_ref,alpha_sc,beta_oc,T_NOCT,a_ref,"
        "I_L_ref,I_o_ref,R_s,R_sh_ref,Adjust\nunits\nnames\n";
    const std::string good = "Maker A1,Maker,Thin Film,100,36,6,22,5.5,18,0.003,-0.08,45,1.4,6.01,1E-9,0.3,200,5\n";
    const Result<ModuleLibrary> read = readModuleLibrary(header + good + "Bad,Maker,Mono-c-Si,x,36\n" +
                                                         "H\xC4\xB0Z \xC3\x8D\xE2\x82\xAC,M,CIGS,100,36,6,22,5.5,18,0.003,"
                                                         "-0.08,45,1.4,6.01,1E-9,0.3,200,5\r\n" +
                                                         "\"Own, Ltd M2\",\"Own, Ltd\",CIGS,100,36,6,22,5.5,18,0.003,"
                                                         "-0.08,45,1.4,6.01,1E-9,0.3,200,5\n");
    EXPECT_EQ(read.reason(), "");
    const ModuleLibrary& library = read.value();
    ASSERT_EQ(library.modules.size(), 3u);
    EXPECT_EQ(library.modules[1].name, "HIZ I?");
    EXPECT_EQ(library.modules[2].name + "|" + library.modules[2].maker, "Own, Ltd M2|Own, Ltd");
    EXPECT_EQ(library.modules[2].voc, 22);
    EXPECT_EQ(libraryTechnology(library.modules[0], CellTechnology::amorphousSilicon),
              CellTechnology::amorphousSilicon);
    EXPECT_EQ(libraryTechnology(library.modules[1], CellTechnology::amorphousSilicon), CellTechnology::cigs);
    EXPECT_EQ(readModuleLibrary("Name,Manufacturer\nu\nn\n" + good).reason(),
              "the module table has no column Technology");
    EXPECT_EQ(readModuleLibrary(header).reason(), "the module table holds no modules");
}

TEST(ModuleLibrary, FileNamesAreDosSafeFromTheModel) {
    const struct {
        const char* name;
        const char* maker;
        const char* file;
    } cases[] = {
        {"Ablytek 6MN6A270", "Ablytek", "6MN6A270.MOD"},
        {"Advance Power API-P210", "Advance Power", "APIP210.MOD"},
        {"Acme sp-123/456 xl", "Acme", "SP123456.MOD"},
        {"Other Maker", "Acme", "OTHERMAK.MOD"},
        {"Acme ---", "Acme", "MODULE.MOD"},
    };
    for (const auto& c : cases) EXPECT_EQ(moduleFileNameFor(c.name, c.maker), c.file) << c.name;
}

// Every sampled module's file: its points on the table's model to 0.1 % of
// Isc, its best point within 0.5 % of the table's STC watts, its items read
// back as written.
TEST(ModuleLibrary, ModuleFilesFollowTheTablesModel) {
    const ModuleLibrary& library = shippedLibrary();
    double worstPoint = 0, worstPower = 0;
    std::size_t overPower = 0;
    const std::vector<std::size_t> chosen = sample(1000);
    for (const std::size_t k : chosen) {
        const LibraryModule& m = library.modules[k];
        const ModuleCurve curve = readBack(libraryModuleCurve(m, CellTechnology::crystallineSilicon), 0);
        ASSERT_TRUE(curve.model.carried) << m.name;
        const reference::Parameters p = tableModel(m);
        EXPECT_NEAR(curve.shortCircuitCurrent, reference::current(p, 0), 1e-6 * m.isc) << m.name;
        const double point = worstPointPercent(curve, p);
        worstPoint = std::max(worstPoint, point);
        EXPECT_LE(point, 0.1) << m.name;
        const ModulePoint best = maximumPowerPoint(curve);
        const double power = std::fabs(best.volts * best.amps - m.stcWatts) / m.stcWatts * 100;
        worstPower = std::max(worstPower, power);
        overPower += power > 0.5;
        EXPECT_LE(power, 0.5) << m.name << " " << best.volts * best.amps << " W";
        EXPECT_EQ(pointsInUse(curve) + 1, std::size_t{curvePoints - carriedItemSlots}) << m.name;
        EXPECT_NEAR(curve.coefficients.alphaPercent,
                    m.alphaAmps * (1 - m.adjust / 100) / curve.shortCircuitCurrent * 100, 1e-5);
        EXPECT_NEAR(curve.coefficients.noct, m.noct, 1e-4);
    }
    std::printf("%zu modules: worst point %.4f %% of Isc, worst maximum power %.4f %% of STC, %zu over 0.5 %%\n",
                chosen.size(), worstPoint, worstPower, overPower);
}


Datasheet datasheetOf(const LibraryModule& m) {
    Datasheet s;
    s.voc = m.voc;
    s.isc = m.isc;
    s.vmp = m.vmp;
    s.imp = m.imp;
    s.cells = m.cells;
    s.alphaPercent = m.alphaAmps / m.isc * 100;
    s.betaPercent = m.betaVolts / m.voc * 100;
    s.noct = m.noct;
    s.technology = libraryTechnology(m, CellTechnology::crystallineSilicon);
    return s;
}

bool within(double value, double wanted, double percent) {
    return std::fabs(value - wanted) <= percent / 100 * std::fabs(wanted);
}

// The datasheet values of sampled table modules whose own model meets its
// datasheet's Isc, Voc and maximum power within 0.5 %: the fitted module's
// file passes through them within 0.1 %, its Voc translated to other
// temperatures moves by the coefficient it was fitted to within 2 %, and
// its curve is the table model's within the given % of Isc. Without the
// maximum power's coefficient the fit meets the datasheet's coefficient of
// Voc; with it, the coefficients are adjusted as the table's were, the
// file carries the adjusted Isc coefficient, and the power moves by gamma.
TEST(DatasheetFit, MeetsTheDatasheetOfTableModules) {
    const struct {
        bool withGamma;
        double crystalline, thinFilm;  // the curve's distance, % of Isc
    } passes[] = {{false, 1.0, 2.5}, {true, 0.4, 2.2}};
    const ModuleLibrary& library = shippedLibrary();
    for (const auto& pass : passes) {
        std::size_t fitted = 0, refused = 0;
        double worstCurve = 0, worstBeta = 0, worstGamma = 0;
        for (const std::size_t k : sample(1000)) {
            const LibraryModule& m = library.modules[k];
            const reference::Parameters own = tableModel(m);
            if (!within(reference::current(own, 0), m.isc, 0.5) ||
                !within(reference::openCircuitVoltage(own), m.voc, 0.5) ||
                !within(reference::maximumPower(own), m.vmp * m.imp, 0.5))
                continue;
            Datasheet sheet = datasheetOf(m);
            if (pass.withGamma) sheet.gammaPercent = m.gammaPercent;
            const Result<DatasheetModel> fit = fitDatasheet(sheet);
            if (!fit.ok()) {
                ++refused;
                // Datasheets that no model with a shunt meets in these
                // relations (the table's model meets others); said, not
                // hidden.
                std::printf("refused: %s: %s\n", m.name.c_str(), fit.reason().c_str());
                continue;
            }
            ++fitted;
            const double adjust = fit.value().adjustPercent;
            if (!pass.withGamma) {
                EXPECT_EQ(adjust, 0) << m.name;
            }
            const ModuleCurve curve = readBack(datasheetModuleCurve(sheet, fit.value(), m.name), 12.5f);
            EXPECT_TRUE(within(curve.shortCircuitCurrent, m.isc, 0.1)) << m.name;
            const std::size_t open = pointsInUse(curve);
            EXPECT_TRUE(within(curve.volts[open], m.voc, 0.1)) << m.name;
            const ModulePoint best = maximumPowerPoint(curve);
            const double power = best.volts * best.amps;
            EXPECT_TRUE(within(power, m.vmp * m.imp, 0.1)) << m.name;
            EXPECT_TRUE(within(best.volts, m.vmp, 0.1) && within(best.amps, m.imp, 0.1)) << m.name;
            EXPECT_NEAR(curve.coefficients.alphaPercent,
                        m.alphaAmps * (1 - adjust / 100) / curve.shortCircuitCurrent * 100, 1e-5)
                << m.name;
            const double curveMiss = worstPointPercent(curve, own);
            worstCurve = std::max(worstCurve, curveMiss);
            // Without gamma, the table's model of a module whose
            // coefficients it adjusted by more than 10 % meets other
            // coefficients than the datasheet's, and its knee lies
            // elsewhere; thin films take other band gaps.
            const bool close = sheet.technology == CellTechnology::crystallineSilicon &&
                               (pass.withGamma || std::fabs(m.adjust) <= 10);
            EXPECT_LE(curveMiss, close ? pass.crystalline : pass.thinFilm) << m.name << " adjust " << m.adjust;
            const double beta = m.betaVolts * (1 + adjust / 100);
            for (const float t : {-10.0f, 0.0f, 50.0f, 75.0f}) {
                const ModuleCurve warm = modelTranslatedCurve(curve, t, 1000, curve.coefficients.alphaPercent);
                const std::size_t end = pointsInUse(warm);
                const double slope = (warm.volts[end] - curve.volts[open]) / (t - 25);
                const double miss = std::fabs(slope / beta - 1) * 100;
                worstBeta = std::max(worstBeta, miss);
                EXPECT_LE(miss, 2.0) << m.name << " at " << t << " C";
                // The power moves by gamma where the fit measured it; its
                // slope bends away from there.
                if (!pass.withGamma || t != datasheetFitTemperature) continue;
                const ModulePoint warmBest = maximumPowerPoint(warm);
                const double gamma = (warmBest.volts * warmBest.amps / power - 1) / (t - 25) * 100;
                const double gammaMiss = std::fabs(gamma / m.gammaPercent - 1) * 100;
                worstGamma = std::max(worstGamma, gammaMiss);
                EXPECT_LE(gammaMiss, 1.0) << m.name << " at " << t << " C";
            }
        }
        EXPECT_GT(fitted, 500u);
        EXPECT_LT(refused * 50, fitted);
        std::printf("%s gamma: %zu fitted, %zu refused: worst curve %.3f %% of Isc, worst Voc coefficient %.3f %%, "
                    "worst power coefficient %.3f %%\n",
                    pass.withGamma ? "with" : "without", fitted, refused, worstCurve, worstBeta, worstGamma);
    }
}

// Values no module has, each refused with the value it names.
TEST(DatasheetFit, RefusesImpossibleValuesNamingThem) {
    Datasheet good;
    good.voc = 22;
    good.isc = 3.5;
    good.vmp = 17.5;
    good.imp = 3.2;
    good.cells = 36;
    ASSERT_TRUE(fitDatasheet(good).ok()) << fitDatasheet(good).reason();
    const struct {
        void (*change)(Datasheet&);
        const char* says;
    } cases[] = {
        {[](Datasheet& s) { s.voc = 0; }, "Voc must be above 0"},
        {[](Datasheet& s) { s.imp = -1; }, "Imp must be above 0"},
        {[](Datasheet& s) { s.cells = 0; }, "cells in series"},
        {[](Datasheet& s) { s.vmp = 22; }, "Vmp 22 V must be below Voc 22 V"},
        {[](Datasheet& s) { s.imp = 3.6; }, "Imp 3.6 A must be below Isc 3.5 A"},
        {[](Datasheet& s) { s.cells = 200; }, "V a cell"},
        {[](Datasheet& s) { s.vmp = 5, s.imp = 1; }, "fill factor Vmp Imp / (Voc Isc) is 0.065"},
        {[](Datasheet& s) { s.vmp = 21, s.imp = 3.45; }, "ideal cells"},
        {[](Datasheet& s) { s.betaPercent = 0.1; }, "coefficient of Voc must be below 0"},
        {[](Datasheet& s) { s.alphaPercent = 3; }, "coefficient of Isc"},
        {[](Datasheet& s) { s.noct = 100; }, "NOCT"},
        {[](Datasheet& s) { s.betaPercent = -1.9; }, "coefficient of Voc -1.9 %/C"},
        {[](Datasheet& s) { s.gammaPercent = 0.2; }, "coefficient of maximum power must be below 0"},
        {[](Datasheet& s) { s.gammaPercent = -1.9; }, "coefficient of maximum power -1.9 %/C"},
    };
    for (const auto& c : cases) {
        Datasheet s = good;
        c.change(s);
        const Result<DatasheetModel> fit = fitDatasheet(s);
        EXPECT_FALSE(fit.ok()) << c.says;
        EXPECT_NE(fit.reason().find(c.says), std::string::npos) << fit.reason();
    }
}

}  // namespace
}  // namespace suntally
