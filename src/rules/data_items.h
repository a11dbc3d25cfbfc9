#pragma once
// Data items of module, wire and user files and of the exported text file.
//
// Reading: items are separated by a comma or a line end (CR LF, a lone LF
// and a lone CR all end a line). Blanks before an item are skipped. A number
// item ends at a comma, a blank or a line end ("&H" hexadecimal, "&O" octal;
// text that is not a number reads 0). A text item ends at a comma or a line
// end and loses its trailing blanks; one that begins with a double quote runs
// to the next double quote and keeps commas and blanks. Line feeds and NUL
// characters are never part of a text item. After an item, blanks are
// skipped and one comma or one line end is taken as its separator.
//
// Writing: items of a line separated by single commas without blanks; a text
// item in double quotes, unchanged; a number as its number text without the
// leading blank; every line ends with CR LF.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace suntally {

class DataItemReader {
public:
    explicit DataItemReader(std::string_view bytes) : bytes_(bytes) {}

    // false when the stream ended before the item (reading past the end).
    bool readNumber(float& value);
    bool readText(std::string& value);
    // An integer item (16 bits): the number rounded to the nearest whole
    // number, halves to even (.6 -> 1, .5 -> 0, 1.5 -> 2), held in the
    // range -32768 to 32767; not a number reads 0.
    bool readInteger(int& value);
    // True when the rest holds only blanks, tabs, line ends, the end-of-file
    // mark (Ctrl+Z) or the NUL padding some editors leave.
    bool atEnd() const;
    std::size_t position() const { return pos_; }
    // True once a quoted text ran to the end of the bytes without its
    // closing quote: it took in everything behind its opening quote.
    bool unclosedQuote() const { return unclosedQuote_; }
    // True once a number item was too large for a single-precision value
    // (it was read as infinity).
    bool numberTooLarge() const { return numberTooLarge_; }
    // True once a number item held a NUL character between its characters:
    // the number it stands for cannot be told (1 NUL 2 could be 1, 12 or two
    // numbers), or held nothing but NUL. NUL before or after a number is
    // dropped.
    bool nulInNumber() const { return nulInNumber_; }

private:
    void skipBlanks();
    void takeSeparator();
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool unclosedQuote_ = false;
    bool numberTooLarge_ = false;
    bool nulInNumber_ = false;
};

class DataItemWriter {
public:
    DataItemWriter& text(const std::string& value);
    DataItemWriter& number(float value);
    // An item with nothing in it: a value there is none of.
    DataItemWriter& blank();
    // Ends the current line with CR LF.
    DataItemWriter& endLine();
    const std::string& bytes() const { return out_; }

private:
    void separate();
    std::string out_;
    bool lineStarted_ = false;
};

}  // namespace suntally
