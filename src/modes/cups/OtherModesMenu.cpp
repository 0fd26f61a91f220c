/*
 * Shows which cups are locked and sends a press on a cup to the right panel. The league status
 * calls take no cup argument, so each method first puts the cup in the manager's `_leagueState`
 * and then reads or writes. `onEnable` draws the locks, `start` unlocks cups whose ad count is
 * reached, and `press` chooses between the unlock dialog, the continue-or-reset menu and team
 * selection.
 */
#include "modes/cups/OtherModesMenu.h"

#include <array>

#include "data/CupKeys.h"
#include "data/GameConstants.h"
#include "modes/cups/CupScreens.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "services/AnalyticsManagerSkorvo.h"

namespace gc = GameConstants;
using cupscreens::CupPanel;

namespace {

constexpr std::array<LeagueState, 3> kCups = {LeagueState::WorldCup, LeagueState::ChampionsLeague,
                                              LeagueState::WomensLeague};

// A cup with no stored status counts as locked. Any text other than exactly "Locked" counts as
// open, including the "UnLocked" that `start` writes.
bool locked() {
    return gc::getLeaguesUnlockStatus().value_or("Locked") == "Locked";
}

const char* modeClickedText(LeagueState cup) {
    switch (cup) {
        case LeagueState::WorldCup:
            return "WorldCup Mode Clicked";
        case LeagueState::ChampionsLeague:
            return "Champions League Mode Clicked";
        default:
            return "Womens League Mode Clicked";
    }
}

}  // namespace

void OtherModesMenu::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

// May return null when a picture is not set, so callers test the result.
platform::GameObject* OtherModesMenu::lockImage(LeagueState cup) const {
    switch (cup) {
        case LeagueState::WorldCup:
            return worldCupLockImage.get();
        case LeagueState::ChampionsLeague:
            return championsLeagueLockImage.get();
        default:
            return womensLeagueLockImage.get();
    }
}

void OtherModesMenu::onEnable() {
    WorldCupManager* cups = WorldCupManager::instance();
    if (!cups) {
        platform::Log::error("OtherModesMenu: there is no cup manager");
        return;
    }
    for (LeagueState cup : kCups) {
        cups->_leagueState = cup;
        platform::Log::debug(std::string(cup == LeagueState::WorldCup ? "League States of World Cup :"
                                                                      : "League States of Champions Cup :") +
                             gc::getLeaguesStartStatus());
        if (platform::GameObject* lock = lockImage(cup)) lock->setActive(locked());
    }
    // A Womens League cup left past its group stage starts over.
    if (gc::getLeaguesStageCount() > 2) {
        cups->resetAllPrevousDetails();
        gc::setLeaguesStageCount(0);
    }
}

void OtherModesMenu::start() {
    WorldCupManager* cups = WorldCupManager::instance();
    if (!cups) return;
    const float needed = gc::TotalNoOfAdsInWorldCup();
    for (LeagueState cup : kCups) {
        cups->_leagueState = cup;
        // A requirement of 0 opens every cup. With 5 needed, a count of 5 unlocks and 4 leaves the
        // status as it is.
        if (needed == 0.0f || static_cast<float>(gc::getLeaguesUnlockStatusCount()) >= needed) {
            gc::setLeaguesUnlockStatus("UnLocked");
            // Hidden here as well, so the picture matches the status just written without waiting
            // for the next `onEnable`.
            if (platform::GameObject* lock = lockImage(cup)) lock->setActive(false);
        }
    }
}

void OtherModesMenu::press(LeagueState cup) {
    WorldCupManager* cups = WorldCupManager::instance();
    if (!cups) {
        platform::Log::error("OtherModesMenu: there is no cup manager");
        return;
    }
    // The choice has to be stored before `AssignArrays` and the status checks below.
    cups->_leagueState = cup;
    cups->AssignArrays();
    gameObject().setActive(false);
    if (locked()) {
        cupscreens::open(CupPanel::UnlockDialog);
        return;
    }
    gc::worldCupModePlayedViaState() = gc::WorldCupModePlayedVia::menus;
    if (gc::getLeaguesStartStatus() == "InProgress") {
        cupscreens::open(CupPanel::ContinueReset);
        return;
    }
    // Reached just for an unlocked cup with no run in progress, so resuming a cup or meeting its
    // lock is not reported.
    AnalyticsManagerSkorvo::Instance().AnalyticsCall_LeaguesMode(modeClickedText(cup));
    cupscreens::open(CupPanel::TeamSelection);
}

void OtherModesMenu::OnClickWorldCUpButton() {
    press(LeagueState::WorldCup);
}
void OtherModesMenu::OnClickChampionsLeagueButton() {
    press(LeagueState::ChampionsLeague);
}
void OtherModesMenu::OnClickWomensLeagueButton() {
    press(LeagueState::WomensLeague);
}
void OtherModesMenu::onclickBackButton() {
    gameObject().setActive(false);
}
