#pragma once
// The units a system is shown and typed in: feet or metres, and the
// currency sign with its decimals. The records always hold feet and plain
// numbers of money; only what the user reads and types changes. A currency
// is a sign, never a rate: 300 stays 300 whatever the sign.
#include <optional>
#include <string>
#include <string_view>

namespace suntally {

enum class Currency { dollar, pound, yen, cent, florin, euro };

struct Units {
    bool metres = false;     // distances in metres instead of feet
    Currency currency = Currency::dollar;
    int moneyDecimals = 2;   // 2 or 0
    bool operator==(const Units&) const = default;
    bool seeds() const { return *this == Units{}; }  // the program's own feet and dollars
};

constexpr double metresPerFoot = 0.3048;
// One square millimetre in circular mils: 1 / (pi/4 x 0.0254^2).
constexpr double circularMilsPerSquareMillimetre = 1973.525;
constexpr double kilogramsPerPound = 0.45359237;

// The screen code that shows the euro sign, which code page 437 lacks: the
// code of the peseta sign, which the euro replaced; the terminal shows it as
// the euro sign, or as "E" where it can only show ASCII.
constexpr unsigned char euroScreenCode = 158;

// A distance in feet as the units show it, and back.
float shownDistance(const Units& units, float feet);
float feetOfShown(const Units& units, float shown);
double squareMillimetres(double circularMils);

// The sign on the screen (one code page 437 character, the euro as
// euroScreenCode); in a file in code page 437 ("EUR" for the euro, which it
// has no character for); in UTF-8.
std::string currencyScreenText(Currency currency);
std::string currencyFileText(Currency currency);
std::string currencyUtf8(Currency currency);
// The sign given in UTF-8 (also "EUR"), or none.
std::optional<Currency> currencyOfUtf8(std::string_view text);
// The word that names the currency in a user file ("DOLLAR", "EURO"), and back.
const char* currencyWord(Currency currency);
std::optional<Currency> currencyOfWord(std::string_view word);

}  // namespace suntally
