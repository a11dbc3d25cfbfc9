// The scripted platform's checkpoints: a look at the run between two inputs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_codes.h"
#include "platform/scripted_platform.h"

namespace suntally {
namespace {

TEST(ScriptedCheckpoint, RunsWhenTheNextInputIsAskedForAfterTheEarlierOnes) {
    ScriptedPlatform platform;
    std::vector<std::string> seen;
    platform.checkpoint([&] { seen.push_back("first"); })
        .key('a')
        .checkpoint([&] { seen.push_back("after a"); })
        .checkpoint([&] { seen.push_back("second look"); })
        .click(3, 4)
        .checkpoint([&] { seen.push_back("at the end"); });
    EXPECT_EQ(platform.pendingInput(), 2u);  // looks are not input
    // A poll that does not wait hands out nothing and runs no look.
    EXPECT_EQ(platform.mouseButtonPress(0).count, 0);
    EXPECT_TRUE(seen.empty());

    EXPECT_EQ(platform.nextEvent().key, 'a');
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    InputEvent press = platform.nextEvent();
    EXPECT_EQ(press.kind, InputEvent::Kind::mouse);
    EXPECT_EQ(press.column, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "after a", "second look"}));
    EXPECT_EQ(platform.pendingInput(), 0u);
    // The last look runs before the end of the script is reported.
    EXPECT_THROW(platform.nextEvent(), ScriptEnded);
    EXPECT_EQ(seen.back(), "at the end");
}

TEST(ScriptedCheckpoint, LookMayAddToTheScript) {
    ScriptedPlatform platform;
    platform.checkpoint([&] { platform.key(keys::enter).checkpoint([&] { platform.key('z'); }); });
    EXPECT_EQ(platform.nextEvent().key, keys::enter);
    EXPECT_EQ(platform.nextEvent().key, 'z');
    EXPECT_THROW(platform.nextEvent(), ScriptEnded);
}

}  // namespace
}  // namespace suntally
