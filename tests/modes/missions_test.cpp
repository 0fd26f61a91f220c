// Missions: the list, the penalty series, the briefing, the success and failure panels, the challenges offer.
#include "levelend/level_end_fixture.h"

#include <stdexcept>
#include <string>

#include "data/Screens.h"
#include "levelplay/HudManager.h"
#include "menus/MenusScene.h"
#include "modes/cups/MissionMenuScript.h"
#include "modes/cups/MissionScreens.h"
#include "modes/cups/MissionsPenaltiesHandler.h"
#include "platform/time.h"

namespace gc = GameConstants;

// Plays missions through the hub menu and a loaded gameplay level, then checks what is stored,
// shown and paid. A test enters a mission by startMission or by the challenges offer, and ends it
// by kicks, by scores written into the handler, or by opening a result panel directly. The mission
// ends land in ends, while coins are added up from the inherited payments list. Both lists grow
// during a test, so a looping test clears the one it counts before each case.
class MissionsMode : public LevelEnd {
  protected:
    std::vector<GamePlayManager::MissionEndInfo> ends;

    void SetUp() override {
        LevelEnd::SetUp();
        menusscene::registerMenusScene(engine.scenes());
        platform::Prefs::SetInt("StartCount", 1);  // a later run: the menus start no level by themselves
        // The handler is registered under the fixture's address, and TearDown removes it by the
        // same key. It captures the fixture, so it must not outlive it.
        GamePlayManager::MissionEnded().add(
            this, [this](const GamePlayManager::MissionEndInfo& i) { ends.push_back(i); });
    }
    void TearDown() override {
        GamePlayManager::MissionEnded().remove(this);
        LevelEnd::TearDown();
    }
    MenuManager& hub() const { return *MenuManager::Instance(); }
    static void setCurrent(int mission) { platform::Prefs::SetInt("CurrentUnlockedMission", mission); }
    MissionMenuScript& list() const { return *MissionMenuScript::ofHub(); }
    template <class T>
    T& on(int popUpIndex) const {
        // The component is dereferenced unchecked, so T has to be the class that sits on the
        // pop-up of that index.
        return *popUp(popUpIndex)->getComponent<T>();
    }
    MissionsPenaltiesHandler& penalties() {
        // The first object in the world that carries the handler is taken. When none does, the
        // throw ends the test with a message instead of a null dereference.
        for (const auto& o : engine.world().objects())
            if (auto* handler = o->getComponent<MissionsPenaltiesHandler>()) return *handler;
        throw std::runtime_error("no penalty mission handler");
    }
    // Mission n entered as its play button enters it.
    void startMission(int mission) {
        // A null gpm means that no level is loaded yet, so level 5 serves as the scene for the
        // mission. Later calls reuse that scene, and a test that has left it must null gpm first.
        if (!gpm) play(5);
        list().SetMission(mission);
        step();
    }
    int coinsPaid() const {
        int n = 0;
        // Payments in other currencies count as 0, so the sum is coins alone.
        for (const Payment& p : payments)
            n += p.currency == "Coins" ? p.amount : 0;
        return n;
    }
};

TEST_F(MissionsMode, TheListOpensTheMissionsUpToTheCurrentOne) {
    play(5);
    // The first, a middle and a high mission. With 5 stored, rows 0 to 4 can be played and the
    // rows from 5 on show their lock, because row i stands for mission i + 1.
    for (int current : {1, 5, 10}) {
        SCOPED_TRACE(current);
        setCurrent(current);
        hub().MissionButtonClicked();
        for (int i = 0; i < MissionMenuScript::kMissions; ++i) {
            const auto& row = list().missions[static_cast<std::size_t>(i)];
            EXPECT_EQ(row.PlayButton->interactable(), i < current) << i;
            EXPECT_EQ(row.LockImage->activeSelf(), i >= current) << i;
        }
        // The content moves one offset for each mission before the current one: mission 1 leaves
        // it at 0, mission 5 moves it by four offsets.
        EXPECT_FLOAT_EQ(list().contentMenu->transform().localPosition().y,
                        static_cast<float>(list().offsetScroller * (current - 1)));
    }
}

TEST_F(MissionsMode, SetMissionStoresTheModeOnlyForAMissionOfTheList) {
    startMission(4);
    EXPECT_EQ(gc::GetMissionMode(), 4);
    EXPECT_EQ(gc::GetGameMode(), "Missions");
    // 11 changes the mission number but leaves the mode at 4, so the two values can differ after
    // this call.
    list().SetMission(11);
    EXPECT_EQ(gc::GetMissionNumber(), 11);
    EXPECT_EQ(gc::GetMissionMode(), 4);
}

TEST_F(MissionsMode, ThePenaltySeriesIsWonOnlyAhead) {
    struct Case {
        int player, ai;
        bool won;
    };
    // The level score comes first because it is the border case: 2-2 counts as a loss, and one
    // goal more wins.
    for (const Case c : {Case{2, 2, false}, Case{3, 2, true}, Case{1, 4, false}}) {
        SCOPED_TRACE(std::to_string(c.player) + "-" + std::to_string(c.ai));
        ends.clear();
        startMission(3);
        // One turn past the last makes the end check treat the series as finished, without any
        // kick. The scores are then written directly, so the opponent's own kicks cannot change
        // the case.
        penalties()._currentPenalty = penalties()._maxTurn + 1;
        penalties()._playerScore = c.player;
        penalties()._AIScore = c.ai;
        penalties().PenaltyMissionEndCheck();
        ASSERT_EQ(ends.size(), 1u);
        EXPECT_EQ(ends[0].won, c.won);
        run(3.1f);
        EXPECT_TRUE(popUpShown(c.won ? screens::MissionSuccess : screens::MissionFail));
        // The result panel is closed and given time to go, so that the next case starts with
        // neither panel on screen.
        hub().DisableAll();
        run(0.6f);
    }
}

TEST_F(MissionsMode, ARetriedPenaltyMissionPlaysAFreshSeries) {
    // The restart is offered from 5 energy up, so the stock is filled before the mission is lost.
    GenericVariables::AddEnergy(10);
    startMission(3);
    // Five misses leave the player without a goal, and a series has to be won ahead, so it ends as
    // a loss whatever the opponent scores. The pause after each kick lets the turn finish.
    for (int i = 0; i < 5; ++i) {
        shot(false, Area::None);
        run(1.1f);
    }
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_TRUE(runUntil([&] { return popUpShown(screens::MissionFail); }, 4.0f));
    ASSERT_TRUE(platform::ui::pressButton("MenuManager.MissionFailedRestartGame"));
    step();
    shot(true, Area::CornerLeft);
    run(1.1f);
    // ends still holds the entry of the first series. Had the turn count survived the retry, this
    // kick would come after the last turn and add a second entry.
    EXPECT_EQ(ends.size(), 1u) << "the retry's first kick does not end it";
    EXPECT_EQ(penalties()._currentPenalty, 1);
    EXPECT_EQ(penalties()._playerScore, 1);
}

TEST_F(MissionsMode, TheBriefingShowsItsOwnTextForTheFirstFiveMissions) {
    play(5);
    auto& briefing = *hub().MissionsScenarioMenu->getComponent<MissionsScenarioMenu>();
    // The order matters: mission 6 is expected to show text 5 because mission 5 was opened just
    // before it.
    for (int mission : {1, 2, 3, 4, 5, 6}) {
        gc::SetMissionNumber(mission);
        hub().MissionsScenarioMenu->setActive(true);
        const int shownText = mission <= 5 ? mission : 5;  // mission 6 keeps what it showed last
        EXPECT_EQ(briefing.scenarioText->text(), briefing.ScenariosText[shownText - 1]->text()) << mission;
        // Closing makes the next setActive(true) a real opening, with the new mission number
        // already stored.
        briefing.CloseMenu();
    }
}

TEST_F(MissionsMode, TheFailurePanelOffersTheRestartByEnergyAndTheWayBackByEntry) {
    play(5);
    struct Case {
        int energy;
        gc::MissionPlayedVia via;
    };
    using V = gc::MissionPlayedVia;
    // Energy and entry path are crossed because they decide different buttons: 4 or 5 energy picks
    // shop or restart, and the path picks the levels button or Home.
    for (const Case c : {Case{4, V::menus}, Case{5, V::menus}, Case{4, V::gameplay}, Case{5, V::gameplay}}) {
        SCOPED_TRACE(std::to_string(c.energy) + (c.via == V::gameplay ? " from play" : " from the menus"));
        // Taking away the whole stock first makes the energy exactly the case's number, whatever
        // was stored before.
        GenericVariables::RemoveEnergy(GenericVariables::GetEnergy());
        GenericVariables::AddEnergy(c.energy);
        gc::missionPlayedVia() = c.via;
        hub().ActiveMissionFailPanel();
        const auto& panel = on<MissionFailedManager>(screens::MissionFail);
        EXPECT_EQ(panel.RestartButton->gameObject().activeSelf(), c.energy >= 5);
        EXPECT_EQ(panel.GoToShopButton->gameObject().activeSelf(), c.energy < 5);
        EXPECT_EQ(panel.NotEnoughEnergiesText->activeSelf(), c.energy < 5);
        EXPECT_EQ(panel.goToLevelsButton->activeSelf(), c.via == V::gameplay);
        EXPECT_EQ(panel.HomeButton->gameObject().activeSelf(), c.via != V::gameplay);
        hub().DisableAll();
        run(0.6f);
    }
}

// What the success panel's Next pays and unlocks, and where it leads with no entry path recorded.
TEST_F(MissionsMode, TheSuccessPanelPaysTheShownCoinsAndUnlocksOnlyTheNewest) {
    struct Case {
        int mission, current;
        int paid, unlockedAfter;
    };
    // Mission 3 played as the newest pays 400 and moves the unlock from 3 to 4. Mission 2 replayed
    // with 5 unlocked still pays 300 but leaves 5. Mission 10 moves the unlock to 11.
    for (const Case c : {Case{3, 3, 400, 4}, Case{2, 5, 300, 5}, Case{10, 10, 1500, 11}}) {
        SCOPED_TRACE(c.mission);
        payments.clear();
        setCurrent(c.current);
        gc::missionPlayedVia() = gc::MissionPlayedVia::none;
        startMission(c.mission);
        hub().ActiveMissionSuccessPanel(gc::MissionPassCoins());
        EXPECT_EQ(gc::MissionPassCoins(), c.paid) << "shown";
        ASSERT_TRUE(platform::ui::pressButton("MissionSuccessMenu.nextButton"));
        // The second press has to be refused, since otherwise the coins could be paid twice.
        EXPECT_FALSE(platform::ui::pressButton("MissionSuccessMenu.nextButton")) << "pressed once";
        run(4.0f);
        EXPECT_EQ(coinsPaid(), c.paid);
        EXPECT_EQ(GenericVariables::GetCurrentUnlockedMission(), c.unlockedAfter);
        EXPECT_TRUE(runUntil([] { return platform::SceneLoader::activeSceneName() == "Menus"; }, 4.0f))
            << "back as from the menus";
        // Next has led to the menus, so the old level is forgotten and startMission loads a new
        // one for the next case.
        gpm = nullptr;
    }
}

TEST_F(MissionsMode, TheChallengesOfferStartsTheNewestMissionInPlaceAndItsNextReturnsToTheLevel) {
    setCurrent(3);
    play(3);
    hub().EnableChallengesOfferDialog(true);
    run(1.0f);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.0f) << "play pauses under the offer";
    ASSERT_TRUE(platform::ui::pressButton("ChallengesOfferDialog.PlayButtonPressed"));
    EXPECT_EQ(gc::GetGameMode(), "Missions");
    EXPECT_EQ(gc::GetMissionNumber(), 3);
    EXPECT_EQ(gc::missionPlayedVia(), gc::MissionPlayedVia::gameplay);
    step();
    // Five goals against the seeded opponent win the series.
    for (int i = 0; i < 5; ++i) {
        shot(true, Area::CornerLeft);
        run(1.1f);
    }
    ASSERT_EQ(ends.size(), 1u);
    ASSERT_TRUE(ends[0].won);
    ASSERT_TRUE(runUntil([&] { return popUpShown(screens::MissionSuccess); }, 4.0f));
    // Starts from entering the level and the mission are dropped, so the one counted below comes
    // from Next.
    starts.clear();
    ASSERT_TRUE(platform::ui::pressButton("MissionSuccessMenu.nextButton"));
    run(3.0f);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].what, "3");
    EXPECT_EQ(gc::GetGameMode(), "Classic");
    EXPECT_EQ(coinsPaid(), 400);
    int scored = 0;
    // Subscribed only after the return to the level, so the five mission goals are not counted.
    // The handler refers to a local variable and is therefore removed right after the shot.
    GamePlayManager::ShotScored().add(this, [&](const GamePlayManager::ShotScoreInfo&) { ++scored; });
    shot(true, Area::Normal);
    GamePlayManager::ShotScored().remove(this);
    EXPECT_EQ(scored, 1) << "one goal scores once";
    // The Classic goal adds no mission end, which shows that the finished series no longer listens
    // to kicks.
    EXPECT_EQ(ends.size(), 1u);
}
