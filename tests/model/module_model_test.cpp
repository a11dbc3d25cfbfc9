// The module's single-diode model: fitted to curves made from known
// parameters, translated by the De Soto relations against the reference
// written from the paper, and carried in the module file behind its curve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "desoto_reference.h"
#include "ideal_wire.h"
#include "model/calculation.h"
#include "model/curve_translation.h"
#include "model/data_files.h"
#include "model/energy_year.h"
#include "model/single_diode.h"

namespace suntally {
namespace {

namespace ref = reference;

ModuleCurve readModule(const std::string& bytes) {
    ModuleCurve curve;
    float price = 0;
    const Outcome result = parseModuleFile(bytes, curve, price);
    EXPECT_TRUE(result.ok()) << result.reason();
    return curve;
}

double percentOff(double value, double truth) { return (value / truth - 1) * 100; }

TEST(ModuleModel, FitRecoversTheGeneratorsParameters) {
    // Noise-free curves of 100 points: Rs and A within 1 %, Rsh within 5 %
    // was the aim; the limits are what the fit reaches, rounded up.
    // With noise of 0.1 and 0.5 % of Isc the fit stays usable and its
    // maximum power at 200 W/m2 stays close to the reference's.
    std::printf("module               noise%%  RMS%%   IL%%     I0%%     Rs%%     Rsh%%    A%%   Pmax200%%\n");
    for (const ref::Module& m : ref::modules()) {
        for (const double noise : {0.0, 0.1, 0.5}) {
            SCOPED_TRACE(std::string(m.label) + " noise " + std::to_string(noise));
            const ModuleCurve curve = readModule(ref::moduleFile(m, 100, noise, 7));
            const ModuleModel& fit = curve.model;
            ASSERT_TRUE(fit.usable) << fit.rmsPercent;
            const DiodeModel& d = fit.diode;
            const double rs = percentOff(d.seriesResistance, m.seriesResistance);
            const double rsh = percentOff(1 / d.shuntConductance, m.shuntResistance);
            const double a = percentOff(d.idealityVoltage, m.ideality);
            DiodeModel dim = d;
            dim.lightCurrent *= 0.2;
            dim.shuntConductance *= 0.2;
            const double pmax200 = percentOff(diodeMaximumPower(dim), ref::maximumPower(ref::at(m, 25, 200)));
            std::printf("%-20s %5.1f  %5.3f %+7.3f %+7.2f %+7.2f %+7.2f %+7.3f %+7.3f\n", m.label, noise,
                        fit.rmsPercent, percentOff(d.lightCurrent, m.lightCurrent),
                        percentOff(d.saturationCurrent, m.saturationCurrent), rs, rsh, a, pmax200);
            if (noise == 0) {
                EXPECT_LT(std::abs(rs), 0.01);
                EXPECT_LT(std::abs(a), 0.01);
                EXPECT_LT(std::abs(rsh), 0.05);
                EXPECT_LT(fit.rmsPercent, 0.001);
            } else {
                EXPECT_LT(fit.rmsPercent, noise * 1.3);
                EXPECT_LT(std::abs(pmax200), noise * 2);
            }
        }
    }
}

TEST(ModuleModel, CurvesTheFitCannotOrNeedNotFollow) {
    const ref::Module& m = ref::modules()[0];
    // Six points still fit; five do not determine five parameters.
    EXPECT_TRUE(readModule(ref::moduleFile(m, 6)).model.usable);
    EXPECT_FALSE(readModule(ref::moduleFile(m, 5)).model.usable);

    // A missing knee: the points up to 60 % of Voc and the open-circuit end.
    ModuleCurve knee = readModule(ref::moduleFile(m, 100));
    const float voc = openCircuitVoltage(knee);
    std::size_t keep = 0;
    for (std::size_t k = 0; knee.amps[k] > 0; ++k) {
        if (knee.volts[k] <= 0.6f * voc) {
            knee.volts[keep] = knee.volts[k];
            knee.amps[keep++] = knee.amps[k];
        }
    }
    knee.volts[keep] = voc;
    knee.amps[keep++] = 0;
    std::fill(knee.volts.begin() + static_cast<long>(keep), knee.volts.end(), 0.0f);
    std::fill(knee.amps.begin() + static_cast<long>(keep), knee.amps.end(), 0.0f);
    const ModuleModel kneeless = fitModuleModel(knee);
    EXPECT_TRUE(kneeless.usable);
    EXPECT_LT(kneeless.rmsPercent, 0.05);

    // A bypass step: a third of the cells shaded beyond 40 % of Voc. No
    // single diode follows it, so procedure 3 translates it as procedure 2.
    ModuleCurve step = readModule(ref::moduleFile(m, 100));
    for (std::size_t k = 0; step.amps[k] > 0; ++k)
        if (step.volts[k] > 0.4f * voc) step.amps[k] *= 0.6f;
    step.model = fitModuleModel(step);
    EXPECT_FALSE(step.model.usable);
    EXPECT_GT(step.model.rmsPercent, followLimitPercent);
    EXPECT_EQ(procedureInUse(step, TranslationProcedure::three), TranslationProcedure::two);
    const TranslationParameters p;
    const ModuleCurve three = translateCurve(step, 50, 600, TranslationProcedure::three, p);
    const ModuleCurve two = translateCurve(step, 50, 600, TranslationProcedure::two, p);
    EXPECT_EQ(three.volts, two.volts);
    EXPECT_EQ(three.amps, two.amps);

    // No open-circuit point, or no current: nothing to fit.
    ModuleCurve open = readModule(ref::moduleFile(m, 100));
    for (float& a : open.amps) a = a > 0 ? a : 0.01f;
    EXPECT_FALSE(fitModuleModel(open).usable);
    EXPECT_FALSE(fitModuleModel(ModuleCurve{}).usable);
}

// The worst errors of the translated curve against the reference over
// 100 to 1100 W/m2 and 0 to 75 C.
struct Worst {
    double isc = 0, voc = 0, pmax = 0;
};

Worst worstTranslation(const ref::Module& m, bool shuntFollowsLight) {
    const ModuleCurve file = readModule(ref::moduleFile(m, 100));
    TranslationParameters p;
    p.alphaPercent = file.coefficients.alphaPercent;
    Worst worst;
    for (const float g : {100.0f, 200.0f, 400.0f, 700.0f, 1000.0f, 1100.0f}) {
        for (const float t : {0.0f, 25.0f, 50.0f, 75.0f}) {
            const ModuleCurve c = translateCurve(file, t, g, TranslationProcedure::three, p);
            const ref::Parameters r = ref::at(m, t, g, shuntFollowsLight);
            const ModulePoint best = maximumPowerPoint(c);
            const double errors[] = {percentOff(c.amps[0], ref::current(r, 0)),
                                     percentOff(openCircuitVoltage(c), ref::openCircuitVoltage(r)),
                                     percentOff(static_cast<double>(best.volts) * best.amps, ref::maximumPower(r))};
            double* slots[] = {&worst.isc, &worst.voc, &worst.pmax};
            for (int k = 0; k < 3; ++k)
                if (std::abs(errors[k]) > std::abs(*slots[k])) *slots[k] = errors[k];
        }
    }
    return worst;
}

TEST(ModuleModel, TranslationAgainstTheReference) {
    // The aim was Isc and Voc within 0.5 %, Pmax within 1 %; the limits are
    // the errors reached, rounded up. The twin whose shunt stays as at
    // 1000 W/m2 is printed beside, without a limit: the model cannot know
    // it from one curve.
    std::printf("module               worst Isc %%  Voc %%   Pmax %%   | shunt that stays: Isc %%  Voc %%  Pmax %%\n");
    for (const ref::Module& m : ref::modules()) {
        SCOPED_TRACE(m.label);
        const Worst w = worstTranslation(m, true);
        const Worst stays = worstTranslation(m, false);
        std::printf("%-20s %+9.4f %+7.4f %+7.4f   |  %+9.4f %+7.4f %+7.4f\n", m.label, w.isc, w.voc, w.pmax, stays.isc,
                    stays.voc, stays.pmax);
        EXPECT_LT(std::abs(w.isc), 0.001);
        EXPECT_LT(std::abs(w.voc), 0.002);
        EXPECT_LT(std::abs(w.pmax), 0.03);
    }
}

TEST(ModuleModel, FileCarriesCoefficientsAndAModelBehindItsCurve) {
    const ref::Module& m = ref::modules()[1];
    const std::string plain = ref::moduleFile(m, 60, 0, 1, false);
    const ModuleCurve fitted = readModule(plain);
    const std::string items = "-1,.045\r\n-2,-.34\r\n-3,47\r\n-4,2\r\n";
    const std::string model = "-5,7.6\r\n-6,5E-10\r\n-7,.25\r\n-8,230\r\n-9,1.53\r\n";
    const ModuleCurve carried = readModule(plain + items + model);
    // The curve is the same curve, its slots behind the end clear.
    EXPECT_EQ(carried.volts, fitted.volts);
    EXPECT_EQ(carried.amps, fitted.amps);
    EXPECT_EQ(carried.coefficients.alphaPercent, 0.045f);
    EXPECT_EQ(carried.coefficients.betaPercent, -0.34f);
    EXPECT_EQ(carried.coefficients.noct, 47.0f);
    EXPECT_EQ(carried.coefficients.technology, CellTechnology::cadmiumTelluride);
    // The model as given, not refitted.
    EXPECT_TRUE(carried.model.carried && carried.model.usable);
    EXPECT_FLOAT_EQ(static_cast<float>(carried.model.diode.saturationCurrent), 5e-10f);
    EXPECT_FLOAT_EQ(static_cast<float>(1 / carried.model.diode.shuntConductance), 230.0f);
    EXPECT_GT(carried.model.rmsPercent, 0.01);
    // Without items: the defaults, and the fit.
    EXPECT_FALSE(fitted.model.carried);
    EXPECT_EQ(fitted.coefficients.alphaPercent, 0.05f);
    EXPECT_EQ(fitted.coefficients.technology, CellTechnology::crystallineSilicon);
    const ModuleCurve some = readModule(plain + "-3,50\r\n");
    EXPECT_EQ(some.coefficients.noct, 50.0f);
    EXPECT_EQ(some.coefficients.betaPercent, -0.33f);

    const struct {
        std::string tail;
        const char* reason;
    } refused[] = {
        {"-10,1\r\n", "has an unknown module item behind its curve"},
        {"-1.5,1\r\n", "has an unknown module item behind its curve"},
        {"-3,47\r\n-3,48\r\n", "has a module item twice behind its curve"},
        {"-4,5\r\n", "has a module item behind its curve with a value it cannot take"},
        {"-3,90\r\n", "has a module item behind its curve with a value it cannot take"},
        {"-8,0\r\n", "has a module item behind its curve with a value it cannot take"},
        {"-5,7.6\r\n-6,5E-10\r\n", "carries a model without all of its five items behind its curve"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.tail);
        ModuleCurve curve = fitted;
        float price = 7;
        const Outcome result = parseModuleFile(plain + c.tail, curve, price);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.reason(), c.reason);
        EXPECT_EQ(price, 7.0f);
    }
    // The curve and the items share the 201 pairs.
    ModuleCurve curve;
    float price = 0;
    EXPECT_EQ(parseModuleFile(ref::moduleFile(m, 198, 0, 1, false) + items, curve, price).reason(),
              "holds more than 201 curve points");
    EXPECT_TRUE(parseModuleFile(ref::moduleFile(m, 197, 0, 1, false) + items, curve, price).ok());
}

std::vector<EnergyHour> shippedYear() {
    std::ifstream in(std::filesystem::path(SUNTALLY_EXAMPLES_DIR) / "703165TY.CSV", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    WeatherYear year;
    if (!parseWeatherFile(bytes, year).ok()) return {};
    return energyHours(year, arrayYear(year, {40, 180, 0.2}, SkyDiffuseModel::perez), 45);
}

TEST(ModuleModel, YearAgainstTheReferencesYear) {
    // One module behind an ideal tracker, or charging its battery through
    // a 0.7 V diode; the reference's year takes each lit hour's maximum
    // power, or the current at the battery's voltage. The aim was 1 %; the
    // limit is the error reached, rounded up. The hours with no charging
    // are the reference's hours without current at the battery's voltage.
    // The gap to the twin whose shunt stays as at 1000 W/m2 is printed.
    const std::vector<EnergyHour> hours = shippedYear();
    if (hours.empty()) GTEST_SKIP() << "weather file not found";
    std::printf("module               mode     reference kWh  year kWh  error %%   no charging: reference  year"
                "   error %% against the twin whose shunt stays\n");
    for (const ref::Module& m : ref::modules()) {
        const ModuleCurve file = readModule(ref::moduleFile(m, 100));
        YearTranslation translation;
        translation.procedure = TranslationProcedure::three;
        translation.parameters.alphaPercent = file.coefficients.alphaPercent;
        for (const bool mpt : {true, false}) {
            SCOPED_TRACE(std::string(m.label) + (mpt ? " MPT" : " battery"));
            SystemDescription system;
            system.seriesModules = 1;
            system.parallelModules = 1;
            system.batteryVoltage = static_cast<float>(m.batteryVoltage);
            system.staticDrop = mpt ? 0 : 0.7f;
            system.mptInSystem = mpt ? 1 : 0;
            system.mptEfficiency = 100;
            double reference = 0, twin = 0;
            int idle = 0;
            for (const EnergyHour& hour : hours) {
                if (!(hour.irradiance > 0)) continue;
                const auto watts = [&](const ref::Parameters& p) {
                    return mpt ? ref::maximumPower(p)
                               : std::max(0.0, ref::current(p, m.batteryVoltage + 0.7)) * m.batteryVoltage;
                };
                const double w = watts(ref::at(m, hour.cellTemperature, hour.irradiance));
                reference += w;
                idle += w > 0 ? 0 : 1;
                twin += watts(ref::at(m, hour.cellTemperature, hour.irradiance, false));
            }
            const GaugeYear year = energyYear(system, file, idealWire(), hours, translation).gauges[0];
            const double error = percentOff(year.yearWattHours, reference);
            std::printf("%-20s %-7s  %12.2f  %9.2f  %+7.3f   %12d  %5d   %+7.2f\n", m.label, mpt ? "MPT" : "battery",
                        reference / 1000, year.yearWattHours / 1000, error, idle, year.hoursWithoutCharging,
                        percentOff(year.yearWattHours, twin));
            EXPECT_LT(std::abs(error), 0.05);
            EXPECT_EQ(year.hoursWithoutCharging, idle);
        }
    }
}

}  // namespace
}  // namespace suntally
