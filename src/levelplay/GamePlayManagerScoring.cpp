// Shot results of the Classic and practice modes: points by level type and zone, kicks, feedback.
#include <charconv>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "data/GameConstants.h"
#include "data/TextForms.h"
#include "kick/ExtraBallScoreMultiScript.h"
#include "kick/GoalDetermine.h"
#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "menus/SoundManagerNew.h"
#include "menus/TutorialManager.h"
#include "menus/VibrationsManager.h"
#include "platform/animator.h"
#include "platform/color.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/text_mesh.h"
#include "platform/ui/text.h"

using platform::Log;

namespace {

// Goals on these types earn dartboardHit, and only when the board was struck; the goal zone has no
// effect on the points.
bool isDartboardLevel(int t) {
    return t == 3 || t == 5 || t == 13 || t == 27 || t == 28 || t == 41 || t == 42;
}
// On these types the zone's points are scaled by Shoot::CircleMultiplier.
bool isCircleLevel(int t) {
    return t == 9 || t == 11 || t == 17;
}
// Covers 29 to 34, both ends included. A goal on these types earns its zone's points only if
// Shoot::GoalCircle was set during the shot.
bool isGoalCircleLevel(int t) {
    return t >= 29 && t <= 34;
}
constexpr float kFloatingTextSeconds = 1.5f;

bool isCorner(Area area) {
    return area == Area::CornerLeft || area == Area::CornerRight;
}

// A post hit of the shot just finished, taken back so that it counts once.
bool takePoleHit() {
    // A missing GoalDetermine counts as no post hit.
    GoalDetermine* goal = GoalDetermine::share();
    if (!goal || goal->_poleArea == Area::None) return false;
    goal->_poleArea = Area::None;
    return true;
}

}  // namespace

// Entry point for a finished shot: it hides the area marker, then passes the result to ManageGoal
// or ManageMiss, which do the scoring, HUD refresh and completion check. The marker is hidden
// before the mode test, so that happens on tournament levels too.
void GamePlayManager::EventShootFinish(bool goal, Area area) {
    Log::debug("EventShootFinish");
    Log::debug("........................Area Shoot False........................");
    if (AreaShoot) AreaShoot->setActive(false);
    // Penalty-tournament levels are scored by the tournament.
    if (GameConstants::Mode() == 10) return;
    if (goal) {
        if (VibrationsManager* haptics = VibrationsManager::Instance()) haptics->HeavyImpact();
        GoalNetAnimationCaller(static_cast<int>(area));
        ManageGoal(area);
    } else {
        ManageMiss();
    }
}

// Changes the stored score only; the caller has to refresh the HUD and run the completion check
// afterwards.
void GamePlayManager::addPoints(float points) {
    GameConstants::score() += points;
}

// Score and kicks are read at the moment of the call, so it must come after both have been
// updated; otherwise listeners receive the values from before the shot.
void GamePlayManager::shotScored(bool goal, Area area, float points) {
    ShotScoreInfo info;
    info.isGoal = goal;
    info.area = area;
    info.points = points;
    info.score = GameConstants::score();
    info.kicks = GameConstants::hitsRemaining();
    ShotScored().raise(info);
}

// The level type decides what a goal is worth, and a ball in the net can still earn nothing.
// Either way the shot uses a kick, unless timerbool is set, and is announced as a goal.
void GamePlayManager::ManageGoal(Area areaHit) {
    const GameMode mode = GameConstants::CurrentGameMode();
    const bool practice = mode == GameMode::PracticeMode;
    const int type = GameConstants::Mode();
    HudManager* hud = HudManager::instance();
    // Kept so that the event reports the real change in score. scoreValue would not do, as some
    // branches leave it holding an earlier shot's points.
    const float before = GameConstants::score();

    if (!practice && CelebrationParticles) CelebrationParticles->setActive(true);
    tutorialStep(true);
    if (!timerbool) {
        GameConstants::hitsRemaining() -= 1.0f;
        if (ExtraBallScoreMultiScript* extra = ExtraBallScoreMultiScript::instance())
            extra->EnableExtraBall();
    }

    if (isDartboardLevel(type)) {
        // The flag is cleared when the ball is placed for the next kick.
        if (Shoot::DartBoardHitBool()) {
            GoalScoreFloatingTextShow();
            scoreValue = static_cast<float>(dartboardHit);
            // FloatingScoreTextShow prints scoreValue, so the value has to be assigned first, here
            // and in the other branches.
            FloatingScoreTextShow();
            addPoints(scoreValue);
        } else {
            GoalMissFloatingTextShow();
        }
    } else if (type == 7) {
        GoalScoreFloatingTextShow();
        scoreValue = static_cast<float>(Brickwall);
        FloatingScoreTextShow();
        addPoints(scoreValue);
    } else if (type == 8) {
        // The points come from the post, not the zone: a goal that touched no post shows the miss
        // text and adds nothing.
        if (takePoleHit()) {
            GoalScoreFloatingTextShow();
            scoreValue = static_cast<float>(PoleHit);
            addPoints(scoreValue);
        } else {
            GoalMissFloatingTextShow();
        }
    } else if (practice) {
        // Practice points come from knocked-down boxes.
    } else {
        scoreValue = static_cast<float>(ZonePoints(areaHit));
        if (isCircleLevel(type)) {
            // A zone worth 10 with a multiplier of 3 gives 30. The multiplier then returns to 1 so
            // that it does not carry into the next shot.
            scoreValue *= Shoot::CircleMultiplier();
            Shoot::CircleMultiplier() = 1.0f;
            addPoints(scoreValue);
        } else if (isGoalCircleLevel(type)) {
            if (Shoot::GoalCircle()) {
                // The flag is used up by this goal; left set, it would let the next goal count
                // without passing through a circle.
                Shoot::GoalCircle() = false;
                Shoot::GoalCircleNum() = 0.0f;
                GoalScoreFloatingTextShow();
                FloatingScoreTextShow();
                addPoints(scoreValue);
            } else {
                // Clears the zone's points assigned above, so scoreValue does not keep a value
                // that was never added.
                scoreValue = 0.0f;
                GoalMissFloatingTextShow();
            }
        } else if (type == 45) {
            if (Shoot::TrampolineHitBool()) {
                Shoot::TrampolineHitBool() = false;
                GoalScoreFloatingTextShow();
                FloatingScoreTextShow();
                addPoints(scoreValue);
            } else {
                scoreValue = 0.0f;
                GoalMissFloatingTextShow();
            }
        } else if (type == 54 && isCorner(areaHit)) {
            // Corner goals on type 54 add their points without the sound or the floating number.
            addPoints(scoreValue);
        } else {
            GoalScoreFloatingTextShow();
            FloatingScoreTextShow();
            addPoints(scoreValue);
        }
    }

    if (hud) {
        hud->updateScore();
        hud->updateStars();
        hud->UpdateKickRemaining("Decrement");
    }
    shotScored(true, areaHit, GameConstants::score() - before);
    // Comes last, so the check sees the final score and kick count and listeners have already
    // heard of the shot.
    CompleteCheckForMode();
}

// Counts the miss, resets the shot's flags, and takes a kick unless timerbool is set. It can still
// add points, through a post hit on type 8.
void GamePlayManager::ManageMiss() {
    const GameMode mode = GameConstants::CurrentGameMode();
    const bool practice = mode == GameMode::PracticeMode;
    const int type = GameConstants::Mode();
    HudManager* hud = HudManager::instance();
    const float before = GameConstants::score();

    ++NumberOfMiss;
    // With NumberOfRestarts at 1, the third miss resets both counters and enables the skip button.
    // While the tutorial status is "Yes" the counters are still reset, but the button is left
    // alone.
    if (GameConstants::NumberOfRestarts() == 1 && NumberOfMiss == 3) {
        GameConstants::NumberOfRestarts() = 0;
        NumberOfMiss = 0;
        if (GameConstants::getStartGamePlayTutorial() != "Yes" && hud)
            hud->EnableDisableSkipLevelButton(true);
    }

    // Outside the tutorial, whatever the missed shot picked up is dropped here, so a later goal
    // cannot profit from it.
    if (!tutorialStep(false)) {
        if (isCircleLevel(type)) {
            Shoot::CircleMultiplier() = 1.0f;
        } else if (isGoalCircleLevel(type)) {
            Shoot::GoalCircle() = false;
            Shoot::GoalCircleNum() = 0.0f;
        } else if (type == 45) {
            Shoot::TrampolineHitBool() = false;
        }
    }

    if (type == 8) {
        // Off the post and wide still earns the post's points.
        if (takePoleHit()) {
            if (CelebrationParticles) CelebrationParticles->setActive(true);
            GoalScoreFloatingTextShow();
            scoreValue = static_cast<float>(PoleHit);
            addPoints(scoreValue);
        }
    } else if (type != 18 && type != 6 && !practice) {
        // Types 6 and 18 and practice mode stay silent on a miss; type 8 is handled above and
        // shows no miss text either.
        GoalMissFloatingTextShow();
    }

    if (!timerbool) {
        GameConstants::hitsRemaining() -= 1.0f;
        if (ExtraBallScoreMultiScript* extra = ExtraBallScoreMultiScript::instance())
            extra->EnableExtraBall();
        if (hud) hud->UpdateKickRemaining("Decrement");
    }
    if (hud) {
        hud->updateScore();
        hud->updateStars();
    }
    // The points are normally 0 here, but equal PoleHit after a post hit on type 8, so listeners
    // cannot assume that a miss is worth nothing.
    shotScored(false, Area::None, GameConstants::score() - before);
    CompleteCheckForMode();
}

// Returns true when the shot belongs to a tutorial level, even if there is no TutorialManager to
// advance. ManageMiss relies on the result; ManageGoal ignores it.
bool GamePlayManager::tutorialStep(bool goal) {
    const int level = GameConstants::GetLevelNumber();
    TutorialManager* tutorial = TutorialManager::instance();
    if (level == 1) {
        if (tutorial) {
            // Only goals advance level 1, and the number stops at 5: a goal at 4 makes it 5, and
            // further goals leave it there. TutorialDecider runs after a miss as well, with the
            // number unchanged.
            if (goal && tutorial->tutorialNumber <= 4) ++tutorial->tutorialNumber;
            tutorial->TutorialDecider();
        }
        return true;
    }
    if (level == 2 && GameConstants::getStartGamePlayTutorial() == "Yes") {
        if (tutorial) {
            // On level 2 goals and misses count alike. The fire tutorial takes precedence over the
            // extra ball, and only when neither applies does the number move on by one.
            if (tutorial->FireTutorialBool)
                tutorial->tutorialNumber = 6;
            else if (tutorial->ExtraBallObject)
                tutorial->tutorialNumber = 7;
            else
                ++tutorial->tutorialNumber;
            tutorial->TutorialDecider();
        }
        return true;
    }
    return false;
}

// ---- Feedback -------------------------------------------------------------------------------------------

void GamePlayManager::GoalNetAnimationCaller(int areaHit) {
    platform::Animator* net = GoalPostAnimator.get();
    if (!net) return;
    const auto area = static_cast<Area>(areaHit);
    // Any area that is neither left nor right, corners included in those, falls back to the middle
    // animation.
    const char* state = "MiddleNetAnim";
    if (area == Area::Left || area == Area::CornerLeft)
        state = "LeftNetAnim";
    else if (area == Area::Right || area == Area::CornerRight)
        state = "RightNetAnim";
    net->play(state, 0, 0.25f);
}

// Plays a sound only; the number on screen comes from FloatingScoreTextShow.
void GamePlayManager::GoalScoreFloatingTextShow() {
    if (SoundManagerNew* sound = SoundManagerNew::instance()) sound->playSound("GoalScoreHuman", false);
}

void GamePlayManager::FloatingScoreTextShow() {
    if (!FloatingText) return;
    Shoot* shoot = Shoot::share();
    // Without a Shoot object the text appears at the world origin instead of being skipped.
    const glm::vec3 at = shoot ? shoot->transform().position() : glm::vec3(0.0f);
    platform::GameObject& copy = platform::instantiate(*FloatingText, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.setActive(true);
    if (auto* text = copy.getComponentInChildren<platform::TextMesh>())
        text->setText(shortestText(scoreValue));
    copy.transform().setPosition(at + glm::vec3(0.0f, 0.5f, 0.0f));
    if (GameConstants::Mode() == 59)
        copy.transform().setRotation(platform::eulerToQuat(glm::vec3(0.0f, -90.0f, 0.0f)));
    // One copy per scored shot: it must not outlive its moment.
    platform::destroy(copy, kFloatingTextSeconds);
}

void GamePlayManager::GoalMissFloatingTextShow() {
    if (!MissedFloatingTextUI) return;
    // The previous routine must be stopped first, or its timer would hide the new text early. With
    // misses at 0 and 0.6 seconds, the first would hide the text at 1.0 instead of 1.6.
    stopRoutine(_missedTextRoutine);
    _missedTextRoutine = startRoutine(missedText(1.0f));
}

platform::Routine GamePlayManager::missedText(float duration) {
    platform::ui::Text* text = MissedFloatingTextUI.get();
    if (!text) co_return;
    text->gameObject().setActive(true);
    std::string wording = "Missed";
    // The array size is passed as the upper bound, so the lookup depends on Range never returning
    // that bound. An empty array leaves the plain "Missed".
    if (!GoalMissTextsGameplayArray.empty())
        wording = GoalMissTextsGameplayArray[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(GoalMissTextsGameplayArray.size())))];
    text->setText(std::move(wording));
    text->setColor(platform::colors::white);
    co_await platform::WaitForSeconds{duration};
    // Fetched again because the text may have been destroyed during the wait.
    if (platform::ui::Text* shown = MissedFloatingTextUI.get()) shown->gameObject().setActive(false);
}

// Classic and practice each have their own completion test; in other modes nothing is checked
// here.
void GamePlayManager::CompleteCheckForMode() {
    const GameMode mode = GameConstants::CurrentGameMode();
    if (mode == GameMode::Classic)
        LevelCompleteCheck();
    else if (mode == GameMode::PracticeMode)
        PracticeCompleteCheck();
}

// For score changes outside the shot handlers: it refreshes the HUD and runs the completion check,
// but uses no kick and raises no ShotScored event.
void GamePlayManager::ScoreChangedInPlay() {
    if (HudManager* display = HudManager::instance()) {
        display->updateStars();
        display->updateScore();
    }
    if (GamePlayManager* gpm = instance()) gpm->CompleteCheckForMode();
}
