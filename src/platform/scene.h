#pragma once
// Scenes are assembled in code: the game registers one builder per build index (0 the splash, 1 "Menus",
// 2 "Gameplay"); the core knows no scene contents. Loading replaces every object not kept across loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/event.h"

namespace platform {

class Engine;

// Creates the scene's objects. It runs inside a world batch: awake and onEnable follow once it returns.
using SceneBuilder = std::function<void(Engine&)>;

struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

// Progress of a background load.
class SceneLoad {
  public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    int buildIndex() const { return index_; }

  private:
    friend class SceneManager;
    int index_ = -1;
    int framesLeft_ = 0;
    float progress_ = 0.0f;
    bool done_ = false;
};

class SceneManager {
  public:
    explicit SceneManager(Engine& engine) : engine_(engine) {}

    void registerScene(int buildIndex, std::string name, SceneBuilder builder);
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    int buildIndexOf(std::string_view name) const;  // -1 when unknown

    // Inside a frame the load happens at the end of it (after deferred destroys); outside a frame, at once.
    // An unknown scene logs an error and returns false.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    // Completes over later frames: the scene is swapped in at the end of the next frame (of the second
    // step when asked between frames). nullptr for an unknown scene.
    std::shared_ptr<const SceneLoad> loadSceneAsync(std::string_view name);
    std::shared_ptr<const SceneLoad> loadSceneAsync(int buildIndex);

    const std::string& activeSceneName() const { return active_.name; }
    int activeSceneIndex() const { return active_.buildIndex; }
    const SceneInfo& activeScene() const { return active_; }

    // Raised after a scene has been built and its objects have woken up.
    Event<const SceneInfo&> sceneLoaded;

    // Frame phase, driven by the engine.
    void endOfFrame();

  private:
    struct Entry {
        SceneInfo info;
        SceneBuilder builder;
    };
    const Entry* entry(int buildIndex) const;
    void perform(int buildIndex);

    Engine& engine_;
    std::vector<Entry> scenes_;
    SceneInfo active_;
    int pending_ = -1;
    bool loading_ = false;
    std::vector<std::shared_ptr<SceneLoad>> async_;
};

}  // namespace platform
