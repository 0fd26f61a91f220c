#include "modes/cups/cup_match_fixture.h"

#include <string>

#include "modes/cups/WorldCupCutSceneManager.h"
#include "platform/timeline.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;

namespace {

class CupCutscene : public CupMatch {
  protected:
    WorldCupCutSceneManager* cut = nullptr;

    void SetUp() override {
        CupMatch::SetUp();
        cut = nullptr;
    }
    platform::TimelinePlayer& director(bool won) const {
        return won ? *cut->WorldCupWonPlayableDirector : *cut->WorldCupFailPlayableDirector;
    }
    platform::GameObject& root(bool won) const {
        return won ? *cut->WorldCupWonLevelEndTimelineObject : *cut->WorldCupFailLevelEndTimelineObject;
    }
    // Ends the cup: the final won, the final lost with its rematch declined, or a start in a knockout round.
    void endCup(const char* how) {
        const std::string way = how;
        if (way == "start in a knockout round") {
            enterCup("SemiFinal", 4, true);
        } else {
            enterCup("Final", 5);
            if (way == "final won") {
                endSeries(4, 2);
            } else {
                endSeries(1, 3);
                close(CupPanel::Rematch);
                h->TournamentFailed();
            }
        }
        cut = WorldCupCutSceneManager::instance();
        ASSERT_NE(cut, nullptr);
    }
};

struct Ending {
    const char* how;
    bool won;
    CupPanel menu;
    float seconds;
};
const Ending kEndings[] = {
    {"final won", true, CupPanel::Won, cupcutscenes::kWonSeconds},
    {"final lost", false, CupPanel::Exit, cupcutscenes::kFailSeconds},
    {"start in a knockout round", false, CupPanel::Exit, cupcutscenes::kFailSeconds},
};

TEST_F(CupCutscene, ACupsEndPlaysItsTrophyTimelineWithTheCupsPlayersThenOpensItsMenu) {
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.how);
        endCup(e.how);
        platform::TimelinePlayer& d = director(e.won);
        // A track that only begins with a prefix is bound too; one that holds it elsewhere is not.
        d.asset()->addTrack("KickPlayerTrophyLift");
        d.asset()->addTrack("CrowdGKPlayerCheer");
        EXPECT_TRUE(cut->Screen->activeSelf());
        EXPECT_FALSE(d.isPlaying());  // the 0.1 s before it
        run(WorldCupHandlerGameplay::kTrophyDelay + 0.05f);
        ASSERT_TRUE(d.isPlaying());
        EXPECT_FALSE(director(!e.won).isPlaying());
        EXPECT_TRUE(root(e.won).activeInHierarchy());
        EXPECT_EQ(d.binding("KickPlayerWalk"), gpm->Player.get());
        EXPECT_EQ(d.binding("KickPlayerTrophyLift"), gpm->Player.get());
        EXPECT_EQ(d.binding("GKPlayerWalk"), gpm->GKPlayer.get());
        EXPECT_EQ(d.binding("CrowdGKPlayerCheer"), nullptr);
        EXPECT_EQ(gpm->Player->transform().parent(), &root(e.won).transform());
        // Another timeline's stop hands nothing over.
        if (e.won)
            cut->WorldCupWon(director(false));
        else
            cut->WorldCupFail(director(true));
        run(e.seconds - 0.3f);
        EXPECT_FALSE(open(e.menu));
        run(0.4f);
        EXPECT_TRUE(open(e.menu));
        EXPECT_FALSE(root(e.won).activeSelf());
        close(e.menu);
        close(CupPanel::KnockoutStage);
    }
}

// The match's won and failed routines open their menu once per cup end: a skip opens it at once, and the
// timeline's stop afterwards, or a second skip, opens nothing (so no prize is claimed twice).
TEST_F(CupCutscene, ASkipOpensTheMenuOnceAndTheTimelinesStopAfterItNothing) {
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.how);
        endCup(e.how);
        run(1.0f);
        ASSERT_TRUE(director(e.won).isPlaying());
        auto* staging = LevelEndCelebrationManager::instance();
        const auto skip = [&] {
            h->StopDelayTournamentCoroutine();
            staging->startRoutine(e.won ? h->delayTournamentWon(0.0f) : h->delayTournamentFailed(0.0f));
        };
        skip();
        run(0.05f);
        EXPECT_TRUE(open(e.menu));
        close(e.menu);
        skip();
        run(e.seconds);
        EXPECT_FALSE(director(e.won).isPlaying());
        EXPECT_FALSE(open(e.menu));
        close(CupPanel::KnockoutStage);
    }
}

// The celebration's two skip buttons during a cup: the level-end skip routes by the stored stage, the trophy
// skip always to the won menu; each menu opens at once, and once.
TEST_F(CupCutscene, TheCelebrationsSkipsOpenTheCupsMenuAtOnce) {
    enum class Press { levelEnd, trophy };
    struct Case {
        const char* how;
        Press press;
        bool opensMenu;
        CupPanel menu;
    };
    const Case cases[] = {
        {"final won", Press::levelEnd, true, CupPanel::Won},
        {"final won", Press::trophy, true, CupPanel::Won},
        {"final lost", Press::levelEnd, true, CupPanel::Exit},
        {"start in a knockout round", Press::levelEnd, true, CupPanel::Exit},
        // The trophy skip asks for the won menu of a cup that was lost.
        {"final lost", Press::trophy, false, CupPanel::Won},
        {"group match won", Press::levelEnd, false, CupPanel::LevelSuccess},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + (c.press == Press::trophy ? ", trophy skip" : ", level-end skip"));
        if (std::string(c.how) == "group match won") {
            enterCup("GroupStage");
            close(CupPanel::GroupStage);
            endSeries(3, 1);
        } else {
            endCup(c.how);
        }
        run(0.5f);
        auto* staging = LevelEndCelebrationManager::instance();
        for (int press = 0; press < 2; ++press) {
            if (c.press == Press::trophy)
                staging->SkipButtonTrophyTimeline();
            else
                staging->SkipButtonPressed();
            run(0.05f);
            EXPECT_EQ(open(c.menu), c.opensMenu && press == 0) << "press " << press;
            if (open(c.menu)) close(c.menu);
        }
        EXPECT_FALSE(open(CupPanel::Won));
        EXPECT_FALSE(open(CupPanel::Exit));
        if (c.press == Press::levelEnd) {
            EXPECT_FALSE(staging->SkipButton->activeSelf());
        }
        run(cupcutscenes::kWonSeconds);
        EXPECT_EQ(open(c.menu), !c.opensMenu && c.menu != CupPanel::Won) << "after the timeline";
        for (CupPanel p : {CupPanel::Won, CupPanel::Exit, CupPanel::LevelSuccess, CupPanel::KnockoutStage,
                           CupPanel::GroupStage})
            close(p);
    }
}

}  // namespace
