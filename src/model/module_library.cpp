/*
 * Reads a comma-separated module table into a library, searches it, and builds a module curve from
 * an entry's single-diode parameters. readModuleLibrary finds its columns by their header names,
 * skips rows it cannot use, and fills modules and searchText side by side, so one index serves
 * both. matchingModules and findLibraryModule return such indexes, and libraryModuleCurve passes
 * the chosen entry on to modelModuleCurve. The views made while splitting lines point into the
 * caller's bytes.
 */
#include "model/module_library.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "model/data_files.h"
#include "model/single_diode.h"

namespace suntally {

namespace {

// A field that begins with a double quote runs to the next one and keeps
// its commas (as a spreadsheet writes a name such as "Co., Ltd").
std::vector<std::string_view> fieldsOf(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma;
        if (start < line.size() && line[start] == '"') {
            // Without a closing quote the field runs to the end of the line and is the last one.
            // Text between the closing quote and the next comma is dropped.
            const std::size_t close = std::min(line.find('"', start + 1), line.size());
            fields.push_back(line.substr(start + 1, close - start - 1));
            comma = line.find(',', close);
        } else {
            comma = line.find(',', start);
            // Empty fields are kept, also after a trailing comma, so that a field's index stays in
            // step with the header's.
            fields.push_back(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
        }
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

bool readNumber(std::string_view text, double& value) {
    // std::from_chars takes a minus sign but no plus sign.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole field must be a number: "12 W" fails, and so do "inf" and "nan", which from_chars
    // itself accepts. value may have been written even when the result is false.
    return !text.empty() && ec == std::errc() && ptr == end && std::isfinite(value);
}

// The table's few letters outside ASCII are capitals with an accent or a
// dot (UTF-8, two bytes); they read as their plain letter.
std::string asciiText(std::string_view text) {
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto c = static_cast<unsigned char>(text[k]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // The lead byte gives the length of the sequence, so a character of several bytes becomes
        // one '?' and not one per byte. The loop's own step accounts for the last byte, hence the
        // - 1 below.
        std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        const std::string_view sequence = text.substr(k, length);
        out += sequence == "\xC3\x8D" || sequence == "\xC4\xB0" ? 'I' : '?';
        k += std::min(length, text.size() - k) - 1;
    }
    return out;
}

std::string lowerCase(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// The order must be that of columnNames. Everything from stcColumn on is read as a number, so a
// text column belongs before it.
enum Column {
    nameColumn,
    makerColumn,
    technologyColumn,
    stcColumn,
    cellsColumn,
    iscColumn,
    vocColumn,
    impColumn,
    vmpColumn,
    alphaColumn,
    betaColumn,
    noctColumn,
    aColumn,
    lightColumn,
    saturationColumn,
    seriesColumn,
    shuntColumn,
    adjustColumn,
    columnCount
};

constexpr std::array<const char*, columnCount> columnNames{
    "Name",     "Manufacturer", "Technology", "STC",     "N_s",    "I_sc_ref", "V_oc_ref", "I_mp_ref", "V_mp_ref",
    "alpha_sc", "beta_oc",      "T_NOCT",     "a_ref",   "I_L_ref", "I_o_ref", "R_s",      "R_sh_ref", "Adjust"};

std::string_view lineAt(std::string_view bytes, std::size_t& position) {
    const std::size_t end = std::min(bytes.find('\n', position), bytes.size());
    std::string_view line = bytes.substr(position, end - position);
    // Otherwise the last header name of a file with CRLF line ends would not match its column.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    position = end + 1;
    return line;
}

}  // namespace

Result<ModuleLibrary> readModuleLibrary(std::string_view bytes) {
    ModuleLibrary library;
    std::size_t position = 0;
    const std::vector<std::string_view> header = fieldsOf(lineAt(bytes, position));
    std::array<std::size_t, columnCount> at{};
    for (std::size_t c = 0; c < columnCount; ++c) {
        const auto found = std::find(header.begin(), header.end(), columnNames[c]);
        if (found == header.end()) return failed(std::string("the module table has no column ") + columnNames[c]);
        at[c] = static_cast<std::size_t>(found - header.begin());
    }
    // One past the furthest required column: a shorter row is skipped before any of its fields is
    // indexed.
    const std::size_t needed = *std::max_element(at.begin(), at.end()) + 1;
    const auto gammaAt = std::find(header.begin(), header.end(), "gamma_r");
    // gamma_r is optional. Without it the index equals the header's length, which a row no longer
    // than the header does not reach, and gammaPercent keeps its default.
    const std::size_t gammaColumn = static_cast<std::size_t>(gammaAt - header.begin());
    lineAt(bytes, position);  // units
    lineAt(bytes, position);  // the fitting tool's names
    library.modules.reserve(bytes.size() / 220);
    while (position < bytes.size()) {
        const std::vector<std::string_view> f = fieldsOf(lineAt(bytes, position));
        if (f.size() < needed || f[at[nameColumn]].empty()) continue;
        std::array<double, columnCount> v{};
        bool sound = true;
        for (std::size_t c = stcColumn; c < columnCount && sound; ++c) sound = readNumber(f[at[c]], v[c]);
        // One bad row is left out without failing the table. The shunt resistance must be above 0
        // because it is inverted below.
        if (!sound || !(v[shuntColumn] > 0) || !(v[aColumn] > 0) || !(v[saturationColumn] > 0)) continue;
        LibraryModule m;
        m.name = asciiText(f[at[nameColumn]]);
        m.maker = asciiText(f[at[makerColumn]]);
        m.technology = std::string(f[at[technologyColumn]]);
        m.stcWatts = v[stcColumn];
        m.cells = static_cast<int>(std::lround(v[cellsColumn]));
        m.isc = v[iscColumn];
        m.voc = v[vocColumn];
        m.imp = v[impColumn];
        m.vmp = v[vmpColumn];
        m.alphaAmps = v[alphaColumn];
        m.betaVolts = v[betaColumn];
        m.noct = v[noctColumn];
        m.adjust = v[adjustColumn];
        // A failed read may leave the number at the front of the field behind, so the value is set
        // back to 0.
        if (gammaColumn < f.size() && !readNumber(f[gammaColumn], m.gammaPercent)) m.gammaPercent = 0;
        // The table gives a shunt resistance, the model takes a conductance: 400 ohms become
        // 0.0025 S.
        m.model = {v[lightColumn], v[saturationColumn], v[seriesColumn], 1 / v[shuntColumn], v[aColumn]};
        library.searchText.push_back(lowerCase(m.name + " " + m.maker));
        library.modules.push_back(std::move(m));
    }
    if (library.modules.empty()) return failed("the module table holds no modules");
    return library;
}

// Each word, split at spaces and with case ignored, must occur somewhere in the module's name or
// maker, in any order and also inside a longer word. Text without words matches every module,
// since all_of over nothing is true. The indexes come back in ascending order.
std::vector<std::size_t> matchingModules(const ModuleLibrary& library, std::string_view text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) words.push_back(lowerCase(std::string(text.substr(start, end - start))));
        start = end + 1;
    }
    std::vector<std::size_t> found;
    for (std::size_t k = 0; k < library.searchText.size(); ++k) {
        const std::string& haystack = library.searchText[k];
        if (std::all_of(words.begin(), words.end(),
                        [&haystack](const std::string& word) { return haystack.find(word) != std::string::npos; }))
            found.push_back(k);
    }
    return found;
}

// Compares the whole name with case ignored. Of modules with the same name the first is returned,
// and -1 when there is none.
long findLibraryModule(const ModuleLibrary& library, std::string_view name) {
    const std::string wanted = lowerCase(std::string(name));
    for (std::size_t k = 0; k < library.modules.size(); ++k)
        if (lowerCase(library.modules[k].name) == wanted) return static_cast<long>(k);
    return -1;
}

ModuleCurve modelModuleCurve(const DiodeModel& model, const std::string& title, double alphaAmps, double betaVolts,
                             double noct, CellTechnology technology) {
    ModuleCurve curve;
    curve.title = title;
    curve.temperature = 25;
    curve.irradiance = 1000;
    diodeCurveAtBends(model, curvePoints - carriedItemSlots, curve);
    const std::size_t end = pointsInUse(curve);
    const double voc = end < curve.amps.size() ? curve.volts[end] : 0;
    ModuleCoefficients& c = curve.coefficients;
    // The percentages refer to the drawn curve's own short-circuit current and open-circuit
    // voltage, so the curve must be filled first: 0.004 A per degree on 8 A gives 0.05. Where the
    // divisor is not above 0, the coefficient keeps its default.
    if (curve.shortCircuitCurrent > 0) c.alphaPercent = static_cast<float>(alphaAmps / curve.shortCircuitCurrent * 100);
    if (voc > 0) c.betaPercent = static_cast<float>(betaVolts / voc * 100);
    c.noct = static_cast<float>(noct);
    c.technology = technology;
    curve.model.usable = curve.shortCircuitCurrent > 0;
    curve.model.carried = true;
    curve.model.diode = model;
    curve.model.rmsPercent = fitRmsPercent(model, curve);
    return curve;
}

ModuleCurve libraryModuleCurve(const LibraryModule& module) {
    // adjust is a percentage taken off the current's coefficient: 10 turns 0.005 A per degree into
    // 0.0045, and a negative value raises it.
    return modelModuleCurve(module.model, module.name, module.alphaAmps * (1 - module.adjust / 100), module.betaVolts,
                            module.noct, CellTechnology::crystallineSilicon);
}

// Builds the file name from the first eight ASCII letters and digits of the name, in capitals,
// after dropping a leading maker: "Acme AS-250p/60" by "Acme" gives AS250P60.MOD. A name that is
// nothing but the maker is kept whole.
std::string moduleFileNameFor(const std::string& name, const std::string& maker) {
    std::string model = name;
    if (!maker.empty() && lowerCase(name).rfind(lowerCase(maker), 0) == 0 && name.size() > maker.size())
        model = name.substr(maker.size());
    std::string stem;
    for (const char c : model) {
        if (stem.size() == 8) break;
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) stem += c;
        else if (c >= 'a' && c <= 'z') stem += static_cast<char>(c - 'a' + 'A');
    }
    // Reached when the name has no ASCII letter or digit.
    if (stem.empty()) stem = "MODULE";
    return stem + ".MOD";
}

}  // namespace suntally
