/*
 * Decides after a level end whether an interstitial is due, in two stages. CallGameoverAdc checks
 * the session flags and starts a routine; after the delay the routine applies the rule of the
 * current mode and sends the request. The flags are static state shared with the menus and the
 * level-end screens, so clearing them here affects those too.
 */
#include "services/ShowAdsGameover.h"

#include <string>

#include "data/GameConstants.h"
#include "levelend/LevelCompleteMenu.h"
#include "levelend/LevelFailManager.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "services/AdController.h"

using platform::Log;

namespace {

constexpr std::size_t kClassicRule = 5;  // remote value: from which level a Classic level end shows one

// A rule of 3 allows level 3 and up. A remote value outside 1 to 5, such as 0 or 6, turns the
// Classic advert off altogether.
bool classicLevelShowsAd(int rule, int level) {
    return rule >= 1 && rule <= 5 && level >= rule;
}

}  // namespace

void ShowAdsGameover::CallGameoverAdc(float delay) {
    Log::debug(std::string("game over ad bool...") + (MenuManager::GameOverBoolVideoAd() ? "True" : "False"));
    Log::debug("Add calling");
    const GameMode mode = GameConstants::CurrentGameMode();
    if (mode == GameMode::WorldCup) Log::debug("Game mode is " + GameConstants::GetGameMode());
    // These modes ask after each level end, whatever the video flag or a just watched reward says.
    const bool always =
        mode == GameMode::PracticeMode || mode == GameMode::WorldCup || mode == GameMode::Futsal;
    const bool justRewarded =
        LevelCompleteMenu::Watched2xRewardAd() || LevelFailManager::SkipLevelAdWatched();
    // The reward flags are cleared only on the path below, so each stands in for one advert in the
    // other modes. In the three modes above they stay set.
    if (always || (MenuManager::GameOverBoolVideoAd() && !justRewarded)) {
        startRoutine(delayGameOverAd(delay));
        LevelFailManager::ContinueAdWatched() = false;
        return;
    }
    Log::debug("Display game over ad...");
    LevelCompleteMenu::Watched2xRewardAd() = false;
    LevelFailManager::ContinueAdWatched() = false;
    LevelFailManager::SkipLevelAdWatched() = false;
}

platform::Routine ShowAdsGameover::delayGameOverAd(float delay) {
    // Lowered ahead of the wait, so a further call during the delay does not find it still raised.
    MenuManager::GameOverBoolVideoAd() = false;
    co_await platform::WaitForSeconds{delay};
    bool show = false;
    // The mode is read again after the wait: the one current now decides, even if it differs from
    // the one at the call.
    switch (GameConstants::CurrentGameMode()) {
        case GameMode::Classic: {
            const int level = GameConstants::GetLevelNumber();
            show = classicLevelShowsAd(hubsteps::remoteInt(kClassicRule), level);
            Log::debug("CheckLevelNumber" + std::to_string(level));
            Log::debug("CheckLevelPlaye" + std::to_string(GameConstants::getTotalLevels()));
            break;
        }
        case GameMode::Missions:
            Log::debug("ShowAdsGameover Missions delayGameOverAd()");
            show = true;
            break;
        case GameMode::Multiplayer1:
        case GameMode::Multiplayer2:
            Log::debug("ShowAdsGameover Multiplayer1 delayGameOverAd()");
            show = true;
            break;
        case GameMode::RewardShot2:
        case GameMode::PracticeMode:
            Log::debug("ShowAdsGameover RewardShot delayGameOverAd()");
            show = true;
            break;
        case GameMode::WorldCup:
            Log::debug("World Cup Game over add play");
            show = true;
            // Counts the level ends that reach this point, even when no controller is there to
            // show anything.
            ++GameConstants::WorldCupModeGameOverAdsCounter();
            break;
        case GameMode::Futsal:
            show = true;
            ++GameConstants::FutsalModeGameOverAdsCounter();
            break;
        // Other modes show nothing, although the video flag has been lowered by now.
        default:
            break;
    }
    if (!show) co_return;
    if (AdController::instance())
        hubsteps::requestInterstitial();
    else
        Log::warning("ShowAdsGameover: no advert controller; the game-over interstitial is skipped");
}
