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
        std::string folder = SUNTALLY_EXAMPLES_DIR;
        if (const char* examples = std::getenv("SUNTALLY_EXAMPLES")) folder = examples;
        std::ifstream in(folder + "/modules.csv", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string error;
        ModuleLibrary read = readModuleLibrary(bytes, error);
        EXPECT_EQ(error, "");
        return read;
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
    const LoadResult read = parseModuleFile(moduleFileBytes(made, price, true), curve, readPrice);
    EXPECT_TRUE(read.ok) << read.reason;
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
    std::string error;
    ModuleLibrary library = readModuleLibrary(header + good + "Bad,Maker,Mono-c-Si,x,36\n" +
                                                  "H\xC4\xB0Z \xC3\x8D\xE2\x82\xAC,M,CIGS,100,36,6,22,5.5,18,0.003,"
                                                  "-0.08,45,1.4,6.01,1E-9,0.3,200,5\r\n",
                                              error);
    EXPECT_EQ(error, "");
    ASSERT_EQ(library.modules.size(), 2u);
    EXPECT_EQ(library.modules[1].name, "HIZ I?");
    EXPECT_EQ(libraryTechnology(library.modules[0], CellTechnology::amorphousSilicon),
              CellTechnology::amorphousSilicon);
    EXPECT_EQ(libraryTechnology(library.modules[1], CellTechnology::amorphousSilicon), CellTechnology::cigs);
    library = readModuleLibrary("Name,Manufacturer\nu\nn\n" + good, error);
    EXPECT_EQ(error, "the module table has no column Technology");
    EXPECT_TRUE(library.modules.empty());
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
        int points = 0;
        while (curve.amps[static_cast<std::size_t>(points)] > 0) ++points;
        EXPECT_EQ(points + 1, curvePoints - carriedItemSlots) << m.name;
        EXPECT_NEAR(curve.coefficients.alphaPercent,
                    m.alphaAmps * (1 - m.adjust / 100) / curve.shortCircuitCurrent * 100, 1e-5);
        EXPECT_NEAR(curve.coefficients.noct, m.noct, 1e-4);
    }
    std::printf("%zu modules: worst point %.4f %% of Isc, worst maximum power %.4f %% of STC, %zu over 0.5 %%\n",
                chosen.size(), worstPoint, worstPower, overPower);
}

}  // namespace
}  // namespace suntally
