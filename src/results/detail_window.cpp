#include "results/detail_window.h"

#include "model/wire_sizes.h"
#include "results/number_field_text.h"
#include "results/section_rule.h"
#include "rules/number_text.h"

namespace suntally {

namespace {

const std::string degree(1, static_cast<char>(248));
const std::string squared(1, static_cast<char>(253));
const std::string ohm(1, static_cast<char>(234));
constexpr Attr plainAttr = Attr(7);

}  // namespace

void drawDetail(Program& program) {
    const ResultTable& results = program.results;
    if (results.displayedGauge < 0) return;
    Kit& kit = program.kit;
    const ScreenAttributes& attrs = program.attrs;
    const int window = mainWindow::tips;
    const SystemDescription& system = program.system;
    const ModuleCurve& module = program.module;
    const WireTable& wire = program.wire;
    const auto shown = static_cast<std::size_t>(results.displayedGauge);
    const GaugeResult& row = results.rows[shown];
    auto fixed = [&program](float value, int decimals, int width) {
        return fixedField(program, value, decimals, width);
    };
    auto width = [&program](float value, int w) { return widthField(program, value, w); };
    // The module file's conditions are its own data, cut to their fields as
    // every data-file value is; translated ones are the user's (61.25 C from
    // an ambient temperature, say), rounded to their fields.
    auto condition = [&program, &width](float value, int w) {
        return program.conditions.fileOwn ? width(value, w) : roundedWidthField(program, value, w);
    };
    auto centred = [&kit](int r, const std::string& text) {
        kit.printCentred(window, r, plainAttr, text);
    };
    // A data file's own text is cut to the window, so that a long title
    // cannot run on over the lines below it.
    auto centredFileText = [&kit, &centred](int r, const std::string& text) {
        centred(r, text.substr(0, static_cast<std::size_t>(kit.insideWidth(window))));
    };

    const float modulesPerWatt =
        static_cast<float>(static_cast<double>(results.modulesCost) / row.useableWatts);
    // Both conductors: twice the one-way distance.
    const double pounds = static_cast<double>(wire.rows[shown].circularMils) * system.distance * 2 * wire.lbsPerCmf;
    const bool metres = system.units.metres;
    const float weight = static_cast<float>(metres ? pounds * kilogramsPerPound : pounds);
    // In metres the conductor's figures are per square millimetre and metre:
    // a resistivity, ohms times area over length, and a weight per area and length.
    const double cmilFootPerMillimetreMetre = circularMilsPerSquareMillimetre * metresPerFoot;
    const double perCmfPerMillimetreMetre = circularMilsPerSquareMillimetre / metresPerFoot;

    kit.setWindowTitle(window, 0, attrs.titleAttr, "DETAIL");
    kit.clearWindow(window);
    centred(0, "Modules alone:");
    centred(1, currencySign(program) + moneyField(program, modulesPerWatt, 6) + " per Useable Watt");
    if (system.mptInSystem != 0) {
        centred(2, "MPT Efficiency" + numberText(system.mptEfficiency) + "%");
    }
    centred(3, "Weight of conductors:");
    centred(4, fixed(weight, 1, 5) + (metres ? " kg" : " lbs"));
    kit.printAt(window, 0, 5, attrs.sideWindowAttr, sectionRule(8, 8, 9));
    kit.printAt(window, 8, 5, attrs.headingAttr, " MODULE ");
    centredFileText(6, module.title);
    centred(7, fixed(module.shortCircuitCurrent, 2, 4) + " A short circuit");
    centred(9, program.conditions.fileOwn ? "I-V Curve Data at:" : "Translated I-V Curve at:");
    centred(10, condition(module.temperature, 3) + degree + "C Array Temperature");
    centred(11, condition(module.irradiance, 4) + " w/m" + squared + " Irradiance");
    if (const std::string line = modelTranslationLine(program); !line.empty()) centred(12, line);
    kit.printAt(window, 0, 13, attrs.sideWindowAttr, sectionRule(9, 6, 10));
    kit.printAt(window, 9, 13, attrs.headingAttr, " WIRE ");
    centredFileText(14, wire.title);
    centredFileText(15, shownConstruction(wire) + " Construction");
    kit.printAt(window, 3, 17, plainAttr, width(wire.temperature, 3) + degree + "C Temperature");
    if (metres) {
        const float ohmMillimetres = static_cast<float>(wire.ohmsPerCmfAt0 / cmilFootPerMillimetreMetre);
        kit.printAt(window, 2, 18, plainAttr,
                    width(ohmMillimetres, 6) + " " + ohm + " mm" + squared + "/m at 0" + degree + "C");
    } else {
        kit.printAt(window, 2, 18, plainAttr,
                    width(wire.ohmsPerCmfAt0, 4) + " " + ohm + " per cmf at 0" + degree + "C");
    }
    kit.printAt(window, 1, 19, plainAttr, width(wire.tempCoefficient, 7) + " T Co-efficient");
    if (metres) {
        const float kgPerMetre =
            static_cast<float>(wire.lbsPerCmf * kilogramsPerPound * perCmfPerMillimetreMetre);
        kit.printAt(window, 1, 20, plainAttr, width(kgPerMetre, 8) + " kg/m per mm" + squared);
    } else {
        kit.printAt(window, 1, 20, plainAttr, width(wire.lbsPerCmf, 8) + " lbs per cmf");
    }
}

}  // namespace suntally
