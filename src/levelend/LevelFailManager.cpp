/*
 * Runs the panel shown after a failed level and picks one main offer: continue, skip or home. The
 * skip and continue buttons only ask for an advert; the reward arrives through the
 * PluginCallBackManager events that onEnable subscribes to and onDisable drops. A granted continue
 * resumes the same level with fresh time or kicks, while a granted skip unlocks the next level and
 * loads it. The session flag ContinueAdWatched carries over to later showings, where it rules out
 * a second continue.
 */
#include "levelend/LevelFailManager.h"

#include <algorithm>
#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "kick/CameraManager.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelend/RewardSteps.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/AdController.h"
#include "services/PluginCallBackManager.h"

using platform::Log;

namespace {

using rewardsteps::setShown;

// Handed to askForRewardedAd to tell the two requests apart. Neither button grants anything
// itself.
constexpr int kSkipLevelCode = 2;
constexpr int kContinueCode = 3;

// Asks for visibility in the hierarchy, so a button that is switched on under an inactive parent
// still counts as hidden. A null reference counts as hidden too.
template <class C>
bool isShown(const platform::Ref<C>& part) {
    return part && part->gameObject().activeInHierarchy();
}

void setRing(const platform::Ref<platform::ui::Image>& ring, float fill) {
    if (ring) ring->setFillAmount(fill);
}

// The stored flag tells whether the tutorial still has to run, so every text other than "Yes"
// means it is done.
bool tutorialDone() {
    return GameConstants::getStartGamePlayTutorial() != "Yes";
}

bool rewardedAdvertReady() {
    AdController* ads = AdController::instance();
    return ads && ads->IsRewardedAdAvailable();
}

void leaveStaging() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
}

bool isTrophyLevel(int level) {
    const auto& list = GameConstants::TrophiesLevelList;
    return std::find(list.begin(), list.end(), level) != list.end();
}

}  // namespace

void LevelFailManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

// ---- Shown and hidden -----------------------------------------------------------------------------------

void LevelFailManager::onEnable() {
    // The MREC banner stands in for the plain one while the panel is up. onDisable hides MREC
    // again, but the plain banner returns from here only when a continue is granted.
    if (AdController* ads = AdController::instance()) {
        ads->HideBannerAd(BannerAdTypes::BANNER);
        ads->ShowBannerAd(BannerAdTypes::MREC_ADMOB);
    }
    // Added at each showing and removed in onDisable with the same object and method pairs, so
    // that handlers do not pile up from one showing to the next.
    PluginCallBackManager::SkipLevelRewardAdComplete_().add(this, &LevelFailManager::giveRewardSkipLevel);
    PluginCallBackManager::ContinueRewardAdComplete_().add(this, &LevelFailManager::giveRewardContinueLevel);

    if (MenuManager* hub = MenuManager::Instance(); hub && hub->_InGameGiftRewardPanel)
        hub->_InGameGiftRewardPanel->setActive(false);
    Log::debug("WhyThisEnable");
    if (LevelNumberText) LevelNumberText->setText(std::to_string(GameConstants::GetLevelNumber()));

    chooseOffer();
    // Restart and shop exclude each other: at 0 energy the shop button takes the place of restart.
    const bool energyLeft = GenericVariables::GetEnergy() > 0;
    setShown(RestartButton, energyLeft);
    setShown(GoToShopButton, !energyLeft);
    // Has to come last, because it reads which buttons are visible instead of being told what was
    // chosen.
    announceOffer();
}

void LevelFailManager::onDisable() {
    if (AdController* ads = AdController::instance()) ads->HideBannerAd(BannerAdTypes::MREC_ADMOB);
    PluginCallBackManager::SkipLevelRewardAdComplete_().remove(this, &LevelFailManager::giveRewardSkipLevel);
    PluginCallBackManager::ContinueRewardAdComplete_().remove(this,
                                                              &LevelFailManager::giveRewardContinueLevel);
}

// Takes the first case that fits: continue already used, advert ready outside the tournament,
// advert ready in the tournament, no advert. With an advert ready, the continue used and the
// tutorial done, the result is skip; without the advert the same state gives home.
void LevelFailManager::chooseOffer() {
    const bool advert = rewardedAdvertReady();
    if (ContinueAdWatched()) {
        setRing(ExtraBallSlider, 0.0f);
        setShown(ContinueButton, false);
        const bool skip = advert && tutorialDone();
        setShown(SkipLevelButton, skip);
        setShown(HomeButton, !skip);
        setShown(ContinueText, false);
    } else if (advert && GameConstants::Mode() != GameConstants::kTournamentLevelType) {
        // A full ring together with a visible FootballImage is what starts the countdown in
        // update.
        setRing(ExtraBallSlider, 1.0f);
        setShown(SkipLevelButton, false);
        setShown(HomeButton, false);
        setShown(ContinueButton, true);
        setShown(FootballImage, true);
        setShown(ContinueText, true);
    } else if (advert) {
        // The penalty tournament has nothing to continue: its skip is offered at once.
        setRing(ExtraBallSlider, 0.0f);
        setShown(ContinueButton, false);
        setShown(SkipLevelButton, true);
        setShown(HomeButton, false);
        setShown(ContinueText, false);
    } else {
        setRing(ExtraBallSlider, 0.0f);
        setShown(ContinueButton, false);
        setShown(SkipLevelButton, false);
        setShown(HomeButton, true);
        setShown(ContinueText, false);
    }
}

// Reports what can be seen, testing continue before skip; when neither is visible the offer reads
// "home". Called when the panel opens and again when the ring runs out.
void LevelFailManager::announceOffer() {
    Offer offer;
    offer.offer = isShown(ContinueButton) ? "continue" : isShown(SkipLevelButton) ? "skip" : "home";
    offer.restart = isShown(RestartButton);
    OfferChanged().raise(offer);
}

// Skip and home exclude each other: before the tutorial is done, home is the one shown.
void LevelFailManager::skipOrHome() {
    const bool skip = tutorialDone();
    setShown(SkipLevelButton, skip);
    setShown(HomeButton, !skip);
}

// ---- The continue ring ----------------------------------------------------------------------------------

void LevelFailManager::update() {
    // The ring drains only while FootballImage is visible, and the continue case of chooseOffer is
    // what turns that image on.
    if (!FootballImage || !FootballImage->activeInHierarchy() || !ExtraBallSlider) return;
    platform::ui::Image& ring = *ExtraBallSlider;
    // At 0.2 a second a full ring lasts 5 seconds. The tests against exactly 0 rely on
    // setFillAmount stopping at 0, since a frame's step would hardly ever land there by itself.
    if (ring.fillAmount() != 0.0f) ring.setFillAmount(ring.fillAmount() - 0.2f * platform::Time::deltaTime());
    // The continue offer has lapsed. Once the skip button is visible, the second test keeps later
    // frames from swapping and announcing again.
    if (ring.fillAmount() == 0.0f && !isShown(SkipLevelButton)) {
        skipOrHome();
        setShown(ContinueButton, false);
        setShown(ContinueText, false);
        announceOffer();
    }
}

// ---- Buttons --------------------------------------------------------------------------------------------

void LevelFailManager::onClickSkipLevelButton() {
    rewardsteps::askForRewardedAd(kSkipLevelCode, "LevelFailManager");
}

void LevelFailManager::OnClickContinueLevelButton() {
    rewardsteps::askForRewardedAd(kContinueCode, "LevelFailManager");
}

void LevelFailManager::HomeButtonClicked() {
    MenuManager::ChangeTimeScale(1.0f);
    if (MenuManager* hub = MenuManager::Instance())
        hub->levelSuccessTakeToLevelMenu();
    else
        Log::error("LevelFailManager.HomeButtonClicked: MenuManager.Instance is null");
}

void LevelFailManager::GoToShopClicked() {
    // In scenes 0 and 1 the press is ignored as a whole, before the time scale or the staging is
    // touched.
    if (platform::SceneLoader::activeSceneIndex() < 2) return;
    MenuManager::ChangeTimeScale(1.0f);
    leaveStaging();
    MenuManager* hub = MenuManager::Instance();
    if (!hub) {
        Log::error("LevelFailManager.GoToShopClicked: MenuManager.Instance is null");
        return;
    }
    hub->DisableAll();
    hub->LevelMenuLoadBool = false;
    hub->EnableShopMenu();
    hub->Loading(true);
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
    hub->sceneChange();
}

// ---- Rewards --------------------------------------------------------------------------------------------

void LevelFailManager::giveRewardContinueLevel() {
    // Remembered for the next fail, when chooseOffer leaves continue out and turns to skip or
    // home.
    ContinueAdWatched() = true;
    leaveStaging();
    MenuManager* hub = MenuManager::Instance();
    if (hub) hub->DisableAll();
    MenuManager::ChangeTimeScale(1.0f);
    GenericVariables::RewardAdIndex() = -1;
    GamePlayManager* gpm = GamePlayManager::instance();
    if (gpm) gpm->LevelEndBool = false;

    HudManager* hud = HudManager::instance();
    // A timed level gets kContinueSeconds, any other kContinueKicks, and so does a level end
    // without a GamePlayManager. Both values are assigned, not added, so whatever was left before
    // the fail does not count.
    if (gpm && gpm->timerbool) {
        GameConstants::timer() = kContinueSeconds;
        if (hud) hud->UpdateTimer();
    } else {
        GameConstants::hitsRemaining() = kContinueKicks;
        if (hud) hud->UpdateKickRemaining("Increment");
    }
    if (hud) {
        hud->updateScore();
        setShown(hud->TargetScoringPanel, true);
        // The keys panel returns only if the first key's icon is switched on. activeSelf reads the
        // icon's own flag, which can be on while the panel around it is still hidden.
        if (!hud->KeysCollectedArray.empty() && hud->KeysCollectedArray[0] &&
            hud->KeysCollectedArray[0]->activeSelf()) {
            Log::debug("Turn on keys penel....");
            setShown(hud->KeysPanel, true);
        }
        hud->FireButtonEnableDisableInGamePlay();
        setShown(hud->DistanceText, true);
    }
    // The level end hid the play display; the level plays on under it.
    if (gpm) setShown(gpm->GamePlaySceneCanvas, true);

    if (hub) hub->Loading(true);
    Log::debug("Shoot.share.reset();");
    // Each of the three is looked up and reset by itself, so an absent one does not keep the
    // others from resetting.
    if (Shoot* shoot = Shoot::share()) shoot->reset();
    if (CameraManager* camera = CameraManager::share()) camera->reset();
    if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
    // Brings back the banner that onEnable hid, as play goes on.
    if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER);
}

// The event needs a plain method, so the part that waits runs in a routine started here.
void LevelFailManager::giveRewardSkipLevel() {
    startRoutine(DelayGiveRewardSkipLevel());
}

platform::Routine LevelFailManager::DelayGiveRewardSkipLevel() {
    MenuManager::ChangeTimeScale(1.0f);
    GenericVariables::RewardAdIndex() = -1;
    // Set before the wait, so the flag already holds during that second.
    SkipLevelAdWatched() = true;
    co_await platform::WaitForSeconds{1.0f};

    const int level = GameConstants::GetLevelNumber();
    // Only the newest level earns the trophy, and the total is read before UnlockNextLevel runs. A
    // listed level 20 counts with 20 levels passed, but replayed with 35 passed it gives nothing.
    if (isTrophyLevel(level) && level == GenericVariables::getTotalLevelsPassed()) {
        GameConstants::SetTrophyUnlockedNumber(GameConstants::GetTrophyUnlockedNumber() + 1);
        GameConstants::SetSeasonCompleted("Yes");
    }
    GamePlayManager* gpm = GamePlayManager::instance();
    if (gpm)
        gpm->UnlockNextLevel();
    else
        Log::error("LevelFailManager: GamePlayManager.instance is null");
    // The last level has no next one: the panel stays.
    if (level == GameConstants::getTotalLevels() || level > 300) co_return;

    int next = level + 1;
    // Level 0 takes its successor from LevelNumberPlayed: with 7 there, the next level is 8 and
    // not 1.
    if (level == 0) {
        next = GameConstants::LevelNumberPlayed() + 1;
        Log::debug("LevelNumberPlayed = " + std::to_string(GameConstants::LevelNumberPlayed()));
    }
    GameConstants::SetLevelNumber(next);
    Log::debug("SetLevelNumber() Value ..... " + std::to_string(next));
    // Comes after SetLevelNumber, so that a level number read in here is already the new one.
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    if (gpm) gpm->ResetScore();
    Log::debug("Level number is ................................. " + std::to_string(next));
    if (MenuManager* hub = MenuManager::Instance()) {
        hub->DisableAll();
        hub->LoadLevel();
    }
}
