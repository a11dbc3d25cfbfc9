#pragma once
// The kit on the scripted platform, with helpers to read screen cells.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "kit/kit.h"
#include "platform/key_codes.h"
#include "platform/scripted_platform.h"

namespace suntally::testing {

struct KitRun {
    ScriptedPlatform platform;
    Kit kit{platform};

    KitRun() { kit.initKit(); }

    // Runs until the step returns or the script is used up: true when it returned.
    bool until(const std::function<void()>& step) {
        try {
            step();
            return true;
        } catch (const ScriptEnded&) {
            return false;
        }
    }
    // runItems once; the script must hold what it needs.
    ItemsReport run() {
        ItemsReport report;
        EXPECT_TRUE(until([&] { report = kit.runItems(); })) << platform.dump();
        return report;
    }
    // Screen columns and rows from 1.
    std::string text(int column, int row, int count) const {
        return platform.screen().text(column - 1, row - 1, count);
    }
    int attr(int column, int row) const { return platform.attrAt(column, row); }
};

}  // namespace suntally::testing
