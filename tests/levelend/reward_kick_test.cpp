// The reward kick around its level: the offer, the prizes' spots, the result menu's replay and continue,
// and the practice end menu.
#include "menus/hub_fixture.h"

#include <chrono>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "levelend/PracticeModeEndMenu.h"
#include "levelend/RewardKickItemsManager.h"
#include "levelend/RewardOnGameStartMenu.h"
#include "levelend/RewardShotEndMenu.h"
#include "levelend/RewardedTimeManager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "services/PluginCallBackManager.h"

namespace gc = GameConstants;

// A reward kick is played here in two halves: acceptOffer() enters it from wherever the test
// stands, and missAndWaitForContinue() ends it and waits for the result menu. The second needs the
// first, since the menu only offers to continue once the kick has a result.
class RewardKick : public Hub {
  protected:
    PluginCallBackManager* dispatcher = nullptr;
    std::vector<std::string> starts;  // mode of each attempt set up

    void SetUp() override {
        Hub::SetUp();
        platform::GameObject& services = engine.world().create("PluginCallBackManager");
        // The tests move between the menus and gameplay scenes; without this the dispatcher would
        // go with the scene it was created in and the pointer would dangle.
        engine.world().dontDestroyOnLoad(services);
        dispatcher = &services.addComponent<PluginCallBackManager>();
        GamePlayManager::LevelStarted().add(
            this, [this](const GamePlayManager::LevelStartInfo& i) { starts.push_back(i.mode); });
    }
    void TearDown() override { GamePlayManager::LevelStarted().remove(this); }

    platform::GameObject& endMenu() const { return *hub().RewardKick_End_Menu; }
    RewardShotEndMenu& end() const { return *endMenu().getComponent<RewardShotEndMenu>(); }
    // Asks for the whole hierarchy, so a button switched on under a hidden menu does not count as
    // shown.
    static bool shown(const platform::Ref<platform::ui::Button>& b) {
        return b && b->gameObject().activeInHierarchy();
    }

    void acceptOffer() {
        hub().RewardKickPopUpShow();
        ASSERT_TRUE(platform::ui::pressButton("RewardOnGameStartMenu.OnClickPlay"));
        step();
        // Taken again after the step, because accepting the offer from the menus loads the
        // gameplay scene and an earlier pointer may no longer hold.
        gpm = GamePlayManager::instance();
        ASSERT_NE(gpm, nullptr);
        ASSERT_EQ(gc::GetGameMode(), "RewardShot2");
    }
    // The single kick misses every prize; the menu then pays its 25 coins and offers to continue.
    void missAndWaitForContinue() {
        // Cleared before the result is raised, so that listeners do not see a hit left over from
        // an earlier kick.
        Shoot::DartBoardHitBool() = false;
        GoalDetermine::EventFinishShoot().raise(false, Area::None);
        ASSERT_TRUE(runUntil([&] { return shown(end().ContinueButton); }, 8.0f));
    }
};

TEST_F(RewardKick, ContinueGoesBackToWhereTheRewardKickWasStarted) {
    toMenus();
    acceptOffer();
    EXPECT_EQ(scene(), "Gameplay");
    missAndWaitForContinue();
    ASSERT_TRUE(platform::ui::pressButton("RewardShotEndMenu.ContinueButton"));
    step();
    EXPECT_EQ(scene(), "Menus");
    run(0.5f);
    EXPECT_FALSE(endMenu().activeSelf());

    // From a Classic level: on into the ladder at the stored level.
    gpm = nullptr;
    // The cleared gpm makes this entry load the gameplay scene anew, as the first half of the test
    // ended in the menus.
    play(4);
    // Drops the start of level 4 itself, leaving the reward kick and the return to the ladder to
    // be compared in order.
    starts.clear();
    acceptOffer();
    missAndWaitForContinue();
    ASSERT_TRUE(platform::ui::pressButton("RewardShotEndMenu.ContinueButton"));
    step();
    EXPECT_EQ(scene(), "Gameplay");
    EXPECT_EQ(gc::GetGameMode(), "Classic");
    EXPECT_EQ(gc::GetLevelNumber(), 4);
    EXPECT_EQ(starts, (std::vector<std::string>{"RewardShot2", "Classic"}));
}

// One replay for an advert, offered again only after a continue.
TEST_F(RewardKick, TheReplayWorksOnceUntilAContinue) {
    toMenus();
    acceptOffer();
    missAndWaitForContinue();
    ASSERT_TRUE(shown(end().WatchAdButton));
    ASSERT_TRUE(platform::ui::pressButton("RewardShotEndMenu.WatchAdButton"));
    EXPECT_EQ(GenericVariables::RewardAdIndex(), 9);
    starts.clear();
    // Stands in for the advert having been watched: the pending code 9 is answered with a fresh
    // RewardShot2 attempt and goes back to -1.
    dispatcher->GaveReward();
    step();
    EXPECT_EQ(starts, (std::vector<std::string>{"RewardShot2"}));
    EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);
    missAndWaitForContinue();
    EXPECT_FALSE(shown(end().WatchAdButton));

    ASSERT_TRUE(platform::ui::pressButton("RewardShotEndMenu.ContinueButton"));
    // Leaves time for the return to the menus before the next offer is accepted.
    run(1.0f);
    acceptOffer();
    missAndWaitForContinue();
    EXPECT_TRUE(shown(end().WatchAdButton));
}

TEST_F(RewardKick, ThePrizesStandOnSpotsOfTheirOwn) {
    toMenus();
    for (int kick = 0; kick < 3; ++kick) {
        SCOPED_TRACE(kick);
        acceptOffer();
        ASSERT_FALSE(Shoot::share()->HurdleInstance.empty());
        platform::GameObject* panel = Shoot::share()->HurdleInstance[0].get();
        ASSERT_NE(panel, nullptr);
        const auto& items = *panel->getComponent<RewardKickItemsManager>();
        // Spots and prizes are compared by exact x and y, so a prize has to stand precisely on a
        // spot; depth is left out.
        std::set<std::pair<float, float>> spots;
        for (const auto& p : items.PositionsPoints)
            spots.insert({p->transform().position().x, p->transform().position().y});
        std::set<std::pair<float, float>> taken;
        for (const auto& item : items.RewardItemsConsumbables) {
            ASSERT_TRUE(item->activeSelf());
            const glm::vec3 at = item->transform().position();
            EXPECT_EQ(spots.count({at.x, at.y}), 1u);
            taken.insert({at.x, at.y});
        }
        // The set drops duplicates, so two prizes sharing a spot would make it smaller than the
        // list of prizes.
        EXPECT_EQ(taken.size(), items.RewardItemsConsumbables.size());
        missAndWaitForContinue();
        ASSERT_TRUE(platform::ui::pressButton("RewardShotEndMenu.ContinueButton"));
        run(1.0f);
    }
}

// The offer dialog has never been shown, so it is not awake: its cooldown hook still has to hear the end.
TEST_F(RewardKick, TheOfferCountsAsNotClosedOnceItsCooldownRunsOut) {
    toMenus();
    // Starts from closed, so the later change can only come from the cooldown ending.
    RewardOnGameStartMenu::RewardKickCloseState() = RewardKickDialogClose::closed;
    RewardedTimeManager::instance()->GetRewardKick();
    // The cooldown follows the wall clock: two seconds of play leave the state alone, while the
    // twelve-hour jump ends it. The run after the jump gives the manager frames in which to
    // notice.
    run(2.0f);
    EXPECT_EQ(RewardOnGameStartMenu::RewardKickCloseState(), RewardKickDialogClose::closed);
    platform::WallClock::advance(std::chrono::hours(12));
    run(2.0f);
    EXPECT_EQ(RewardOnGameStartMenu::RewardKickCloseState(), RewardKickDialogClose::unclosed);
}

// More prizes than spots, or a spot the panel lacks: the prizes left stay hidden, with a log line, and
// nothing is read out of range.
TEST_F(RewardKick, PrizesWithoutASpotStayHidden) {
    platform::LogCapture log;
    gc::rewardlevelstate() = gc::rewardLevelState::timer;
    // Eleven prizes against 10 spots leave at least one without a place, against 3 at least eight.
    for (int spots : {10, 3}) {
        SCOPED_TRACE(spots);
        platform::GameObject& panel = engine.world().create("Panel");
        // Kept inactive while its lists are filled, because the prizes are placed on activation
        // and an active panel would find the lists empty.
        panel.setActive(false);
        auto& items = panel.addComponent<RewardKickItemsManager>();
        for (int i = 0; i < 11; ++i) {
            items.RewardItemsConsumbables.emplace_back(&engine.world().create("Prize", &panel.transform()));
            if (i < spots) {
                platform::GameObject& spot = engine.world().create("Spot", &panel.transform());
                spot.transform().setPosition({static_cast<float>(i), 1.0f, 0.0f});
                items.PositionsPoints.emplace_back(&spot);
            }
        }
        panel.setActive(true);
        int placed = 0;
        for (const auto& item : items.RewardItemsConsumbables)
            placed += item->activeSelf() ? 1 : 0;
        // An upper bound only, as fewer prizes than spots may be placed; the next check makes sure
        // that at least one stayed hidden.
        EXPECT_LE(placed, spots);
        EXPECT_LT(placed, 11);
        EXPECT_TRUE(log.containsSubstring("RewardKickItemsManager: no spot"));
        // Emptied so that the second case has to produce a log line of its own.
        log.clear();
    }
}

// Stars one by one from 0.8 s, the score paid 2 s after the coin flight starts, the main-menu button half a
// second after the continue.
TEST_F(RewardKick, ThePracticeEndMenuRevealsStarsThenPaysTheScore) {
    struct Case {
        int stars;
        float score;
        std::vector<float> starTimes;
        float payAt;  // also when the continue button shows
    };
    // Three stars light 0.2 s apart from 1.0 s, and the last at 1.4 s plus 2 s gives 3.4 s.
    // Without stars the 2 s count from 0.8 s, giving 2.8 s, whether or not there is a score to
    // pay.
    const Case cases[] = {{3, 120.0f, {1.0f, 1.2f, 1.4f}, 3.4f}, {0, 30.0f, {}, 2.8f}, {0, 0.0f, {}, 2.8f}};
    toMenus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        gc::stars() = c.stars;
        gc::score() = c.score;
        std::vector<float> paidAt;
        // The local list's address serves as the subscription key and the handler writes into that
        // list, so it is removed at the end of the case, before the list is destroyed.
        GenericVariables::PaymentMade().add(&paidAt, [&](const GenericVariables::WalletPayment& p) {
            if (p.amount != 0) paidAt.push_back(now());
        });
        // Read anew in each case, since the one before may have paid coins into the same wallet.
        const int coins = GenericVariables::GetCoins();
        platform::GameObject& screen = *hub().practiceModeEndMenu;
        auto& menu = *screen.getComponent<PracticeModeEndMenu>();
        const float opened = now();
        hub().ActivatePracticeEndMenu(true);
        std::vector<float> starTimes;
        float continueAt = -1.0f, mainMenuAt = -1.0f;
        // The frames have to reach past the latest event, the main-menu button of the first case
        // at 3.9 s.
        for (int frame = 0; frame < 300; ++frame) {
            step();
            const float t = now() - opened;
            // Starts at the number of stars already timed, so each is recorded once, in the first
            // frame it is seen; this relies on the stars lighting in list order.
            for (std::size_t k = starTimes.size(); k < menu.StarsImage.size(); ++k)
                if (menu.StarsImage[k]->activeSelf()) starTimes.push_back(t);
            // A negative time means not seen yet, so only the first frame with the button is kept.
            if (continueAt < 0 && menu.continueButton->activeSelf()) continueAt = t;
            if (mainMenuAt < 0 && menu.mainmenuButton->activeSelf()) mainMenuAt = t;
        }
        // Has to stop the test on a mismatch, because the loop below indexes both lists by the
        // same k.
        ASSERT_EQ(starTimes.size(), c.starTimes.size());
        for (std::size_t k = 0; k < starTimes.size(); ++k)
            EXPECT_NEAR(starTimes[k], c.starTimes[k], 0.02f);
        EXPECT_NEAR(continueAt, c.payAt, 0.02f);
        EXPECT_NEAR(mainMenuAt, c.payAt + 0.5f, 0.02f);
        EXPECT_EQ(GenericVariables::GetCoins(), coins + static_cast<int>(c.score));
        // A score of zero must raise no payment at all, though the buttons still appear on time.
        if (c.score > 0.0f) {
            ASSERT_EQ(paidAt.size(), 1u);
            EXPECT_NEAR(paidAt[0] - opened, c.payAt, 0.02f);
        } else {
            EXPECT_TRUE(paidAt.empty());
        }
        GenericVariables::PaymentMade().remove(&paidAt);
        // Hides the menu again, so that the next case starts its reveal from a fresh opening.
        hub().ActivatePracticeEndMenu(false);
    }
}
