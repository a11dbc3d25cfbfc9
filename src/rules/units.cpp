#include "rules/units.h"

#include <array>

namespace suntally {

namespace {

struct CurrencySign {
    Currency currency;
    unsigned char screen;  // code page 437, or euroScreenCode
    const char* file;      // code page 437 bytes
    const char* utf8;
    const char* word;
};

constexpr std::array<CurrencySign, 6> signs = {{
    {Currency::dollar, '$', "$", "$", "DOLLAR"},
    {Currency::pound, 156, "\x9C", "\xC2\xA3", "POUND"},
    {Currency::yen, 157, "\x9D", "\xC2\xA5", "YEN"},
    {Currency::cent, 155, "\x9B", "\xC2\xA2", "CENT"},
    {Currency::florin, 159, "\x9F", "\xC6\x92", "FLORIN"},
    {Currency::euro, euroScreenCode, "EUR", "\xE2\x82\xAC", "EURO"},
}};

const CurrencySign& signOf(Currency currency) {
    for (const CurrencySign& sign : signs)
        if (sign.currency == currency) return sign;
    return signs[0];
}

}  // namespace

float shownDistance(const Units& units, float feet) {
    return units.metres ? static_cast<float>(feet * metresPerFoot) : feet;
}

float feetOfShown(const Units& units, float shown) {
    return units.metres ? static_cast<float>(shown / metresPerFoot) : shown;
}

double squareMillimetres(double circularMils) { return circularMils / circularMilsPerSquareMillimetre; }

std::string currencyScreenText(Currency currency) { return std::string(1, static_cast<char>(signOf(currency).screen)); }
std::string currencyFileText(Currency currency) { return signOf(currency).file; }
std::string currencyUtf8(Currency currency) { return signOf(currency).utf8; }
const char* currencyWord(Currency currency) { return signOf(currency).word; }

std::optional<Currency> currencyOfUtf8(std::string_view text) {
    for (const CurrencySign& sign : signs)
        if (text == sign.utf8) return sign.currency;
    if (text == "EUR") return Currency::euro;
    return std::nullopt;
}

std::optional<Currency> currencyOfWord(std::string_view word) {
    for (const CurrencySign& sign : signs)
        if (word == sign.word) return sign.currency;
    return std::nullopt;
}

}  // namespace suntally
