// The developer menu as a script drives it: the gesture as touches, rows pressed by name, the reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "devtools/DevTools.h"
#include "script_events.h"

namespace {

const char* kReturning =
    "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\n";

// Two presses top-left, then one bottom-right.
const char* kGesture =
    "touch down 50 1870\nwait 0.05\ntouch up\nwait 0.05\n"
    "touch down 50 1870\nwait 0.05\ntouch up\nwait 0.05\n"
    "touch down 1030 50\nwait 0.05\ntouch up\nwait 0.05\n";

// The settings match kGesture: two taps in the top left corner, then one in the bottom right. The
// gesture's touches at y 1870 and y 50 show that y grows upwards. The stream is a temporary, so
// the file is written and closed before its path is returned.
std::string servicesWithGesture() {
    const auto path =
        std::filesystem::temp_directory_path() /
        ("topbin-devmenu-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
    std::ofstream(path) << R"({"devMenu": {"tapTimeout": 2, "tapsPhase1": 2, "tapsPhase2": 1,
        "tapCorner1": "TopLeft", "tapCorner2": "BottomRight", "cornerRadius": 0.15}})";
    return path.string();
}

// The event is tested first, so the name is read only from events of the wanted kind; those need
// to carry one.
int count(const std::vector<nlohmann::json>& all, const std::string& event, const std::string& name) {
    int n = 0;
    for (const auto& e : all)
        if (e["event"] == event && e["name"] == name) ++n;
    return n;
}

class DevMenuScript : public ::testing::Test {
  protected:
    // Skipping in SetUp keeps the test body from running at all, so none of the tests needs its
    // own check for the kind of build.
    void SetUp() override {
        if constexpr (!kDevToolsBuild) GTEST_SKIP() << "a release build has no developer menu";
    }
};

TEST_F(DevMenuScript, TheGestureOpensThePanelARowPaysOnceAndTheResetWipes) {
    const auto run =
        runScript(std::string(kReturning) + "wait 1\n" + kGesture +
                      "tap Btn_+1,000 Coins\ntap Btn_+1,000 Coins\nwait 2\n"
                      "tap Btn_RESET ALL PROGRESS\nwait 2\ntap YesBtn\nwait 0.5\nget LevelsPassed\n",
                  1, servicesWithGesture());
    // The second press lands on the toast over the panel.
    EXPECT_EQ(run.status, 2) << run.text;
    EXPECT_EQ(count(run.lines, "shown", "DEV MENU"), 1);
    // Each press of the gesture is reported, and the third one unlocks the menu.
    const auto presses = only(run.lines, "devmenu");
    ASSERT_EQ(presses.size(), 3u);
    // The time is copied from the event itself, so any time passes while every other field must
    // match and no further field may appear.
    EXPECT_EQ(
        presses[0],
        (nlohmann::json{
            {"t", presses[0]["t"]}, {"event", "devmenu"}, {"count", 1}, {"phase", 1}, {"unlocked", false}}));
    EXPECT_EQ(presses[2]["unlocked"], true);
    // A single toast shows that the coins row acted once and that the reset row was never reached.
    const auto toasts = only(run.lines, "toast");
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0]["text"], "+1,000 Coins done!");

    // The same steps without the second press, and with a wait that lets the toast go away before
    // the next row is tapped.
    const auto full =
        runScript(std::string(kReturning) + "wait 1\n" + kGesture +
                      "tap Btn_+1,000 Coins\nwait 2\nget Coins\n"
                      "tap Btn_RESET ALL PROGRESS\nwait 2\ntap YesBtn\nwait 0.5\nget LevelsPassed\n",
                  1, servicesWithGesture());
    ASSERT_EQ(full.status, 0) << full.text;
    const auto prefs = only(full.lines, "pref");
    // The coins are read before the reset and the passed levels after it. Type "none" means that
    // the key no longer holds a value.
    ASSERT_EQ(prefs.size(), 2u);
    EXPECT_EQ(prefs[0]["value"], 1000);
    EXPECT_EQ(prefs[1]["type"], "none");
    EXPECT_EQ(count(full.lines, "hidden", "DEV MENU"), 1);
    // The active scene is reloaded after the wipe.
    std::size_t wiped = 0;
    // The panel's hiding marks the wipe. Scene events before it belong to the start of the run and
    // would prove nothing.
    for (std::size_t i = 0; i < full.lines.size(); ++i)
        if (full.lines[i]["event"] == "hidden" && full.lines[i]["name"] == "DEV MENU") wiped = i;
    bool reloaded = false;
    for (std::size_t i = wiped; i < full.lines.size(); ++i)
        reloaded = reloaded || full.lines[i]["event"] == "scene";
    EXPECT_TRUE(reloaded);
    EXPECT_EQ(only(full.lines, "toast").size(), 2u);  // the coins and the reset row; YES shows none
}

TEST_F(DevMenuScript, WithoutAGestureTouchesOpenNothingButTheCommandDoes) {
    // No services file is passed here, so the same touches have no gesture to match.
    const auto run = runScript(std::string(kReturning) + "wait 1\n" + kGesture + "devmenu\nwait 0.1\n");
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_TRUE(only(run.lines, "devmenu").empty());
    EXPECT_EQ(count(run.lines, "shown", "DEV MENU"), 1);
}

TEST_F(DevMenuScript, F2ShowsAndHidesTheFloatingButtonOnceUnlocked) {
    const auto run =
        runScript(std::string(kReturning) + "wait 1\nkey F2\ndevmenu\ntap PanelClose\nkey F2\nkey F2\n");
    ASSERT_EQ(run.status, 0) << run.text;
    EXPECT_EQ(count(run.lines, "shown", "DevFloat_Canvas"), 3);  // unlock, panel closed, second F2
    // The first F2 comes before the unlock and does nothing. The button then appears with the
    // unlock, gives way to the panel, returns when that closes, and is hidden and shown by the
    // last two presses: three times shown, twice hidden.
    EXPECT_EQ(count(run.lines, "hidden", "DevFloat_Canvas"), 2);
    // A key name the runner does not know fails the script.
    EXPECT_EQ(runScript("key F13\n").status, 2);
}

}  // namespace
