// The hub's level-end steps: the summary of a won level, the fail panel and its restart, the practice end
// menu, the way back to the level menu and the currency-icon flight.
#include <algorithm>
#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/Screens.h"
#include "kick/CameraManager.h"
#include "kick/GoalKeeper.h"
#include "kick/Shoot.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/LevelEndCelebrationManager.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AnalyticsCallingManager.h"
#include "services/FirebaseDataFetcher.h"

using platform::Log;

namespace {

// Remote switches read as off when absent.

bool remoteBool(std::size_t position) {
    const RemoteConfigVariable* v = FirebaseDataFetcher::variableAt(position);
    return v && v->fetchVariableBoal;
}

int remoteInt(std::size_t position) {
    const RemoteConfigVariable* v = FirebaseDataFetcher::variableAt(position);
    return v ? v->fetchVariableInt : 0;
}

void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

void header0(MenuManager& hub, bool shown) {
    if (!hub.headers.empty()) setShown(hub.headers[0], shown);
}

void kickTouchOff() {
    if (Shoot* shoot = Shoot::share()) shoot->disableTouch();
}

bool inBonusList(int level) {
    const auto& list = GameConstants::BonusLevelList;
    return std::find(list.begin(), list.end(), level) != list.end();
}

}  // namespace

platform::Routine MenuManager::ActiveLevelSuccessPanel(int Coins) {
    kickTouchOff();
    header0(*this, false);
    if (CustomizationScript* looks = CustomizationScript::instance()) {
        Log::debug(std::string("NewCelebrationBought ") + (looks->NewCelebrationBought ? "True" : "False"));
        looks->NewCelebrationBought = false;
    }

    const int level = GameConstants::GetLevelNumber();
    const int fastLimit = remoteInt(remoteIndex::kFastLevelEndLimit);
    const bool fastEnd = remoteBool(remoteIndex::kFastLevelEnd);
    co_await platform::WaitForSeconds{level < fastLimit && fastEnd ? 0.5f : 2.0f};

    ShowPopUp(screens::LevelComplete);
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance(); summary && summary->CoinsText)
        summary->CoinsText->setText(std::to_string(Coins));

    if (GamePlayManager* gpm = GamePlayManager::instance()) {
        gpm->BonusLevel = remoteBool(remoteIndex::kBonusLevels) && inBonusList(level);
        gpm->isRewardLevel = false;
        if (!gpm->BonusLevel) gpm->UnlockNextLevel();
        gpm->timerbool = false;
    } else {
        Log::error("MenuManager.ActiveLevelSuccessPanel: GamePlayManager.instance is null");
    }

    if (fastEnd && level >= 5 && level < fastLimit) {
        Log::debug("==>. ShowAdDiretcly");
        if (AdController* ads = AdController::instance()) ads->ShowAd(AdType::INTERSTITIAL);
    }
}

void MenuManager::ActiveLevelFailPanel() {
    header0(*this, false);
    // A skipped staging opens the panel before the close-all it asked for has run; that must not close it.
    CancelPendingDisableAllAndCleanupNow();
    ShowPopUp(screens::LevelFail);
    kickTouchOff();
}

void MenuManager::LevelFailedRestartGame() {
    if (AdController* ads = AdController::instance()) ads->ShowBannerAd(BannerAdTypes::BANNER);
    ++GameConstants::NumberOfRestarts();

    GamePlayManager* gpm = GamePlayManager::instance();
    HudManager* hud = HudManager::instance();
    if (GenericVariables::RemoveEnergy(1)) {
        if (gpm) gpm->LevelRestart = true;
        if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
            staging->DisableLevelEnd();
        CancelPendingDisableAllAndCleanupNow();
        ChangeTimeScale(1.0f);
        if (gpm) gpm->LevelEndBool = false;

        const int level = GameConstants::GetLevelNumber();
        const int type = GameConstants::Mode();
        if (hud && level >= 3 && GameConstants::CurrentGameMode() != GameMode::PracticeMode) {
            setShown(hud->CustomizeButton, true);
            setShown(hud->InAppsButton, true);
            const bool challenges = level % 2 == 1 && GameConstants::GetTotalMissionsCompleted() < 10;
            setShown(hud->MultiplayerButton, !challenges);
            setShown(hud->ChallengesButton, challenges);
        }
        const bool bonus = type == 44;
        if (bonus) {
            GameConstants::SetLevelNumber(0);
            LoadLevel();
        }
        if (gpm) {
            gpm->LevelDetailsSetter();
            gpm->ResetScore();
        }
        if (hud) {
            if (type == 8) hud->EnableLevelDetailOnscreenTexts();
            if (type != 10) {
                hud->updateScore();
                hud->StarsHudDisplayReset();
                setShown(hud->TargetScoringPanel, true);
                hud->UpdateKickRemaining("Increment");
            }
            hud->FireButtonEnableDisableInGamePlay();
            if (hud->DistanceText) hud->DistanceText->gameObject().setActive(true);
        }
        Loading(true);
        if (Shoot* shoot = Shoot::share()) shoot->reset();
        if (CameraManager* camera = CameraManager::share()) camera->reset();
        if (GoalKeeper* keeper = GoalKeeper::share()) keeper->reset();
        if (hud) {
            const bool testing = AdConstants::isTestingLicenseAvailable();
            setShown(hud->WinLevelButton, testing);
            setShown(hud->LoseLevelButton, testing);
        }
        HudManager::TestingWinButtonPressedBool() = false;
        HudManager::TestingLoseButtonPressedBool() = false;
        if (AnalyticsCallingManager* analytics = AnalyticsCallingManager::Instance())
            analytics->AnalyticsCallingLevelRestart();
        // The bonus level is played under the number of the level won before it; its summary moves on
        // from that number. Its reload announced the attempt already.
        if (bonus)
            GameConstants::SetLevelNumber(GameConstants::LevelNumberPlayed());
        else if (gpm)
            gpm->announceLevelStart();
    }
    if (gpm) setShown(gpm->GamePlaySceneCanvas, true);
}

void MenuManager::ActivatePracticeEndMenu(bool state) {
    setShown(practiceModeEndMenu, state);
}

void MenuManager::levelSuccessTakeToLevelMenu() {
    if (LevelEndCelebrationManager* staging = LevelEndCelebrationManager::instance())
        staging->DisableLevelEnd();
    DisablePopUps();
    setPanels();
    if (MainPanels.size() > screens::LevelMenu) setShown(MainPanels[screens::LevelMenu], true);
    if (headers.size() > 1) setShown(headers[1], true);
    setShown(SettingsBackButton, false);
    LevelMenuLoadBool = true;
    if (GamePlayManager* gpm = GamePlayManager::instance()) gpm->ResetScore();
    Loading(true);
    if (LevelCompleteMenu* summary = LevelCompleteMenu::Instance()) {
        if (summary->ClaimButton) summary->ClaimButton->setInteractable(true);
        if (summary->ClaimButton2x) summary->ClaimButton2x->setInteractable(true);
    }
    platform::SceneLoader::loadScene(screens::kMenus.name);
}

void MenuManager::moveObject(const std::string& kind, const ObjectRef& origin) {
    if (origin) Pin = origin->transform().position();
    const bool known = kind == "coins" || kind == "diamond" || kind == "energy" || kind == "fire";
    flightKind = known ? kind : std::string();
}

void MenuManager::moveConsumable() {
    Log::debug("move Consumable is calling.....");
    if (platform::Time::timeScale() == 0.0f) {
        Log::debug("Time scale is 0.......");
        return;
    }
    Log::debug("Time scale is 1.......");
}
