// The play side of the level design, applied when a Classic or practice level starts or restarts.
#include <string>

#include "data/FixedTables.h"
#include "data/GameConstants.h"
#include "data/GameplayDesigns.h"
#include "kick/GoalKeeperLevel.h"
#include "kick/Shoot.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/TimelineCutscene.h"
#include "platform/log.h"

using platform::Log;

namespace {

// Applies the design of the current level to the scene: wall, kicks, clock, keeper, goal, opening
// cutscene and stadium. LevelDetailsSetter turns the level number into a design through
// LevelSequence and writes the shared counters in GameConstants. Keeper level and outfit are set
// by routines that wait first, so they land after what LevelDetailsSetter does directly.
bool showsWall(int levelType) {
    return levelType == 4 || levelType == 5 || levelType == 12 || levelType == 13;
}

void writeDesignLabel(int d, const GameplayDesigns::Design& design) {
    if (d == 4) return;
    if (d == 0) {
        Log::debug("level Bonus");
        return;
    }
    std::string label = "level " + std::to_string(d);
    if (design.kicks < 0 && design.time == 0) label += " Tournament";
    Log::debug(label);
    if (d == 307) Log::debug("..............Smash it Level............");
}

}  // namespace

void GamePlayManager::LevelDetailsSetter() {
    if (wall) wall->setActive(showsWall(GameConstants::Mode()));

    const int level = GameConstants::GetLevelNumber();
    if (level < 0 || level >= static_cast<int>(GameConstants::LevelSequence().size())) {
        Log::error("GamePlayManager.LevelDetailsSetter: level number out of range: " + std::to_string(level));
        return;
    }
    // The level number is a position in the sequence; the value found there is the design number
    // used for the lookup.
    const int d = GameConstants::LevelSequence()[static_cast<std::size_t>(level)];
    const GameplayDesigns::Design* design = GameplayDesigns::find(d);
    if (!design) return;

    writeDesignLabel(d, *design);
    // Zero kicks is a real value and is written, while a negative count leaves hitsRemaining as it
    // was. For time, 0 already means untimed.
    if (design->kicks >= 0) GameConstants::hitsRemaining() = static_cast<float>(design->kicks);
    if (design->time > 0) {
        timerbool = true;
        GameConstants::timer() = static_cast<float>(design->time);
    }

    if (design->specials & GameplayDesigns::kKeeperOneAtOnce) {
        if (GoalKeeperLevel* keeper = GoalKeeperLevel::share())
            keeper->setLevel(1);
        else
            Log::error("GamePlayManager.LevelDetailsSetter: GoalKeeperLevel.share is null");
    }
    if (design->specials & GameplayDesigns::kNoGoalFrame) ActivateWholeGoal(false);
    if (design->specials & GameplayDesigns::kFirstLevel) {
        // A pass with the cutscene switched off sets LevelRestart, and the next pass with it on
        // clears the flag without playing. The intro plays when the flag is already clear.
        if (!GameConstants::showGameStartCutcam()) {
            LevelRestart = true;
        } else if (LevelRestart) {
            LevelRestart = false;
        } else if (TimelineCutscene* intro = TimelineCutscene::instance()) {
            intro->PlayCutscene();
        } else {
            Log::error("GamePlayManager.LevelDetailsSetter: TimelineCutscene.instance is null");
        }
    }
    // The kick core's keeper goes with its look: a hidden keeper neither stands in the goal nor saves.
    if (design->specials & (GameplayDesigns::kFirstLevel | GameplayDesigns::kKeeperHidden)) {
        if (GKPlayer) GKPlayer->setActive(false);
        if (Shoot* shoot = Shoot::share()) shoot->GoalKeeperTurnOff();
    }

    if (design->keeper > 0) startRoutine(GkDifficultySetter(design->keeper));
    if (design->outfit > 0) ChangeGkOutLook(design->outfit);
    // A negative environment keeps the number chosen earlier; SetEnvironment runs in both cases.
    if (design->environment >= 0) EnvironmentNumber() = design->environment;
    SetEnvironment(EnvironmentNumber());
}

platform::Routine GamePlayManager::GkDifficultySetter(int DiffLevel) {
    // Recorded before the wait, while the keeper still has its old level.
    _keeperLevelWanted = DiffLevel;
    co_await platform::WaitForSeconds{waitSec1};
    if (GoalKeeperLevel* keeper = GoalKeeperLevel::share())
        keeper->setLevel(DiffLevel);
    else
        Log::error("GamePlayManager.GkDifficultySetter: GoalKeeperLevel.share is null");
}
