// The level start's prompts (versus invitation, store rating, interstitial pacing) and the offers between
// levels.
#include <string>

#include "data/CupKeys.h"
#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "levelplay/GamePlayManager.h"
#include "menus/MenuManager.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/FirebaseDataFetcher.h"

using platform::Log;
using platform::Prefs;

namespace {

// DisplayOfferMenus sends a level of this type down the branch that offers nothing, even when the
// level number falls on the offer step.
constexpr int kTournamentLevelType = 10;
// For this type entry 4 of the sequence shows no panel, yet the sequence still moves on.
constexpr int kKitChoiceExcludedType = 44;

// A variable that cannot be found reads as off, so a caller needs no null check of its own.
bool remoteSwitch(std::size_t position) {
    const RemoteConfigVariable* v = FirebaseDataFetcher::variableAt(position);
    return v && v->fetchVariableBoal;
}

void show(const MenuManager::ObjectRef& panel) {
    if (panel) panel->setActive(true);
}

// The panels are held as pointers to members, so the table stays constant and the real panels are
// looked up on whichever hub is passed in.
struct CupOffer {
    const char* log;
    LeagueState state;
    MenuManager::ObjectRef MenuManager::*locked;
    MenuManager::ObjectRef MenuManager::*unlocked;
};
// Row order matters: the order arrays passed to cupOffer index these rows by position, so moving a
// row changes which cup each call offers.
constexpr CupOffer kCups[] = {
    {"Display World Cup offer menu", LeagueState::WorldCup, &MenuManager::WorldCupUnlockDialogMenu,
     &MenuManager::WorldCupOfferDialogMenu},
    {"Display Champions Cup offer menu", LeagueState::ChampionsLeague,
     &MenuManager::ChampionsLeagueUnlockDialogMenu, &MenuManager::ChampionsLeagueOfferDialogMenu},
    {"Display Womens Cup offer menu", LeagueState::WomensLeague, &MenuManager::WomensLeagueUnlockDialogMenu,
     &MenuManager::WomensLeagueOfferDialogMenu},
};

// order maps TournamentModesOfferIndex to a cup of kCups; any other index offers nothing.
void cupOffer(MenuManager& hub, const std::array<int, 3>& order) {
    // With order {1, 0, 2}, an index of 0 picks row 1, the Champions Cup, and an index of 1 picks
    // row 0, the World Cup.
    const int index = GameConstants::TournamentModesOfferIndex();
    if (index < 0 || index >= static_cast<int>(order.size())) return;
    const CupOffer& cup = kCups[order[static_cast<std::size_t>(index)]];
    Log::debug(cup.log);
    if (WorldCupManager* cups = WorldCupManager::instance())
        cups->_leagueState = cup.state;
    else
        Log::warning("GamePlayManager: WorldCupManager.instance is null; the cup offer keeps no current cup");
    // Only the exact text "Locked" picks the unlock dialog; an absent status or any other text
    // picks the offer dialog.
    const std::optional<std::string> status = GameConstants::getLeaguesUnlockStatus();
    show(hub.*(status && *status == "Locked" ? cup.locked : cup.unlocked));
}

// The default is the reverse of cupOffer's: only the exact text "UnLocked" gives the offer, and
// any other value gives the unlock dialogue.
void versusOffer(MenuManager& hub) {
    hub.DisableAll();
    show(GameConstants::getMultiplayerUnlockStatus() == "UnLocked" ? hub.UIMultiplayerOfferDialog
                                                                   : hub.MultiplayerUnlockDialogueMenu);
}

}  // namespace

// Level 3 uses the key without a suffix, while level 9 gives "IsPlayMultiplyaerMode_Level9". The
// spelling is part of the stored key; changing it would lose the marks already saved and invite
// those players again.
std::string GamePlayManager::GetAutoMultiplayerPrefsKey(int levelNumber) {
    if (levelNumber == 3) return "IsPlayMultiplyaerMode";
    return "IsPlayMultiplyaerMode_Level" + std::to_string(levelNumber);
}

// Invites to a versus match at levels 3, 9 and 15, once for each, with a stored mark per level.
// With the remote switch off it returns before touching the click flag.
void GamePlayManager::onEnable() {
    if (!remoteSwitch(remoteIndex::kAutoVersusInvite)) return;
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return;
    const int level = GameConstants::GetLevelNumber();
    const bool invitationLevel = level == 3 || level == 9 || level == 15;
    // An invitation level started with the click flag set also leaves here, before its mark is
    // stored, so its invitation is still open for a later start.
    if (!invitationLevel || hub->IsClickisPlayMultiplayerMode) {
        // The click flag lasts for one level start only.
        hub->IsClickisPlayMultiplayerMode = false;
        return;
    }
    const std::string key = GetAutoMultiplayerPrefsKey(level);
    if (Prefs::GetInt(key, 0) != 0) return;
    Log::debug("CheckLevelNumber" + std::to_string(level));
    // Stored before the panel is shown, so the invitation counts as used whether or not the player
    // accepts it.
    Prefs::SetInt(key, 1);
    const int count = Prefs::GetInt("CurrentMultiPlayerMode", 0) + 1;
    Prefs::SetInt("CurrentMultiPlayerMode", count);
    isPlayMultiplayerMode = true;
    autoPlayMultiplayerMode = count;
    show(hub->MultiplayerModeMenu);
    VersusInvited().raise(level);
}

// The level is read after the wait, so the test applies to the level current at that moment.
// Multiples of 3 above 10 pass: 12, 15 and 18 do, 9 does not.
platform::Routine GamePlayManager::ShowRateUs(float timer) {
    co_await platform::WaitForSeconds{timer};
    const int level = GameConstants::GetLevelNumber();
    if (level % 3 != 0 || level <= 10) co_return;
    Log::debug("RateUs");
    GameConstants::IsRateUs() = true;
    // Started before the controller is looked up, so the flag is cleared later even when there is
    // no AdController to prompt.
    startRoutine(SetRateUsDefault());
    if (AdController* ads = AdController::instance()) ads->PromptRateMenu(0);
}

platform::Routine GamePlayManager::SetRateUsDefault() {
    co_await platform::WaitForSecondsRealtime{kRateUsClearDelay};
    GameConstants::IsRateUs() = false;
}

// When the fetcher or the variable is absent, adDelay keeps the value it had.
void GamePlayManager::SetFireBaseRCValue() {
    if (FirebaseDataFetcher::Instance())
        if (const RemoteConfigVariable* v = FirebaseDataFetcher::variableAt(remoteIndex::kInterstitialGap))
            AdConstants::adDelay() = v->fetchVariableInt;
    Log::debug("AdDelayCheck" + std::to_string(AdConstants::adDelay()));
}

void GamePlayManager::DisplayOfferMenus() {
    const int n = GameConstants::GetLevelNumber();
    if (GameConstants::CurrentGameMode() != GameMode::Classic || n < 3) return;
    const int step = GameConstants::menuSkipCount();
    Log::debug("Display offer check 1 GetlevelNumber=" + std::to_string(n) +
               " menuSkipCount=" + std::to_string(step));
    // A reference, so the assignments below write straight into GameConstants.
    int& previous = GameConstants::PreviousLevelPlayed();
    // The zero test must stay ahead of the modulo, which would otherwise divide by zero. With a
    // step of 3, level 6 goes on to an offer and level 7 stops here.
    if (step <= 0 || n % step != 0 || GameConstants::Mode() == kTournamentLevelType) {
        Log::debug("Display offer check 4 ");
        previous = n;
        Log::debug("2) Previous Level Played=" + std::to_string(previous) +
                   " Current Level=" + std::to_string(n));
        return;
    }
    Log::debug("Can Offer Some thing !!!!!!!!!!!!!!!!!!!!!!!!!!!");
    Log::debug("Display offer check 2 previouslyPlayed=" + std::to_string(previous));
    const auto& sequence = GameConstants::MenuSequence();
    const int position = GameConstants::GetdisplayMenuNumber();
    // Replaying the same level brings no second offer. With a step of 3, level 6 offers and a
    // replay of 6 stops here, but playing 7 in between sets previous to 7, so 6 can offer again. A
    // position past the end of the sequence offers nothing, as there is no wrap-around.
    if (previous == n || position < 0 || position >= static_cast<int>(sequence.size())) return;
    previous = n;
    Log::debug("Display offer check 3 display menu count=" + std::to_string(position));
    MenuManager* hub = MenuManager::Instance();
    if (hub) {
        switch (sequence[static_cast<std::size_t>(position)]) {
            case 0:
                Log::debug("Display InApps");
                hub->EnableInAppMenu();
                break;
            case 1:
                Log::debug("Display Multiplayer offer menu");
                versusOffer(*hub);
                break;
            case 2:
                Log::debug("Display League offer menu");
                hub->DisableAll();
                cupOffer(*hub, {0, 1, 2});
                break;
            case 3:
                // From ten completed missions on, the versus offer takes the place of the
                // challenges.
                if (GameConstants::GetTotalMissionsCompleted() >= 10) {
                    Log::debug("No challenges avaliable....  Display Multiplayer offer menu");
                    versusOffer(*hub);
                } else {
                    Log::debug("Display Challenges");
                    hub->DisableAll();
                    hub->EnableChallengesOfferDialog(true);
                }
                break;
            case 4:
                Log::debug("Display Multiple Items menu");
                if (GameConstants::Mode() != kKitChoiceExcludedType) hub->ShowItemOnRewardAdMenu();
                break;
            case 5:
                Log::debug("Display Futsal offer menu");
                show(hub->FutsalOfferDialogueMenu);
                break;
            case 6:
            case 7:
                cupOffer(*hub, {1, 0, 2});
                break;
            default:
                break;
        }
    }
    // Advances even when the entry showed nothing, so such an entry is passed over and not retried
    // at the next offer.
    GameConstants::SetdisplayMenuNumber(position + 1);
}
