/*
 * Applies one difficulty row across the keeper's components. setLevel looks the row up, hands the
 * delay factor and reach to the keeper and its dive, swaps both animators' controllers and finally
 * raises the event from which GoalKeeperRootMotion takes its drift speed. The two control methods
 * choose the level when the keeper passes between human and computer, and act only in the
 * multiplayer modes.
 */
#include "kick/GoalKeeperLevel.h"

#include <algorithm>
#include <string>

#include "data/GameConstants.h"
#include "kick/GoalKeeper.h"
#include "kick/GoalKeeperClone.h"
#include "kick/GoalKeeperHorizontalFly.h"
#include "platform/animator.h"
#include "platform/clone.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/random.h"

using platform::Log;

// The rows get harder up to index 12; the last, index 13, is easier again, so the highest level is
// not the hardest. Each instance copies the table and can change its own rows.
const std::vector<LevelGK>& GoalKeeperLevel::defaultRows() {
    // responsive, fly distance, move speed
    static const std::vector<LevelGK> rows{
        {1.2f, 0.5f, 0.2f}, {1.5f, 0.9f, 0.5f}, {1.8f, 1.1f, 0.8f}, {2.1f, 1.2f, 1.1f}, {2.4f, 1.3f, 1.4f},
        {2.7f, 1.4f, 1.7f}, {3.0f, 1.5f, 2.0f}, {3.0f, 1.6f, 2.3f}, {3.2f, 1.7f, 2.6f}, {3.4f, 1.8f, 2.9f},
        {3.6f, 1.9f, 3.0f}, {3.8f, 2.0f, 3.0f}, {4.0f, 2.1f, 3.0f}, {3.0f, 1.1f, 2.6f}};
    return rows;
}

GoalKeeperLevel::GoalKeeperLevel() : _levels(defaultRows()) {}

void GoalKeeperLevel::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
}

void GoalKeeperLevel::start() {
    // Looked up in start because the twin registers itself in awake.
    if (GoalKeeperClone* twin = GoalKeeperClone::share())
        _animatorClone = twin->getComponent<platform::Animator>();
}

void GoalKeeperLevel::remapReferences(const platform::CloneMap& map) {
    map.remap(_animator);
    map.remap(_animatorClone);
}

const LevelGK* GoalKeeperLevel::getLevelGK(int level) const {
    const int rows = static_cast<int>(_levels.size());
    // The count is one more than the highest level: with 14 rows, 13 is valid and 14 is refused.
    if (level >= rows) {
        Log::warning("Level " + std::to_string(level) + " excceed tha max level : " + std::to_string(rows));
        return nullptr;
    }
    if (level < 0) {
        Log::warning("Level " + std::to_string(level) + " is below the lowest level : 0");
        level = 0;
    }
    return &_levels[static_cast<std::size_t>(level)];
}

void GoalKeeperLevel::setLevel(int level) {
    const LevelGK* found = getLevelGK(level);
    Log::debug("GK Difficulty level is : " + std::to_string(level));
    if (!found) return;
    // Copied: raising the event must not hand out a reference into a table a handler could change.
    const LevelGK row = *found;
    level = std::max(level, 0);
    // The top level is never remembered as the previous one: going 2, 13, 3 leaves _previousLevel
    // at 2 after both changes.
    if (_level != getMaxLevel()) _previousLevel = _level;
    _level = level;

    if (GoalKeeper* keeper = GoalKeeper::share())
        keeper->_delayFactor = level == 0 ? 0.3f : level == 1 ? 0.7f : 1.0f;
    if (GoalKeeperHorizontalFly* fly = GoalKeeperHorizontalFly::share())
        fly->setFlyDistance(row._flyDistance);

    const auto index = static_cast<std::size_t>(level);
    // A missing controller only logs a warning: the animator keeps its old one while the level,
    // delay and reach still change. The twin is handled separately, so the two can end up on
    // different levels' controllers.
    if (platform::Animator* animator = _animator.get()) {
        if (index < _animatorControllers.size() && _animatorControllers[index])
            animator->setController(_animatorControllers[index]);
        else
            Log::warning("GoalKeeperLevel.setLevel: no keeper controller for level " + std::to_string(level));
    }
    if (platform::Animator* twin = _animatorClone.get()) {
        if (index < _animatorControllerClones.size() && _animatorControllerClones[index])
            twin->setController(_animatorControllerClones[index]);
        else
            Log::warning("GoalKeeperLevel.setLevel: no twin controller for level " + std::to_string(level));
    }
    // Raised last, so handlers find the level, reach and controllers already in place. The row is
    // a local copy that ends with this call; a handler that needs it later must copy it.
    EventChangeLevel().raise(row, level);
}

void GoalKeeperLevel::setGKControlByHuman() {
    const GameMode mode = GameConstants::CurrentGameMode();
    if (mode == GameMode::Multiplayer1 || mode == GameMode::Multiplayer2) setLevel(2);
}

// Draws a new level at random; _previousLevel is not read.
void GoalKeeperLevel::setGKPreviousLevel() {
    const GameMode mode = GameConstants::CurrentGameMode();
    if (mode == GameMode::Multiplayer1 || mode == GameMode::Multiplayer2) {
        rand = platform::Random::Range(1, 4);
        setLevel(rand);
    }
}
