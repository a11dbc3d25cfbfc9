#include "rules/data_items.h"

#include <cmath>
#include <cstdint>

#include "rules/number_reading.h"
#include "rules/number_text.h"

namespace suntally {

namespace {

constexpr char endOfFileMark = 26;  // Ctrl+Z

bool lineEnd(char c) { return c == '\r' || c == '\n'; }

// "&H1F", "&O17" (and "&17", octal as well): the digits up to the first one
// that does not belong to the base; none reads 0.
double radixNumber(std::string_view item) {
    std::size_t i = 1;
    unsigned base = 8;
    if (i < item.size() && (item[i] == 'H' || item[i] == 'h')) {
        base = 16;
        ++i;
    } else if (i < item.size() && (item[i] == 'O' || item[i] == 'o')) {
        ++i;
    }
    double value = 0;
    for (; i < item.size(); ++i) {
        char c = item[i];
        unsigned d;
        if (c >= '0' && c <= '9') {
            d = static_cast<unsigned>(c - '0');
        } else if (c >= 'A' && c <= 'F') {
            d = static_cast<unsigned>(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'f') {
            d = static_cast<unsigned>(c - 'a' + 10);
        } else {
            break;
        }
        if (d >= base) break;
        value = value * base + d;
    }
    return value;
}

}  // namespace

void DataItemReader::skipBlanks() {
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
}

void DataItemReader::takeSeparator() {
    skipBlanks();
    if (pos_ >= bytes_.size()) return;
    const char c = bytes_[pos_];
    if (c == ',') {
        ++pos_;
    } else if (c == '\r') {
        ++pos_;
        if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;  // CR LF is one line end
    } else if (c == '\n') {
        ++pos_;
    }
}

bool DataItemReader::readNumber(float& value) {
    skipBlanks();
    if (pos_ >= bytes_.size()) return false;
    const std::size_t start = pos_;
    while (pos_ < bytes_.size() && bytes_[pos_] != ',' && bytes_[pos_] != ' ' && !lineEnd(bytes_[pos_]))
        ++pos_;
    // NUL before or after the digits (padding) is no part of the number;
    // an item of NUL alone stands where a number should be.
    std::string_view item = bytes_.substr(start, pos_ - start);
    const std::size_t first = item.find_first_not_of('\0');
    if (first == std::string_view::npos) {
        if (!item.empty()) nulInNumber_ = true;
        item = {};
    } else {
        item = item.substr(first, item.find_last_not_of('\0') + 1 - first);
        if (item.find('\0') != std::string_view::npos) nulInNumber_ = true;
    }
    if (!item.empty() && item[0] == '&') {
        value = static_cast<float>(radixNumber(item));
    } else {
        value = suntally::readNumber(item);
    }
    if (std::isinf(value)) numberTooLarge_ = true;
    takeSeparator();
    return true;
}

bool DataItemReader::readInteger(int& value) {
    float number = 0;
    if (!readNumber(number)) return false;
    // nearbyint rounds in the default mode, to nearest with halves to even.
    const double whole = std::nearbyint(static_cast<double>(number));
    if (std::isnan(whole)) {
        value = 0;
    } else if (whole > INT16_MAX) {
        value = INT16_MAX;
    } else if (whole < INT16_MIN) {
        value = INT16_MIN;
    } else {
        value = static_cast<int>(whole);
    }
    return true;
}

bool DataItemReader::readText(std::string& value) {
    skipBlanks();
    if (pos_ >= bytes_.size()) return false;
    std::string text;
    if (bytes_[pos_] == '"') {
        ++pos_;
        while (pos_ < bytes_.size() && bytes_[pos_] != '"') {
            const char c = bytes_[pos_++];
            if (c != '\n' && c != '\0') text += c;
        }
        if (pos_ < bytes_.size()) {
            ++pos_;  // the closing quote
        } else {
            unclosedQuote_ = true;
        }
        // Whatever follows the closing quote up to the separator is not part of the item.
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !lineEnd(bytes_[pos_])) ++pos_;
    } else {
        while (pos_ < bytes_.size() && bytes_[pos_] != ',' && !lineEnd(bytes_[pos_])) {
            const char c = bytes_[pos_++];
            if (c != '\0') text += c;
        }
        while (!text.empty() && text.back() == ' ') text.pop_back();
    }
    takeSeparator();
    value = std::move(text);
    return true;
}

bool DataItemReader::atEnd() const {
    for (std::size_t i = pos_; i < bytes_.size(); ++i) {
        const char c = bytes_[i];
        if (c != ' ' && c != '\t' && !lineEnd(c) && c != endOfFileMark && c != '\0') return false;
    }
    return true;
}

void DataItemWriter::separate() {
    if (lineStarted_) out_ += ',';
    lineStarted_ = true;
}

DataItemWriter& DataItemWriter::text(const std::string& value) {
    separate();
    out_ += '"';
    out_ += value;
    out_ += '"';
    return *this;
}

DataItemWriter& DataItemWriter::number(float value) {
    separate();
    out_ += numberItem(value);
    return *this;
}

DataItemWriter& DataItemWriter::blank() {
    separate();
    return *this;
}

DataItemWriter& DataItemWriter::endLine() {
    out_ += "\r\n";
    lineStarted_ = false;
    return *this;
}

}  // namespace suntally
