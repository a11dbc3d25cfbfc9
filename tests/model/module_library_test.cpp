// The module library: the shipped table read and filtered, its modules'
// files against the table's own model (an independent reference of the
// published relations), and modules fitted to datasheet values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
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
    EXPECT_EQ(library.modules[1].technology, "CIGS");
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
// The slope of a module file's Voc, translated to 50 C, in V/C.
double vocSlope(const ModuleCurve& curve) {
    const ModuleCurve warm = modelTranslatedCurve(curve, 50, 1000, curve.coefficients.alphaPercent);
    return (warm.volts[pointsInUse(warm)] - curve.volts[pointsInUse(curve)]) / 25;
}

// The sampled modules and every thin film of the table: each file's points
// lie on the table's model, its best power is the table's STC watts, and
// its Voc moves with temperature by the table's coefficient as the table's
// Adjust moved it, beta (1 + Adjust / 100), which the table's fit met with
// silicon's band gap for its thin films too.
TEST(ModuleLibrary, ModuleFilesFollowTheTablesModel) {
    const ModuleLibrary& library = shippedLibrary();
    double worstPoint = 0, worstPower = 0, worstBeta = 0;
    std::size_t overPower = 0;
    std::vector<std::size_t> chosen = sample(1000);
    std::size_t thinFilms = 0;
    for (std::size_t k = 0; k < library.modules.size(); ++k) {
        const std::string& technology = library.modules[k].technology;
        if (technology == "Mono-c-Si" || technology == "Multi-c-Si") continue;
        ++thinFilms;
        if (std::find(chosen.begin(), chosen.end(), k) == chosen.end()) chosen.push_back(k);
    }
    EXPECT_GT(thinFilms, 300u);
    for (const std::size_t k : chosen) {
        const LibraryModule& m = library.modules[k];
        const ModuleCurve curve = readBack(libraryModuleCurve(m), 0);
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
        EXPECT_EQ(curve.coefficients.technology, CellTechnology::crystallineSilicon);
        // One row of the whole table, its Adjust 0, moves its Voc 12.6 %
        // faster than its coefficient: the table's fit did not settle there.
        if (m.name == "Boviet Solar Technology Co._ Ltd. BVM6612M-385L-H-HC-BF-DG") continue;
        const double beta = std::fabs(vocSlope(curve) / (m.betaVolts * (1 + m.adjust / 100)) - 1) * 100;
        worstBeta = std::max(worstBeta, beta);
        EXPECT_LE(beta, 1.0) << m.name << " " << m.technology;
    }
    std::printf("%zu modules: worst point %.4f %% of Isc, worst maximum power %.4f %% of STC, %zu over 0.5 %%, "
                "worst Voc coefficient %.3f %%\n",
                chosen.size(), worstPoint, worstPower, overPower, worstBeta);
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
    // The band gap with which the table fitted every one of its models.
    s.technology = CellTechnology::crystallineSilicon;
    return s;
}

bool within(double value, double wanted, double percent) {
    return std::fabs(value - wanted) <= percent / 100 * std::fabs(wanted);
}

// Whether the table's own model meets its datasheet's Isc, Voc and
// maximum power within 0.5 %.
bool ownModelMeetsDatasheet(const LibraryModule& m) {
    const reference::Parameters own = tableModel(m);
    return within(reference::current(own, 0), m.isc, 0.5) && within(reference::openCircuitVoltage(own), m.voc, 0.5) &&
           within(reference::maximumPower(own), m.vmp * m.imp, 0.5);
}

// Whether the table's own model, carried to 50 C as its file is, moves its
// Voc by betaVolts within 2 %.
bool ownModelMovesVocBy(const LibraryModule& m, double betaVolts) {
    const DiodeModel warm = modelAtConditions(m.model, CellTechnology::crystallineSilicon,
                                              m.alphaAmps * (1 - m.adjust / 100), 25, 1000, 50, 1000);
    return within((diodeOpenCircuitVoltage(warm) - diodeOpenCircuitVoltage(m.model)) / 25, betaVolts, 2);
}

// The datasheet values of table modules whose own model meets its
// datasheet's Isc, Voc and maximum power within 0.5 %: the fitted module's
// file passes through them within 0.1 %, its Voc translated to other
// temperatures moves by the coefficient it was fitted to within 2 %, and
// its curve is the table model's within the given % of Isc wherever the
// table's model moves its Voc by that coefficient too. Without the maximum
// power's coefficient the fit meets the datasheet's coefficient of Voc,
// beta; where the table adjusted its coefficients, its model moves Voc by
// beta (1 + Adjust / 100) instead, and no model that meets beta has the
// table's curve. With the maximum power's coefficient the coefficients are
// adjusted as the table's were, the file carries the adjusted Isc
// coefficient, and the power moves by gamma. The sample is a thousand
// modules; without gamma, it is joined by every module of the table whose
// model moves Voc by beta.
TEST(DatasheetFit, MeetsTheDatasheetOfTableModules) {
    const struct {
        bool withGamma;
        double curveLimit;  // % of Isc
    } passes[] = {{false, 0.25}, {true, 0.6}};
    const ModuleLibrary& library = shippedLibrary();
    const std::vector<std::size_t> sampled = sample(1000);
    for (const auto& pass : passes) {
        std::vector<std::size_t> chosen = sampled;
        if (!pass.withGamma)
            for (std::size_t k = 0; k < library.modules.size(); ++k)
                if (std::find(sampled.begin(), sampled.end(), k) == sampled.end() &&
                    ownModelMovesVocBy(library.modules[k], library.modules[k].betaVolts))
                    chosen.push_back(k);
        std::size_t fitted = 0, refused = 0, curves = 0;
        double worstCurve = 0, worstBeta = 0, worstGamma = 0;
        for (const std::size_t k : chosen) {
            const LibraryModule& m = library.modules[k];
            if (!ownModelMeetsDatasheet(m)) continue;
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
            // The coefficient the fit met, and the one the table's model met.
            const double beta = m.betaVolts * (1 + adjust / 100);
            const double tableBeta = pass.withGamma ? m.betaVolts * (1 + m.adjust / 100) : m.betaVolts;
            if (ownModelMovesVocBy(m, tableBeta)) {
                ++curves;
                const double curveMiss = worstPointPercent(curve, tableModel(m));
                worstCurve = std::max(worstCurve, curveMiss);
                EXPECT_LE(curveMiss, pass.curveLimit) << m.name << " adjust " << m.adjust;
            }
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
        EXPECT_GT(curves, 500u);
        EXPECT_LT(refused * 50, fitted);
        std::printf("%s gamma: %zu fitted, %zu refused; %zu curves against the table's, worst %.3f %% of Isc; "
                    "worst Voc coefficient %.3f %%, worst power coefficient %.3f %%\n",
                    pass.withGamma ? "with" : "without", fitted, refused, curves, worstCurve, worstBeta, worstGamma);
    }
}

// Datasheets whose models lie in a narrow band of A, between models that
// need a shunt of less than none: the table's TSM-345PE15H.T0 without
// gamma (its band narrower than a step of the search), and TS-S393SA1
// with gamma (its models only where the coefficients are adjusted by less
// than -5 %, found stepping from the adjustment where the first model is).
TEST(DatasheetFit, FindsModelsInANarrowBand) {
    const struct {
        const char* name;
        bool withGamma;
    } cases[] = {
        {"Trina Solar TSM-345PE15H.T0", false},
        {"Topsun TS-S393SA1", true},
    };
    const ModuleLibrary& library = shippedLibrary();
    for (const auto& c : cases) {
        const long k = findLibraryModule(library, c.name);
        ASSERT_GE(k, 0) << c.name;
        const LibraryModule& m = library.modules[static_cast<std::size_t>(k)];
        Datasheet s = datasheetOf(m);
        if (c.withGamma) s.gammaPercent = m.gammaPercent;
        const Result<DatasheetModel> fit = fitDatasheet(s);
        ASSERT_TRUE(fit.ok()) << c.name << ": " << fit.reason();
        EXPECT_GE(fit.value().diode.shuntConductance, 0) << c.name;
        const ModuleCurve curve = readBack(datasheetModuleCurve(s, fit.value(), c.name));
        const double beta = m.betaVolts * (1 + fit.value().adjustPercent / 100);
        EXPECT_LE(std::fabs(vocSlope(curve) / beta - 1) * 100, 0.5) << c.name;
        if (c.withGamma) {
            EXPECT_LT(fit.value().adjustPercent, -5) << c.name;
        }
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
        {[](Datasheet& s) { s.cells = 0; }, "the cells in series, 0, must be 1 to 1000"},
        {[](Datasheet& s) { s.vmp = 22; }, "Vmp 22 V must be below Voc 22 V"},
        {[](Datasheet& s) { s.imp = 3.6; }, "Imp 3.6 A must be below Isc 3.5 A"},
        {[](Datasheet& s) { s.cells = 200; }, "V a cell"},
        {[](Datasheet& s) { s.vmp = 5, s.imp = 1; }, "fill factor Vmp Imp / (Voc Isc) is 0.065"},
        {[](Datasheet& s) { s.vmp = 21, s.imp = 3.45; }, "ideal cells"},
        {[](Datasheet& s) { s.betaPercent = 0.1; }, "coefficient of Voc 0.1 %/C must be below 0"},
        {[](Datasheet& s) { s.alphaPercent = 3; }, "coefficient of Isc 3 %/C must be"},
        {[](Datasheet& s) { s.noct = 100; }, "NOCT 100 C must be 20 to 80 C"},
        {[](Datasheet& s) { s.betaPercent = -1.9; }, "coefficient of Voc -1.9 %/C"},
        {[](Datasheet& s) { s.betaPercent = -1.2; }, "move it by -0.872 %/C at the steepest"},
        {[](Datasheet& s) { s.gammaPercent = 0.2; }, "coefficient of maximum power 0.2 %/C must be below 0"},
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
