#pragma once
// Runs a test under a decimal-comma locale (de_DE.UTF-8, which
// tools/install-deps generates) and gives the C locale back afterwards.
// A test whose machine lacks the locale skips and says so.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace suntally::testing {

class CommaLocale {
public:
    CommaLocale() {
        const char* old = std::setlocale(LC_ALL, nullptr);
        old_ = old ? old : "C";
        available_ = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale() { std::setlocale(LC_ALL, old_.c_str()); }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    bool available() const { return available_; }

private:
    std::string old_;
    bool available_ = false;
};

}  // namespace suntally::testing

// Declares a CommaLocale named `locale` and skips the test without it.
#define SUNTALLY_UNDER_COMMA_LOCALE()                                                        \
    ::suntally::testing::CommaLocale locale;                                                  \
    if (!locale.available())                                                                  \
        GTEST_SKIP() << "locale de_DE.UTF-8 is not installed (tools/install-deps makes it)"; \
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",")
