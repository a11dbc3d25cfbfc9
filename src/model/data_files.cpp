#include "model/data_files.h"

#include <cctype>

#include <array>
#include <functional>
#include <cmath>
#include <vector>

#include "model/single_diode.h"
#include "model/wire_sizes.h"
#include "rules/data_items.h"
#include "rules/text_ops.h"

namespace suntally {

namespace {

constexpr int maximumRows = gaugeSlots - 1;  // the slot behind the last row ends the table
constexpr std::size_t labelWidth = 4;

Outcome refuse(const std::string& reason) { return failed(reason); }

// Text files hold printable bytes, tabs, line ends, form feeds and the DOS
// end-of-file mark, and may hold the NUL some editors leave: NUL is never
// part of a text item, and one inside a number refuses the file (checkRead).
bool isTextFile(std::string_view bytes) {
    for (const char byte : bytes) {
        const auto c = static_cast<unsigned char>(byte);
        if (c < 32 && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != 26 && c != 0)
            return false;
    }
    return true;
}

const char* const notText = "is not a text file";
const char* const endsInHeader = "ends inside its header";

// A file with nothing but filler is told apart from one that ends early.
bool emptyFile(std::string_view bytes) { return DataItemReader(bytes).atEnd(); }
const char* const isEmpty = "is empty";

// A quote without its partner swallows the rest of the file, so wherever
// the reading then ended, the quote is what the user has to mend.
const char* const openQuote = "has a quote that is never closed";
Outcome refuse(const DataItemReader& reader, const char* reason) {
    return refuse(std::string(reader.unclosedQuote() ? openQuote : reason));
}

// What a file read to its end may still hold: an open quote, a number
// that would enter the form and the calculation as infinity, or one that a
// NUL splits.
Outcome checkRead(const DataItemReader& reader) {
    if (reader.unclosedQuote()) return refuse(openQuote);
    if (reader.numberTooLarge()) return refuse("holds a number that is too large");
    if (reader.nulInNumber()) return refuse("has a NUL character inside a number");
    return {};
}

// What a module file carries behind its curve, in the curve's pairs: each
// pair behind the open-circuit point (the first whose current is not above
// 0) whose first item is a negative whole number is an item of the module
// instead of a point, a reader that takes the curve to its open-circuit
// point never sees it. The items' slots are cleared. Without a model among
// them the model is fitted to the curve.
enum CarriedItem {
    alphaItem = -1,
    betaItem = -2,
    noctItem = -3,
    technologyItem = -4,
    lightCurrentItem = -5,
    saturationCurrentItem = -6,
    seriesResistanceItem = -7,
    shuntResistanceItem = -8,
    idealityItem = -9,
};

bool carriedValueFits(int item, float value) {
    switch (item) {
    case alphaItem: return alphaRange.holds(value);
    case betaItem: return betaRange.holds(value);
    case noctItem: return noctRange.holds(value);
    case technologyItem: return value == 1 || value == 2 || value == 3 || value == 4;
    case seriesResistanceItem: return value >= 0 && std::isfinite(value);
    default: return value > 0 && std::isfinite(value);
    }
}

Outcome readCarriedItems(ModuleCurve& curve, int pairs) {
    const int end = std::min(pairs, static_cast<int>(pointsInUse(curve)));
    std::array<bool, 10> seen{};
    std::array<double, 10> value{};
    for (int k = end + 1; k < pairs; ++k) {
        const std::size_t slot = static_cast<std::size_t>(k);
        const float key = curve.volts[slot];
        if (!(key < 0)) continue;
        if (key != std::floor(key) || key < static_cast<float>(idealityItem)) return refuse("has an unknown module item behind its curve");
        const int item = static_cast<int>(key);
        const std::size_t index = static_cast<std::size_t>(-item);
        if (seen[index]) return refuse("has a module item twice behind its curve");
        if (!carriedValueFits(item, curve.amps[slot]))
            return refuse("has a module item behind its curve with a value it cannot take");
        seen[index] = true;
        value[index] = curve.amps[slot];
        curve.volts[slot] = 0;
        curve.amps[slot] = 0;
    }
    ModuleCoefficients& c = curve.coefficients;
    if (seen[-alphaItem]) c.alphaPercent = static_cast<float>(value[-alphaItem]);
    if (seen[-betaItem]) c.betaPercent = static_cast<float>(value[-betaItem]);
    if (seen[-noctItem]) c.noct = static_cast<float>(value[-noctItem]);
    if (seen[-technologyItem]) c.technology = static_cast<CellTechnology>(static_cast<int>(value[-technologyItem]));
    int modelItems = 0;
    for (int item = lightCurrentItem; item >= idealityItem; --item) modelItems += seen[static_cast<std::size_t>(-item)];
    if (modelItems == 0) {
        curve.model = fitModuleModel(curve);
        return {};
    }
    if (modelItems != 5) return refuse("carries a model without all of its five items behind its curve");
    ModuleModel& m = curve.model;
    m.carried = true;
    m.diode = {value[-lightCurrentItem], value[-saturationCurrentItem], value[-seriesResistanceItem],
               1 / value[-shuntResistanceItem], value[-idealityItem]};
    m.rmsPercent = fitRmsPercent(m.diode, curve);
    m.usable = diodeShortCircuitCurrent(m.diode) > 0;
    return {};
}

}  // namespace

Outcome parseModuleFile(std::string_view bytes, ModuleCurve& curve, float& price) {
    if (!isTextFile(bytes)) return refuse(notText);
    if (emptyFile(bytes)) return refuse(isEmpty);
    DataItemReader reader(bytes);
    ModuleCurve fresh;
    float freshPrice = 0;
    if (!reader.readText(fresh.title) || !reader.readNumber(freshPrice) ||
        !reader.readNumber(fresh.temperature) || !reader.readNumber(fresh.irradiance) ||
        !reader.readNumber(fresh.shortCircuitCurrent))
        return refuse(reader, endsInHeader);
    int k = 0;
    while (!reader.atEnd()) {
        if (k == curvePoints) return refuse(reader, "holds more than 201 curve points");
        const std::size_t slot = static_cast<std::size_t>(k);
        if (!reader.readNumber(fresh.volts[slot]) || !reader.readNumber(fresh.amps[slot]))
            return refuse(reader, "ends inside a curve point");
        ++k;
    }
    if (const Outcome checked = checkRead(reader); !checked.ok()) return checked;
    if (const Outcome carried = readCarriedItems(fresh, k); !carried.ok()) return carried;
    curve = std::move(fresh);
    price = freshPrice;
    return {};
}

std::string moduleFileBytes(const ModuleCurve& curve, float price, bool withModel) {
    DataItemWriter writer;
    writer.text(curve.title).endLine().number(price).endLine().number(curve.temperature).endLine();
    writer.number(curve.irradiance).endLine().number(curve.shortCircuitCurrent).endLine();
    for (std::size_t k = 0; k < pointsWithEnd(curve); ++k) writer.number(curve.volts[k]).number(curve.amps[k]).endLine();
    const ModuleCoefficients& c = curve.coefficients;
    const auto item = [&writer](CarriedItem key, double value) {
        writer.number(static_cast<float>(key)).number(static_cast<float>(value)).endLine();
    };
    item(alphaItem, c.alphaPercent);
    item(betaItem, c.betaPercent);
    item(noctItem, c.noct);
    item(technologyItem, static_cast<int>(c.technology));
    if (withModel) {
        const DiodeModel& m = curve.model.diode;
        item(lightCurrentItem, m.lightCurrent);
        item(saturationCurrentItem, m.saturationCurrent);
        item(seriesResistanceItem, m.seriesResistance);
        item(shuntResistanceItem, 1 / m.shuntConductance);
        item(idealityItem, m.idealityVoltage);
    }
    return writer.bytes();
}

Outcome checkCurveOrder(const ModuleCurve& curve, int points) {
    if (points < 1) return refuse("the curve has no points");
    if (!(curve.irradiance > 0)) return refuse("the irradiance is not above 0");
    // One point would stand at open circuit and short circuit at once.
    if (points < 2 || !(curve.amps[0] > 0)) return refuse("the curve has no point before its open-circuit point");
    const auto point = [](int k) { return "point " + std::to_string(k + 1); };
    if (curve.amps[0] > curve.shortCircuitCurrent) return refuse("point 1's current is above the short-circuit current");
    for (int k = 0; k < points; ++k) {
        const std::size_t slot = static_cast<std::size_t>(k);
        if (k > 0 && !(curve.volts[slot] > curve.volts[slot - 1]))
            return refuse(point(k) + "'s voltage is not above " + point(k - 1) + "'s");
        if (k > 0 && curve.amps[slot] > curve.amps[slot - 1])
            return refuse(point(k) + "'s current is above " + point(k - 1) + "'s");
        if (k + 1 < points && !(curve.amps[slot] > 0))
            return refuse(point(k) + "'s current is not above 0, and only the last point's may be");
    }
    if (curve.amps[static_cast<std::size_t>(points - 1)] > 0)
        return refuse("the last point's current is above 0: the curve must end at open circuit");
    return {};
}

Outcome checkGaugeOrder(const WireTable& table) {
    if (table.rowCount < 1) return refuse("the table has no gauges");
    const auto gauge = [](int k) { return "gauge " + std::to_string(k + 1); };
    for (int k = 0; k < table.rowCount; ++k) {
        const WireRow& row = table.rows[static_cast<std::size_t>(k)];
        if (trimBlanks(row.gauge).empty()) return refuse(gauge(k) + " has no label");
        if (row.circularMils < 0) return refuse(gauge(k) + "'s circular mils are not above 0");
        if (k == 0) continue;
        const WireRow& before = table.rows[static_cast<std::size_t>(k - 1)];
        if (!(row.circularMils < before.circularMils))
            return refuse(gauge(k) + "'s circular mils are not below " + gauge(k - 1) +
                          "'s: the gauges go from the thickest to the thinnest");
        if (row.ampacity > before.ampacity) return refuse(gauge(k) + "'s ampacity is above " + gauge(k - 1) + "'s");
    }
    return {};
}

Outcome parseWireFile(std::string_view bytes, WireTable& table) {
    if (!isTextFile(bytes)) return refuse(notText);
    if (emptyFile(bytes)) return refuse(isEmpty);
    DataItemReader reader(bytes);
    WireTable fresh;
    if (!reader.readText(fresh.title) || !reader.readText(fresh.construction) ||
        !reader.readNumber(fresh.lbsPerCmf) || !reader.readNumber(fresh.ohmsPerCmfAt0) ||
        !reader.readNumber(fresh.tempCoefficient) || !reader.readNumber(fresh.temperature))
        return refuse(reader, endsInHeader);
    int k = 0;
    bool inTable = true;  // before the first empty label
    while (!reader.atEnd()) {
        if (k == maximumRows) return refuse(reader, "holds more than 30 gauges");
        WireRow& row = fresh.rows[static_cast<std::size_t>(k)];
        if (!reader.readText(row.gauge) || !reader.readNumber(row.circularMils) ||
            !reader.readNumber(row.ampacity) || !reader.readNumber(row.pricePerFoot))
            return refuse(reader, "ends inside a gauge row");
        if (row.gauge.size() > labelWidth) return refuse(reader, "has a gauge label longer than 4 characters");
        if (row.gauge.empty()) inTable = false;
        // The wire resistance divides by the area; rows behind an empty
        // label are never calculated.
        if (inTable && row.circularMils == 0) return refuse(reader, "has a gauge with 0 circular mils");
        ++k;
    }
    if (const Outcome checked = checkRead(reader); !checked.ok()) return checked;
    fresh.rowCount = k;
    fresh.squareMillimetreSizes = marksSquareMillimetres(fresh.construction);
    for (WireRow& row : fresh.rows) {
        if (row.gauge.empty()) break;
        row.gauge = padLeft(row.gauge, labelWidth);
    }
    table = std::move(fresh);
    return {};
}

std::string wireFileBytes(const WireTable& table) {
    DataItemWriter writer;
    writer.text(table.title).endLine().text(table.construction).endLine().number(table.lbsPerCmf).endLine();
    writer.number(table.ohmsPerCmfAt0).endLine().number(table.tempCoefficient).endLine();
    writer.number(table.temperature).endLine();
    for (int k = 0; k < table.rowCount && k < maximumRows; ++k) {
        const WireRow& row = table.rows[static_cast<std::size_t>(k)];
        writer.text(trimBlanks(row.gauge)).number(row.circularMils).number(row.ampacity).number(row.pricePerFoot);
        writer.endLine();
    }
    return writer.bytes();
}

namespace {

Outcome readUserItems(std::string_view bytes, DataItemReader& reader, SystemDescription& fresh) {
    if (!isTextFile(bytes)) return refuse(notText);
    if (emptyFile(bytes)) return refuse(isEmpty);
    if (!reader.readInteger(fresh.mptInSystem) || !reader.readNumber(fresh.mptEfficiency) ||
        !reader.readNumber(fresh.batteryVoltage) || !reader.readNumber(fresh.seriesModules) ||
        !reader.readNumber(fresh.parallelModules) || !reader.readNumber(fresh.distance) ||
        !reader.readNumber(fresh.modulePrice) || !reader.readNumber(fresh.miscCost) ||
        !reader.readNumber(fresh.staticDrop) || !reader.readNumber(fresh.resistiveDrop) ||
        !reader.readText(fresh.moduleFileName) || !reader.readText(fresh.wireFileName))
        return refuse(reader, "holds fewer than twelve items");
    return {};
}

const char* const conditionsTag = "CONDITIONS";

const char* const energyTag = "ENERGY";

// The CONDITIONS line behind its tag.
Outcome readConditions(DataItemReader& reader, CurveConditions& fresh) {
    int procedure = 0;
    int source = 0;
    TranslationParameters& p = fresh.parameters;
    if (!reader.readInteger(procedure) || !reader.readNumber(fresh.irradiance) || !reader.readInteger(source) ||
        !reader.readNumber(fresh.cellTemperature) || !reader.readNumber(fresh.ambientTemperature) ||
        !reader.readNumber(fresh.noct) || !reader.readNumber(p.alphaPercent) || !reader.readNumber(p.betaPercent) ||
        !reader.readNumber(p.irradianceCorrection) || !reader.readNumber(p.seriesResistance) ||
        !reader.readNumber(p.curveCorrection))
        return refuse(reader, "has a CONDITIONS line with fewer than twelve items");
    if (const Outcome checked = checkRead(reader); !checked.ok()) return checked;
    if (procedure < 1 || procedure > 3)
        return refuse("has a CONDITIONS line with a procedure other than 1, 2 or 3");
    if (source != 0 && source != 1)
        return refuse("has a CONDITIONS line with a temperature source other than 0 or 1");
    fresh.fileOwn = false;
    fresh.procedure = static_cast<TranslationProcedure>(procedure);
    fresh.fromAmbient = source == 1;
    if (const Outcome checked = checkConditions(fresh); !checked.ok())
        return refuse("has a CONDITIONS line with " + checked.reason());
    return {};
}

// The ENERGY line behind its tag.
Outcome readEnergy(DataItemReader& reader, EnergySettings& fresh) {
    float tilt = 0, azimuth = 0, albedo = 0;
    if (!reader.readText(fresh.weatherFile) || !reader.readNumber(tilt) || !reader.readNumber(azimuth) ||
        !reader.readNumber(albedo))
        return refuse(reader, "has an ENERGY line with fewer than five items");
    if (const Outcome checked = checkRead(reader); !checked.ok()) return checked;
    if (fresh.weatherFile.empty()) return refuse("has an ENERGY line without a weather file");
    const struct {
        float value;
        ValueRange range;
        const char* what;
    } settings[] = {{tilt, tiltRange, "a tilt"}, {azimuth, azimuthRange, "an azimuth"}, {albedo, albedoRange, "an albedo"}};
    for (const auto& setting : settings)
        if (!setting.range.holds(setting.value))
            return refuse(std::string("has an ENERGY line with ") + setting.what + " outside " + rangeWords(setting.range));
    fresh.array = {tilt, azimuth, albedo};
    return {};
}

const char* const lossesTag = "LOSSES";

std::string capitals(const char* word) {
    std::string out = word;
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The LOSSES line behind its tag: the five models by their words, then the
// soiling, the degradation and the life.
Outcome readLosses(DataItemReader& reader, EnergyLosses& fresh) {
    for (const LossChoice& choice : lossChoices) {
        std::string word;
        if (!reader.readText(word)) return refuse(reader, "has a LOSSES line with fewer than nine items");
        int chosen = -1;
        for (int k = 0; k < 2; ++k)
            if (word == capitals(choice.words[static_cast<std::size_t>(k)])) chosen = k;
        if (chosen < 0)
            return refuse(std::string("has a LOSSES line whose ") + choice.name + " is not " +
                          capitals(choice.words[0]) + " or " + capitals(choice.words[1]));
        choice.set(fresh, chosen);
    }
    for (const LossNumber& number : lossNumbers) {
        float value = 0;
        if (!reader.readNumber(value)) return refuse(reader, "has a LOSSES line with fewer than nine items");
        if (const Outcome checked = checkRead(reader); !checked.ok()) return checked;
        if (!number.holds(value))
            return refuse(std::string("has a LOSSES line whose ") + number.name + " is " +
                          (number.whole ? "not whole years " : "outside ") +
                          rangeWords(number.range));
        number.set(fresh, value);
    }
    return {};
}

const char* const unitsTag = "UNITS";

// The UNITS line behind its tag: "FT" or "M", the currency's word, and the
// decimals of money (2 or 0).
Outcome readUnits(DataItemReader& reader, Units& fresh) {
    std::string distance, currency;
    int decimals = 0;
    if (!reader.readText(distance) || !reader.readText(currency) || !reader.readInteger(decimals))
        return refuse(reader, "has a UNITS line with fewer than four items");
    if (const Outcome checked = checkRead(reader); !checked.ok()) return checked;
    if (distance != "FT" && distance != "M") return refuse("has a UNITS line with a distance other than FT or M");
    const std::optional<Currency> sign = currencyOfWord(currency);
    if (!sign) return refuse("has a UNITS line with an unknown currency");
    if (decimals != 0 && decimals != 2) return refuse("has a UNITS line with decimals other than 0 or 2");
    fresh = {distance == "M", *sign, decimals};
    return {};
}

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

// The lines behind the line that holds item 12; what follows item 12 on its
// own line is not read.
std::vector<std::string_view> linesBehindTwelveItems(std::string_view bytes, std::size_t position) {
    std::size_t at = position;
    if (at > 0 && !isLineEnd(bytes[at - 1]))
        while (at < bytes.size() && !isLineEnd(bytes[at])) ++at;
    std::vector<std::string_view> lines;
    while (at < bytes.size()) {
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
        if (isLineEnd(bytes[at])) ++at;
        const std::size_t start = at;
        while (at < bytes.size() && !isLineEnd(bytes[at])) ++at;
        lines.push_back(bytes.substr(start, at - start));
    }
    return lines;
}

// The lines the program writes behind the twelve items, known by their
// first item: CONDITIONS, ENERGY, LOSSES and UNITS, each at most once and
// each on a line of its own. Any other line is a note of the user's and is
// not read (so a reader that knows fewer tags skips the newer lines).
Outcome readExtensions(std::string_view bytes, std::size_t position, CurveConditions& conditions,
                       EnergySettings& energy, Units& units) {
    // Each line: its tag, its article in a refusal, how many items follow
    // the tag, and how they are read.
    struct Extension {
        const char* tag;
        const char* article;
        const char* items;
        std::function<Outcome(DataItemReader&)> read;
        bool seen = false;
    };
    Extension extensions[] = {
        {conditionsTag, "a", "twelve", [&](DataItemReader& r) { return readConditions(r, conditions); }},
        {energyTag, "an", "five", [&](DataItemReader& r) { return readEnergy(r, energy); }},
        {lossesTag, "a", "nine", [&](DataItemReader& r) { return readLosses(r, energy.losses); }},
        {unitsTag, "a", "four", [&](DataItemReader& r) { return readUnits(r, units); }},
    };
    for (const std::string_view line : linesBehindTwelveItems(bytes, position)) {
        DataItemReader reader(line);
        std::string tag;
        if (reader.atEnd() || !reader.readText(tag)) continue;
        for (Extension& extension : extensions) {
            // A tag that lost its closing quote took in its whole line.
            if (reader.unclosedQuote() && tag.rfind(extension.tag, 0) == 0) return refuse(openQuote);
            if (tag != extension.tag) continue;
            const std::string name = extension.tag;
            if (extension.seen) return refuse("has two " + name + " lines");
            extension.seen = true;
            if (const Outcome read = extension.read(reader); !read.ok()) return read;
            if (!reader.atEnd())
                return refuse("has " + std::string(extension.article) + " " + name + " line with more than " +
                              extension.items + " items");
        }
    }
    return {};
}

}  // namespace

Outcome parseTwelveItemsOnly(std::string_view bytes, SystemDescription& system) {
    DataItemReader reader(bytes);
    SystemDescription fresh;
    if (const Outcome read = readUserItems(bytes, reader, fresh); !read.ok()) return read;
    if (const Outcome checked = checkRead(reader); !checked.ok()) return checked;
    system = std::move(fresh);
    return {};
}

Outcome parseUserFile(std::string_view bytes, SystemDescription& system, CurveConditions& conditions,
                      EnergySettings& energy) {
    DataItemReader reader(bytes);
    SystemDescription fresh;
    if (const Outcome read = readUserItems(bytes, reader, fresh); !read.ok()) return read;
    if (const Outcome checked = checkRead(reader); !checked.ok()) return checked;
    CurveConditions freshConditions;
    EnergySettings freshEnergy;
    if (const Outcome read = readExtensions(bytes, reader.position(), freshConditions, freshEnergy, fresh.units);
        !read.ok())
        return read;
    system = std::move(fresh);
    conditions = freshConditions;
    energy = std::move(freshEnergy);
    return {};
}

std::string userFileLine(const SystemDescription& system) {
    DataItemWriter writer;
    writer.number(static_cast<float>(system.mptInSystem))
        .number(system.mptEfficiency)
        .number(system.batteryVoltage)
        .number(system.seriesModules)
        .number(system.parallelModules)
        .number(system.distance)
        .number(system.modulePrice)
        .number(system.miscCost)
        .number(system.staticDrop)
        .number(system.resistiveDrop)
        .text(system.moduleFileName)
        .text(system.wireFileName)
        .endLine();
    return writer.bytes();
}

std::string userFileBytes(const SystemDescription& system, const CurveConditions& conditions) {
    std::string bytes = userFileLine(system);
    if (conditions.fileOwn) return bytes;
    const TranslationParameters& p = conditions.parameters;
    DataItemWriter writer;
    writer.text(conditionsTag)
        .number(static_cast<float>(static_cast<int>(conditions.procedure)))
        .number(conditions.irradiance)
        .number(conditions.fromAmbient ? 1.0f : 0.0f)
        .number(conditions.cellTemperature)
        .number(conditions.ambientTemperature)
        .number(conditions.noct)
        .number(p.alphaPercent)
        .number(p.betaPercent)
        .number(p.irradianceCorrection)
        .number(p.seriesResistance)
        .number(p.curveCorrection)
        .endLine();
    return bytes + writer.bytes();
}

std::string userFileBytes(const SystemDescription& system, const CurveConditions& conditions,
                          const EnergySettings& energy) {
    std::string bytes = userFileBytes(system, conditions);
    if (!energy.weatherFile.empty()) {
        DataItemWriter writer;
        writer.text(energyTag)
            .text(energy.weatherFile)
            .number(static_cast<float>(energy.array.tilt))
            .number(static_cast<float>(energy.array.azimuth))
            .number(static_cast<float>(energy.array.albedo))
            .endLine();
        bytes += writer.bytes();
    }
    if (!(energy.losses == EnergyLosses{})) {
        DataItemWriter writer;
        writer.text(lossesTag);
        for (const LossChoice& choice : lossChoices)
            writer.text(capitals(choice.words[static_cast<std::size_t>(choice.get(energy.losses))]));
        for (const LossNumber& number : lossNumbers) writer.number(static_cast<float>(number.get(energy.losses)));
        writer.endLine();
        bytes += writer.bytes();
    }
    if (!system.units.seeds()) {
        const Units& units = system.units;
        DataItemWriter writer;
        writer.text(unitsTag)
            .text(units.metres ? "M" : "FT")
            .text(currencyWord(units.currency))
            .number(static_cast<float>(units.moneyDecimals))
            .endLine();
        bytes += writer.bytes();
    }
    return bytes;
}

}  // namespace suntally
