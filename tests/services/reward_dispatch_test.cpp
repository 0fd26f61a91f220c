/*
 * Drives the reward dispatcher through its shared reward code and checks what follows from it. A
 * test sets the code and either calls GaveReward or raises the advert controller's event, then
 * counts which reward events fired. The events and the code are reached through static functions,
 * so they outlive any one manager, and handlers that refer to a test's local variables have to be
 * removed before it ends. The remaining tests cover which of two managers answers, the dialogs
 * opened for a missing advert or a review request, and loading the next scene.
 */
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <array>
#include <string>

#include "data/GenericVariables.h"
#include "levelplay/InGameGiftRewardHandler.h"
#include "menus/MenuManager.h"
#include "platform/core.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/resources.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

using RewardDispatch = GameTest;
using Accessor = PluginCallBackManager::RewardEvent& (*)();

namespace {
// Every reward event, in code order; 10 and 16 share one and 32 has none.
constexpr std::array<Accessor, 31> kEvents = {
    &PluginCallBackManager::fireRewardAdComplete_,
    &PluginCallBackManager::Score2xRewardAdComplete_,
    &PluginCallBackManager::SkipLevelRewardAdComplete_,
    &PluginCallBackManager::ContinueRewardAdComplete_,
    &PluginCallBackManager::CostumeRewardAdComplete_,
    &PluginCallBackManager::SkipLevelRewardAdCompleteInGameplay_,
    &PluginCallBackManager::FireballRewardAdComplete_,
    &PluginCallBackManager::CustomizationUnlockRewardAdComplete_,
    &PluginCallBackManager::ChestBoxKeys3xRewardAdComplete_,
    &PluginCallBackManager::RewardKickRewardAdComplete_,
    &PluginCallBackManager::RewardNotEnoughCoins_,
    &PluginCallBackManager::FortuneWheelRewardAdComplete_,
    &PluginCallBackManager::CoinsRewardAdComplete_,
    &PluginCallBackManager::DiamondsRewardAdComplete_,
    &PluginCallBackManager::CoinsRewardAdComplete2_,
    &PluginCallBackManager::DiamondsRewardAdComplete2_,
    &PluginCallBackManager::RewardNotEnoughDiamonds_,
    &PluginCallBackManager::InGameFootballRewardAdComplete_,
    &PluginCallBackManager::KitRewardAdComplete_,
    &PluginCallBackManager::worldCupUnlockRewordComplete_,
    &PluginCallBackManager::WorldCupRematchRewordComplete_,
    &PluginCallBackManager::multiplayerUnlockRewordComplete_,
    &PluginCallBackManager::OfflineEarningClaim2x_,
    &PluginCallBackManager::CoinRewardClaim2x_,
    &PluginCallBackManager::NewUserReward_,
    &PluginCallBackManager::MultiplierReward_,
    &PluginCallBackManager::ChampionsLeagueUnlockRewordComplete_,
    &PluginCallBackManager::WomensLeagueUnlockRewordComplete_,
    &PluginCallBackManager::FlyingFreeReward_,
    &PluginCallBackManager::InGameGift_,
    &PluginCallBackManager::freeCoinsReward_,
};

// The event a code raises: its place in kEvents, or -1.
int eventOf(int code) {
    // Codes 0 to 15 are their own place. Code 16 goes to place 10, and from there on each place is
    // one lower than the code: 17 gives 16 and 31 gives 30, the last entry. Code 32 gives -1
    // because no event belongs to it.
    if (code < 0 || code > 31) return -1;
    if (code == 16) return 10;
    return code < 16 ? code : code - 1;
}
}  // namespace

// Every code is tried against every event, so a code that raises the right event and also a wrong
// one fails as well.
TEST_F(RewardDispatch, EachCodeRaisesItsOneEventAndNeverChangesTheCode) {
    platform::LogCapture log;
    auto& dispatch = engine.world().create("PluginCallBackManager").addComponent<PluginCallBackManager>();
    // Each counter's address doubles as the key of its subscription, which gives every event a
    // handler that can be removed by itself later.
    std::array<int, kEvents.size()> raised{};
    for (std::size_t i = 0; i < kEvents.size(); ++i)
        kEvents[i]().add(&raised[i], [&raised, i] { ++raised[i]; });
    int handedOut = 0;
    PluginCallBackManager::RewardDispatched().add(&handedOut, [&](int) { ++handedOut; });

    // Runs from one below the lowest code to one above the highest, so both ends of the unhandled
    // range are covered.
    for (int code = -1; code <= 33; ++code) {
        SCOPED_TRACE(code);
        raised.fill(0);
        handedOut = 0;
        log.clear();
        GenericVariables::RewardAdIndex() = code;
        dispatch.GaveReward();
        EXPECT_TRUE(log.contains("GaveReward called. RewardAdIndex = " + std::to_string(code)));
        for (std::size_t i = 0; i < kEvents.size(); ++i)
            EXPECT_EQ(raised[i], static_cast<int>(i) == eventOf(code) ? 1 : 0) << "event " << i;
        // The dispatcher must leave the code as it found it, for handled and unhandled codes
        // alike. Subscribers can therefore still read it.
        EXPECT_EQ(GenericVariables::RewardAdIndex(), code);
        // No gift panel exists during the loop, so code 32 can only be reported in the log.
        if (code == 32) {
            EXPECT_TRUE(log.contains("InGameGiftRewardHandler.Instance is null"));
        } else if (code < 0 || code > 32) {
            EXPECT_TRUE(log.contains("Unhandled RewardAdIndex: " + std::to_string(code)));
            EXPECT_EQ(handedOut, 0);
        } else {
            EXPECT_EQ(handedOut, 1);
        }
    }

    // Code 32 goes to the gift panel, which settles the code itself.
    engine.world().create("InGameGiftRewardPanel").addComponent<InGameGiftRewardHandler>();
    GenericVariables::RewardAdIndex() = 32;
    dispatch.GaveReward();
    // Here the code does change, from 32 to -1, and it is the panel that resets it. The
    // dispatcher's rule from the loop still holds.
    EXPECT_EQ(GenericVariables::RewardAdIndex(), -1);
    // The loop's last pass, with code 33, left this counter at 0, so the 1 comes from the gift
    // panel's reward alone.
    EXPECT_EQ(handedOut, 1);

    // Nobody offering the reward: nothing is granted and it is said so.
    for (std::size_t i = 0; i < kEvents.size(); ++i)
        kEvents[i]().remove(&raised[i]);
    log.clear();
    // Any code with an event would do here. With its handler gone, the dispatcher has to report
    // the missing subscriber and not pass over it silently.
    GenericVariables::RewardAdIndex() = 7;
    dispatch.GaveReward();
    EXPECT_TRUE(
        log.contains("Exception in GaveReward for RewardAdIndex = 7 | the reward event has no subscriber"));
    PluginCallBackManager::RewardDispatched().remove(&handedOut);
}

// Two managers exist at once. If both listened to the controller, one watched advert would be paid
// twice.
TEST_F(RewardDispatch, OnlyThePublishedManagerAnswersTheController) {
    auto& first = engine.world().create("Dispatch").addComponent<PluginCallBackManager>();
    engine.world().create("Dispatch2").addComponent<PluginCallBackManager>();
    // The first manager created stays the published one; adding a second does not replace it.
    ASSERT_EQ(PluginCallBackManager::instance(), &first);
    int paid = 0;
    PluginCallBackManager::Score2xRewardAdComplete_().add(&paid, [&] { ++paid; });
    GenericVariables::RewardAdIndex() = 1;
    AdController::gaveRewardMethod().raise();
    EXPECT_EQ(paid, 1);
    // Disabled, it hears nothing.
    first.setEnabled(false);
    AdController::gaveRewardMethod().raise();
    EXPECT_EQ(paid, 1);
    PluginCallBackManager::Score2xRewardAdComplete_().remove(&paid);
}

TEST_F(RewardDispatch, NoAdvertOpensTheHubsDialogAndAReviewRequestTheRateDialog) {
    platform::LogCapture log;
    engine.world().create("Dispatch").addComponent<PluginCallBackManager>();
    // Raised before a hub exists to show that the missing dialog is logged and the call returns
    // normally.
    AdController::noRewardedVideoMethod().raise();  // no hub yet: said, and skipped
    EXPECT_TRUE(log.contains("No Rewards"));
    EXPECT_TRUE(log.containsSubstring("no NoRewardAdDialog"));

    auto& hub = engine.world().create("MenuManager").addComponent<MenuManager>();
    auto& dialog = engine.world().create("NoRewardAdDialog");
    // Hidden first, so that finding it active afterwards proves the event opened it.
    dialog.setActive(false);
    hub.NoRewardAdDialog = &dialog;
    AdController::noRewardedVideoMethod().raise();
    EXPECT_TRUE(dialog.activeSelf());

    auto& rate = engine.world().createTemplate("NativeAndroidRateDialogMenuVimbly");
    platform::Resources::addTemplate("NativeAndroidRateDialogMenuVimbly", rate);
    AdController::reviewDialogMethod().raise();
    EXPECT_TRUE(log.contains("Rate event called"));
    // The dialog is a copy made from the registered template, and copies carry "(Clone)" after the
    // template's name.
    EXPECT_NE(platform::find("NativeAndroidRateDialogMenuVimbly(Clone)"), nullptr);
}

TEST_F(RewardDispatch, LoadSceneLoadsTheNextSceneInTheBackground) {
    std::vector<std::string> built;
    for (int i = 0; i < 3; ++i)
        engine.scenes().registerScene(i, "Scene" + std::to_string(i), [&built, i](platform::Engine&) {
            built.push_back("Scene" + std::to_string(i));
        });
    // Starting from the middle one of three scenes tells "the next scene" apart from "the first
    // scene" and from a reload of the same one.
    engine.scenes().loadScene(1);
    auto& dispatch = engine.world().create("Dispatch").addComponent<PluginCallBackManager>();
    // Keeps the manager alive across the change of scene, so it is not destroyed along with the
    // scene it started the load from.
    platform::dontDestroyOnLoad(dispatch.gameObject());
    dispatch.LoadScene();
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);  // not at once
    // The load finishes over the following frames, and only then does the active index move from 1
    // to 2.
    step(3);
    EXPECT_EQ(engine.scenes().activeSceneIndex(), 2);
}
