// Versus modes entered through the hub's screens, played through the runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "script_events.h"

namespace {

const std::string kServices =
    (std::filesystem::path(__FILE__).parent_path() / "../../tools/services.json").string();

// Past the first run; the taps come once the interstitial unit's 30 s gap since its set-up has passed.
const std::string kPickFreeKicks =
    "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\n"
    "scene Menus\nwait 31\ntap MenuManager.OnClickMultiplayerButton\n"
    "tap MultiplayerModeMenuScript.OnClickMultiplayerMode1\nuntil scene 20\n";

}  // namespace

TEST(EntryScript, ThePickerEntersFreeKicksFromTheMenusWithOneInterstitialAndTheMatchLoadsAfterMatchmaking) {
    const ScriptRun p = runScript(kPickFreeKicks, 5, kServices);
    ASSERT_EQ(p.status, 0) << p.text.substr(p.text.size() > 2000 ? p.text.size() - 2000 : 0);
    const auto entries = only(p.lines, "entry");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0]["mode"], "Multiplayer1");
    EXPECT_EQ(entries[0]["via"], "menus");
    int shows = 0;
    for (const auto& ad : only(p.lines, "ad"))
        if (ad["format"] == "interstitial" && ad["action"] == "show") ++shows;
    EXPECT_EQ(shows, 1);
    const double tap = entries[0]["t"].get<double>();
    const auto scenes = only(p.lines, "scene");
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back()["name"], "Gameplay");
    EXPECT_NEAR(scenes.back()["t"].get<double>() - tap, 10.5, 0.02);
    EXPECT_EQ(runScript(kPickFreeKicks, 5, kServices).text, p.text) << "one seed, one output";
}
