/*
 * Drives the small reward pop-ups of the menu hub through their buttons: the new-user bonus, the
 * comeback and offline rewards, and the choice of a kit for an advert. The tests activate a menu,
 * press its buttons by name and, where an advert is involved, raise its reward with watched(). The
 * outcome is read from the recorded payments, the unlock statuses and what the player wears.
 * SetUp() prepares a simulated rewarded advert but switches adverts off, so a test has to opt in
 * through AdConstants::showRewardedAd().
 */
#include "rewards_fixture.h"

#include "levelend/LevelCompleteMenu.h"
#include "levelend/RewardPopUpsScene.h"
#include "levelend/SmallRewardMenus.h"
#include "platform/services/ad_simulation.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_ad_mediation.h"
#include "platform/time.h"
#include "services/AdConstants.h"
#include "platform/ui/text.h"

class SmallMenus : public Rewards {
  protected:
    void SetUp() override {
        // A rewarded unit the simulated service fills, so the bonus can offer its advert.
        platform::ServiceSettings settings;
        settings.mediation = {"key", "", "", "rewarded-1", ""};
        // The settings go in before Rewards::SetUp(), so that they are in place when the base
        // fixture starts the game.
        platform::useServiceSettings(settings);
        Rewards::SetUp();
        toMenusWithSummary();
        // Enough frames for the mediation to become ready and then load an advert, and one to
        // spare.
        step(platform::SimulatedAdMediation::kReadyFrames + platform::AdSimulation::kLoadFrames + 1);
        platform::WallClock::advance(std::chrono::seconds(3));  // past the rewarded adverts' gap
        AdConstants::showRewardedAd() = false;                  // no advert unless a test offers one
        // Anything paid during the set-up is dropped, so the tests count only their own payments.
        payments.clear();
    }
    // An unset reference counts as not shown.
    static bool shownNamed(const MenuManager::ObjectRef& o) { return o && o->activeSelf(); }
    // Marks footballs firstBall to 52, both included, and kits 0 to kits - 1 as owned, which is
    // status 2.
    void ownAllOf(int firstBall, int kits) {
        for (int ball = firstBall; ball <= 52; ++ball)
            GenericVariables::saveUnlockedFootballWithStatus(ball, 2);
        for (int kit = 0; kit < kits; ++kit)
            GenericVariables::saveUnlockedBodyWithStatus(kit, 2);
    }
};

TEST_F(SmallMenus, TheNewUserBonusPaysTheSameForTheAdvertOrForFree) {
    for (bool advertReady : {false, true}) {
        SCOPED_TRACE(advertReady);
        AdConstants::showRewardedAd() = advertReady;
        ASSERT_EQ(ads->IsRewardedAdAvailable(), advertReady);
        payments.clear();
        GenericVariables::saveUnlockedFootballWithStatus(38, 2);  // the first chest ball is owned
        // The first pass unlocks ball 39 and kit 0; locking them again gives the second pass the
        // same things to grant.
        GenericVariables::saveUnlockedFootballWithStatus(39, 0);
        GenericVariables::saveUnlockedBodyWithStatus(0, 0);
        hub().NewBonusMenu->setActive(true);
        auto& bonus = *hub().NewBonusMenu->getComponent<NewUserBonusMenuScript>();
        EXPECT_EQ(shownNamed(bonus.rewardBtn), advertReady);
        EXPECT_EQ(shownNamed(bonus.freeBtn), !advertReady);
        EXPECT_TRUE(shownNamed(bonus.nothanksBtn));
        if (advertReady) {
            ASSERT_TRUE(press("NewUserBonusMenuScript.rewardBtn"));
            EXPECT_EQ(GenericVariables::RewardAdIndex(), 25);
            watched(25);
        } else {
            ASSERT_TRUE(press("NewUserBonusMenuScript.freeBtn"));
        }
        EXPECT_EQ(paid("Coins"), rewardpopups::kNewUserCoins);
        EXPECT_EQ(GenericVariables::checkUnlockedFootballWithStatus(39), 2);
        EXPECT_EQ(GenericVariables::checkUnlockedBodyWithStatus(0), 2);
        EXPECT_EQ(GenericVariables::getcurrFootball(), 39);
        EXPECT_EQ(GenericVariables::getcurrBody(), 0);
        EXPECT_TRUE(LevelCompleteMenu::Instance()->ClaimButtonForTutorialLevels->gameObject().activeSelf());
        EXPECT_FALSE(hub().NewBonusMenu->activeSelf());
        // Switched off again so that the next pass sees the bonus itself turn it on.
        LevelCompleteMenu::Instance()->ClaimButtonForTutorialLevels->gameObject().setActive(false);
    }
}

TEST_F(SmallMenus, TheSeasonalBonusDressesThePlayerAndPaysNoCoins) {
    // Set before the menu is activated, because the pop-up's text already depends on it when it
    // shows.
    GameConstants::HalloweenFlow() = 1;
    hub().NewBonusMenu->setActive(true);
    auto& bonus = *hub().NewBonusMenu->getComponent<NewUserBonusMenuScript>();
    EXPECT_EQ(bonus.reward_1Text->text(), "WINTER KIT");
    ASSERT_TRUE(press("NewUserBonusMenuScript.freeBtn"));
    EXPECT_TRUE(payments.empty());
    EXPECT_EQ(GenericVariables::getcurrBody(), 39);
    EXPECT_EQ(GenericVariables::getcurrProp(), 8);
    EXPECT_EQ(GenericVariables::getcurrFootball(), 56);
    EXPECT_FALSE(LevelCompleteMenu::Instance()->ClaimButtonForTutorialLevels->gameObject().activeSelf());
}

TEST_F(SmallMenus, WithEverythingOwnedTheBonusPaysOnlyItsCoins) {
    // The kit count is taken from the Bodys list, so the test keeps covering every kit when the
    // list grows.
    ownAllOf(38, static_cast<int>(CustomizationScript::instance()->Bodys.size()));
    // Real selections to start from, so that a change to -1 or to another item would show in the
    // last two checks.
    GenericVariables::saveFootball(5);
    GenericVariables::saveBody(7);
    hub().NewBonusMenu->setActive(true);
    EXPECT_EQ(GameConstants::newUserFootball(), -1);
    EXPECT_EQ(GameConstants::newUserKit(), -1);
    ASSERT_TRUE(press("NewUserBonusMenuScript.freeBtn"));
    EXPECT_EQ(paid("Coins"), rewardpopups::kNewUserCoins);
    // No item -1 is unlocked or selected.
    EXPECT_FALSE(platform::Prefs::HasKey("SaveFootball-1"));
    EXPECT_FALSE(platform::Prefs::HasKey("SaveBody-1"));
    EXPECT_EQ(GenericVariables::getcurrFootball(), 5);
    EXPECT_EQ(GenericVariables::getcurrBody(), 7);
}

TEST_F(SmallMenus, TheComebackAndOfflineRewardsPayOnceOrTwiceForAnAdvert) {
    struct Case {
        MenuManager::ObjectRef MenuManager::*menu;
        const char* prefix;
        int code;
        int coins;
        bool clearsComeback;
    } cases[] = {
        {&MenuManager::CoinRewardsMenu, "CoinRewardMenuScript.", 24, rewardpopups::kComebackCoins, true},
        {&MenuManager::OfflineEarningMenu, "OfflineEarningMenu.", 23, rewardpopups::kOfflineCoins, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        // The case holds a pointer to a member of MenuManager, so one loop body serves both
        // pop-ups.
        platform::GameObject& menu = *(hub().*c.menu);
        // Set again for each case, since closing the comeback pop-up clears it and the offline one
        // must leave it alone.
        GameConstants::checkComeBackReward() = true;
        payments.clear();
        menu.setActive(true);
        ASSERT_TRUE(press(std::string(c.prefix) + "onClickClaim"));
        menu.setActive(true);
        ASSERT_TRUE(press(std::string(c.prefix) + "onClickClaim2x"));
        EXPECT_EQ(GenericVariables::RewardAdIndex(), c.code);
        watched(c.code);
        watched(c.code);  // a second reward finds the pop-up closed: nothing more
        // The plain claim pays the coins once and the doubled one twice, so two payments add up to
        // three times the amount.
        EXPECT_EQ(paid("Coins"), 3 * c.coins);
        EXPECT_EQ(payments.size(), 2u);
        EXPECT_FALSE(menu.activeSelf());
        menu.setActive(true);
        ASSERT_TRUE(press(std::string(c.prefix) + "onClickClose"));
        EXPECT_EQ(payments.size(), 2u);
        EXPECT_EQ(GameConstants::checkComeBackReward(), !c.clearsComeback);
    }
}

TEST_F(SmallMenus, TheKitChoiceGrantsOnlyTheLastPressedOfThreeLockedKits) {
    auto& choice = *hub().ItemsOnRewardAdMenu->getComponent<AdRewardItemsMenu>();
    // With 3 and 5 owned, the three slots take 4, 6 and 7, in the order of this list.
    choice.RewardIndex = {3, 4, 5, 6, 7};
    GenericVariables::saveUnlockedBodyWithStatus(3, 2);  // owned kits come first: skipped
    GenericVariables::saveUnlockedBodyWithStatus(5, 2);
    hub().ItemsOnRewardAdMenu->setActive(true);
    EXPECT_EQ(choice.item1Index, 4);
    EXPECT_EQ(choice.item2Index, 6);
    EXPECT_EQ(choice.item3Index, 7);
    // The pause sets in kPauseDelay after opening, not at once; the extra 0.05 carries the run
    // past it.
    run(AdRewardItemsMenu::kPauseDelay + 0.05f);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);

    // Slots 2 and 3 hold kits 6 and 7 but share advert code 19, so the code alone does not tell
    // which kit to grant: the slot pressed last decides.
    ASSERT_TRUE(press("AdRewardItemsMenu.OnClickItem2Reward"));
    EXPECT_EQ(GenericVariables::RewardAdIndex(), 19);  // the advert is left unwatched
    ASSERT_TRUE(press("AdRewardItemsMenu.OnClickItem3Reward"));
    watched(19);
    EXPECT_EQ(GenericVariables::checkUnlockedBodyWithStatus(7), 2);
    EXPECT_EQ(GenericVariables::checkUnlockedBodyWithStatus(6), 0);
    EXPECT_EQ(GenericVariables::getcurrBody(), 7);
    EXPECT_TRUE(choice.earnedItemPanel->activeSelf());
    EXPECT_FALSE(choice.kitsOptionPanel->activeSelf());
    ASSERT_TRUE(press("AdRewardItemsMenu.CloseButton"));
    // Closing has to undo the pause, or game time would stand still after the pop-up.
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(SmallMenus, TheKitChoiceClosesAtOnceWithFewerThanThreeLockedKits) {
    auto& choice = *hub().ItemsOnRewardAdMenu->getComponent<AdRewardItemsMenu>();
    // With kit 4 owned only 3 and 5 are left, one short of the three slots.
    choice.RewardIndex = {3, 4, 5};
    GenericVariables::saveUnlockedBodyWithStatus(4, 2);
    hub().ItemsOnRewardAdMenu->setActive(true);
    EXPECT_FALSE(hub().ItemsOnRewardAdMenu->activeSelf());
    run(1.0f);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);  // the pending pause ended with it
}
