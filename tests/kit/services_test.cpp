// Options, set-up passes and system services.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "kit_fixture.h"

namespace suntally::testing {
namespace {

TEST(KitServices, OptionsHaveDefaultsAndKeepValues) {
    KitRun run;
    EXPECT_EQ(run.kit.getOption(option::listFrame), 2);
    EXPECT_EQ(run.kit.getOption(option::checkMarkOn), 'X');
    EXPECT_EQ(run.kit.getOption(option::growStep), 2);
    run.kit.setOption(option::checkMarkOn, 32);
    EXPECT_EQ(run.kit.getOption(option::checkMarkOn), 32);
    // List frames follow option 4.
    run.kit.setOption(option::listFrame, frame::single);
    run.kit.beginItems(0, 1, 1);
    run.kit.defineListBox(1, {.width = 3}, {"a"});
    EXPECT_EQ(run.platform.charAt(1, 1), 218);
    run.kit.initKit();
    EXPECT_EQ(run.kit.getOption(option::checkMarkOn), 'X');
}

TEST(KitServices, PassesToThePlatform) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kit-services-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Sub");
    std::ofstream(root / "one.mod") << "x";
    {
        ScriptedPlatform platform(root.string());
        Kit kit(platform);
        kit.initKit();
        kit.setBlink(1);
        EXPECT_TRUE(platform.blinkingOff());
        kit.setMonoMapping(1);
        EXPECT_TRUE(platform.monoMapping());
        EXPECT_TRUE(kit.setPaletteRegister(4, 32));
        EXPECT_EQ(platform.palette(4), 32);
        kit.setVideoMode(3);
        EXPECT_EQ(platform.videoModeSet(), 3);
        EXPECT_EQ(kit.getVideoInfo().mode, 3);

        EXPECT_EQ(kit.fileExists("ONE.MOD"), 1);
        EXPECT_EQ(kit.fileExists("SUB"), 2);
        EXPECT_EQ(kit.fileExists("NONE.MOD"), 0);
        int attribute = -1;
        std::string name;
        EXPECT_EQ(kit.findFile("*.MOD", 16, true, attribute, name), 0);
        EXPECT_EQ(name, "one.mod");
        EXPECT_EQ(attribute, 0);
        EXPECT_NE(kit.findFile("", 16, false, attribute, name), 0);
        EXPECT_EQ(kit.getCurrentDrive(), 3);
        EXPECT_EQ(kit.checkDrive(3), 0);
        EXPECT_NE(kit.checkDrive(4), 0);
        EXPECT_EQ(kit.getCurrentDirectory(0), "\\");

        // readKey drops mouse presses; the screen is shown before waiting.
        platform.click(3, 3).key('k');
        const int refreshes = platform.refreshes();
        EXPECT_EQ(kit.readKey(), 'k');
        EXPECT_GT(platform.refreshes(), refreshes);
        EXPECT_EQ(kit.mouseButtonPress(0).count, 0);
        platform.mouse = false;
        platform.click(3, 3).key('k');
        EXPECT_EQ(kit.readKey(), 'k');
        EXPECT_EQ(kit.mouseButtonPress(0).count, 0);
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace suntally::testing
