#include <gtest/gtest.h>

#include "support/game_test.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/CupKeys.h"
#include "data/GameConstants.h"
#include "hud_fixture.h"
#include "kick/ExtraBallScoreMultiScript.h"
#include "kick/Shoot.h"
#include "levelplay/GameplayScene.h"
#include "modes/cups/TournamentHandler.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/legacy_animation.h"
#include "platform/random.h"
#include "platform/screen.h"
#include "platform/ui/button.h"

namespace gc = GameConstants;

namespace {

bool announced(const std::vector<HudTest::Shown>& panels, const char* name, bool shown) {
    return std::find(panels.begin(), panels.end(), HudTest::Shown{name, shown}) != panels.end();
}

std::vector<bool> starsShown(const HudManager& hud) {
    std::vector<bool> out;
    for (const auto& star : hud.StarImageArray)
        out.push_back(star && star->activeSelf());
    return out;
}

TEST_F(HudTest, ScoreFillsEachBarOverItsOwnTargetAndLightsStarsAtTheTargets) {
    build();
    gc::SetTargetScores(std::array<int, 3>{40, 80, 100});
    hud->UpdateTargetScores();
    EXPECT_EQ(text(hud->TargetScoreText[0]), "40");
    EXPECT_EQ(text(hud->TargetScoreText[1]), "80");
    EXPECT_EQ(text(hud->TargetScoreText[2]), "100");

    struct Case {
        float score;
        const char* label;
        std::array<float, 3> bars;
        std::vector<bool> stars;
    };
    const std::vector<Case> cases = {
        {0.0f, "0", {0.0f, 0.0f, 0.0f}, {false, false, false}},
        {20.0f, "20", {0.5f, 0.0f, 0.0f}, {false, false, false}},
        {40.0f, "40", {1.0f, 0.0f, 0.0f}, {true, false, false}},
        {44.0f, "44", {1.0f, 0.55f, 0.0f}, {true, false, false}},  // bar 2 starts at T1 / T2
        {80.0f, "80", {1.0f, 1.0f, 0.0f}, {true, true, false}},
        {90.5f, "90.5", {1.0f, 1.0f, 0.905f}, {true, true, false}},
        {100.0f, "100", {1.0f, 1.0f, 1.0f}, {true, true, true}},
        {120.0f, "120", {1.0f, 1.0f, 1.0f}, {true, true, true}},
    };
    for (const Case& c : cases) {
        hud->StarsHudDisplayReset();
        gc::score() = c.score;
        hud->updateScore();
        hud->updateStars();
        EXPECT_EQ(text(hud->CurrentScore), c.label);
        EXPECT_FLOAT_EQ(fill(hud->ProgressSlider1), c.bars[0]) << c.score;
        EXPECT_FLOAT_EQ(fill(hud->ProgressSlider2), c.bars[1]) << c.score;
        EXPECT_FLOAT_EQ(fill(hud->ProgressSlider3), c.bars[2]) << c.score;
        EXPECT_EQ(starsShown(*hud), c.stars) << c.score;
    }

    // A lower score never takes a star back; only the reset does.
    gc::score() = 0.0f;
    hud->updateStars();
    EXPECT_EQ(starsShown(*hud), (std::vector<bool>{true, true, true}));
    hud->StarsHudDisplayReset();
    EXPECT_EQ(starsShown(*hud), (std::vector<bool>{false, false, false}));
}

TEST_F(HudTest, ABandWithoutATargetStaysEmpty) {
    build("Missions");
    struct Case {
        std::array<int, 3> targets;
        float score;
        std::array<float, 3> bars;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, 0.0f, {0.0f, 0.0f, 0.0f}},
        {{0, 0, 0}, 40.0f, {0.0f, 0.0f, 0.0f}},  // past every target, yet nothing to fill towards
        {{0, 50, 100}, 10.0f, {0.0f, 0.2f, 0.0f}},
        {{0, 50, 100}, 500.0f, {0.0f, 1.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        hud->TargetScoresInt = c.targets;
        gc::score() = c.score;
        hud->updateScore();
        for (const HudManager::Bar* bar :
             {&hud->ProgressSlider1, &hud->ProgressSlider2, &hud->ProgressSlider3})
            EXPECT_FALSE(std::isnan(fill(*bar)));
        EXPECT_FLOAT_EQ(fill(hud->ProgressSlider1), c.bars[0]) << c.score;
        EXPECT_FLOAT_EQ(fill(hud->ProgressSlider2), c.bars[1]) << c.score;
        EXPECT_FLOAT_EQ(fill(hud->ProgressSlider3), c.bars[2]) << c.score;
    }
}

TEST_F(HudTest, KicksLabelFollowsTheCountAndAnExtraBallHitHidesTheDeduction) {
    build();
    auto& extra = world.create("ExtraBall").addComponent<ExtraBallScoreMultiScript>();
    auto* clips = hud->KickPanel->getComponent<platform::LegacyAnimation>();
    ASSERT_NE(clips, nullptr);

    gc::hitsRemaining() = 5.0f;
    hud->UpdateKickRemaining("Increment");
    EXPECT_EQ(text(hud->KickRemaining), "5");
    EXPECT_EQ(clips->playingClip(), "KickRemainingUIpanel");

    clips->stop();
    gc::hitsRemaining() = 4.0f;
    hud->UpdateKickRemaining("Decrement");
    EXPECT_EQ(text(hud->KickRemaining), "4");
    EXPECT_EQ(clips->playingClip(), "KickRemainingUIpanelDeduction");

    // The shot hit the pickup: no deduction shows, the label still tells the truth.
    clips->stop();
    extra.ExtraBallBoolHit = true;
    hud->UpdateKickRemaining("Decrement");
    EXPECT_EQ(text(hud->KickRemaining), "4");
    EXPECT_FALSE(clips->isPlaying());

    gc::hitsRemaining() = 5.0f;
    hud->UpdateKickRemaining("Increment");
    EXPECT_FALSE(extra.ExtraBallBoolHit);

    clips->stop();
    hud->UpdateKickRemaining("Other");
    EXPECT_FALSE(clips->isPlaying());
}

TEST_F(HudTest, TimerShowsWholeSecondsTruncated) {
    build();
    const std::vector<std::pair<float, const char*>> cases = {
        {60.0f, "60"}, {12.99f, "12"}, {0.4f, "0"}, {-0.5f, "0"}};
    for (const auto& [seconds, label] : cases) {
        gc::timer() = seconds;
        hud->UpdateTimer();
        EXPECT_EQ(text(hud->TimerText), label) << seconds;
    }

    hud->TimerPanelEnabler();
    EXPECT_TRUE(shown(hud->TimerPanel));
    EXPECT_FALSE(shown(hud->KickPanel));
    hud->KicksPanelEnabler();
    EXPECT_FALSE(shown(hud->TimerPanel));
    EXPECT_TRUE(shown(hud->KickPanel));
    EXPECT_TRUE(log.contains("Kick Panel is active here"));
}

TEST_F(HudTest, FutsalKeepsTheKicksPanelHidden) {
    build("Futasl");
    hud->TimerPanelEnabler();
    hud->KicksPanelEnabler();
    EXPECT_FALSE(shown(hud->TimerPanel));
    EXPECT_FALSE(shown(hud->KickPanel));
}

TEST_F(HudTest, MissionCountdownReadsFourToShootThenOpensTheShootingArea) {
    build("Missions");
    level->timerbool = true;
    std::vector<std::string> seen;
    bool areaOpenedEarly = false;
    bool clockEarly = false;
    auto runAttempt = [&] {
        seen.clear();
        for (int frame = 1; frame <= 40; ++frame) {  // 5 s
            steps(1);
            const std::string label = text(hud->countDownTimeText);
            if (seen.empty() || seen.back() != label) seen.push_back(label);
            areaOpenedEarly = areaOpenedEarly || area->activeSelf();
            const float left = 5.0f - 0.125f * static_cast<float>(frame);
            if (left > 3.0f) clockEarly = clockEarly || shown(hud->animatedClock);
            EXPECT_TRUE(shown(hud->countDownTimeText));
            EXPECT_TRUE(shown(hud->fadeBlack));
        }
        EXPECT_TRUE(shown(hud->animatedClock));
        steps(1);
    };

    runAttempt();
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "3", "2", "1", "Shoot"}));
    EXPECT_FALSE(areaOpenedEarly);
    EXPECT_FALSE(clockEarly);
    EXPECT_TRUE(log.contains("Timer:4"));
    EXPECT_TRUE(log.contains("Timer:Shoot"));
    EXPECT_TRUE(area->activeSelf());
    EXPECT_FALSE(shown(hud->countDownTimeText));
    EXPECT_FALSE(shown(hud->fadeBlack));

    // A retry in the same scene counts down again once the controller puts the countdown back.
    hud->countDownRemainingTime = 5.0f;
    area->setActive(false);
    runAttempt();
    EXPECT_EQ(seen, (std::vector<std::string>{"4", "3", "2", "1", "Shoot"}));
    EXPECT_FALSE(areaOpenedEarly);
    EXPECT_TRUE(area->activeSelf());
}

TEST_F(HudTest, CountdownWaitsForATimedMission) {
    build("Classic");
    level->timerbool = true;
    steps(8);
    EXPECT_FLOAT_EQ(hud->countDownRemainingTime, 5.0f);
    EXPECT_FALSE(shown(hud->countDownTimeText));
}

TEST_F(HudTest, PracticeIntroShowsItsCaptionThenOpensTheShootingArea) {
    build("PracticeMode");
    area->setActive(true);
    steps(1);  // the display starts
    steps(3);  // 0.375 s later
    EXPECT_FALSE(shown(hud->levelStartScreen));
    steps(1);  // 0.5 s
    EXPECT_TRUE(shown(hud->levelStartScreen));
    EXPECT_TRUE(shown(hud->fadeBlackForlevelNo));
    EXPECT_FALSE(shown(hud->levelText));
    EXPECT_EQ(text(hud->levelNo), "Hit & Knock");
    EXPECT_FALSE(area->activeSelf());
    steps(15);  // 1.875 s after the caption
    EXPECT_TRUE(shown(hud->levelStartScreen));
    steps(1);  // 2 s
    EXPECT_FALSE(shown(hud->levelStartScreen));
    EXPECT_FALSE(shown(hud->fadeBlackForlevelNo));
    EXPECT_TRUE(area->activeSelf());
    EXPECT_TRUE(log.contains("practice level"));
}

TEST_F(HudTest, ClassicSetUpShowsTheScorePanelsAndOpensTheShootingArea) {
    build("Classic", 7, 3);
    steps(1);
    EXPECT_TRUE(area->activeSelf());
    EXPECT_EQ(text(hud->permanentLevelNo), "Level 7");
    EXPECT_TRUE(shown(hud->levelNumber));
    EXPECT_TRUE(shown(hud->TargetScoringPanel));
    EXPECT_TRUE(shown(hud->StarsPanel));
    EXPECT_FALSE(shown(hud->MissionsHud));
    EXPECT_FALSE(shown(hud->TournamentPanel));
    EXPECT_FALSE(shown(hud->WinLevelButton));
    EXPECT_TRUE(log.contains("Stars Panel Enable Here"));
}

TEST_F(HudTest, BonusAndTournamentLevelsLeaveTheShootingAreaAlone) {
    for (int levelType : {44, 10}) {
        build("Classic", 5, levelType);
        steps(1);
        EXPECT_FALSE(area->activeSelf()) << levelType;
        EXPECT_EQ(shown(hud->TournamentPanel), levelType == 10) << levelType;
        unbuild();
    }
}

// The mission's design sets its kind: 1 scores goals, 7 points, 3 is a penalty mission.
TEST_F(HudTest, MissionLayoutFollowsTheMissionKind) {
    struct Case {
        int mission;
        gc::missionMode state;
        bool goals, target, score, missions, tournament;
    };
    const std::vector<Case> cases = {
        {1, gc::missionMode::goalTarget, true, true, false, true, false},
        {7, gc::missionMode::scoreTarget, false, true, true, true, false},
        {3, gc::missionMode::tournamentGoals, true, true, true, false, true},
    };
    for (const Case& c : cases) {
        gc::SetMissionNumber(c.mission);
        build("Missions");
        steps(1);
        const int state = static_cast<int>(c.state);
        EXPECT_EQ(gc::_MissionModeState(), c.state) << state;
        EXPECT_EQ(shown(hud->GoalScorePanel), c.goals) << state;
        EXPECT_EQ(shown(hud->TargetGoalPanel), c.target) << state;
        EXPECT_EQ(shown(hud->ScorePanel), c.score) << state;
        EXPECT_EQ(shown(hud->MissionsHud), c.missions) << state;
        EXPECT_EQ(shown(hud->TournamentPanel), c.tournament) << state;
        EXPECT_FALSE(shown(hud->StarsPanel)) << state;
        unbuild();
    }
}

TEST_F(HudTest, FireballButtonsAtLevelStart) {
    struct Case {
        int level;
        int fireballs;
        bool fireButton;
        bool adButtonLater;
    };
    const std::vector<Case> cases = {
        {5, 0, false, true},                         // the advert button offers one, a second later
        {5, 2, true, false},  {1, 0, false, false},  // no advert on the first level
        {1, 2, true, false},  {0, 2, false, false},  // the bonus level shows neither
        {0, 0, false, false},
    };
    for (const Case& c : cases) {
        store.setInt("Fire", c.fireballs);
        build("Classic", c.level);
        steps(1);
        EXPECT_EQ(shown(hud->FireballObject), c.fireButton) << c.level << " " << c.fireballs;
        EXPECT_FALSE(shown(hud->Fireball_AdButton)) << c.level << " " << c.fireballs;
        EXPECT_EQ(text(hud->FireBallsText), std::to_string(c.fireballs));
        steps(8);
        EXPECT_EQ(shown(hud->Fireball_AdButton), c.adButtonLater) << c.level << " " << c.fireballs;
        unbuild();
    }
}

TEST_F(HudTest, SkipLevelButtonShowsASecondAfterItIsAskedForOutsidePractice) {
    build();
    hud->EnableDisableSkipLevelButton(true);
    steps(7);
    EXPECT_FALSE(shown(hud->SkipLevelButton));
    steps(2);
    EXPECT_TRUE(shown(hud->SkipLevelButton));
    hud->EnableDisableSkipLevelButton(false);
    EXPECT_FALSE(shown(hud->SkipLevelButton));

    unbuild();
    build("PracticeMode");
    hud->EnableDisableSkipLevelButton(true);
    steps(10);
    EXPECT_FALSE(shown(hud->SkipLevelButton));
}

TEST_F(HudTest, MissionLabelsShowTheirTargets) {
    build("Missions");
    gc::MissionTargetScore() = 250;
    hud->UpdateMissionTargetScore();
    EXPECT_EQ(text(hud->TargetGoals), "250");
    gc::setTargetGoals(3);
    hud->UpdateMissionTargetGoals();
    EXPECT_EQ(text(hud->TargetGoals), "3");
    gc::goalScored() = 2.0f;
    hud->UpdateMissionGoalScored();
    EXPECT_EQ(text(hud->GoalScored), "2");
}

TEST_F(HudTest, KeyRowLightsOneMarkerPerKeyAndShowsItsPanel) {
    build();
    gc::SetCollectedRewardKeys(2);
    hud->UpdateKeyCollection();
    EXPECT_TRUE(shown(hud->KeysCollectedArray[0]));
    EXPECT_TRUE(shown(hud->KeysCollectedArray[1]));
    EXPECT_FALSE(shown(hud->KeysCollectedArray[2]));
    EXPECT_TRUE(shown(hud->KeysPanel));

    // As many keys as markers: nothing further is lit.
    gc::SetCollectedRewardKeys(3);
    hud->UpdateKeyCollection();
    EXPECT_FALSE(shown(hud->KeysCollectedArray[2]));

    hud->KeyCollectionHudReset();
    for (const auto& marker : hud->KeysCollectedArray)
        EXPECT_FALSE(shown(marker));
}

TEST_F(HudTest, PenaltyMarkersShowByIndexAndIgnoreIndicesPastTheRow) {
    build();
    hud->PlayerGoalTournamentUpdate(0);
    hud->AIGoalMissTournamentUpdate(kHudPenaltyMarkers - 1);
    hud->PlayerGoalTournamentUpdate(kHudPenaltyMarkers);
    hud->AIGoalTournamentUpdate(-1);
    hud->PlayerGoalTournamentUpdate_WorldCup(2);
    EXPECT_TRUE(shown(hud->GoalsPlayer[0]));
    EXPECT_TRUE(shown(hud->GoalsMissAI[kHudPenaltyMarkers - 1]));
    EXPECT_TRUE(shown(hud->GoalsPlayer_WorldCup[2]));
    hud->GoalTournamentReset();
    hud->GoalTournamentReset_WorldCup();
    for (const auto* row : {&hud->GoalsPlayer, &hud->GoalsMissAI, &hud->GoalsPlayer_WorldCup})
        for (const auto& marker : *row)
            EXPECT_FALSE(shown(marker));
}

TEST_F(HudTest, RoundCaptionsShowTheCurrentRoundOnly) {
    build();
    world.create("WorldCupManager").addComponent<WorldCupManager>()._leagueState = LeagueState::WorldCup;
    auto& tournament = world.create("Tournament").addComponent<TournamentHandler>();
    tournament.SemiFinal = true;
    hud->updateTournamanentRoundName();
    const auto& t = hud->textTournamentRoundName;
    EXPECT_FALSE(shown(t[0]));
    EXPECT_TRUE(shown(t[1]));
    EXPECT_FALSE(shown(t[2]));
    EXPECT_FALSE(shown(t[3]));

    struct Case {
        const char* stage;
        std::array<bool, 5> captions;
    };
    const std::vector<Case> cases = {
        {"GroupStage", {false, false, false, false, true}},
        {"QuarterFinal", {true, false, false, false, false}},
        {"Final", {false, false, true, false, false}},
        {"Unknown", {false, false, true, false, false}},  // left as it was
    };
    for (const Case& c : cases) {
        gc::setLeaguesStage(c.stage);
        hud->updateTournamanentRoundName_WorldCup();
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(shown(hud->textTournamentRoundName_WorldCup[i]), c.captions[i]) << c.stage << " " << i;
    }
}

TEST_F(HudTest, CupHeaderScalesTheFlagsByCupAndNamesBothTeams) {
    build("WorldCup");
    auto& cups = world.create("WorldCupManager").addComponent<WorldCupManager>();
    cups._leagueState = LeagueState::ChampionsLeague;
    for (const char* team : {"Lions", "Eagles", "Bears"}) {
        cups.TeamsNamesList.emplace_back(team);
        cups.TeamsImages.push_back(std::make_shared<platform::ui::Sprite>(team, glm::vec2(120.0f, 80.0f)));
    }
    gc::setLeaguesTeamSelected(2);
    gc::setLeagues_CurrentOppositionTeamIndex_GroupStage(1);
    gc::setLeagues_OppositionTeams(1, 0);
    hud->setPlayerAndOppoentFlag_Name_WorldCup();

    for (const auto* flag : {&hud->PlayerFlagImage_WorldCup, &hud->OpponentFlagImage_WorldCup})
        EXPECT_EQ((*flag)->transform().localScale(), glm::vec3(0.8f, 0.8f, 0.0f));
    EXPECT_EQ(text(hud->textPlayerName_WorldCup), "Bears");
    EXPECT_EQ(text(hud->textOpponentName_WorldCup), "Lions");
    EXPECT_EQ(hud->PlayerFlagImage_WorldCup->sprite(), cups.TeamsImages[2]);
    EXPECT_EQ(hud->OpponentFlagImage_WorldCup->sprite(), cups.TeamsImages[0]);

    // A team number the cup does not have leaves that side as it was.
    gc::setLeaguesTeamSelected(7);
    hud->setPlayerAndOppoentFlag_Name_WorldCup();
    EXPECT_EQ(text(hud->textPlayerName_WorldCup), "Bears");
    EXPECT_EQ(hud->PlayerFlagImage_WorldCup->sprite(), cups.TeamsImages[2]);

    // No cup active: the flags keep their scale.
    hud->PlayerFlagImage_WorldCup->transform().setLocalScale(glm::vec3(1.0f));
    cups._leagueState = LeagueState::None;
    hud->setPlayerAndOppoentFlag_Name_WorldCup();
    EXPECT_EQ(hud->PlayerFlagImage_WorldCup->transform().localScale(), glm::vec3(1.0f));
}

TEST_F(HudTest, PanelsAnnounceTheirShowingAndHiding) {
    build();
    hud->TimerPanelEnabler();
    EXPECT_EQ(panels, (std::vector<Shown>{{"TimerPanel", true}, {"KickPanel", false}}));

    panels.clear();
    hud->TournamentHudEnabler();
    EXPECT_EQ(panels.size(), 3u);
    EXPECT_TRUE(announced(panels, "TargetScoringPanel", false));
    EXPECT_TRUE(announced(panels, "StarsPanel", false));  // went with its parent
    EXPECT_TRUE(announced(panels, "TournamentPanel", true));

    // Hiding the whole display announces each panel that was showing, and only those.
    panels.clear();
    hud->HudScreen->setActive(false);
    EXPECT_TRUE(announced(panels, "HudScreen", false));
    EXPECT_TRUE(announced(panels, "TimerPanel", false));
    EXPECT_FALSE(announced(panels, "MissionsHud", false));

    // The practice intro is a pop-up too.
    unbuild();
    build("PracticeMode");
    steps(5);
    EXPECT_TRUE(announced(panels, "levelStartScreen", true));
    steps(16);
    EXPECT_TRUE(announced(panels, "levelStartScreen", false));
}

TEST_F(HudTest, ScenePanelsAnnounceWhenTheSceneWakes) {
    GameConstants::SetGameMode("Classic");
    buildHud(world);
    EXPECT_TRUE(announced(panels, "HudScreen", true));
    EXPECT_TRUE(announced(panels, "KickPanel", true));
    EXPECT_FALSE(announced(panels, "TimerPanel", true));
}

TEST_F(HudTest, SceneObjectsCarryTheNamesOfTheirFields) {
    build();
    const std::vector<std::pair<const char*, HudManager::ObjectRef HudManager::*>> objects = {
        {"HudScreen", &HudManager::HudScreen},
        {"UI_Canvas", &HudManager::UI_Canvas},
        {"LevelSuccessPanel", &HudManager::LevelSuccessPanel},
        {"LevelFailPanel", &HudManager::LevelFailPanel},
        {"TimerPanel", &HudManager::TimerPanel},
        {"KickPanel", &HudManager::KickPanel},
        {"TournamentPanel", &HudManager::TournamentPanel},
        {"TargetScoringPanel", &HudManager::TargetScoringPanel},
        {"animatedClock", &HudManager::animatedClock},
        {"levelStartScreen", &HudManager::levelStartScreen},
        {"levelText", &HudManager::levelText},
        {"fadeBlackForlevelNo", &HudManager::fadeBlackForlevelNo},
        {"MissionsHud", &HudManager::MissionsHud},
        {"StarsPanel", &HudManager::StarsPanel},
        {"GoalScorePanel", &HudManager::GoalScorePanel},
        {"TargetGoalPanel", &HudManager::TargetGoalPanel},
        {"ScorePanel", &HudManager::ScorePanel},
        {"FireballObject", &HudManager::FireballObject},
        {"ItemBuyButton", &HudManager::ItemBuyButton},
        {"MultiplayerButton", &HudManager::MultiplayerButton},
        {"ChallengesButton", &HudManager::ChallengesButton},
        {"CustomizeButton", &HudManager::CustomizeButton},
        {"SkipLevelButton", &HudManager::SkipLevelButton},
        {"Fireball_AdButton", &HudManager::Fireball_AdButton},
        {"MultiplayerButton_Notificaiton", &HudManager::MultiplayerButton_Notificaiton},
        {"CustomizeButton_Notificaiton", &HudManager::CustomizeButton_Notificaiton},
        {"InAppsButton", &HudManager::InAppsButton},
        {"flyingFreeRewardButton", &HudManager::flyingFreeRewardButton},
        {"KeysPanel", &HudManager::KeysPanel},
        {"TournamentPanel_WorldCup", &HudManager::TournamentPanel_WorldCup},
        {"TargetScoringPanel_WorldCup", &HudManager::TargetScoringPanel_WorldCup},
        {"WinLevelButton", &HudManager::WinLevelButton},
        {"LoseLevelButton", &HudManager::LoseLevelButton},
        {"levelNumber", &HudManager::levelNumber},
        {"LevelDetailsTextParent", &HudManager::LevelDetailsTextParent},
        {"HitThePoletext", &HudManager::HitThePoletext},
        {"FutsalUIPenel", &HudManager::FutsalUIPenel},
        {"PassButton", &HudManager::PassButton},
    };
    for (const auto& [name, field] : objects) {
        const auto& ref = hud->*field;
        ASSERT_TRUE(ref) << name;
        EXPECT_EQ(ref->name(), name);
    }
    const std::vector<std::pair<const char*, HudManager::Label HudManager::*>> labels = {
        {"CurrentScore", &HudManager::CurrentScore},
        {"DistanceText", &HudManager::DistanceText},
        {"KickRemaining", &HudManager::KickRemaining},
        {"LevelCompleteText", &HudManager::LevelCompleteText},
        {"TimerText", &HudManager::TimerText},
        {"FireBallsText", &HudManager::FireBallsText},
        {"FireBallsText2", &HudManager::FireBallsText2},
        {"MultiplierText", &HudManager::MultiplierText},
        {"textCountGoalPlayer", &HudManager::textCountGoalPlayer},
        {"textCountGoalAI", &HudManager::textCountGoalAI},
        {"textCountPenalties", &HudManager::textCountPenalties},
        {"textTournamentRoundResult", &HudManager::textTournamentRoundResult},
        {"countDownTimeText", &HudManager::countDownTimeText},
        {"levelNo", &HudManager::levelNo},
        {"GoalScored", &HudManager::GoalScored},
        {"TargetGoals", &HudManager::TargetGoals},
        {"textCountGoalPlayer_WorldCup", &HudManager::textCountGoalPlayer_WorldCup},
        {"textCountGoalAI_WorldCup", &HudManager::textCountGoalAI_WorldCup},
        {"textCountPenalties_WorldCup", &HudManager::textCountPenalties_WorldCup},
        {"textPlayerName_WorldCup", &HudManager::textPlayerName_WorldCup},
        {"textOpponentName_WorldCup", &HudManager::textOpponentName_WorldCup},
        {"textTournamentRoundResult_WorldCup", &HudManager::textTournamentRoundResult_WorldCup},
    };
    for (const auto& [name, field] : labels) {
        const auto& ref = hud->*field;
        ASSERT_TRUE(ref) << name;
        EXPECT_EQ(ref->name(), name);
    }
    EXPECT_TRUE(hud->permanentLevelNo && hud->fadeBlack && hud->timerAnimation && hud->flyingBubbleCanvas);
    EXPECT_TRUE(hud->PlayerFlagImage_WorldCup && hud->OpponentFlagImage_WorldCup);
    EXPECT_TRUE(hud->ProgressSlider1 && hud->ProgressSlider2 && hud->ProgressSlider3);
    EXPECT_EQ(hud->StarImageArray.size(), 3u);
    EXPECT_EQ(hud->TargetScoreText.size(), 3u);
    EXPECT_EQ(hud->textTournamentRoundName.size(), 4u);
    EXPECT_EQ(hud->textTournamentRoundName_WorldCup.size(), 5u);
    EXPECT_EQ(hud->KeysCollectedArray.size(), static_cast<std::size_t>(kHudRewardKeys));
    for (const auto* row : {&hud->GoalsPlayer, &hud->GoalsMissPlayer, &hud->GoalsAI, &hud->GoalsMissAI,
                            &hud->GoalsPlayer_WorldCup, &hud->GoalsMissPlayer_WorldCup,
                            &hud->GoalsAI_WorldCup, &hud->GoalsMissAI_WorldCup})
        EXPECT_EQ(row->size(), static_cast<std::size_t>(kHudPenaltyMarkers));

    // Buttons are pressed by their object names.
    int presses = 0;
    hud->ChallengesButton->getComponent<platform::ui::Button>()->onClick.add(this, [&presses] { ++presses; });
    EXPECT_TRUE(platform::ui::pressButton("ChallengesButton"));
    EXPECT_EQ(presses, 1);
    hud->InterectableOnOffOnscreenButtons(false);
    EXPECT_FALSE(platform::ui::pressButton("ChallengesButton"));
}

TEST_F(HudTest, ASecondDisplayRemovesItself) {
    build();
    platform::Ref<HudManager> second(&buildHud(world));
    steps(1);
    EXPECT_EQ(HudManager::instance(), hud);
    EXPECT_FALSE(second);
}

}  // namespace

namespace {

// The display inside the whole gameplay scene, beside the shot controller.
class HudInGameplayTest : public GameTest {
  protected:
    platform::ScopedRandom random{5};
    GameplayScene scene;

    void SetUp() override {
        gc::SetGameMode("Classic");
        gc::SetLevelNumber(5);
        engine.scenes().registerScene(kGameplayBuildIndex, kGameplaySceneName,
                                      [this](platform::Engine& e) { scene = buildGameplayScene(e); });
        platform::SceneLoader::loadScene(kGameplayBuildIndex);
        step(40);
    }
};

TEST_F(HudInGameplayTest, DistanceShowsTheBallsWholeMetresWhileItsLabelIsShown) {
    ASSERT_EQ(HudManager::instance(), scene.hud);
    HudManager& hud = *scene.hud;
    ASSERT_NE(Shoot::share(), nullptr);
    EXPECT_TRUE(scene.kick.camera.kickArea->activeSelf());

    Shoot::share()->BallDistanceFromGoal_Zaxis = 23.9f;
    hud.UpdateDistance();
    EXPECT_EQ(hud.DistanceText->text(), "23m");

    hud.DisableExtraObjectFromScreen();
    Shoot::share()->BallDistanceFromGoal_Zaxis = 30.0f;
    hud.UpdateDistance();
    EXPECT_EQ(hud.DistanceText->text(), "23m");
    hud.RestoreGameplayHudButtons();
    hud.UpdateDistance();
    EXPECT_EQ(hud.DistanceText->text(), "30m");
}

}  // namespace
