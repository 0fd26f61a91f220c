/*
 * Carries a match past its decision and checks what follows: the passed or failed screen, the
 * models on it, the flying coins, the prize, the rematch and the ways out. decide() plays ten
 * kicks to a win or a loss on top of the match fixture. Most tests then wait for kScreenDelay and
 * a little more, and count later times from the opening of the screen. Tests that play several
 * matches hide the old screen and clear the list of decisions before the next one, since decide()
 * expects exactly one.
 */
#include "match_fixture.h"

#include <set>
#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/PlayerAttributeController.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "menus/MenusScene.h"
#include "modes/versus/MultiplayerGameOverManager.h"
#include "modes/versus/MultiplayerGameOverMenuHandler.h"
#include "platform/material.h"
#include "platform/prefs.h"
#include "platform/renderer.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "services/AdController.h"

namespace {

class PostMatch : public MatchScene {
  protected:
    using Handler = MultiplayerGameOverMenuHandler;
    std::vector<std::string> loads;

    void SetUp() override {
        MatchScene::SetUp();
        // Not a first run, which would start level 1 as soon as the menus load.
        platform::Prefs::SetInt("StartCount", 2);
        platform::Prefs::SetString("StartGameplayTutorial", "No");
        // Continue and Home load the menus by name, so that scene has to be registered next to the
        // gameplay scene.
        menusscene::registerMenusScene(engine.scenes());
        platform::SceneLoader::sceneLoaded().add(
            this, [this](const platform::SceneInfo& s) { loads.push_back(s.name); });
    }
    void TearDown() override {
        platform::SceneLoader::sceneLoaded().remove(this);
        MatchScene::TearDown();
    }

    // A whole match to its decision, which the tenth result makes at once: the player scores every kick
    // when it wins, never otherwise.
    void decide(bool win) {
        enter("Multiplayer1");
        // A win ends 5 to 0 and a loss 0 to 5, so a draw never restarts the match. The tenth
        // result is raised without the usual wait, so the time to the screen counts from the
        // decision itself.
        for (int i = 0; i < 9; ++i)
            kick(i % 2 == 0 ? win : !win);
        shot(!win);
        ASSERT_EQ(ends.size(), 1u);
        // Entering the match has loaded a scene too; from here on the list holds only what happens
        // after the decision.
        loads.clear();
    }
    Handler& handler() { return *Handler::instance(); }
    // The button has to exist, accept input and be active together with all its parents, so one on
    // a hidden screen does not count.
    bool usable(const Handler::ObjectRef& button) {
        const auto* b = button ? button->getComponent<platform::ui::Button>() : nullptr;
        return b && b->interactable() && button->activeInHierarchy();
    }
    int coins() { return GenericVariables::GetCoins(); }
    // The picture a display model wears on its kit (or body) and face.
    static std::string worn(const Handler::ObjectRef& model, bool face) {
        // A missing link on the way to the texture gives an empty name, so an incomplete model
        // fails its comparison.
        const auto* parts = model ? model->getComponent<PlayerAttributeController>() : nullptr;
        const Handler::ObjectRef& part = parts ? (face ? parts->UIPlayerSkin : parts->UIPlayerBody) : nullptr;
        auto* renderer = part ? part->getComponent<platform::Renderer>() : nullptr;
        const auto material = renderer ? renderer->material() : nullptr;
        const auto texture = material ? material->mainTexture() : nullptr;
        return texture ? texture->name() : "";
    }
};

TEST_F(PostMatch, TheOpponentsModelsWearTheRecordWhileTheScreenShowsAndGoWithIt) {
    decide(true);
    MenuManager::Instance()->InstantiatePlayer(0);  // the hub's own kicker and keeper
    // Written after the decision and before the screen opens, so the models have to be dressed
    // from the record as it stands at opening. The two keepers get different numbers, 1 and 2 for
    // the body and 2 and 0 for the face, so looks given to the wrong keeper would fail.
    GameConstants::MultiplayerOpponentKitNumber() = 3;
    GameConstants::MultiplayerOpponentSkinNumber() = 2;
    GameConstants::MultiplayerOpponentGKBodyNumber() = 1;
    GameConstants::MultiplayerOpponentGKSkinNumber() = 2;
    GameConstants::MultiplayerPlayerGKBodyNumber() = 2;
    GameConstants::MultiplayerPlayerGKSkinNumber() = 0;
    run(MultiplayerGameOverManager::kScreenDelay + 0.05f);
    Handler& h = handler();
    ASSERT_TRUE(h.gameObject().activeSelf());
    ASSERT_TRUE(h.UIOpponentPlayerAtRunTime && h.UIOpponentGKAtRunTime);
    EXPECT_TRUE(h.UIOpponentPlayerAtRunTime->activeInHierarchy());
    EXPECT_EQ(worn(h.UIOpponentPlayerAtRunTime, false), looks.Bodys[3].texture->name());
    EXPECT_EQ(worn(h.UIOpponentPlayerAtRunTime, true), looks.Skins[2].texture->name()) << "a male opponent";
    EXPECT_EQ(worn(h.UIOpponentGKAtRunTime, false), looks.GKBodyTextures[1]->name());
    EXPECT_EQ(worn(h.UIOpponentGKAtRunTime, true), looks.GKSkinTextures[2]->name());
    ASSERT_TRUE(h.UIPlayerGK);
    EXPECT_EQ(h.UIPlayerGK, MenuManager::Instance()->SelectedGK) << "the player's own keeper, from the hub";
    EXPECT_TRUE(h.UIPlayerGK->activeInHierarchy());
    EXPECT_EQ(worn(h.UIPlayerGK, false), looks.GKBodyTextures[2]->name()) << "in the match's keeper looks";
    EXPECT_EQ(worn(h.UIPlayerGK, true), looks.GKSkinTextures[0]->name());
    ASSERT_EQ(h.OpponentAvatarArray.size(), 10u);
    // Exactly one of the ten avatars is on, the one at position 8; the loop would also catch a
    // second one left on.
    for (std::size_t i = 0; i < h.OpponentAvatarArray.size(); ++i)
        EXPECT_EQ(h.OpponentAvatarArray[i]->activeSelf(), i == 8) << i;

    // Extra references to the two models, which tell a destroyed object from one the screen has
    // only let go of.
    Handler::ObjectRef kicker = h.UIOpponentPlayerAtRunTime, keeper = h.UIOpponentGKAtRunTime;
    MenuManager::Instance()->MultiplayerPassedScreen->setActive(false);
    step();
    EXPECT_FALSE(h.UIOpponentPlayerAtRunTime || h.UIOpponentGKAtRunTime);
    EXPECT_FALSE(kicker || keeper) << "destroyed";
}

TEST_F(PostMatch, TheCoinsFlyToTheWinnerAndAreGoneASecondAfterTheFlightStops) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win);
        ends.clear();
        decide(win);
        const int before = coins();
        // Times below count from the opening of the screen: the waits reach 0.05, 0.55, 1.45,
        // 1.65, 2.45 and 2.55 s. Coins appear from 0.5 s, the flight stops at 1.5 s, and at 2.5 s
        // the coins go and the prize is paid.
        run(MultiplayerGameOverManager::kScreenDelay + 0.05f);
        Handler& h = handler();
        const Handler::ObjectRef& target = win ? h.PlayerImageForCoinsDrag : h.OpponentImageForCoinsDrag;
        ASSERT_TRUE(target && h.CoinImage);
        run(0.5f);
        ASSERT_EQ(h.tempList.size(), 1u) << "the first coin at 0.5 s";
        EXPECT_EQ(&h.tempList[0]->transform().parent()->gameObject(), h.CoinImage.get());
        run(0.9f);
        ASSERT_EQ(h.tempList.size(), 3u) << "three coins within the second";
        // Made at 0.5 s, the first coin has had almost a second to reach the winner's picture.
        const glm::vec3 landed = h.tempList[0]->transform().position();
        EXPECT_LT(glm::length(landed - target->transform().position()), 0.01f);
        EXPECT_EQ(coins(), before);
        run(0.2f);  // the flight stops at 1.5 s
        // The flag is down here even after a win, while the prize is still to come, so the later
        // payment cannot depend on reading it then.
        EXPECT_FALSE(MultiplayerGameOverManager::instance()->MultiplayerWonByUser);
        // A copy of the references, so the coins can still be checked whatever the handler does
        // with its own list.
        std::vector<Handler::ObjectRef> flown = h.tempList;
        run(0.8f);
        EXPECT_TRUE(flown[2]) << "kept until a second after the stop";
        EXPECT_EQ(coins(), before);
        run(0.1f);
        for (const auto& coin : flown)
            EXPECT_FALSE(coin);
        EXPECT_EQ(coins(), before + (win ? 500 : 0)) << "paid at 2.5 s";
        run(3.0f);
        EXPECT_EQ(coins(), before + (win ? 500 : 0)) << "once";
        // Which of the two screens is open depends on the case, so both are hidden.
        MenuManager::Instance()->MultiplayerPassedScreen->setActive(false);
        MenuManager::Instance()->MultiplayerFailedScreen->setActive(false);
        step();
    }
}

TEST_F(PostMatch, AWinPaysItsPrizeOnceWhetherTheScreenStaysOrIsHiddenEarly) {
    // 4 s is after the payment at 2.5 s and 1 s is before it. In the early case hiding the screen
    // has to pay at once, and the payment that was due must not follow.
    for (const float hideAt : {4.0f, 1.0f}) {
        SCOPED_TRACE(hideAt);
        ends.clear();
        decide(true);
        const int before = coins();
        run(MultiplayerGameOverManager::kScreenDelay + 0.05f);
        ASSERT_TRUE(MenuManager::Instance()->MultiplayerPassedScreen->activeSelf());
        ASSERT_TRUE(handler().gameObject().activeSelf());
        // The 0.05 s already spent on the open screen is taken off, so it is hidden at hideAt.
        run(hideAt - 0.05f);
        MenuManager::Instance()->MultiplayerPassedScreen->setActive(false);
        EXPECT_EQ(coins(), before + 500);
        // Even in the early case this ends at 4 s, past the moment of the regular payment.
        run(3.0f);
        EXPECT_EQ(coins(), before + 500) << "once";
    }
    ends.clear();
    decide(false);
    const int before = coins();
    run(MultiplayerGameOverManager::kScreenDelay + 4.0f);
    EXPECT_TRUE(MenuManager::Instance()->MultiplayerFailedScreen->activeSelf());
    EXPECT_EQ(coins(), before) << "a loss pays nothing";
}

TEST_F(PostMatch, TheSkipOpensTheScreenAtOnceAndTheWaitDoesNotOpenItAgain) {
    decide(false);
    run(3.0f);
    LevelEndCelebrationManager::instance()->SkipButtonPressed();
    step();
    platform::GameObject* failed = MenuManager::Instance()->MultiplayerFailedScreen.get();
    ASSERT_TRUE(failed->activeSelf());
    // Hidden by hand, so a second opening, by the late skip or by the wait running out, would show
    // as an active screen.
    failed->setActive(false);
    LevelEndCelebrationManager::instance()->SkipButtonPressed();  // late: the screen is open already
    run(5.0f);
    EXPECT_FALSE(failed->activeSelf());
    EXPECT_FALSE(MenuManager::Instance()->MultiplayerPassedScreen->activeSelf());
}

TEST_F(PostMatch, ASkipEarlyInALossAfterAWinOpensTheFailedScreen) {
    decide(true);
    // The first match goes as far as its screen, so a won result is left behind when the next
    // match is lost.
    run(MultiplayerGameOverManager::kScreenDelay + 0.02f);
    MenuManager::Instance()->MultiplayerPassedScreen->setActive(false);
    ends.clear();
    decide(false);
    // A skip this early must already go by the new result; the one left from the win would open
    // the wrong screen.
    run(0.5f);  // before the staging's own step
    LevelEndCelebrationManager::instance()->SkipButtonPressed();
    step();
    EXPECT_TRUE(MenuManager::Instance()->MultiplayerFailedScreen->activeSelf());
    EXPECT_FALSE(MenuManager::Instance()->MultiplayerPassedScreen->activeSelf());
}

TEST_F(PostMatch, RematchStaysUsableUntilTheOpponentLeaves) {
    std::set<int> drawn;
    // The wish is drawn by chance, so matches repeat until both values have come up, eight at
    // most. At least two are played, a win and then a loss, so both screens are covered.
    for (int attempt = 0; attempt < 8 && drawn.size() < 2; ++attempt) {
        ends.clear();
        decide(attempt % 2 == 0);
        run(MultiplayerGameOverManager::kScreenDelay + 0.02f);
        const int wish = handler().RematchAvailable;
        drawn.insert(wish);
        // An opponent who wishes a rematch leaves at 12 s, the other at 5 s. The two waits look
        // 0.2 s before that moment and 0.1 s after it.
        const float leaves = wish == Handler::kWish ? 12.0f : 5.0f;
        run(leaves - 0.2f);
        EXPECT_TRUE(usable(handler().RematchButton)) << wish;
        run(0.3f);
        EXPECT_FALSE(usable(handler().RematchButton)) << wish;
        EXPECT_TRUE(handler().HandTutorial->activeSelf());
        MenuManager::Instance()->MultiplayerPassedScreen->setActive(false);
        MenuManager::Instance()->MultiplayerFailedScreen->setActive(false);
    }
    EXPECT_EQ(drawn.size(), 2u) << "both wishes were drawn";
}

TEST_F(PostMatch, AnAcceptedRematchReloadsOnceAgainstTheSameOpponentAndCountsOneMatch) {
    // A rematch that drew a new opponent would replace this name.
    GameConstants::MultiplayerOpponentName() = "Guest_271828";
    // Plays won matches until the opponent wishes a rematch. The loop has no condition of its own;
    // the assertion ends it after eight tries.
    for (int attempt = 0;; ++attempt) {
        ASSERT_LT(attempt, 8) << "no wish drawn";
        ends.clear();
        decide(true);
        run(MultiplayerGameOverManager::kScreenDelay + 0.02f);
        if (handler().RematchAvailable == Handler::kWish) break;
        MenuManager::Instance()->MultiplayerPassedScreen->setActive(false);
        loads.clear();
    }
    // Read after the decided match, so whatever is added belongs to the rematch. An increase of
    // two would mean that both the click and the new start had counted it.
    const int matches = GameConstants::GetMultplayerMode1LevelCountNumber();
    turns.clear();
    handler().RematchButtonClick();
    // Brackets the reload, which comes between 2.9 and 3.1 s after the click.
    run(2.9f);
    EXPECT_TRUE(loads.empty());
    run(0.2f);
    ASSERT_EQ(loads, std::vector<std::string>{"Gameplay"});
    // The loaded scene needs a step for its first start, which resets the scores and opens the
    // first turn.
    step();
    EXPECT_EQ(GameConstants::GetMultplayerMode1LevelCountNumber(), matches + 1);
    EXPECT_EQ(GameConstants::MultiplayerPlayerScore(), 0);
    EXPECT_EQ(GameConstants::MultiplayerOpponentScore(), 0);
    EXPECT_EQ(GameConstants::MultiplayerOpponentName(), "Guest_271828");
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].kick, 1);
    EXPECT_FALSE(MenuManager::Instance()->MultiplayerPassedScreen->activeSelf());
}

TEST_F(PostMatch, ContinueGoesBackTheWayThePlayerCameIn) {
    // From the menus: one interstitial, then the menus scene.
    decide(true);
    run(MultiplayerGameOverManager::kScreenDelay + 0.02f);
    AdController* adverts = AdController::instance();
    ASSERT_NE(adverts, nullptr);
    // Reset first, so the request seen below can only come from this continue.
    adverts->lastAdRequested = AdType::NO_AD;
    handler().ContinueButtonPressed();
    // The advert has been asked for by 2.4 s, while the scene change waits until some time before
    // 2.6 s.
    run(2.4f);
    EXPECT_EQ(adverts->lastAdRequested, AdType::INTERSTITIAL);
    EXPECT_TRUE(loads.empty());
    run(0.2f);
    EXPECT_EQ(loads, std::vector<std::string>{"Menus"});

    // From play: the same Classic level again, in place.
    loads.clear();
    ends.clear();
    // The level and the way in are set before the match. Entering then changes the mode to
    // Multiplayer1, so finding Classic at the end shows that continuing switched it back.
    GameConstants::SetLevelNumber(7);
    GameConstants::multiplayerModePlayedViaState() = GameConstants::MultiplayerModePlayedVia::gameplay;
    decide(true);
    std::vector<GamePlayManager::LevelStartInfo> starts;
    // Added after the match was entered and decided, so only the start caused by continuing is
    // recorded.
    GamePlayManager::LevelStarted().add(
        this, [&](const GamePlayManager::LevelStartInfo& i) { starts.push_back(i); });
    run(MultiplayerGameOverManager::kScreenDelay + 0.02f);
    handler().ContinueButtonPressed();
    run(2.6f);
    // The listener writes to a local list, so it comes off before the test ends.
    GamePlayManager::LevelStarted().remove(this);
    EXPECT_EQ(GameConstants::GetGameMode(), "Classic");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].level, 7);
    EXPECT_EQ(starts[0].mode, "Classic");
    EXPECT_TRUE(loads.empty()) << "advanced in place";
    EXPECT_FALSE(match->Running());
}

TEST_F(PostMatch, HomeFromTheLeaveMenuGoesToTheMenusWithoutCoins) {
    enter("Multiplayer1");
    kick(true);
    const int before = coins();
    AdController* adverts = AdController::instance();
    // The banner has to be up beforehand, or finding it gone after Home would prove nothing.
    ASSERT_TRUE(adverts && adverts->isBannerAdShowing);
    loads.clear();
    MenuManager* hub = MenuManager::Instance();
    hub->UIMultiplayerPauseMenu->setActive(true);
    hub->UIMultiplayerPauseMenu->getComponent<MultiplayerPauseMenu>()->OnHomeButtonClick();
    step();
    EXPECT_FALSE(adverts->isBannerAdShowing);
    EXPECT_EQ(loads, std::vector<std::string>{"Menus"});
    // Leaves time for a prize still pending from the abandoned match to show up in the coins.
    run(10.0f);
    EXPECT_EQ(coins(), before);
}

}  // namespace
