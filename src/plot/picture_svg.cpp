#include "plot/picture_svg.h"

#include <algorithm>
#include <initializer_list>

namespace suntally {

namespace {

constexpr int width = 800;
constexpr int height = 520;

// The circuit, in pixels.
constexpr double arrayLeft = 30, arrayRight = 210, arrayTop = 80, arrayBottom = 320;
constexpr double positiveY = 120, negativeY = 280;
constexpr double arrayMeterX = 250, ammeterX = 295, storeMeterX = 630;
constexpr double meterY = (positiveY + negativeY) / 2;
constexpr double labelX = 325;
constexpr double dropLeft = 510, dropRight = 600;
constexpr double storeLeft = 660, storeRight = 780;
constexpr double summaryTop = 360;

const char* const positiveColour = "#c02020";
const char* const negativeColour = "#203080";
const char* const dropColour = "#8a2be2";
const char* const meterColour = "#207020";
const char* const moduleColour = "#1f5fbf";

class Document {
public:
    explicit Document(CodePointOf codePoint) : codePoint_(codePoint) {}

    std::string text(const std::string& bytes) const { return svgText(bytes, codePoint_); }

    void add(const std::string& element) { svg_ += element + "\n"; }

    void label(double x, double y, const std::string& bytes, const std::string& attributes = {}) {
        add("<text x=\"" + px(x) + "\" y=\"" + px(y) + "\"" + (attributes.empty() ? "" : " " + attributes) + ">" +
            text(bytes) + "</text>");
    }
    void line(double x1, double y1, double x2, double y2, const std::string& stroke, double strokeWidth) {
        add("<line x1=\"" + px(x1) + "\" y1=\"" + px(y1) + "\" x2=\"" + px(x2) + "\" y2=\"" + px(y2) +
            "\" stroke=\"" + stroke + "\" stroke-width=\"" + svgNumber(strokeWidth, 1) + "\"/>");
    }
    void rect(double x, double y, double w, double h, const std::string& attributes) {
        add("<rect x=\"" + px(x) + "\" y=\"" + px(y) + "\" width=\"" + px(w) + "\" height=\"" + px(h) + "\" " +
            attributes + "/>");
    }
    // A round meter with its letter, and its reading beside it.
    void meter(const std::string& kind, double x, double y, char letter, const std::string& reading, double readingX,
               double readingY, const char* anchor) {
        add("<g class=\"meter " + kind + "\">");
        add("<circle cx=\"" + px(x) + "\" cy=\"" + px(y) + "\" r=\"15\" fill=\"white\" stroke=\"" +
            meterColour + "\" stroke-width=\"2\"/>");
        label(x, y + 5, std::string(1, letter),
              "text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\" fill=\"" + std::string(meterColour) +
                  "\"");
        label(readingX, readingY, reading,
              "class=\"reading\" text-anchor=\"" + std::string(anchor) + "\" font-weight=\"bold\"");
        add("</g>");
    }

    std::string finish() { return svg_ + "</svg>\n"; }

    static std::string px(double value) { return svgNumber(value, 2); }

private:
    CodePointOf codePoint_;
    std::string svg_;
};

void arrayPart(Document& doc, const SystemPicture& picture) {
    doc.add("<g class=\"array\">");
    doc.rect(arrayLeft, arrayTop, arrayRight - arrayLeft, arrayBottom - arrayTop,
             "fill=\"#f4f7fc\" stroke=\"black\" stroke-width=\"1.5\"");
    doc.label((arrayLeft + arrayRight) / 2, arrayTop - 8, "ARRAY " + pictureText::arrayCounts(picture),
              "text-anchor=\"middle\" font-weight=\"bold\"");
    const double insideLeft = arrayLeft + 15, insideRight = arrayRight - 15;
    const double insideTop = arrayTop + 15, insideBottom = arrayBottom - 40;
    if (picture.eachModule) {
        const int series = static_cast<int>(picture.seriesModules);
        const int parallel = static_cast<int>(picture.parallelModules);
        const double cellW = (insideRight - insideLeft) / pictureArray::mostParallel;
        const double cellH = (insideBottom - insideTop) / pictureArray::mostSeries;
        const double left = (insideLeft + insideRight - cellW * parallel) / 2;
        const double top = (insideTop + insideBottom - cellH * series) / 2;
        for (int s = 0; s < series; ++s)
            for (int p = 0; p < parallel; ++p)
                doc.rect(left + p * cellW + 2, top + s * cellH + 2, cellW - 4, cellH - 4,
                         "class=\"module\" fill=\"" + std::string(moduleColour) + "\" stroke=\"#0b2f66\"");
    } else {
        doc.rect(insideLeft, insideTop, insideRight - insideLeft, insideBottom - insideTop,
                 "class=\"modules\" fill=\"" + std::string(moduleColour) + "\" fill-opacity=\"0.35\" stroke=\"" +
                     moduleColour + "\"");
        doc.label((insideLeft + insideRight) / 2, (insideTop + insideBottom) / 2 + 7,
                  pictureText::arrayCounts(picture), "text-anchor=\"middle\" font-size=\"20\" font-weight=\"bold\"");
    }
    doc.label((arrayLeft + arrayRight) / 2, arrayBottom - 15, "series x parallel",
              "text-anchor=\"middle\" font-size=\"11\"");
    doc.label(arrayRight + 4, positiveY - 6, "+", "font-weight=\"bold\" fill=\"" + std::string(positiveColour) + "\"");
    doc.label(arrayRight + 4, negativeY + 16, "-", "font-weight=\"bold\" fill=\"" + std::string(negativeColour) + "\"");
    doc.add("</g>");
}

void conductorPart(Document& doc, const SystemPicture& picture, const ConductorFigures& conductor, bool positive) {
    const double y = positive ? positiveY : negativeY;
    const char* colour = positive ? positiveColour : negativeColour;
    doc.add(std::string("<g class=\"conductor ") + (positive ? "positive" : "negative") + "\">");
    doc.line(arrayRight, y, storeLeft, y, colour, 3);
    const double first = positive ? y - 28 : y + 22, second = first + 16;
    const std::string style = "fill=\"" + std::string(colour) + "\"";
    doc.label(labelX, first,
              std::string(positive ? "+" : "-") + "  " + pictureText::length(picture, conductor.length) + "  " +
                  pictureText::size(picture, picture.gaugeLabel) + "  " + pictureText::ohms(conductor.ohms),
              style);
    doc.label(labelX, second,
              pictureText::amps(conductor.amps) + "  " + pictureText::volts(conductor.volts) + "  " +
                  pictureText::watts(conductor.watts),
              style);
    doc.add("</g>");
}

void dropPart(Document& doc, const std::string& kind, double y, const std::string& name, const std::string& volts,
              const std::string& watts) {
    doc.add("<g class=\"drop " + kind + "\">");
    doc.rect(dropLeft, y - 15, dropRight - dropLeft, 30,
             "fill=\"white\" stroke=\"" + std::string(dropColour) + "\" stroke-width=\"2\"");
    const double middle = (dropLeft + dropRight) / 2;
    doc.label(middle, y - 21, name, "text-anchor=\"middle\" font-size=\"11\" fill=\"" + std::string(dropColour) + "\"");
    doc.label(middle, y + 5, volts, "text-anchor=\"middle\" font-weight=\"bold\"");
    doc.label(middle, y + 31, watts, "text-anchor=\"middle\" font-size=\"11\"");
    doc.add("</g>");
}

void storePart(Document& doc, const SystemPicture& picture) {
    doc.add(std::string("<g class=\"") + (picture.tracker ? "tracker" : "battery") + "\">");
    doc.rect(storeLeft, arrayTop, storeRight - storeLeft, arrayBottom - arrayTop,
             "fill=\"#f3faf3\" stroke=\"black\" stroke-width=\"1.5\"");
    const double middle = (storeLeft + storeRight) / 2;
    const std::string centred = "text-anchor=\"middle\"";
    doc.label(middle, arrayTop - 8, picture.tracker ? "MPT" : "BATTERY", centred + " font-weight=\"bold\"");
    doc.label(storeLeft + 8, positiveY + 5, "+", "font-weight=\"bold\"");
    doc.label(storeLeft + 8, negativeY + 5, "-", "font-weight=\"bold\"");
    if (picture.tracker) {
        doc.label(middle, 165, pictureText::count(picture.trackerEfficiency) + "% efficient", centred);
        doc.label(middle, 192, "in " + pictureText::watts(picture.trackerInWatts), centred);
        doc.label(middle, 219, "out " + pictureText::watts(picture.useableWatts),
                  centred + " class=\"useable\" font-weight=\"bold\"");
    } else {
        // The battery's sign: long and short plates.
        for (int plate = 0; plate < 3; ++plate) {
            const double y = 150 + plate * 14;
            doc.line(middle - 22, y, middle + 22, y, "black", 2);
            doc.line(middle - 11, y + 7, middle + 11, y + 7, "black", 4);
        }
        doc.label(middle, 218, pictureText::count(picture.batteryVolts) + " V", centred + " font-weight=\"bold\"");
        doc.label(middle, 242, "useable", centred + " font-size=\"11\"");
        doc.label(middle, 258, pictureText::watts(picture.useableWatts),
                  centred + " class=\"useable\" font-weight=\"bold\"");
    }
    doc.add("</g>");
}

void summaryPart(Document& doc, const SystemPicture& picture) {
    doc.add("<g class=\"summary\">");
    double y = summaryTop;
    auto next = [&](const std::string& text, const std::string& attributes = {}) {
        doc.label(30, y, text, attributes);
        y += 20;
    };
    next("Useable " + pictureText::watts(picture.useableWatts) +
             (picture.tracker ? " out of the MPT" : " at the battery"),
         "font-weight=\"bold\"");
    next(pictureText::money(picture, picture.costPerUseableWatt) + " per useable watt", "font-weight=\"bold\"");
    next("Path " + pictureText::ohms(picture.pathOhms) + ": wire " + pictureText::ohms(picture.wireOhms) +
         " + other " + pictureText::ohms(picture.resistiveOhms));
    std::string losses = "Losses: wire " + pictureText::watts(picture.wireWatts) + ", static " +
                         pictureText::watts(picture.staticWatts) + ", resistive " +
                         pictureText::watts(picture.resistiveWatts);
    if (picture.tracker) losses += ", MPT " + pictureText::watts(picture.trackerLossWatts);
    next(losses);
    next(pictureText::voltsBalance(picture), "class=\"balance\"");
    next(pictureText::wattsBalance(picture), "class=\"balance\"");
    double gaugesY = summaryTop;
    for (auto [name, label] : {std::pair<const char*, const std::string*>{"Displayed gauge", &picture.gaugeLabel},
                               {"Optimum gauge", &picture.optimumLabel},
                               {"Minimum gauge", &picture.minimumLabel}}) {
        doc.label(560, gaugesY, name);
        doc.label(770, gaugesY, pictureText::size(picture, *label), "text-anchor=\"end\" font-weight=\"bold\"");
        gaugesY += 20;
    }
    doc.add("</g>");
}

}  // namespace

std::string systemPictureSvg(const SystemPicture& picture, CodePointOf codePoint) {
    Document doc(codePoint);
    const std::string size = std::to_string(width) + " " + std::to_string(height);
    doc.add("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    doc.add("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
            std::to_string(height) + "\" viewBox=\"0 0 " + size + "\" font-family=\"sans-serif\" font-size=\"13\" xml:space=\"preserve\">");
    doc.add("<rect width=\"100%\" height=\"100%\" fill=\"white\"/>");
    doc.label(width / 2.0, 26,
              picture.moduleTitle + " at " + pictureText::count(picture.temperature) + "\xF8" "C, " +
                  pictureText::count(picture.irradiance) + " W/m\xFD",
              "class=\"title\" text-anchor=\"middle\" font-size=\"16\" font-weight=\"bold\"");
    arrayPart(doc, picture);
    if (picture.hasGauge) {
        conductorPart(doc, picture, picture.positive, true);
        conductorPart(doc, picture, picture.negative, false);
        doc.meter("array-volts", arrayMeterX, meterY, 'V', pictureText::volts(picture.arrayVolts), arrayMeterX + 22,
                  meterY + 5, "start");
        doc.line(arrayMeterX, positiveY, arrayMeterX, meterY - 15, meterColour, 1.5);
        doc.line(arrayMeterX, meterY + 15, arrayMeterX, negativeY, meterColour, 1.5);
        doc.meter(picture.tracker ? "tracker-volts" : "battery-volts", storeMeterX, meterY, 'V',
                  pictureText::volts(picture.deliveredVolts), storeMeterX - 22, meterY + 5, "end");
        doc.line(storeMeterX, positiveY, storeMeterX, meterY - 15, meterColour, 1.5);
        doc.line(storeMeterX, meterY + 15, storeMeterX, negativeY, meterColour, 1.5);
        doc.meter("amps", ammeterX, positiveY, 'A', pictureText::amps(picture.arrayAmps), ammeterX,
                  positiveY + 32, "middle");
        dropPart(doc, "static", positiveY, "STATIC", pictureText::volts(picture.staticVolts),
                 pictureText::watts(picture.staticWatts));
        dropPart(doc, "resistive", negativeY, "RESISTIVE " + pictureText::ohms(picture.resistiveOhms),
                 pictureText::volts(picture.resistiveVolts), pictureText::watts(picture.resistiveWatts));
        storePart(doc, picture);
        summaryPart(doc, picture);
    }
    return doc.finish();
}

}  // namespace suntally
