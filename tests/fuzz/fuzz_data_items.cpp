// The data-item reader on any bytes: the first byte chooses, bit by bit,
// whether each item is read as a number or as a text. A text without quotes,
// line ends and NUL must come back unchanged through the writer.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rules/data_items.h"
#include "rules/number_text.h"

using namespace suntally;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const unsigned kinds = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    DataItemReader reader(bytes);
    std::size_t last = 0;
    for (unsigned item = 0;; ++item) {
        const bool endBefore = reader.atEnd();
        bool read;
        if (kinds >> (item % 8) & 1) {
            float value = 0;
            read = reader.readNumber(value);
            if (read && numberText(value).size() > 14) std::abort();
        } else {
            std::string text;
            read = reader.readText(text);
            if (text.find('\n') != std::string::npos || text.find('\0') != std::string::npos) std::abort();
        }
        if (!read) {
            if (!endBefore) std::abort();  // only filler can be left when an item is missing
            break;
        }
        // Every item read moves on, so reading always ends.
        if (reader.position() <= last && item > 0) std::abort();
        last = reader.position();
        if (reader.position() > bytes.size()) std::abort();
    }

    std::string text(bytes);
    for (char& c : text) {
        if (c == '"' || c == '\n' || c == '\0') c = 'x';
    }
    DataItemWriter writer;
    writer.text(text).number(static_cast<float>(size)).endLine();
    DataItemReader back(writer.bytes());
    std::string again;
    float number = 0;
    if (!back.readText(again) || again != text) std::abort();
    if (!back.readNumber(number) || number != static_cast<float>(size)) std::abort();
    if (!back.atEnd()) std::abort();
    return 0;
}
