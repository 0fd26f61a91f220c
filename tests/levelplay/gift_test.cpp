/*
 * Exercises the in-game gift from the box on the pitch to the item granted. Loading the gameplay
 * scene may place a box, whose kind is passed on through the dispatcher's IsFreeGift; the panel
 * then picks a gift by number and closes on Get, Later, a watched advert or when it has nothing to
 * offer. The fixture records placed boxes and panel closes from two static events, so tests can
 * count them as well as look at the screen. Gift numbers, claims and owned items outlast one
 * opening, so they are set before the panel opens.
 */
#include "level_fixture.h"

#include <chrono>
#include <optional>
#include <vector>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "levelplay/GiftHandlerGameplay.h"
#include "levelplay/HudManager.h"
#include "levelplay/InGameGiftRewardHandler.h"
#include "platform/clock.h"
#include "platform/services/ad_simulation.h"
#include "platform/services/settings.h"
#include "platform/services/simulated_ad_mediation.h"
#include "platform/services/simulated_remote_config.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/FirebaseDataFetcher.h"
#include "services/PluginCallBackManager.h"

namespace {

using platform::Prefs;

class Gifts : public LevelScene {
  protected:
    FirebaseDataFetcher remoteValues;  // the analytics hub makes it in a full start
    std::vector<GiftHandlerGameplay::Placed> boxes;
    std::vector<InGameGiftRewardHandler::Closed> closes;

    void SetUp() override {
        // The mediation settings go in ahead of the base set-up, so they are already in place when
        // it runs.
        platform::ServiceSettings settings;
        settings.mediation = {"key", "", "", "rewarded-1", ""};
        platform::useServiceSettings(settings);
        LevelScene::SetUp();
        giftBoxes(true);
        GiftHandlerGameplay::BoxPlaced().add(
            this, [this](const GiftHandlerGameplay::Placed& p) { boxes.push_back(p); });
        InGameGiftRewardHandler::PanelClosed().add(
            this, [this](const InGameGiftRewardHandler::Closed& c) { closes.push_back(c); });
        // The tests offer kits up to id 45 and footballs up to id 63. With 48 and 64 entries
        // added, those ids stay inside the lists.
        for (int kit = 0; kit < 48; ++kit)
            looks.Bodys.push_back({});
        for (int ball = 0; ball < 64; ++ball)
            looks.Footballs.push_back({});
    }

    void TearDown() override {
        // Both events are reached through static calls and their handlers capture this fixture, so
        // they are removed here, before it is destroyed.
        GiftHandlerGameplay::BoxPlaced().remove(this);
        InGameGiftRewardHandler::PanelClosed().remove(this);
        LevelScene::TearDown();
    }

    // Remote position 8, as stored and as the next fetch brings it.
    static void giftBoxes(bool on) {
        // The switch is written to the stored preference, the simulated server and the live store,
        // so a fetch in the middle of a test cannot bring the previous value back.
        Prefs::SetInt("FreeGiftBox", on ? 1 : 0);
        if (auto* remote = dynamic_cast<platform::SimulatedRemoteConfig*>(&platform::RemoteConfig::current()))
            remote->setServerValue("FreeGiftBox", on ? "true" : "false");
        if (FirebaseDataFetcher* store = FirebaseDataFetcher::Instance())
            store->remoteConfigVariables[remoteIndex::kFreeGiftBox].fetchVariableBoal = on;
    }

    // A level reached by loading the gameplay scene, as the level buttons do the first time.
    void load(int level) {
        // The number is set before the details setter and the load run. The manager is looked up
        // again after the load, because the pointer kept from an earlier scene no longer belongs
        // to the active one.
        GameConstants::SetLevelNumber(level);
        PopUpLevelDetailsSetter().LevelDetailsSetter();
        platform::SceneLoader::loadScene(kGameplaySceneName);
        gpm = GamePlayManager::instance();
        gpm->ResetScore();
        step();
    }
    // Rewarded adverts loaded and past their gap.
    void loadAdverts() {
        // Frames carry the simulated adverts through becoming ready and loading, with one to
        // spare; the jump of the wall clock then covers the gap.
        step(platform::SimulatedAdMediation::kReadyFrames + platform::AdSimulation::kLoadFrames + 1);
        platform::WallClock::advance(std::chrono::seconds(3));
        ASSERT_TRUE(ads().IsRewardedAdAvailable());
    }
    static AdController& ads() { return *AdController::instance(); }
    static PluginCallBackManager& dispatch() { return *PluginCallBackManager::instance(); }
    static MenuManager& hub() { return *MenuManager::Instance(); }
    static platform::GameObject& panel() { return *hub()._InGameGiftRewardPanel; }
    static InGameGiftRewardHandler& gift() { return *panel().getComponent<InGameGiftRewardHandler>(); }
    static void open(bool free) {
        // The kind is set before the panel is activated, because it decides which button the
        // opening panel shows: SelectBtn for a free gift, RewBtn for a rewarded one.
        dispatch().IsFreeGift = free;
        panel().setActive(true);
    }
    static bool shown(const platform::Ref<platform::GameObject>& o) { return o && o->activeSelf(); }
    static void press(const platform::Ref<platform::GameObject>& o) {
        // A missing object fails here instead of being dereferenced. A fatal assertion leaves just
        // this helper, so the calling test still runs on.
        ASSERT_TRUE(o && o->getComponent<platform::ui::Button>()->click());
    }
    static void pressLater() {
        // The Later button is found by its object name among the panel's direct children, so
        // renaming it or nesting it deeper would stop this helper from pressing it.
        for (platform::Transform* child : panel().transform().children()) {
            if (child->gameObject().name() == "InGameGiftRewardHandler.OnClickLaterButton") {
                ASSERT_TRUE(child->gameObject().getComponent<platform::ui::Button>()->click());
            }
        }
    }
    static bool hudShown() {
        // Hiding the display means disabling its canvas component, so activeSelf() on the object
        // would not tell.
        return HudManager::instance()->UI_Canvas->getComponent<platform::ui::Canvas>()->enabled();
    }
};

TEST_F(Gifts, ABoxStandsOnlyWhereAndWhenItMay) {
    struct Case {
        const char* what;
        int level;
        bool remoteOn, freeCollected, advert;
        int giftNumber, levelsPassed;
        std::optional<bool> box;  // free or rewarded; none when empty
    };
    // The last four rows each change one value of the frontier row: no advert, 12 levels passed
    // instead of 8, gift number 20, then 19. A different result can therefore be put down to that
    // one value.
    const Case cases[] = {
        {"level 5 never", 5, true, false, true, 1, 5, std::nullopt},
        {"a fresh level 6: the free box", 6, true, false, false, 1, 6, true},
        {"remote position 8 off", 6, false, false, true, 1, 6, std::nullopt},
        {"the rewarded box at the frontier", 8, true, true, true, 1, 8, false},
        {"no rewarded advert ready", 8, true, true, false, 1, 8, std::nullopt},
        {"a replayed level", 8, true, true, true, 1, 12, std::nullopt},
        {"the gift number at the total", 8, true, true, true, 20, 8, std::nullopt},
        {"the gift number below the total", 8, true, true, true, 19, 8, false},
    };
    load(1);
    loadAdverts();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes recorded by the previous case are dropped, and the conditions below are set before
        // load(), since the scene load is what decides on a box.
        boxes.clear();
        AdConstants::showRewardedAd() = c.advert;
        giftBoxes(c.remoteOn);
        Prefs::SetString("freeNewUserGiftBox", c.freeCollected ? "YES" : "NO");
        GameConstants::SetInGameGiftRewardNumber(c.giftNumber);
        GenericVariables::setTotalLevelsPassed(c.levelsPassed);
        load(c.level);
        if (!c.box) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes.size(), 1u);
        const GiftHandlerGameplay::Placed& box = boxes.back();
        EXPECT_EQ(box.free, *c.box);
        // The box may stand on either side, at x = 2 or x = -2, so just the distance from the
        // middle is checked.
        EXPECT_EQ(std::abs(box.position.x), 2.0f);
        EXPECT_EQ(box.position.y, 0.0f);
        EXPECT_EQ(box.position.z, -1.0f);
        EXPECT_EQ(dispatch().IsFreeGift, *c.box);
        EXPECT_TRUE(
            GiftHandlerGameplay::Instance()->instantiatedGift->compareTag(*c.box ? "FreeGiftBox" : "Gift"));
    }
}

TEST_F(Gifts, OnlyASceneLoadPlacesABoxAndTheLevelEndTakesItAway) {
    load(6);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].free);
    platform::Ref<platform::GameObject> box = GiftHandlerGameplay::Instance()->instantiatedGift;
    gpm->LevelFailed(0.0f);
    // The frame lets the destruction finish; after it the reference to the box tests false.
    step();
    EXPECT_FALSE(box);
    enterLevel(gpm, 7);  // in place
    step();
    EXPECT_EQ(boxes.size(), 1u);
    load(7);
    EXPECT_EQ(boxes.size(), 2u);
}

TEST_F(Gifts, ThePanelPausesPlayAndEveryCloseGivesItBack) {
    load(6);
    ASSERT_TRUE(shown(hub().settingsButton));
    struct Case {
        const char* what;
        int number;
        void (*answer)(Gifts&);
    };
    const Case cases[] = {
        {"get", 1, [](Gifts&) { press(gift().SelectBtn); }},
        {"later", 2, [](Gifts&) { pressLater(); }},
        // Every gift done with: the panel closes itself as it opens.
        {"all done", 21, [](Gifts&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameConstants::SetInGameGiftRewardNumber(c.number);
        open(true);
        // With number 21 the panel has already closed when open() returns, so the paused state can
        // be seen for 1 and 2 alone. The checks after the answer hold for all three.
        if (c.number != 21) {
            EXPECT_EQ(platform::Time::timeScale(), 0.0f);
            EXPECT_FALSE(hudShown());
            EXPECT_FALSE(shown(hub().settingsButton));
        }
        c.answer(*this);
        EXPECT_FALSE(panel().activeSelf());
        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_TRUE(hudShown());
        EXPECT_TRUE(shown(hub().settingsButton));
    }
    // The opening that closed itself also raises PanelClosed, with no item and the answer none, so
    // listeners hear of it too.
    ASSERT_EQ(closes.size(), 3u);
    EXPECT_EQ(closes[2].number, 21);
    EXPECT_FALSE(closes[2].item);
    EXPECT_EQ(closes[2].answer, InGameGiftRewardHandler::Answer::none);
}

TEST_F(Gifts, TheCycleSkipsWhatIsClaimedOrOwnedAndLaterKeepsTheItemUnselected) {
    load(6);
    // Status 2 marks the football as owned. Opening at 3 therefore marks gift 3 as claimed without
    // offering it and goes on to gift 4, which is kit 40.
    GenericVariables::saveUnlockedFootballWithStatus(60, 2);  // gift 3's football
    GameConstants::SetInGameGiftRewardNumber(3);
    open(true);
    ASSERT_TRUE(gift().offered());
    EXPECT_EQ(gift().RewardNumber, 4);
    EXPECT_EQ(gift().offered()->kind, RewardGift::Body);
    EXPECT_EQ(gift().offered()->id, 40);
    EXPECT_EQ(GameConstants::GetInGameGiftRewardClaim(3), "Claimed");
    // Later still leaves the kit owned, so the current kit is compared with this earlier value to
    // show that it was not put on as well.
    const int kitBefore = GenericVariables::getcurrBody();
    pressLater();
    EXPECT_EQ(GenericVariables::checkUnlockedBodyWithStatus(40), 2);  // owned from the moment it showed
    EXPECT_EQ(GenericVariables::getcurrBody(), kitBefore);
    EXPECT_EQ(GameConstants::GetInGameGiftRewardClaim(4), "Claimed");

    // Gift 4 is never offered again: the next opening moves on to gift 5.
    open(true);
    EXPECT_EQ(gift().RewardNumber, 5);
    press(gift().SelectBtn);
    EXPECT_EQ(GenericVariables::getcurrFootball(), 61);
    ASSERT_EQ(closes.size(), 2u);
    EXPECT_EQ(closes[0].answer, InGameGiftRewardHandler::Answer::later);
    EXPECT_EQ(closes[1].answer, InGameGiftRewardHandler::Answer::get);
    EXPECT_EQ(closes[1].item->id, 61);
}

TEST_F(Gifts, AKitGiftShowsOnTheCharacter) {
    load(6);
    // Gift 14 is a kit, so the panel has to show the character model and leave the ball model off.
    GameConstants::SetInGameGiftRewardNumber(14);
    open(true);
    ASSERT_TRUE(gift().offered());
    EXPECT_EQ(gift().offered()->id, 45);
    EXPECT_EQ(gift().RewardNameText->text(), "NEW ITEM");
    EXPECT_TRUE(shown(gift()._3dCharacterRewardShow));
    EXPECT_FALSE(shown(gift()._3dBallRewardShow));
}

// Taken literally, the wrap picks nothing in this opening and Get grants a stale item.
TEST_F(Gifts, AWrapPastTheLastGiftOffersAndGrantsTheFirstUnclaimedOne) {
    load(6);
    for (int n = 1; n <= 4; ++n)
        GameConstants::SetInGameGiftRewardClaim(n);
    GenericVariables::saveUnlockedFootballWithStatus(63, 2);  // gift 20's football
    // The search starts at 20, whose football is owned, claims it, wraps round to 1, passes the
    // claimed gifts 1 to 4 and stops at 5, which is football 61.
    GameConstants::SetInGameGiftRewardNumber(20);
    open(true);
    ASSERT_TRUE(gift().offered());
    EXPECT_EQ(gift().RewardNumber, 5);
    EXPECT_EQ(gift().offered()->id, 61);
    press(gift().SelectBtn);
    EXPECT_EQ(GenericVariables::getcurrFootball(), 61);
    EXPECT_EQ(GameConstants::GetInGameGiftRewardClaim(20), "Claimed");
}

TEST_F(Gifts, EachAdvertPaysOnceAndOnlyWhenWatched) {
    load(6);
    // The advert-first box: the panel opens for the watched advert, once.
    GiftHandlerGameplay::Instance()->GiftClaimShowRewardAd();
    EXPECT_EQ(GenericVariables::RewardAdIndex(), GiftHandlerGameplay::kRewardedGiftCode);
    dispatch().IsFreeGift = false;
    // GaveReward() plays the part of an advert watched to the end; the pending code decides what
    // it pays, here the opening of the panel.
    dispatch().GaveReward();
    ASSERT_TRUE(panel().activeSelf());
    EXPECT_TRUE(shown(gift().RewBtn));
    EXPECT_FALSE(shown(gift().SelectBtn));
    pressLater();
    // The first callback used up the code, so this second one must not open the panel again.
    dispatch().GaveReward();
    EXPECT_FALSE(panel().activeSelf());

    // The advert button: a skipped advert grants nothing, a watched one the item shown, once.
    GameConstants::SetInGameGiftRewardNumber(5);
    open(false);
    press(gift().RewBtn);
    EXPECT_EQ(GenericVariables::RewardAdIndex(), InGameGiftRewardHandler::kGiftAdvertCode);
    // Cancelling leaves the panel open and the offer standing, so the advert watched next can
    // still grant football 61.
    AdController::cancelRewardedAdMethod().raise();
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_NE(GenericVariables::getcurrFootball(), 61);
    dispatch().GaveReward();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_EQ(GenericVariables::getcurrFootball(), 61);
    EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);
    // Football 0 is selected again so that a second grant would be visible as a change back to 61.
    GenericVariables::saveFootball(0);
    dispatch().GaveReward();
    EXPECT_EQ(GenericVariables::getcurrFootball(), 0);
    EXPECT_EQ(GameConstants::GetInGameGiftRewardClaim(5), "Claimed");
}

}  // namespace
