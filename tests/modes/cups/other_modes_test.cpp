/*
 * Shows the cup menu of the hub again and again and checks its lock pictures, where its cup
 * buttons lead, and which stored progress a showing resets. The cups share one selector,
 * _leagueState of WorldCupManager, and the GameConstants status and count calls work on the cup
 * selected there, so a test selects a cup before it writes or reads one. The usual path is to
 * store a state, show the menu so that it reacts to it, and then check pictures, stored values or
 * the opened panel.
 */
#include "menus/hub_fixture.h"

#include <array>
#include <string>

#include "data/CupKeys.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/OtherModesMenu.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/services/sent_events.h"
#include "platform/ui/button.h"
#include "services/ZelkAnalysisManager.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;

namespace {

constexpr std::array<LeagueState, 3> kCups = {LeagueState::WorldCup, LeagueState::ChampionsLeague,
                                              LeagueState::WomensLeague};

class OtherModes : public Hub {
  protected:
    WorldCupManager* cups = nullptr;

    void SetUp() override {
        Hub::SetUp();
        toMenus();
        cups = WorldCupManager::instance();
        ASSERT_NE(cups, nullptr);
        // The button test counts sent events, so the scene gets a manager with sending switched
        // on.
        engine.world().create("ZelkAnalysisManager").addComponent<ZelkAnalysisManager>().sendAnalytics = true;
        step();
    }
    void select(LeagueState cup) { cups->_leagueState = cup; }
    // Hiding first makes the second call a real change to active even if the menu was already
    // open; the step lets the showing take effect before a test looks.
    void showHub() {
        hub().otherModesMenu->setActive(false);
        hub().otherModesMenu->setActive(true);
        step();
    }
    OtherModesMenu& menu() { return *OtherModesMenu::instance(); }
    std::array<bool, 3> locksShown() {
        return {menu().worldCupLockImage->activeSelf(), menu().championsLeagueLockImage->activeSelf(),
                menu().womensLeagueLockImage->activeSelf()};
    }
    // Leaves the given cup selected, so a test must check the selection the menu made before it
    // calls this. A missing value becomes "none", which matches neither stored text.
    std::string unlockText(LeagueState cup) {
        select(cup);
        return gc::getLeaguesUnlockStatus().value_or("none");
    }
};

struct FirstStart {
    const char* what;
    float needed;
    std::array<int, 3> counts;
    std::array<bool, 3> locksAtFirst, locksNextTime;
    const char* stored;
};

class OtherModesFirstStart : public OtherModes, public ::testing::WithParamInterface<FirstStart> {};

// With 2 adverts needed and counts 2, 1 and 0, the first showing hides only the first lock but
// stores "UnLocked" for every cup, so the second showing hides all three. With counts 1, 1 and 0
// no cup reaches 2, and both showings keep all locks.
TEST_P(OtherModesFirstStart, UnlocksByTheAdvertCount) {
    const FirstStart& c = GetParam();
    gc::TotalNoOfAdsInWorldCup() = c.needed;
    select(LeagueState::WorldCup);
    gc::setLeaguesUnlockStatus("Locked");  // as a new player has it
    for (std::size_t i = 0; i < kCups.size(); ++i) {
        select(kCups[i]);
        gc::setLeaguesUnlockStatusCount(c.counts[i]);
    }
    showHub();
    EXPECT_EQ(locksShown(), c.locksAtFirst);
    // Must come before the loop below, since unlockText changes the selection.
    EXPECT_EQ(cups->_leagueState, LeagueState::WomensLeague);
    for (LeagueState cup : kCups)
        EXPECT_EQ(unlockText(cup), c.stored);
    showHub();
    EXPECT_EQ(locksShown(), c.locksNextTime);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, OtherModesFirstStart,
    ::testing::Values(
        FirstStart{"NoAdvertsNeeded", 0, {0, 0, 0}, {false, false, false}, {false, false, false}, "UnLocked"},
        // The first start hides only the World Cup's picture; storing unlocks all three at once.
        FirstStart{
            "WorldCupCountReached", 2, {2, 1, 0}, {false, true, true}, {false, false, false}, "UnLocked"},
        FirstStart{"NoCountReached", 2, {1, 1, 0}, {true, true, true}, {true, true, true}, "Locked"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(OtherModes, CupButtonsRouteByLockAndStatus) {
    struct Case {
        const char* button;
        LeagueState cup;
        const char* clicked;
    };
    const Case buttons[] = {
        {"OtherModesMenu.OnClickWorldCUpButton", LeagueState::WorldCup, "WorldCup Mode Clicked"},
        {"OtherModesMenu.OnClickChampionsLeagueButton", LeagueState::ChampionsLeague,
         "Champions League Mode Clicked"},
        {"OtherModesMenu.OnClickWomensLeagueButton", LeagueState::WomensLeague, "Womens League Mode Clicked"},
    };
    struct State {
        const char* what;
        const char* unlock;
        const char* status;
        CupPanel opens;
        int analytics;
    };
    // The locked row also says "InProgress", which shows that the lock is decided before the start
    // status.
    const State states[] = {
        {"locked", "Locked", "InProgress", CupPanel::UnlockDialog, 0},
        {"in progress", "UnLocked", "InProgress", CupPanel::ContinueReset, 0},
        {"not started", "UnLocked", "NotInProgress", CupPanel::TeamSelection, 1},
    };
    // With 0 needed, a showing unlocks the cups at count 0, as the NoAdvertsNeeded case has it; 5
    // keeps the locked row locked.
    gc::TotalNoOfAdsInWorldCup() = 5;
    showHub();
    for (const Case& b : buttons)
        for (const State& s : states) {
            SCOPED_TRACE(std::string(b.button) + ", " + s.what);
            select(b.cup);
            gc::setLeaguesUnlockStatus(s.unlock);
            gc::setLeaguesStartStatus(s.status);
            // Starts from gameplay so that a change to menus can be seen after the press; only the
            // unlock dialog leaves it as it was.
            gc::worldCupModePlayedViaState() = gc::WorldCupModePlayedVia::gameplay;
            platform::SentEvents::of(engine).clear();
            // The setters above needed the cup selected; dropping it keeps that choice from
            // carrying over into the showing and the press.
            select(LeagueState::None);
            showHub();
            ASSERT_TRUE(platform::ui::pressButton(b.button));
            EXPECT_EQ(cups->_leagueState, b.cup);
            EXPECT_FALSE(shown(hub().otherModesMenu));
            platform::GameObject* opened = cupscreens::panel(s.opens);
            ASSERT_NE(opened, nullptr);
            EXPECT_TRUE(opened->activeSelf());
            // Closed by hand, or the panel would still be active when a later pass checks that its
            // own press opened it.
            opened->setActive(false);
            EXPECT_EQ(gc::worldCupModePlayedViaState(), s.opens == CupPanel::UnlockDialog
                                                            ? gc::WorldCupModePlayedVia::gameplay
                                                            : gc::WorldCupModePlayedVia::menus);
            int sent = 0;
            for (const auto& e : platform::SentEvents::of(engine).all())
                sent += e.name == b.clicked;
            EXPECT_EQ(sent, s.analytics);
        }
}

// All three cups start alike at stage 3 and in progress, so the differing results come from the
// showing alone: only the last cup falls back to stage 0 and "NotInProgress".
TEST_F(OtherModes, AWomensLeaguePastItsGroupStageIsResetWhenShown) {
    for (LeagueState cup : kCups) {
        select(cup);
        gc::setLeaguesStageCount(3);
        gc::setLeaguesStartStatus("InProgress");
    }
    showHub();
    const std::array<int, 3> counts = {3, 3, 0};
    const std::array<const char*, 3> status = {"InProgress", "InProgress", "NotInProgress"};
    for (std::size_t i = 0; i < kCups.size(); ++i) {
        select(kCups[i]);
        EXPECT_EQ(gc::getLeaguesStageCount(), counts[i]);
        EXPECT_EQ(gc::getLeaguesStartStatus(), status[i]);
    }
    hub().otherModesMenu->setActive(true);
    EXPECT_TRUE(platform::ui::pressButton("OtherModesMenu.onclickBackButton"));
    EXPECT_FALSE(shown(hub().otherModesMenu));
}

}  // namespace
