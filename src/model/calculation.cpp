#include "model/calculation.h"

#include <algorithm>
#include <array>
#include <limits>

// The point search reads several points at once on x86-64 machines that
// have the vector instructions, chosen when the program runs.
#if defined(__x86_64__) && defined(__GNUC__)
#define SUNTALLY_WIDE_SEARCH 1
// GCC 12 takes the header's own undefined starting vectors for values used
// before they are set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <immintrin.h>
#pragma GCC diagnostic pop
#else
#define SUNTALLY_WIDE_SEARCH 0
#endif

namespace suntally {

namespace calculationText {
const char* const seriesNote = "~~ It may be cost effective to reduce~    the number of series modules.";
const char* const noOperatingPoint =
    "~~    Decrease battery voltage~      or increase series modules~~~         Error code: SD=100M";
const char* const zeroVoltage =
    "~~   It may be necessary to~    increase series modules~~~     Error code: MV = 0";
}  // namespace calculationText

namespace {

// Formulas are evaluated in double, left to right, and rounded to float where
// they are stored.
constexpr double d(float value) { return static_cast<double>(value); }
constexpr float f(double value) { return static_cast<float>(value); }

bool rowInTable(const WireTable& wire, int k) {
    return k >= 0 && k < gaugeSlots && !wire.rows[static_cast<std::size_t>(k)].gauge.empty();
}

const std::string& label(const WireTable& wire, int k) {
    static const std::string none;
    return k >= 0 && k < gaugeSlots ? wire.rows[static_cast<std::size_t>(k)].gauge : none;
}

// The excess voltage no accepted point can have: "no operating point yet".
constexpr float noExcess = noOperatingExcess;
constexpr float noCostYet = 1000000000.0f;  // dollars per watt

// The per-gauge formulas both passes share, each from what the row already
// holds.
float pathDrop(const GaugeResult& row, const SystemDescription& system) {
    return f(d(row.pathResistance) * d(row.moduleCurrent) * d(system.parallelModules));
}
float totalDrop(const GaugeResult& row, const SystemDescription& system) {
    return f(d(row.pathDrop) + d(system.staticDrop));
}
float wireDrop(const GaugeResult& row, const SystemDescription& system) {
    return f(d(row.moduleCurrent) * d(row.wireResistance) * d(system.parallelModules));
}
float arrayWatts(const GaugeResult& row, const SystemDescription& system) {
    return f(d(row.moduleVoltage) * d(row.moduleCurrent) * d(system.parallelModules) * d(system.seriesModules));
}

}  // namespace

void prepareCalculation(const SystemDescription& system, const ModuleCurve& curve,
                        const WireTable& wire, ResultTable& results) {
    results.resistivityAtTemperature =
        f((d(wire.tempCoefficient) * d(wire.temperature) + 1) * d(wire.ohmsPerCmfAt0));
    for (int k = 0; rowInTable(wire, k); ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        results.rows[s].wireResistance =
            f(d(results.resistivityAtTemperature) / d(wire.rows[s].circularMils) * d(system.distance) * 2);
    }
    results.arrayShortCircuitCurrent = f(d(curve.shortCircuitCurrent) * d(system.parallelModules));
    // The leading run of rows that carry the array's short-circuit current.
    int a = 0;
    while (rowInTable(wire, a) &&
           wire.rows[static_cast<std::size_t>(a)].ampacity > results.arrayShortCircuitCurrent)
        ++a;
    results.minimumGauge = a - 1;
}

void runBatteryPass(const SystemDescription& system, const ModuleCurve& curve,
                    const WireTable& wire, ResultTable& results, CalculationReport& report) {
    report.passStarted();
    // The array side of the excess, volts * series - battery - static, is the
    // same for every gauge: worked out once, in the same order, it gives the
    // same doubles.
    std::array<double, curvePoints> coverage;
    const std::size_t points = pointsInUse(curve);
    for (std::size_t j = 0; j < points; ++j) coverage[j] = batteryCoverage(system, curve.volts[j]);
    // A gauge that cannot work shortens the list of evaluated gauges, and the
    // pass runs again over the gauges before it, which worked. Their numbers
    // come out as they did, so the second run only shows again what the
    // first showed: each gauge's label and, where it came, the series note.
    // When the thickest gauge fails, the calculation fails with the message.
    int notedAt = -1;
    auto gaugeFails = [&](int k, const char* text) {
        results.minimumGauge = k - 1;
        if (results.minimumGauge < 0) {
            report.focusField(2);
            report.message(text);
            results.calculationFailed = true;
            return;
        }
        for (int again = 0; again <= results.minimumGauge; ++again) {
            report.gaugeStarted(wire.rows[static_cast<std::size_t>(again)].gauge);
            if (again == notedAt) {
                report.message(calculationText::seriesNote);
                report.focusField(2);
            }
        }
    };
    for (int k = 0; k <= results.minimumGauge && k < gaugeSlots; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        const WireRow& wireRow = wire.rows[s];
        GaugeResult& row = results.rows[s];
        report.gaugeStarted(wireRow.gauge);
        row.pathResistance = pathResistanceOf(system, row);

        // Where the array voltage covers the battery side.
        if (!batteryOperatingPoint(system, curve, coverage.data(), points, row)) {
            gaugeFails(k, calculationText::noOperatingPoint);
            return;
        }

        if (notedAt < 0 && row.moduleCurrent == curve.amps[0] && system.seriesModules > 1) {
            report.message(calculationText::seriesNote);
            notedAt = k;
            report.focusField(2);
        }

        row.pathDrop = pathDrop(row, system);

        if (row.moduleVoltage == 0) {
            gaugeFails(k, calculationText::zeroVoltage);
            return;
        }

        row.totalDrop = totalDrop(row, system);
        row.wireDrop = wireDrop(row, system);
        row.wireCost = wireCostOf(system, wireRow);
        // The voltage the battery side needs at the accepted current.
        row.moduleVoltage = f((d(row.totalDrop) + d(system.batteryVoltage)) / d(system.seriesModules));
        row.arrayWatts = arrayWatts(row, system);
        row.useableWatts = batteryUseableWatts(system, row.moduleCurrent);
    }
}

float pathResistanceOf(const SystemDescription& system, const GaugeResult& row) {
    return f(d(row.wireResistance) + d(system.resistiveDrop));
}

namespace {

// The plain search, one point at a time: the first point (in curve order)
// with the smallest excess that is not negative.
int acceptedPointOneByOne(const SystemDescription& system, const ModuleCurve& curve, const double* coverage,
                          std::size_t pointsInUse, float pathResistance) {
    float smallestExcess = noExcess;
    std::size_t accepted = pointsInUse;
    for (std::size_t j = 0; j < pointsInUse; ++j) {
        const float excess = batteryExcess(system, coverage[j], curve.amps[j], pathResistance);
        if (excess < smallestExcess && excess >= 0) {
            smallestExcess = excess;
            accepted = j;
        }
    }
    return accepted == pointsInUse ? -1 : static_cast<int>(accepted);
}

#if SUNTALLY_WIDE_SEARCH
// The wide searches give every point a key: the bits of its excess above
// its index. The bits of a float that is not negative order as the float
// does (with -0 taken as 0), so the smallest key of the points accepted is
// the first point of the smallest excess. The excess is worked out as the
// plain loop does: in double, amps times path resistance times parallel
// modules taken from the coverage, then rounded to float.
constexpr long long noKey = std::numeric_limits<long long>::max();
constexpr int magnitudeBits = 0x7fffffff;

int pointOfKey(long long key) { return key == noKey ? -1 : static_cast<int>(key & 0xffffffff); }

// The keys of four points into the smallest key of each lane so far.
struct FourWideSearch {
    __m256d r, p;
    __m256i index, best;
};

__attribute__((target("avx2"))) inline void takeFour(FourWideSearch& search, __m256d a, __m256d c,
                                                    __m128 lanes) {
    const __m128 excess = _mm256_cvtpd_ps(_mm256_sub_pd(c, _mm256_mul_pd(_mm256_mul_pd(a, search.r), search.p)));
    const __m128 accepted = _mm_and_ps(_mm_and_ps(_mm_cmp_ps(excess, _mm_setzero_ps(), _CMP_GE_OQ),
                                                  _mm_cmp_ps(excess, _mm_set1_ps(noExcess), _CMP_LT_OQ)),
                                       lanes);
    const __m256i bits =
        _mm256_cvtepu32_epi64(_mm_and_si128(_mm_castps_si128(excess), _mm_set1_epi32(magnitudeBits)));
    const __m256i key = _mm256_or_si256(_mm256_slli_epi64(bits, 32), search.index);
    const __m256i smaller = _mm256_and_si256(_mm256_cvtepi32_epi64(_mm_castps_si128(accepted)),
                                             _mm256_cmpgt_epi64(search.best, key));
    search.best = _mm256_blendv_epi8(search.best, key, smaller);
    search.index = _mm256_add_epi64(search.index, _mm256_set1_epi64x(4));
}

__attribute__((target("avx2"))) int acceptedPointFourWide(const double* coverage, const float* amps,
                                                          std::size_t pointsInUse, double pathResistance,
                                                          double parallel) {
    FourWideSearch search{_mm256_set1_pd(pathResistance), _mm256_set1_pd(parallel),
                          _mm256_set_epi64x(3, 2, 1, 0), _mm256_set1_epi64x(noKey)};
    std::size_t j = 0;
    for (; j + 4 <= pointsInUse; j += 4) {
        takeFour(search, _mm256_cvtps_pd(_mm_loadu_ps(amps + j)), _mm256_loadu_pd(coverage + j),
                 _mm_castsi128_ps(_mm_set1_epi32(-1)));
    }
    if (j < pointsInUse) {
        // The last points, fewer than four, are read through a mask.
        const __m128i lanes =
            _mm_cmpgt_epi32(_mm_set1_epi32(static_cast<int>(pointsInUse - j)), _mm_set_epi32(3, 2, 1, 0));
        takeFour(search, _mm256_cvtps_pd(_mm_maskload_ps(amps + j, lanes)),
                 _mm256_maskload_pd(coverage + j, _mm256_cvtepi32_epi64(lanes)), _mm_castsi128_ps(lanes));
    }
    alignas(32) long long keys[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(keys), search.best);
    return pointOfKey(std::min(std::min(keys[0], keys[1]), std::min(keys[2], keys[3])));
}

// The same for eight points.
struct EightWideSearch {
    __m512d r, p;
    __m512i index, best;
};

__attribute__((target("avx512f,avx512vl"))) inline void takeEight(EightWideSearch& search, __m512d a,
                                                                  __m512d c, __mmask8 lanes) {
    const __m256 excess = _mm512_cvtpd_ps(_mm512_sub_pd(c, _mm512_mul_pd(_mm512_mul_pd(a, search.r), search.p)));
    const __mmask8 accepted =
        _mm256_mask_cmp_ps_mask(_mm256_mask_cmp_ps_mask(lanes, excess, _mm256_setzero_ps(), _CMP_GE_OQ), excess,
                                _mm256_set1_ps(noExcess), _CMP_LT_OQ);
    const __m512i bits =
        _mm512_cvtepu32_epi64(_mm256_and_si256(_mm256_castps_si256(excess), _mm256_set1_epi32(magnitudeBits)));
    const __m512i key = _mm512_or_si512(_mm512_slli_epi64(bits, 32), search.index);
    search.best = _mm512_mask_min_epi64(search.best, accepted, search.best, key);
    search.index = _mm512_add_epi64(search.index, _mm512_set1_epi64(8));
}

__attribute__((target("avx512f,avx512vl"))) int acceptedPointEightWide(const double* coverage, const float* amps,
                                                                       std::size_t pointsInUse,
                                                                       double pathResistance, double parallel) {
    EightWideSearch search{_mm512_set1_pd(pathResistance), _mm512_set1_pd(parallel),
                           _mm512_set_epi64(7, 6, 5, 4, 3, 2, 1, 0), _mm512_set1_epi64(noKey)};
    std::size_t j = 0;
    for (; j + 8 <= pointsInUse; j += 8) {
        takeEight(search, _mm512_cvtps_pd(_mm256_loadu_ps(amps + j)), _mm512_loadu_pd(coverage + j), 0xff);
    }
    if (j < pointsInUse) {
        // The last points, fewer than eight, are read through a mask.
        const __mmask8 lanes = static_cast<__mmask8>((1u << (pointsInUse - j)) - 1);
        takeEight(search, _mm512_cvtps_pd(_mm256_maskz_loadu_ps(lanes, amps + j)),
                  _mm512_maskz_loadu_pd(lanes, coverage + j), lanes);
    }
    return pointOfKey(_mm512_reduce_min_epi64(search.best));
}
#endif

}  // namespace

bool searchWidthRuns(SearchWidth width) {
    switch (width) {
        case SearchWidth::one:
            return true;
#if SUNTALLY_WIDE_SEARCH
        case SearchWidth::four:
            return __builtin_cpu_supports("avx2");
        case SearchWidth::eight:
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
#else
        case SearchWidth::four:
        case SearchWidth::eight:
            return false;
#endif
    }
    return false;
}

SearchWidth widestSearch() {
    static const SearchWidth widest = searchWidthRuns(SearchWidth::eight)  ? SearchWidth::eight
                                      : searchWidthRuns(SearchWidth::four) ? SearchWidth::four
                                                                           : SearchWidth::one;
    return widest;
}

int acceptedPoint(SearchWidth width, const SystemDescription& system, const ModuleCurve& curve,
                  const double* coverage, std::size_t pointsInUse, float pathResistance) {
#if SUNTALLY_WIDE_SEARCH
    // The amps of one point more than the array holds are never read: the
    // masked lanes are left alone.
    if (width == SearchWidth::eight)
        return acceptedPointEightWide(coverage, curve.amps.data(), pointsInUse, d(pathResistance),
                                      d(system.parallelModules));
    if (width == SearchWidth::four)
        return acceptedPointFourWide(coverage, curve.amps.data(), pointsInUse, d(pathResistance),
                                     d(system.parallelModules));
#else
    (void)width;
#endif
    return acceptedPointOneByOne(system, curve, coverage, pointsInUse, pathResistance);
}

bool batteryOperatingPoint(const SystemDescription& system, const ModuleCurve& curve, const double* coverage,
                           std::size_t pointsInUse, GaugeResult& row) {
    const int j = acceptedPoint(widestSearch(), system, curve, coverage, pointsInUse, row.pathResistance);
    if (j < 0) return false;
    row.moduleCurrent = curve.amps[static_cast<std::size_t>(j)];
    row.moduleVoltage = curve.volts[static_cast<std::size_t>(j)];
    return true;
}

float batteryUseableWatts(const SystemDescription& system, float moduleCurrent) {
    return f(d(moduleCurrent) * d(system.batteryVoltage) * d(system.parallelModules));
}

float wireCostOf(const SystemDescription& system, const WireRow& wireRow) {
    return f(d(wireRow.pricePerFoot) * d(system.distance) * 2);
}

float modulesCostOf(const SystemDescription& system) {
    return f(d(system.modulePrice) * d(system.parallelModules) * d(system.seriesModules));
}

float totalCostOf(const SystemDescription& system, float wireCost, float modulesCost) {
    return f(d(wireCost) + d(modulesCost) + d(system.miscCost));
}

bool applyDefaultMptEfficiency(SystemDescription& system) {
    if (system.mptEfficiency != 0) return false;
    system.mptEfficiency = defaultMptEfficiency;
    return true;
}

void runMptPass(SystemDescription& system, const ModuleCurve& curve, const WireTable& wire,
                ResultTable& results) {
    const ModulePoint best = maximumPowerPoint(curve);
    for (int k = 0; k <= results.minimumGauge && k < gaugeSlots; ++k) {
        const std::size_t s = static_cast<std::size_t>(k);
        applyDefaultMptEfficiency(system);
        mptGaugeResults(system, best, wire.rows[s], results.rows[s]);
    }
}

void mptGaugeResults(const SystemDescription& system, ModulePoint point, const WireRow& wireRow,
                     GaugeResult& row) {
    row.moduleCurrent = point.amps;
    row.moduleVoltage = point.volts;
    row.pathResistance = pathResistanceOf(system, row);
    row.pathDrop = pathDrop(row, system);
    row.wireCost = wireCostOf(system, wireRow);
    row.arrayWatts = arrayWatts(row, system);
    row.wireDrop = wireDrop(row, system);
    row.totalDrop = totalDrop(row, system);
    row.useableWatts = f((d(row.arrayWatts) - d(row.moduleCurrent) * d(row.totalDrop) * d(system.parallelModules)) *
                         d(system.mptEfficiency) / 100);
}

ModulePoint maximumPowerPoint(const ModuleCurve& curve) {
    float bestPower = 0;
    ModulePoint best;
    for (std::size_t j = 0; j < pointsInUse(curve); ++j) {
        const double power = d(curve.volts[j]) * d(curve.amps[j]);
        if (power > d(bestPower)) {
            bestPower = f(power);
            best.amps = curve.amps[j];
            best.volts = curve.volts[j];
        }
    }
    return best;
}

float arrayVolts(const SystemDescription& system, const GaugeResult& row) {
    return f(d(row.moduleVoltage) * d(system.seriesModules));
}

float arrayAmps(const SystemDescription& system, const GaugeResult& row) {
    return f(d(row.moduleCurrent) * d(system.parallelModules));
}

void priceGauges(const SystemDescription& system, ResultTable& results) {
    results.modulesCost = modulesCostOf(system);
    float best = noCostYet;
    bool found = false;
    for (int k = 0; k <= results.minimumGauge && k < gaugeSlots; ++k) {
        GaugeResult& row = results.rows[static_cast<std::size_t>(k)];
        row.totalCost = totalCostOf(system, row.wireCost, results.modulesCost);
        // No useable power: a cost of 0 per watt keeps the row from being the
        // optimum and makes showing it bring up the dissipation message.
        row.costPerUseableWatt = row.useableWatts == 0 ? 0.0f : f(d(row.totalCost) / d(row.useableWatts));
        if (row.costPerUseableWatt < best && row.costPerUseableWatt > 0) {
            best = row.costPerUseableWatt;
            results.optimumGauge = k;
            found = true;
        }
    }
    // A kept optimum behind the evaluated rows would show another
    // calculation's values.
    if (!found && results.optimumGauge > results.minimumGauge) results.optimumGauge = 0;
}

void keepDisplayedGaugeInRange(ResultTable& results) {
    if (results.minimumGauge < results.displayedGauge) results.displayedGauge = results.minimumGauge;
}

DisplayDecision applyDisplayedGaugeRules(const WireTable& wire, ResultTable& results,
                                         CalculationReport& report) {
    keepDisplayedGaugeInRange(results);
    if (results.minimumGauge == -1) {
        report.message("~~          " + label(wire, 0) +
                       " gauge wire~        is not large enough~~ Reduce number of parallel modules~  by half "
                       "and plan for doubling~  up on conductors");
        report.focusField(3);
        results.displayedGauge = -1;
        return DisplayDecision::notLargeEnough;
    }
    // The driver chooses the optimum for a first display; a caller that did
    // not gets the same choice here rather than an invalid row.
    if (results.displayedGauge < 0 || results.displayedGauge >= gaugeSlots)
        results.displayedGauge = results.optimumGauge;
    const GaugeResult& shown = results.rows[static_cast<std::size_t>(results.displayedGauge)];
    if (!(shown.costPerUseableWatt > 0)) {
        report.message("~~ " + label(wire, results.displayedGauge) +
                       " gauge would dissipate all~    of the PV produced wattage.~~    " +
                       label(wire, results.optimumGauge) +
                       " (the optimum gauge)~     will be displayed instead.");
        results.displayedGauge = results.optimumGauge;
    }
    return DisplayDecision::show;
}

}  // namespace suntally
