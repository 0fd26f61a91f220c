/*
 * Checks the two-player part of the HUD on a HudManagerMultiplayer that buildVersusHud puts into
 * the fixture's world. The tests call its update methods directly and read back slider fills,
 * label texts and marker visibility. Names and scores travel through GameConstants, so a test has
 * to write them there before it asks the HUD to show them.
 */
#include "hud_fixture.h"

#include "levelplay/HudManagerMultiplayer.h"

namespace {

class VersusHud : public HudTest {
  protected:
    HudManagerMultiplayer* versus = nullptr;
    void SetUp() override { versus = &buildVersusHud(world); }
};

TEST_F(VersusHud, ShotClocksFillByTheSecondsLeftOfTen) {
    for (const auto& [seconds, fill] : {std::pair{10.0f, 1.0f}, {5.0f, 0.5f}, {0.0f, 0.0f}}) {
        versus->UpdatePlayerTimerSlider(seconds);
        // The opponent gets the rest of the ten seconds, so at 10 and 0 the two fills are 1 and 0,
        // and a slider written in place of the other would show.
        versus->UpdateOpponentTimerSlider(10.0f - seconds);
        EXPECT_FLOAT_EQ(versus->PlayerTimerSlider->fillAmount(), fill) << seconds;
        EXPECT_FLOAT_EQ(versus->OpponentTimerSlider->fillAmount(), 1.0f - fill) << seconds;
    }
}

TEST_F(VersusHud, ShowingWritesTheOpponentsNameAndHidingLeavesIt) {
    GameConstants::MultiplayerOpponentName() = "Rival";
    versus->EnableDisableMultiplayerHud(true);
    EXPECT_TRUE(shown(versus->MultiplayerHud));
    EXPECT_EQ(text(versus->opponentName), "Rival");
    // Changed before the hide, so a hide that wrote the label again would turn it into "Other".
    GameConstants::MultiplayerOpponentName() = "Other";
    versus->EnableDisableMultiplayerHud(false);
    EXPECT_FALSE(shown(versus->MultiplayerHud));
    EXPECT_EQ(text(versus->opponentName), "Rival");

    GameConstants::MultiplayerPlayerScore() = 3;
    GameConstants::MultiplayerOpponentScore() = 2;
    versus->UpdatePlayerScore();
    versus->UpdateOpponentScore();
    EXPECT_EQ(text(versus->PlayerScore), "3");
    EXPECT_EQ(text(versus->OpponentScore), "2");
    versus->EnableDisableGKLeftRightButtons(true);
    EXPECT_TRUE(shown(versus->Area_GK_Control));
}

TEST_F(VersusHud, MarkersShowByKickAndAResetHidesEveryRowByItsOwnLength) {
    const int last = static_cast<int>(versus->GoalsPlayer.size()) - 1;
    versus->PlayerGoalMultiplayerUpdate(0);
    versus->PlayerGoalMissMultiplayerUpdate(last);
    versus->AIGoalMultiplayerUpdate(1);
    versus->AIGoalMissMultiplayerUpdate(last + 1);  // past the row: ignored
    versus->AIGoalMissMultiplayerUpdate(-1);
    EXPECT_TRUE(shown(versus->GoalsPlayer[0]));
    EXPECT_TRUE(shown(versus->GoalsMissPlayer[static_cast<std::size_t>(last)]));
    EXPECT_TRUE(shown(versus->GoalsAI[1]));
    for (const auto& marker : versus->GoalsMissAI)
        EXPECT_FALSE(shown(marker));
    // One message is enough for this check; the loop above is what covers both bad indices, one
    // past the end and one below zero.
    EXPECT_TRUE(log.contains("HudManagerMultiplayer: marker index outside its row; ignored"));

    // A row longer than the opponent's goal row is hidden to its end.
    versus->GoalsAI.pop_back();
    // Lit by hand so that the reset has something to hide at the end of this row; only its first
    // marker was lit before.
    versus->GoalsPlayer[static_cast<std::size_t>(last)]->setActive(true);
    versus->GoalMultiplayerReset();
    for (const auto* row :
         {&versus->GoalsPlayer, &versus->GoalsMissPlayer, &versus->GoalsAI, &versus->GoalsMissAI})
        for (const auto& marker : *row)
            EXPECT_FALSE(shown(marker));
}

}  // namespace
