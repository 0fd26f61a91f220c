// The quick-shoot race with results raised directly for either ball, its result panel and its post-match
// screen.
#include <gtest/gtest.h>

#include "support/game_test.h"
#include "support/returning_player.h"

#include <set>
#include <string>
#include <vector>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/Area.h"
#include "kick/GoalDetermine.h"
#include "kick/GoalDetermine2.h"
#include "kick/Shoot.h"
#include "kick/ShootAIForBall2.h"
#include "kick/ShootForBall2.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/GameplayScene.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "menus/MenusScene.h"
#include "modes/versus/QuickShootMultiplayerGameOverScreen.h"
#include "modes/versus/QuickShootsMultiplayerManager.h"
#include "platform/prefs.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/AdController.h"

namespace {

using Race = QuickShootsMultiplayerManager;
using Screen = QuickShootMultiplayerGameOverScreen;

// Loads the real gameplay scene and raises the finish events of the two balls by hand, so no ball
// has to fly for a score. What the race announces is gathered in the vectors below, and the tests
// compare those with the scores, texts and buttons. The fixed seed makes the drawn targets and
// wishes repeat from run to run.
class RaceScene : public GameTest {
  protected:
    platform::ScopedRandom random{11};
    CustomizationScript looks;
    Race* race = nullptr;
    std::vector<Race::ResultInfo> results;
    std::vector<Race::EndInfo> ends;
    std::vector<int> starts;
    std::vector<std::string> loads;

    // The stored preferences and both scenes are in place before a test calls enter, which loads
    // by scene name. The listeners sit on static events and not on a race object, so they go on
    // recording when a rematch loads the scene again.
    void SetUp() override {
        looks._genderStatus = PlayerGender::MenPlayer;
        storeReturningPlayer();
        platform::Prefs::SetInt("StartCount", 2);
        platform::Prefs::SetString("StartGameplayTutorial", "No");
        registerGameplayScene(engine.scenes());
        menusscene::registerMenusScene(engine.scenes());
        Race::RaceStarted().add(this, [this](int target) { starts.push_back(target); });
        Race::ResultCounted().add(this, [this](const Race::ResultInfo& r) { results.push_back(r); });
        Race::RaceDecided().add(this, [this](const Race::EndInfo& e) { ends.push_back(e); });
        platform::SceneLoader::sceneLoaded().add(
            this, [this](const platform::SceneInfo& s) { loads.push_back(s.name); });
    }
    // Each listener captures this fixture, so it has to leave the static events before the fixture
    // is destroyed. The fixture's address is the key it was added under.
    void TearDown() override {
        Race::RaceStarted().remove(this);
        Race::ResultCounted().remove(this);
        Race::RaceDecided().remove(this);
        platform::SceneLoader::sceneLoaded().remove(this);
    }

    // The gameplay scene as the matchmaking's load enters it, with the target set for the test.
    void enter(int target = 200) {
        GameConstants::SetGameMode("QuickShootsMultiplayer");
        platform::SceneLoader::loadScene(kGameplaySceneName);
        step();
        // Fetched again after each load, so that race never points into the scene that was left.
        // The assertion below ends only this helper, not the test that called it.
        race = Race::Instance();
        ASSERT_NE(race, nullptr);
        // Replaces the target only after the race has started, so the start notice still carries
        // the drawn one. Passing 0 keeps the drawn target.
        if (target > 0) race->targetScore = target;
        // The load and an earlier race leave entries behind, so these three are emptied and a test
        // can expect exact contents. The starts stay, because the race announces itself during the
        // load and the set-up test reads that last entry.
        results.clear();
        ends.clear();
        loads.clear();
    }
    // Area::None stands for a miss: the event's flag is then false, yet the race still counts a
    // result, worth 0 points.
    void player(Area area) { GoalDetermine::EventFinishShoot().raise(area != Area::None, area); }
    void opponent(Area area) { GoalDetermine2::EventFinishShoot2().raise(area != Area::None, area); }
    // The player wins with three corners, or the opponent does.
    void decide(bool win) {
        // A corner is worth 90, so a side starting from 0 goes 90, 180, 270. With the target of
        // 200 the third corner decides; a target of 180 or less would end the race earlier, and
        // one above 270 would not end it at all.
        for (int i = 0; i < 3; ++i)
            win ? player(Area::CornerLeft) : opponent(Area::CornerRight);
        ASSERT_EQ(ends.size(), 1u);
    }
    platform::GameObject& panel() { return *MenuManager::Instance()->quickShootCompleteMenu; }
    Screen& screen() { return *panel().getComponent<Screen>(); }
    // A missing object or one without a button counts as not usable. The whole parent chain must
    // be active too, so a button on a hidden panel is not usable even when it is interactable.
    static bool usable(const platform::Ref<platform::GameObject>& button) {
        const auto* b = button ? button->getComponent<platform::ui::Button>() : nullptr;
        return b && b->interactable() && button->activeInHierarchy();
    }
    static std::string text(const platform::Ref<platform::ui::Text>& t) { return t ? t->text() : ""; }
    int coins() { return GenericVariables::GetCoins(); }
    // Shows the post-match screen until it draws the wanted wish (each showing draws one).
    void openWith(int wish) {
        // Hiding the panel is what allows the next draw, so a failed attempt closes it again. On
        // success the panel stays open, and the times in the calling test count from that showing.
        for (int attempt = 0; attempt < 16; ++attempt) {
            panel().setActive(true);
            if (screen().RematchAvailable == wish) return;
            panel().setActive(false);
        }
        FAIL() << "no wish " << wish << " drawn";
    }
};

TEST_F(RaceScene, EachBallScoresByTheZoneItEndsIn) {
    // The zones add up to 310 points a side, far below this target, so no decision cuts the table
    // short.
    enter(10000);
    struct Case {
        Area area;
        int points;
    };
    const Case cases[] = {{Area::Top, 60},    {Area::Left, 30},       {Area::Right, 30},
                          {Area::Normal, 10}, {Area::CornerLeft, 90}, {Area::CornerRight, 90},
                          {Area::None, 0}};
    float totals[2] = {0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(areaName(c.area));
        // Both sides kick in each zone, and each result is checked against both totals, so points
        // credited to the wrong side would show at once.
        for (const Race::Side side : {Race::Side::player, Race::Side::opponent}) {
            const std::size_t before = results.size();
            side == Race::Side::player ? player(c.area) : opponent(c.area);
            ASSERT_EQ(results.size(), before + 1);
            totals[side == Race::Side::player ? 0 : 1] += static_cast<float>(c.points);
            EXPECT_EQ(results.back().side, side);
            EXPECT_EQ(results.back().points, c.points);
            EXPECT_EQ(results.back().playerTotal, totals[0]);
            EXPECT_EQ(results.back().opponentTotal, totals[1]);
        }
    }
    EXPECT_EQ(GameConstants::score(), totals[0]);
    EXPECT_EQ(GameConstants::opponentScore(), totals[1]);
    EXPECT_EQ(text(race->playerScore), std::to_string(static_cast<int>(totals[0])));
    EXPECT_EQ(text(race->opponentScore), std::to_string(static_cast<int>(totals[1])));
    EXPECT_TRUE(ends.empty());
    // A value outside the zones keeps the last kick's points.
    race->AddScoreOfLastGoal(static_cast<Area>(9));
    // The table ends with the opponent's miss, so the points kept here are 0.
    EXPECT_EQ(race->scoreOnGoal, 0);
}

TEST_F(RaceScene, TheFirstTotalAtTheTargetDecidesOnceAndThePanelFollows) {
    // The kicks bring 90, 0 and 90, which leaves the player at 180. The fourth makes 270: the
    // total may pass the target and is not cut down to it.
    enter(200);
    player(Area::CornerLeft);
    player(Area::None);
    player(Area::CornerRight);
    EXPECT_TRUE(ends.empty()) << "180 of 200";
    player(Area::CornerLeft);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].won);
    EXPECT_EQ(ends[0].playerTotal, 270.0f);
    EXPECT_TRUE(race->result);
    // Stops just short of the 4 s delay; the next 0.1 s crosses it.
    run(3.95f);
    EXPECT_FALSE(panel().activeSelf());
    run(0.1f);
    ASSERT_TRUE(panel().activeSelf()) << "4 s after the decision";
    const auto* summary = panel().getComponent<QuickShootsCompleteMenu>();
    EXPECT_EQ(text(summary->resultText), "YOU WON!!!!");
    EXPECT_EQ(text(summary->score), "270");

    // Both totals at the target in one check: the player's is tested first.
    enter(100);
    // The totals are written directly, so no check runs until the kick below. That kick makes 50 +
    // 90 = 140 against the opponent's 100, and both have reached 100 when the race looks.
    GameConstants::score() = 50.0f;
    GameConstants::opponentScore() = 100.0f;
    player(Area::CornerLeft);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_TRUE(ends[0].won);
}

TEST_F(RaceScene, AResultAfterTheDecisionNeitherScoresNorEndsTheRaceAgain) {
    enter(200);
    decide(false);
    EXPECT_FALSE(race->result);
    const std::size_t counted = results.size();
    // Three corners would give the player 270 and a win if they still counted, so this would
    // expose a race that goes on scoring.
    for (int i = 0; i < 3; ++i) {
        player(Area::CornerLeft);
        opponent(Area::Top);
    }
    EXPECT_EQ(results.size(), counted);
    EXPECT_EQ(ends.size(), 1u) << "no second, won end";
    EXPECT_EQ(GameConstants::score(), 0.0f);
    EXPECT_FALSE(race->result);
    run(4.1f);
    EXPECT_EQ(text(panel().getComponent<QuickShootsCompleteMenu>()->resultText), "DEFEAT");
}

TEST_F(RaceScene, SetUpPlacesBothBallsOnTheirSidesAndCyclesTheDifficulty) {
    // The difficulty follows this counter, so it is set to a known start. Each entry moves one
    // step on, and the fourth is back at the first value.
    GameConstants::shootRacingCount() = 1;
    std::set<int> targets;
    const float difficulties[] = {0.01f, 0.7f, 4.0f, 0.01f};
    for (const float difficulty : difficulties) {
        enter(0);
        targets.insert(race->targetScore);
        ASSERT_EQ(starts.back(), race->targetScore);
        // The player's ball is placed at x from 5 to 15 and the opponent's, checked further down,
        // at the mirrored -15 to -5, so the two never share a starting place.
        EXPECT_EQ(Shoot::share()->_distanceMinX, 5.0f);
        EXPECT_EQ(Shoot::share()->_distanceMaxX, 15.0f);
        EXPECT_FALSE(race->_aiBall->activeSelf());
        EXPECT_TRUE(race->quickShootsHudPanel->activeSelf());
        EXPECT_EQ(text(race->targetScoreText[0]), "/ " + std::to_string(race->targetScore));
        run(3.9f);
        EXPECT_FALSE(race->_aiBall->activeSelf()) << "the second ball starts at 4 s";
        run(0.2f);
        EXPECT_TRUE(race->_aiBall->activeSelf());
        EXPECT_FLOAT_EQ(ShootAIForBall2::shareAI2()->_difficulty, difficulty);
        EXPECT_EQ(ShootForBall2::share2()->_distanceMinX, -15.0f);
        EXPECT_EQ(ShootForBall2::share2()->_distanceMaxX, -5.0f);
    }
    // More entries only to draw more targets: with the four above, twelve draws in all.
    for (int i = 0; i < 8; ++i) {
        enter(0);
        targets.insert(race->targetScore);
    }
    // Comparing whole sets asks for two things: no other target is drawn, and each of the three
    // turns up at least once.
    EXPECT_EQ(targets, (std::set<int>{200, 250, 300}));
}

TEST_F(RaceScene, ThePanelPaysThePointsAndAWinItsPrizeEachOnceEvenWhenClosedEarly) {
    enum class Leave { stay, close, next };
    struct Case {
        bool win;
        Leave leave;  // 0.1 s after the panel shows: closed (hidden 1 s later) or Continue (2 s later)
        int paid;
    };
    // A defeat pays its 180 points; a win 270 and the 500 prize, also when the panel hides before 2.5 s.
    const Case cases[] = {{false, Leave::stay, 180},
                          {true, Leave::stay, 770},
                          {true, Leave::close, 770},
                          {true, Leave::next, 770}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.win << " " << static_cast<int>(c.leave));
        enter(200);
        // Two corners leave the player at 180, still under 200, so the opponent's three corners
        // decide and there are points to pay for a defeat.
        if (!c.win) {
            player(Area::CornerLeft);
            player(Area::CornerLeft);
        }
        decide(c.win);
        // The panel appears 4 s after the decision, so it has been up for about 0.05 s here. The
        // coins are read now, before the first payment is due.
        run(4.05f);
        ASSERT_TRUE(panel().activeSelf());
        const int before = coins();
        run(0.05f);
        if (c.leave == Leave::close) screen().DisableQuickShootsCompleteMenu();
        if (c.leave == Leave::next) screen().ContinueButtonPressed();
        // Brings the panel's age to about 0.45 s, just before the points are paid, whichever way
        // it was left.
        run(0.35f);
        EXPECT_EQ(coins(), before) << "the points at 0.5 s";
        // Closing at 0.1 s hides the panel at 1.1 s and Continue at 2.1 s; these runs end at about
        // 1.15 s and 2.15 s. Both come before the prize's usual 2.5 s, so hiding has to pay what
        // is still owed.
        run(c.leave == Leave::next ? 1.7f : 0.7f);
        EXPECT_EQ(panel().activeSelf(), c.leave == Leave::stay);
        if (c.leave == Leave::stay) run(3.0f);
        EXPECT_EQ(coins(), before + c.paid);
        // Hides the panel that stayed open as well, since hiding is the other way to a payment,
        // and then waits long enough for a second one to show.
        panel().setActive(false);
        run(3.0f);
        EXPECT_EQ(coins(), before + c.paid) << "once";
    }
}

TEST_F(RaceScene, TheOpponentsWishOpensRematchFromOneAndAHalfToElevenAndAHalfSeconds) {
    enter(200);
    decide(true);
    openWith(Screen::kWish);
    // The four runs end at 1.4, 1.6, 11.4 and 11.6 s, one on each side of the opening and of the
    // closing.
    run(1.4f);
    EXPECT_FALSE(usable(screen().RematchButton));
    run(0.2f);
    EXPECT_TRUE(usable(screen().RematchButton));
    run(9.8f);
    EXPECT_TRUE(usable(screen().RematchButton));
    run(0.2f);
    EXPECT_FALSE(usable(screen().RematchButton)) << "the opponent left at 11.5 s";
    EXPECT_TRUE(screen().HandTutorial->activeSelf());
    // The panel must be hidden first, or the next openWith would not start a new showing with its
    // own draw and times.
    panel().setActive(false);

    openWith(1);
    run(2.9f);
    EXPECT_FALSE(screen().HandTutorial->activeSelf());
    run(0.2f);
    EXPECT_TRUE(screen().HandTutorial->activeSelf()) << "left at 3 s";
    run(10.0f);
    EXPECT_FALSE(usable(screen().RematchButton)) << "never open without a wish";
}

TEST_F(RaceScene, TheScreenShowsTheWinnersTotalAndContinueAsksNoAdvert) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win);
        enter(200);
        // The loser scores first, 60 or 30 points, so the two totals differ and the 270 on the
        // screen can only be the winner's.
        if (win)
            opponent(Area::Top);
        else
            player(Area::Left);
        decide(win);
        panel().setActive(true);
        EXPECT_EQ(text(screen().PlayerScore), "270") << "the winner's";
        EXPECT_EQ(GameConstants::score(), win ? 270.0f : 30.0f);
        AdController* adverts = AdController::instance();
        ASSERT_NE(adverts, nullptr);
        // Sets a known value, so that a request made by Continue would change it.
        adverts->lastAdRequested = AdType::NO_AD;
        screen().ContinueButtonPressed();
        run(1.95f);
        EXPECT_TRUE(loads.empty());
        run(0.1f);
        EXPECT_EQ(loads, std::vector<std::string>{"Menus"});
        EXPECT_EQ(adverts->lastAdRequested, AdType::NO_AD);
    }
}

TEST_F(RaceScene, AnAcceptedRematchReloadsOnceIntoANewRaceAgainstTheSameOpponent) {
    GameConstants::MultiplayerOpponentName() = "Guest_314159";
    enter(200);
    decide(true);
    openWith(Screen::kWish);
    // The button opens at 1.5 s, so the click comes just after that.
    run(1.6f);
    // Entering the scene recorded a start of its own; without this the single start expected below
    // would be two.
    starts.clear();
    screen().RematchButtonClick();
    run(2.9f);
    EXPECT_TRUE(loads.empty());
    run(0.2f);
    // The exact list also rules out a second load. The new race starts only in the step that
    // follows.
    ASSERT_EQ(loads, std::vector<std::string>{"Gameplay"});
    step();
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(GameConstants::score(), 0.0f);
    EXPECT_EQ(GameConstants::opponentScore(), 0.0f);
    EXPECT_EQ(GameConstants::MultiplayerOpponentName(), "Guest_314159");
    EXPECT_FALSE(panel().activeSelf());
}

TEST_F(RaceScene, TheOtherRematchRestartsTheRaceThreeSecondsLaterWithoutAWish) {
    enter(200);
    decide(false);
    // Without the wish the rematch button does not open, so Rematch is called directly instead of
    // through a click.
    openWith(1);
    starts.clear();
    screen().Rematch();
    EXPECT_FALSE(usable(screen().RematchButton));
    run(2.95f);
    EXPECT_TRUE(loads.empty());
    run(0.1f);
    ASSERT_EQ(loads, std::vector<std::string>{"Gameplay"});
    step();
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_FALSE(panel().activeSelf());
}

TEST_F(RaceScene, AClassicLevelStartedInPlaceAfterARaceIsAPlainClassicScene) {
    GameConstants::SetLevelNumber(3);
    // This setting and the level number decide where Continue leads: here on to a Classic level in
    // the same scene, not to the menus.
    GameConstants::multiplayerModePlayedViaState() = GameConstants::MultiplayerModePlayedVia::gameplay;
    enter(200);
    decide(false);
    run(4.1f);
    screen().ContinueButtonPressed();
    run(2.1f);
    EXPECT_TRUE(loads.empty()) << "advanced in place";
    EXPECT_EQ(GameConstants::GetGameMode(), "Classic");
    // No scene was loaded, so race still points to the same object and can be asked whether it has
    // let go of the scene.
    EXPECT_FALSE(race->Running());
    EXPECT_FALSE(race->quickShootsHudPanel->activeSelf());
    EXPECT_FALSE(race->_aiBall->activeSelf());
    EXPECT_EQ(race->opponentPlayer.get(), nullptr);
    EXPECT_TRUE(Shoot::share()->GoalKeeperObject->activeSelf());
    // The deciding kicks are still listed, so they are dropped before the Classic goal. The ends
    // are kept, and the one entry expected below is the race's own.
    results.clear();
    player(Area::CornerLeft);
    EXPECT_TRUE(results.empty()) << "the race counts no Classic goal";
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
