/*
 * Maps build indices to builder functions and swaps the world's contents by running one of them.
 * Immediate, deferred and background loads all end in perform(), which unloads, builds, wakes the
 * objects and then raises sceneLoaded. Requests that arrive at a bad moment wait in pending_ or
 * async_ until endOfFrame() picks them up.
 */
#include "platform/scene.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

void SceneManager::registerScene(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering a known index replaces its name and builder in place, so sceneCount() does not
    // grow.
    for (auto& e : scenes_)
        if (e.info.buildIndex == buildIndex) {
            e.info.name = std::move(name);
            e.builder = std::move(builder);
            return;
        }
    scenes_.push_back(Entry{SceneInfo{std::move(name), buildIndex}, std::move(builder)});
}

const SceneManager::Entry* SceneManager::entry(int buildIndex) const {
    for (auto& e : scenes_)
        if (e.info.buildIndex == buildIndex) return &e;
    return nullptr;
}

int SceneManager::buildIndexOf(std::string_view name) const {
    for (auto& e : scenes_)
        if (e.info.name == name) return e.info.buildIndex;
    return -1;
}

bool SceneManager::loadScene(std::string_view name) {
    const int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return false;
    }
    return loadScene(index);
}

bool SceneManager::loadScene(int buildIndex) {
    if (!entry(buildIndex)) {
        Log::error("Scene " + std::to_string(buildIndex) + " couldn't be loaded: it is not registered");
        return false;
    }
    // Only one request is remembered: asking for scene 1 and then 2 in the same frame loads just
    // 2. True means accepted, not yet loaded.
    if (engine_.inFrame() || loading_)
        pending_ = buildIndex;
    else
        perform(buildIndex);
    return true;
}

std::shared_ptr<const SceneLoad> SceneManager::loadSceneAsync(std::string_view name) {
    const int index = buildIndexOf(name);
    if (index < 0) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return nullptr;
    }
    return loadSceneAsync(index);
}

std::shared_ptr<const SceneLoad> SceneManager::loadSceneAsync(int buildIndex) {
    if (!entry(buildIndex)) {
        Log::error("Scene " + std::to_string(buildIndex) + " couldn't be loaded: it is not registered");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoad>();
    op->index_ = buildIndex;
    // endOfFrame() decrements before testing: the first call gives 1 and progress 0.5, the second
    // gives 0 and loads.
    op->framesLeft_ = 2;
    async_.push_back(op);
    return op;
}

void SceneManager::perform(int buildIndex) {
    const Entry* e = entry(buildIndex);
    if (!e) return;
    loading_ = true;
    World& world = engine_.world();
    world.unloadScene();
    active_ = e->info;
    world.setActiveScene(buildIndex);
    {
        World::Batch batch(world);
        // Registering can reallocate scenes_ and leave e dangling, hence the copy. The batch
        // closes with this block, so objects are awake before sceneLoaded is raised.
        SceneBuilder builder = e->builder;  // the builder may register scenes
        if (builder) builder(engine_);
    }
    sceneLoaded.raise(active_);
    loading_ = false;
    if (!engine_.inFrame() && pending_ >= 0) perform(std::exchange(pending_, -1));
}

void SceneManager::endOfFrame() {
    for (std::size_t i = 0; i < async_.size(); ++i) {
        // A scene built in this loop may append to async_, so the operation is held by its own
        // pointer and the size is read again each round.
        std::shared_ptr<SceneLoad> op = async_[i];
        if (--op->framesLeft_ > 0) {
            op->progress_ = 0.5f;
            continue;
        }
        perform(op->index_);
        op->done_ = true;
    }
    std::erase_if(async_, [](const std::shared_ptr<SceneLoad>& op) { return op->done_; });
    // The request is cleared before the load, so one made by the new scene is not wiped.
    if (pending_ >= 0) perform(std::exchange(pending_, -1));
}

}  // namespace platform
