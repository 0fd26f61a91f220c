// Versus modes entered through the hub's screens, played through the runner.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "script_events.h"

namespace {

const std::string kServices =
    (std::filesystem::path(__FILE__).parent_path() / "../../tools/services.json").string();

// Past the first run; what follows comes once the interstitial unit's 30 s gap since its set-up has passed.
const std::string kLaterRun =
    "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\nscene Menus\nwait "
    "31\n";

}  // namespace

TEST(EntryScript,
     AnEntryStoresTheWayInAndOnlyOneFromTheMenusShowsAnInterstitialBeforeMatchmakingLoadsTheMatch) {
    struct Case {
        const char* name;
        std::string script;
        const char* via;
        int interstitials;
    };
    const Case cases[] = {
        {"the picker from the menus",
         kLaterRun + "tap MenuManager.OnClickMultiplayerButton\ntap "
                     "MultiplayerModeMenuScript.OnClickMultiplayerMode1\n",
         "menus", 1},
        {"the invitation of level 3", kLaterRun + "remote #10 true\nlevel 3\n", "gameplay", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script = c.script + "until scene 20\n";
        const ScriptRun p = runScript(script, 5, kServices);
        ASSERT_EQ(p.status, 0) << p.text.substr(p.text.size() > 2000 ? p.text.size() - 2000 : 0);
        const auto entries = only(p.lines, "entry");
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0]["mode"], "Multiplayer1");
        EXPECT_EQ(entries[0]["via"], c.via);
        int shows = 0;
        for (const auto& ad : only(p.lines, "ad"))
            if (ad["format"] == "interstitial" && ad["action"] == "show") ++shows;
        EXPECT_EQ(shows, c.interstitials);
        // The interstitial covers the game for a while, in which no game time passes.
        const auto scenes = only(p.lines, "scene");
        ASSERT_FALSE(scenes.empty());
        EXPECT_EQ(scenes.back()["name"], "Gameplay");
        EXPECT_NEAR(scenes.back()["t"].get<double>() - entries[0]["t"].get<double>(), 10.5, 0.02);
        EXPECT_EQ(runScript(script, 5, kServices).text, p.text) << "one seed, one output";
    }
}
