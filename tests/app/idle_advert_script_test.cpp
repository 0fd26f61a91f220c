// The idle advert's countdown button through the runner: shown for the last seconds of inactivity in play,
// hidden when the interstitial is asked for or a touch comes.
#include "script_events.h"

namespace {

std::vector<double> timesOf(const std::vector<nlohmann::json>& all, const std::string& event,
                            const std::string& name) {
    std::vector<double> out;
    for (const auto& e : only(all, event))
        if (e["name"] == name) out.push_back(e["t"].get<double>());
    return out;
}

}  // namespace

TEST(IdleAdvertScript, TheCountdownButtonShowsFourSecondsIntoIdlePlayAndATouchHidesIt) {
    const auto run = runScript(
        "set StartCount int 2\nset FirstStart string No\nset StartGameplayTutorial string No\nlevel 3\n"
        "wait 26\ntouch down 540 900\nwait 0.1\ntouch up\nwait 1\n");
    ASSERT_EQ(run.status, 0);
    const auto hud = timesOf(run.lines, "shown", "HudScreen");
    ASSERT_FALSE(hud.empty());
    const double playFrom = hud.back();  // after the level's opening cutscene
    const auto shown = timesOf(run.lines, "shown", "InactiveAdController.inactiveAdButton");
    const auto hidden = timesOf(run.lines, "hidden", "InactiveAdController.inactiveAdButton");
    ASSERT_GE(shown.size(), 2u);
    ASSERT_GE(hidden.size(), 2u);
    EXPECT_NEAR(shown[0] - playFrom, 4.0, 0.1);
    EXPECT_NEAR(hidden[0] - playFrom, 9.0, 0.1);  // the interstitial is asked for at 1 s left
    EXPECT_NEAR(shown[1] - hidden[0], 4.0, 0.1);
    EXPECT_GT(hidden.back(), shown.back());  // the touch
}
