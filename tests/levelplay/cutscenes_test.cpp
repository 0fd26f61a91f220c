/*
 * Checks which cutscene a level or mission gets, what delays it or switches it off, and what state
 * play is left in when it stops or is skipped. The table test calls the manager's static choosers
 * alone; the others play a level, run game time and compare the names the fixture heard. A run of
 * 0.6 s gets past the delay at a level's start, 3 s more ends the short cutscene used here, and 12
 * s more ends the long ones. Notices pile up within a test, so later expectations either clear
 * them or include the earlier names.
 */
#include "cutscene_fixture.h"

#include <algorithm>
#include <set>

#include "data/GenericVariables.h"
#include "data/HurdlesSetter.h"
#include "kick/PlayerAttributeController.h"
#include "levelplay/HudManager.h"
#include "menus/CustomizationScript.h"
#include "menus/MenusScene.h"
#include "modes/versus/MultiplayerQuickShootOfferDialog.h"
#include "platform/material.h"
#include "platform/prefs.h"
#include "platform/renderer.h"

namespace {

using Manager = LevelStartCutscenesManager;

// An index of -1 and a number of 0 both mean none, and no row sets both a short and a long
// cutscene. The rows name each type from -1 to 69 exactly once, so a type that gains a cutscene
// has to move out of the last row.
TEST(LevelStartCutsceneTable, EveryLevelTypeChoosesItsCutscene) {
    struct Case {
        std::vector<int> types;
        int shortIndex;
        int longNumber;
    };
    const std::vector<Case> cases = {
        {{24}, 0, 0},
        {{49}, 1, 0},
        {{41}, 2, 0},
        {{48}, 3, 0},
        {{42}, 4, 0},
        {{45}, 5, 0},
        {{8}, 6, 0},
        {{7}, 7, 0},
        {{6}, 8, 0},
        {{46}, 9, 0},
        {{29, 30}, 10, 0},
        {{32, 33}, 11, 0},
        {{9, 11}, 12, 0},
        {{19}, 13, 0},
        {{35, 37}, 14, 0},
        {{28}, 15, 0},
        {{36}, 16, 0},
        {{18}, 17, 0},
        {{34}, 18, 0},
        {{14}, 19, 0},
        {{38}, 20, 0},
        {{27}, 21, 0},
        {{15}, 22, 0},
        {{20}, 23, 0},
        {{59, 60, 61}, 24, 0},
        {{62}, 25, 0},
        {{63}, 26, 0},
        {{64}, 27, 0},
        {{65}, 28, 0},
        {{66}, 29, 0},
        {{67}, 30, 0},
        {{68}, 31, 0},
        {{39}, -1, 1},
        {{51}, -1, 2},
        {{4}, -1, 3},
        {{50}, -1, 4},
        {{10}, -1, 5},
        // None: the other types, the bonus level and anything off the catalogue.
        {{1,  2,  3,  5,  12, 13, 16, 17, 21, 22, 23, 25, 26, 31,
          40, 43, 44, 47, 52, 53, 54, 55, 56, 57, 58, 0,  69, -1},
         -1,
         0},
    };
    for (const Case& c : cases)
        for (int type : c.types) {
            EXPECT_EQ(Manager::ShortCutsceneIndex(type), c.shortIndex) << "type " << type;
            EXPECT_EQ(Manager::LongCutsceneOfLevelType(type), c.longNumber) << "type " << type;
        }
    // Missions have their own order: mission 2 gets long cutscene 4 and mission 4 gets 2. Missions
    // 0 and 6 get none.
    const int byMission[] = {0, 1, 4, 5, 2, 3, 0};  // missions 0 to 6
    for (int mission = 0; mission <= 6; ++mission)
        EXPECT_EQ(Manager::LongCutsceneOfMission(mission), byMission[mission]) << "mission " << mission;
}

TEST_F(CutsceneTest, AShortCutsceneHandsBackToPlayWithTheTurnFramed) {
    play(5);  // type 27
    // Already pending when the level has just been entered, with the play camera and the customise
    // button hidden before any wait.
    ASSERT_TRUE(manager().CutscenePending());
    EXPECT_FALSE(shown(intro().MainCamera));
    EXPECT_FALSE(shown(HudManager::instance()->CustomizeButton));
    run(0.6f);
    EXPECT_EQ(started(), std::vector<std::string>{"ShortCutscene21"});
    EXPECT_FALSE(shown(HurdlesSetter::instance()->ParentLevelHurdles));
    // Drops the turns counted while the level was entered, so that the 1 below belongs to the
    // hand-back alone.
    turns = 0;
    run(3.0f);
    EXPECT_EQ(stopped(), std::vector<std::string>{"ShortCutscene21"});
    EXPECT_FLOAT_EQ(notices.back().time, 3.0f);
    EXPECT_FALSE(manager().CutscenePending());
    EXPECT_TRUE(shown(intro().MainCamera));
    EXPECT_TRUE(shown(HurdlesSetter::instance()->ParentLevelHurdles));
    EXPECT_EQ(turns, 1);
    // The camera is shown before its reset, so it frames the new turn: the ball is on the screen.
    run(1.0f);
    const glm::vec3 ball =
        platform::Camera::main()->worldToScreenPoint(Shoot::share()->transform().position());
    // The bounds are those of a 1080 by 1920 portrait screen; a camera still framing an older turn
    // could leave the ball outside them.
    EXPECT_GT(ball.x, 0.0f);
    EXPECT_LT(ball.x, 1080.0f);
    EXPECT_GT(ball.y, 0.0f);
    EXPECT_LT(ball.y, 1920.0f);
}

TEST_F(CutsceneTest, RemoteValuesSwitchCutscenesOffBelowALevel) {
    switchOffBelow(12);
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(level);
        // The levels follow one another in one test, so the list is emptied to judge each alone.
        // Levels 3 and 5 have cutscenes of their own, which makes their empty lists the work of
        // the switch.
        notices.clear();
        play(level);
        run(0.6f);
        EXPECT_EQ(started(), level < 12 ? std::vector<std::string>{} : std::vector<std::string>{"Cutscene1"});
    }
}

TEST_F(CutsceneTest, TheQuickShootOfferHoldsTheCutsceneUntilItCloses) {
    // Level 5 is below 12, so a start that asked the remote values would play nothing after the
    // close.
    switchOffBelow(12);  // the close does not ask the remote values
    GamePlayManager* none = nullptr;
    enterLevel(none, 2);  // the scene, with the hub
    // With a null `gpm`, `play` enters a fresh scene. Handing over this scene's manager keeps
    // play(5) in the scene whose dialog is opened below.
    gpm = none;
    MenuManager::Instance()->quickShootOfferDialog->setActive(true);
    play(5);
    // Well past the 0.6 s in which this cutscene starts when nothing holds it.
    run(1.0f);
    EXPECT_TRUE(started().empty());
    int closed = 0;
    // The counter's address serves as the listener's key, for adding and for removing.
    MultiplayerQuickShootOfferDialog::QuickShootDialogTurnedOff_().add(&closed, [&] { ++closed; });
    ASSERT_TRUE(press("MultiplayerQuickShootOfferDialog.OnClickCloseButton"));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(shown(MenuManager::Instance()->quickShootOfferDialog));
    run(0.6f);
    EXPECT_EQ(started(), std::vector<std::string>{"ShortCutscene21"});
    MultiplayerQuickShootOfferDialog::QuickShootDialogTurnedOff_().remove(&closed);
}

TEST_F(CutsceneTest, ALongCutsceneDressesTwoFreshTeamsWithTheOpponentsInAnotherKit) {
    GenericVariables::saveBody(7);
    // Gives the texture itself, so kits are compared by identity and not by how they look.
    auto kitOf = [](const platform::Ref<platform::GameObject>& person) -> const platform::Texture* {
        auto* parts = person->getComponent<PlayerAttributeController>();
        return parts->UIPlayerBody->getComponent<platform::Renderer>()->material()->mainTexture().get();
    };
    // The actors of the previous level. These pointers are only compared, never followed, since
    // the objects may be gone by then.
    std::set<const platform::GameObject*> before;
    for (int level : {3, 12}) {  // Cutscene4, then Cutscene1 in place
        SCOPED_TRACE(level);
        play(level);
        run(0.6f);
        Manager& m = manager();
        std::set<const platform::GameObject*> actors;
        for (const auto* team : {&m.Team1Players, &m.Team2Players})
            for (const auto& player : *team) {
                ASSERT_TRUE(shown(player));
                actors.insert(player.get());
            }
        for (const auto& keeper : {m.Team1GK, m.Team2GK}) {
            ASSERT_TRUE(shown(keeper));
            actors.insert(keeper.get());
        }
        // Two teams of five and two keepers. The set drops duplicates, so one object used in two
        // places would bring the count below 12.
        EXPECT_EQ(actors.size(), 12u);
        for (const platform::GameObject* old : before)
            EXPECT_EQ(actors.count(old), 0u) << "an actor of the last cutscene is still here";
        before = actors;
        const platform::Texture* opponents = kitOf(m.Team2Players[0]);
        EXPECT_NE(opponents, looks.Bodys[7].texture.get());
        for (const auto& player : m.Team2Players)
            EXPECT_EQ(kitOf(player), opponents);
        // Dressing the copies leaves the player's own kicker and team in the player's kit.
        EXPECT_EQ(kitOf(gpm->Player), looks.Bodys[7].texture.get());
        EXPECT_EQ(kitOf(m.Team1Players[0]), looks.Bodys[7].texture.get());
        // Bound into the timeline that plays: the own team on "Team2", the opponents on "Team1".
        platform::TimelinePlayer& playing = level == 3 ? *m.Cutscene4 : *m.Cutscene1;
        EXPECT_EQ(playing.binding("Team2Player1"), m.Team1Players[0].get());
        EXPECT_EQ(playing.binding("Team1Player5"), m.Team2Players[4].get());
        EXPECT_EQ(playing.binding("Team1GK"), m.Team2GK.get());
        // The kicker and the HUD are away while the cutscene plays and must both be back once it
        // has ended.
        EXPECT_FALSE(shown(gpm->Player));
        EXPECT_FALSE(shown(HudManager::instance()->HudScreen));
        run(12.0f);
        EXPECT_TRUE(shown(gpm->Player));
        EXPECT_TRUE(shown(HudManager::instance()->HudScreen));
    }
}

// The opponents' kit is drawn again until it differs from the player's, which with one kit never happens.
TEST_F(CutsceneTest, WithOneKitTheOpponentsWearKitZero) {
    // Leaves kit 0 as the only choice. A draw that stopped only on a different kit would never
    // return, so reaching the checks at all is part of the test.
    looks.Bodys.resize(1);
    play(3);
    run(0.6f);
    const auto& opponent = manager().Team2Players[0];
    ASSERT_TRUE(opponent);
    auto* parts = opponent->getComponent<PlayerAttributeController>();
    EXPECT_EQ(parts->UIPlayerBody->getComponent<platform::Renderer>()->material()->mainTexture(),
              looks.Bodys[0].texture);
}

TEST_F(CutsceneTest, SkippingAMissionCutsceneOpensTheScenarioMenuAndResetsTheShotOnce) {
    GameConstants::SetGameMode("Missions");
    // Mission 2 maps to long cutscene 4, so the mission and not level 1 decides what plays.
    GameConstants::SetMissionNumber(2);
    play(1);
    // Heard without running any time, as the start notice comes while the level is being entered.
    EXPECT_EQ(started(), std::vector<std::string>{"Cutscene4"});
    run(3.4f);
    EXPECT_FALSE(press("LevelStartCutscenesManager.skipButton"));  // offered 3 s after the teams appear
    // The button is refused at 3.4 s and accepted at 3.6 s, which puts the teams' appearance
    // between 0.4 and 0.6 s after the start.
    run(0.2f);
    turns = 0;
    ASSERT_TRUE(press("LevelStartCutscenesManager.skipButton"));
    // No time runs after the press: the stop, the menu and the reset all happen within it.
    EXPECT_EQ(stopped(), std::vector<std::string>{"Cutscene4"});
    EXPECT_TRUE(shown(MenuManager::Instance()->MissionsScenarioMenu));
    EXPECT_EQ(turns, 1);
    EXPECT_FALSE(shown(manager().skipButton));
    EXPECT_TRUE(shown(gpm->Player));
    ASSERT_TRUE(press("MenuManager.CloseMissionsScenarioMenu"));
    EXPECT_FALSE(shown(MenuManager::Instance()->MissionsScenarioMenu));
}

TEST_F(CutsceneTest, AnInPlaceAdvancePlaysTheNextLevelsCutsceneAndNotTheOneLeftWaiting) {
    play(36);  // the tournament's cutscene waits 0.1 s for its tree
    // Level 36 would have played Cutscene5. Its wait has to be dropped here, or that name would
    // turn up in the list below as well.
    play(5);   // left at once
    run(0.6f);
    EXPECT_EQ(started(), std::vector<std::string>{"ShortCutscene21"});
    // Lets ShortCutscene21 finish, so that level 3 is entered from ordinary play.
    run(3.0f);
    play(3);
    run(0.1f);
    EXPECT_EQ(started(), (std::vector<std::string>{"ShortCutscene21", "Cutscene4"}));
}

TEST_F(CutsceneTest, AnOpenTournamentTreeHoldsTheCutsceneUntilItsNextButton) {
    play(36);
    // The tournament opens its tree as the level starts; the cutscene looks 0.1 s later.
    MenuManager::Instance()->popUps[screens::TournamentTreeFirst]->setActive(true);
    // Five times the 0.1 s wait, so an empty list means the cutscene is held and not merely late.
    run(0.5f);
    EXPECT_TRUE(started().empty());
    ASSERT_TRUE(press("MenuManager.NextButtonQuarterTournamentTreePanel"));
    // The press starts the cutscene directly; no frame runs in between.
    EXPECT_EQ(started(), std::vector<std::string>{"Cutscene5"});
}

TEST_F(CutsceneTest, TheWallLevelsCutsceneHidesTheWallAndGivesItBack) {
    play(75);  // type 4
    EXPECT_EQ(started(), std::vector<std::string>{"Cutscene3"});
    EXPECT_TRUE(manager().isDefendersWallLevel);
    // The wall is still up when the start is announced and goes only once the teams have appeared,
    // which is why this is checked both before and after the 0.6 s.
    EXPECT_TRUE(shown(gpm->wall));
    run(0.6f);
    EXPECT_FALSE(shown(gpm->wall));
    run(12.0f);
    EXPECT_EQ(stopped(), std::vector<std::string>{"Cutscene3"});
    EXPECT_TRUE(shown(gpm->wall));
    // The flag lasts only as long as the cutscene, so it does not carry over to the next level.
    EXPECT_FALSE(manager().isDefendersWallLevel);
}

TEST_F(CutsceneTest, ATypeWithoutACutsceneOnLevelThreeStartsTheSeasonalWelcome) {
    // Only brings up the scene. The loop then sets level and type by hand and replays the level
    // start, which allows types that level 3 does not have itself.
    play(2);
    struct Case {
        int levelType;
        bool welcome;
    };
    // The order matters: the welcome stores its flag for good, so the case that expects 0 has to
    // come first. Type 50 has long cutscene 4, type 1 has none.
    for (const Case c : {Case{50, false}, Case{1, true}}) {
        SCOPED_TRACE(c.levelType);
        GameConstants::SetLevelNumber(3);
        GameConstants::Mode() = c.levelType;
        manager().ReplayLevelStartCutscenes();
        run(0.6f);
        // Outside the seasonal flow the first welcome opens the customisation over play.
        EXPECT_EQ(platform::Prefs::GetInt("HalloweenFirstTimePopUp", 0), c.welcome ? 1 : 0);
        EXPECT_EQ(shown(MenuManager::Instance()->MainPanels[screens::Customisation]), c.welcome);
    }
}

TEST_F(CutsceneTest, OffLevelOneTheSettingsButtonWaitsForTheTutorialOfTheFirstTwoLevels) {
    struct Case {
        int level;
        const char* tutorial;
        bool shownAfter;
    };
    // The hub is made before any level is entered, so that the button can be hidden ahead of the
    // first start.
    MenuManager& hub = menusscene::ensureMenuHub(engine.world());
    // Only level 2 with the tutorial on keeps the button hidden; changing either the level or the
    // tutorial shows it.
    for (const Case c : {Case{2, "Yes", false}, Case{3, "Yes", true}, Case{2, "No", true}}) {
        SCOPED_TRACE(c.level);
        GameConstants::setStartGamePlayTutorial(c.tutorial);
        gpm = nullptr;  // a fresh scene each time: the check runs at the first start
        // Without this, a button left showing by the case before would pass for one shown by this
        // start.
        hub.setSettingsButton(false);
        play(c.level);
        EXPECT_EQ(shown(MenuManager::Instance()->settingsButton), c.shownAfter);
    }
}

}  // namespace
