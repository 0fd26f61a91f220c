/*
 * Fills the level map from the stored progress and starts levels from it. Showing the map
 * refreshes the buttons at once and starts a routine that scrolls and places the marker a frame
 * later. The highest unlocked level, called frontier here, decides which buttons open and where
 * the marker stands. Choosing a level writes its number and mode to GameConstants before the hub
 * is asked to load it or to show its pop-up.
 */
#include "menus/LevelButtonsController.h"

#include <algorithm>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "data/PopUpLevelDetailsSetter.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "platform/log.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"

using hubsteps::setShown;
using platform::Log;

namespace {
constexpr int kTournamentType = 10;
// The setting is stored as text, and anything but exactly "Yes" counts as off.
bool uiTutorialOn() {
    return GameConstants::getFirstStartUITutorial() == "Yes";
}
}  // namespace

void LevelButtonsController::awake() {
    registerSingleton(*this, SingletonRule::FirstWins);
}

void LevelButtonsController::start() {
    // A star game count of exactly 1 skips the map and goes straight into level 1.
    if (GameConstants::getStarGameCount() == 1) OnClickLevelButton(1);
}

void LevelButtonsController::onEnable() {
    setShown(Hand, false);
    currLevel = GameConstants::GetLevelNumber();
    const int frontier = GenericVariables::getTotalLevelsPassed();
    GenericVariables::setTotalLevelsPassed(frontier);
    currFound() = false;
    const auto& trophies = GameConstants::TrophiesLevelList;
    // The level below the frontier is the one looked up: with frontier 11, the list must contain
    // 10. Setting the flag back to "No" keeps the menu from opening again at the next showing.
    if (std::find(trophies.begin(), trophies.end(), frontier - 1) != trophies.end() &&
        GameConstants::GetSeasonCompleted() == "Yes") {
        if (MenuManager* hub = MenuManager::Instance()) setShown(hub->TrophyUnlockMenu, true);
        GameConstants::SetSeasonCompleted("No");
    }
    setShown(Hand, uiTutorialOn());
    // Stops a routine left from an earlier showing, so that two of them don't move the list and
    // the marker.
    if (scroll_) stopRoutine(scroll_);
    scroll_ = startRoutine(scrollToCurrent());
    SetLevelButtonsDetails();
}

// The map holds the levels it was built for; a stored total above them is not read past the end.
void LevelButtonsController::SetLevelButtonsDetails() {
    const int frontier = GenericVariables::getTotalLevelsPassed();
    const int total = GameConstants::getTotalLevels();
    if (total > builtLevels())
        Log::warning("level map: " + std::to_string(total) + " levels stored, " +
                     std::to_string(builtLevels()) + " built");
    // Starts at 1 because entry 0 is unused. With 60 levels stored and 50 built, the loop ends at
    // 50.
    for (int n = 1; n <= std::min(total, builtLevels()); ++n) {
        MapEntry& e = LevelButtons[static_cast<std::size_t>(n)];
        const bool open = n <= frontier;
        if (e.button) e.button->setInteractable(open);
        // Locked levels keep whatever star marks they already have; only open ones are refreshed.
        if (open) levelstars::apply(e.stars, GenericVariables::getRating(n));
        if (e.number) e.number->setText(std::to_string(n));
    }
}

void LevelButtonsController::SetStars(int levelNo, int noOfStars) {
    // An empty list makes builtLevels() -1, so every level number is refused here before the list
    // is indexed.
    if (levelNo < 1 || levelNo > builtLevels()) return;
    levelstars::apply(LevelButtons[static_cast<std::size_t>(levelNo)].stars, noOfStars);
}

platform::Routine LevelButtonsController::scrollToCurrent() {
    // The rest runs a frame later, by which time the caller has finished SetLevelButtonsDetails.
    co_await platform::NextFrame{};
    const int frontier = GenericVariables::getTotalLevelsPassed();
    if (frontier < 1 || frontier > builtLevels()) {
        Log::warning("level map: level " + std::to_string(frontier) + " has no button");
    } else {
        if (scrollRect) scrollRect->snapTo(frontier);
        // On the last level there is no marker to show.
        if (frontier == GameConstants::getTotalLevels()) {
            setShown(CurrentLevelIndicator, false);
        } else if (CurrentLevelIndicator) {
            const MapEntry& e = LevelButtons[static_cast<std::size_t>(frontier)];
            CurrentLevelIndicator->setActive(true);
            // The marker moves under the level's button without keeping its world position, so the
            // offset below is measured from that button. markerLevel depends on this parent link.
            if (e.object) CurrentLevelIndicator->transform().setParent(&e.object->transform(), false);
            CurrentLevelIndicator->transform().setLocalPosition({0.0f, 15.0f, 0.0f});
            if (CurrentLevelIndicatorText) CurrentLevelIndicatorText->setText(std::to_string(frontier));
        }
    }
    co_await platform::WaitForSeconds{0.5f};
    // Vertical dragging is held off while the tutorial runs. The setting is read again here, after
    // the wait.
    if (scrollRect) scrollRect->vertical = !uiTutorialOn();
}

// Works backwards from the marker's parent to the level. It checks the marker's own flag, so it
// still answers while the map itself is hidden. A parent that is no level button also gives 0.
int LevelButtonsController::markerLevel() const {
    if (!CurrentLevelIndicator || !CurrentLevelIndicator->activeSelf()) return 0;
    const platform::Transform* parent = CurrentLevelIndicator->transform().parent();
    for (int n = 1; n <= builtLevels(); ++n) {
        const MapEntry& e = LevelButtons[static_cast<std::size_t>(n)];
        if (e.object && parent == &e.object->transform()) return n;
    }
    return 0;
}

void LevelButtonsController::OnClickLevelButton(int levelno) {
    GameConstants::previousLevelState() = GameConstants::PreviousLevelState::incomplete;
    GameConstants::SetLevelNumber(levelno);
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    // These choices are stored even without a hub; only the loading needs one.
    selectedlevel() = levelno;
    GameConstants::SetGameMode("Classic");
    if (MenuManager* hub = MenuManager::Instance()) hub->LoadLevel();
}

// Prepares the highest unlocked level and opens its pop-up rather than loading it. Unlike
// OnClickLevelButton, it leaves selectedlevel and previousLevelState alone.
void LevelButtonsController::PopupDetailMenuShow() {
    const int frontier = GenericVariables::getTotalLevelsPassed();
    GameConstants::SetLevelNumber(frontier);
    PopUpLevelDetailsSetter().LevelDetailsSetter();
    GameConstants::SetGameMode("Classic");
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return;
    if (GameConstants::Mode() == kTournamentType)
        hub->ShowTournamentPanelPopup(frontier);
    else
        hub->ShowPenaltyPanel(frontier);
}

void LevelButtonsController::OnClickUnlockNextLevelButton() {
    const int frontier = GenericVariables::getTotalLevelsPassed();
    // Keeps the stored progress from passing the last level. Below that, the marker and buttons
    // are refreshed the same way as in onEnable.
    if (frontier >= GameConstants::getTotalLevels()) return;
    GenericVariables::setTotalLevelsPassed(frontier + 1);
    if (scroll_) stopRoutine(scroll_);
    scroll_ = startRoutine(scrollToCurrent());
    SetLevelButtonsDetails();
}

void LevelButtonsController::TutorialHandTurnOff() {
    setShown(handTutorial, false);
}

// Acts on Hand, the object onEnable also switches, while TutorialHandTurnOff acts on the separate
// handTutorial.
void LevelButtonsController::TutorialHandTurnOnOFF(bool active) {
    setShown(Hand, active);
}
