/*
 * Teaches the first level's play and the second level's fireball by showing and hiding hint
 * objects. Both the scene's start and the in-place event lead to levelStart, which resets the
 * shared step and chooses a lesson. TutorialDecider starts a delayed coroutine for the step, which
 * announces it and then runs its action. Other code moves the lesson on through the public
 * methods, and TurnOffLevelTwoTutorial records that the fireball lesson is over.
 */
#include "menus/TutorialManager.h"

#include <string>

#include "data/GameConstants.h"
#include "data/GenericVariables.h"
#include "kick/GoalDetermine.h"
#include "levelplay/GamePlayManager.h"
#include "menus/HubSteps.h"
#include "menus/MenuManager.h"
#include "menus/UITutorialManager.h"
#include "modes/versus/MultiplayerMatchLogic.h"
#include "platform/animator.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/ui/text.h"
#include "services/AnalyticsManagerSkorvo.h"

using hubsteps::setShown;
using platform::Log;

void TutorialManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void TutorialManager::onEnable() {
    // Only the registered instance listens; a copy that also subscribed would handle each level
    // start a second time.
    if (instance() != this) return;
    GamePlayManager::InPlaceModeStart().add(this, &TutorialManager::onInPlaceStart);
    subscribed_ = true;
}

void TutorialManager::onDisable() {
    // The flag keeps removal paired with a subscription really made, so a copy that never
    // subscribed removes nothing.
    if (!subscribed_) return;
    GamePlayManager::InPlaceModeStart().remove(this, &TutorialManager::onInPlaceStart);
    subscribed_ = false;
}

void TutorialManager::start() {
    // The setting is switched to "No" at once, so the completion event is sent for the first start
    // only.
    if (GameConstants::getFirstStartUITutorial() == "Yes") {
        GameConstants::setFirstStartUITutorial("No");
        Log::debug("Tutorial Menu Completed Called....................");
        AnalyticsManagerSkorvo::Instance().Event_Transitions(Event_triggers::Tutorial_Menu_Completed,
                                                             Event_State::Menu_Events);
        if (UITutorialManager* menus = UITutorialManager::instance()) menus->DisableBlackShader();
    }
    levelStart();
}

// A level reached in place is a level start too: else level 2 after level 1 would never teach the
// fireball.
void TutorialManager::onInPlaceStart(GameMode) {
    levelStart();
}

void TutorialManager::levelStart() {
    // Comes first, because a step or hint still waiting from the previous level would otherwise
    // act on the new one.
    stopAllRoutines();
    // Two is the resting step; level 1 replaces it with 3 before TutorialDecider, which reads the
    // field.
    tutorialNumber = 2;
    FireTutorialBool = false;
    const int level = GameConstants::GetLevelNumber();
    if (level == 1) {
        tutorialNumber = 3;
        TutorialDecider();
        Log::debug("TutorialDecider");
    }
    setShown(FireObject2, false);
    // The fireball lesson needs at least two fireballs, level 2, classic mode and a tutorial not
    // yet finished. With 2 fireballs left it runs; with 1 it does not.
    if (GenericVariables::getFireRemaining() > 1 && level == 2 &&
        GameConstants::getStartGamePlayTutorial() == "Yes" &&
        GameConstants::CurrentGameMode() == GameMode::Classic)
        TurnOnFireButtonTutorial();
}

void TutorialManager::TutorialDecider() {
    // The step is passed by value, so a change of tutorialNumber during the delay does not alter
    // the step already queued. Numbers without a case, such as 5, start nothing.
    switch (tutorialNumber) {
        case 2:
        case 3:
        case 4:
            startRoutine(decide(tutorialNumber, 0.8f));
            break;
        case 6:
            startRoutine(decide(tutorialNumber, 0.5f));
            break;
        default:
            break;
    }
}

platform::Routine TutorialManager::decide(int step, float delay) {
    co_await platform::WaitForSeconds{delay};
    // Raised before the action, so listeners learn of the step before its hints change.
    StepTaken().raise(step);
    switch (step) {
        case 2:
            TurnOnGameplayTutorial();
            Log::debug("tutorialNumber is " + std::to_string(step));
            break;
        case 3:
            GameplayTutorialScoreCardsShow();
            break;
        case 4:
            GameplayTutorialScoreCardsDisable();
            break;
        case 6:
            TurnOnFireButtonTutorial();
            break;
        default:
            break;
    }
}

void TutorialManager::TurnOnGameplayTutorial() {
    setShown(TutorialScreen, true);
    setShown(FireObject, false);
    setShown(FireObject2, false);
    Log::debug(std::string("Fire Object in TutorailManager Script : ") +
               (hubsteps::isShown(FireObject) ? "True" : "False"));
    if (HandAnimation) HandAnimation->play("TutorialHandAnim3");
}

void TutorialManager::GameplayTutorialSwing() {
    TurnOnGameplayTutorial();
}

void TutorialManager::GameplayTutorialScoreCardsShow() {
    setShown(TutorialScreen, true);
    if (HandAnimation) HandAnimation->play("TutorialHandAnim");
    Log::debug("StartTutorialHere");
    // Being a coroutine, the indicators' activation is dropped if a new level start stops all
    // routines before it runs.
    startRoutine(scoreIndicatorsOn());
}

platform::Routine TutorialManager::scoreIndicatorsOn() {
    co_await platform::WaitForSeconds{0.01f};
    if (GoalDetermine* goal = GoalDetermine::share()) goal->ActiveStateGoalScoreIndicators(true);
}

void TutorialManager::GameplayTutorialScoreCardsDisable() {
    if (GoalDetermine* goal = GoalDetermine::share()) goal->completeFlashing();
    Log::debug("First Level Toturial Complete in TutorialManager Script --------");
}

// Reached from step 6 after its delay and from levelStart directly. The shooting area is hidden
// while the lesson asks for the fire button.
void TutorialManager::TurnOnFireButtonTutorial() {
    Log::debug("........................Area Shoot False........................");
    if (GamePlayManager* level = GamePlayManager::instance()) setShown(level->AreaShoot, false);
    // Stays set until the extra-ball hint, the end of the level-two tutorial or the next level
    // start clears it.
    FireTutorialBool = true;
    setShown(FireObject2, true);
    // FireObject2 is built inside this screen, so both must be active for the hint to be seen.
    setShown(TutorialScreen, true);
    if (TutorialText) TutorialText->gameObject().setActive(false);
    setShown(HandObject, false);
    if (HandAnimation2) HandAnimation2->play("TutorialHandAnim4");
}

void TutorialManager::TurnOffGameplayTutorial() {
    // Hints inside the screen disappear with it but keep their own active flags, so whoever shows
    // the screen again must also set the hints it wants.
    setShown(TutorialScreen, false);
    setShown(BlackScreen, false);
}

void TutorialManager::CompleteLevelText() {
    setShown(TutorialScreen, true);
    if (TutorialText) TutorialText->setText("Well done, Now score goals and complete the level");
}

void TutorialManager::TurnOnExtraBallTutorial() {
    FireTutorialBool = false;
    setShown(TutorialScreen, true);
    setShown(HandObject, true);
    if (HandAnimation) HandAnimation->play("TutorialHandAnim5");
    setShown(ExtraBallObject, true);
}

void TutorialManager::TurnOffLevelTwoTutorial() {
    // levelStart tests this setting, so from here on level 2 starts without the fireball lesson.
    GameConstants::setStartGamePlayTutorial("No");
    if (MenuManager* hub = MenuManager::Instance()) hub->setSettingsButton(true);
    FireTutorialBool = false;
    setShown(TutorialScreen, false);
    setShown(ExtraBallObject, false);
    if (TutorialText) TutorialText->gameObject().setActive(false);
    AnalyticsManagerSkorvo::Instance().Event_Transitions(Event_triggers::Tutorial_Gameplay_Completed,
                                                         Event_State::Gameplay_Events);
}

void TutorialManager::TutorialGoalkeeperEnabler(bool active) {
    startRoutine(goalkeeperHint(active));
}

platform::Routine TutorialManager::goalkeeperHint(bool active) {
    // Showing waits 0 s and hiding 1 s, so one routine serves both halves of the hint.
    co_await platform::WaitForSeconds{active ? 0.0f : 1.0f};
    // The shoot-out's logic may not be in the scene.
    if (MultiplayerMatchLogic* match = MultiplayerMatchLogic::instance())
        match->FirstTimeBeingGoalKeeper = false;
    setShown(TutorialScreen, active);
    setShown(HandObject, active);
    // Only the showing pass starts another, with false, so the chain ends after the hint is
    // hidden.
    if (active) {
        if (HandAnimation) HandAnimation->play("TutorialHandAnimGoalKeeperTutorial");
        startRoutine(goalkeeperHint(false));
    }
}
