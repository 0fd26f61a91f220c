#pragma once
// The engine stand-in: owns the world of objects, scenes, time, the scheduler, tweens and services, and
// runs one frame per step(realDt), the same for the window and for tests.
//
// Frame order: beginFrame systems; starts; fixed steps (components' fixedUpdate, then the systems'
// fixedStep with its contact callbacks); update; routines waiting a frame, seconds or a condition;
// delayed calls; tweens; lateUpdate; end-of-frame waits; deferred destroys; scene loads; endFrame systems.
// A paused application's step runs only the systems' beginFrame and endFrame.
#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene.h"
#include "platform/scheduler.h"
#include "platform/slots.h"
#include "platform/system.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "platform/world.h"

namespace platform {

class Engine {
  public:
    // The first engine made while none is current becomes current until it is destroyed.
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine game code runs on; every facade (Time, Tweens, objects.h, ...) goes through it.
    static Engine& current();
    static Engine* currentOrNull();
    static void setCurrent(Engine* engine);

    void step(float realDt);
    bool inFrame() const { return inFrame_; }

    // The application is paused (in the background, or covered by a full-screen advert): a step then
    // passes real time only. No game time passes and no component, routine, delayed call or tween runs;
    // the systems still get beginFrame and endFrame, so outside-service callbacks that end the pause are
    // delivered. A change takes effect from the next step.
    void setPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    // The game asked the application to quit; the front end ends after the frame.
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    World& world() { return *world_; }
    // False while the engine takes its world down: hide callbacks then must not reach it.
    bool hasWorld() const { return world_ != nullptr; }
    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenManager& tweens() { return tweens_; }
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    void setTimeScale(double scale);
    // Values kept per engine by type (a game's session state): made on first use, destroyed after every
    // object and before the services.
    SlotStore& locals() { return locals_; }

    // Services by type, owned by the engine and destroyed after every object, in reverse order of
    // addition. A service that is a System is also driven by the frame loop.
    template <class T>
    T& addService(std::unique_ptr<T> service) {
        T& ref = *service;
        System* system = nullptr;
        if constexpr (std::is_base_of_v<System, T>) system = service.get();
        services_.push_back(Service{std::type_index(typeid(T)), std::shared_ptr<void>(std::move(service))});
        if (system) systems_.push_back(system);
        return ref;
    }
    template <class T, class... A>
    T& emplaceService(A&&... args) {
        return addService<T>(std::make_unique<T>(std::forward<A>(args)...));
    }
    template <class T>
    T* service() const {
        for (auto& s : services_)
            if (s.type == std::type_index(typeid(T))) return static_cast<T*>(s.ptr.get());
        return nullptr;
    }
    // A system owned elsewhere; it must outlive the engine or be removed first.
    void addSystem(System& system) { systems_.push_back(&system); }
    void removeSystem(System& system);

  private:
    struct Service {
        std::type_index type;
        std::shared_ptr<void> ptr;
    };
    void fixedSteps();
    void pausedStep(double real);

    TimeState time_;
    std::vector<Service> services_;
    std::vector<System*> systems_;
    SlotStore locals_;
    Scheduler scheduler_{time_};
    TweenManager tweens_{time_};
    SceneManager scenes_{*this};
    std::unique_ptr<World> world_;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
};

// Makes an engine current for a scope.
class ScopedEngine {
  public:
    explicit ScopedEngine(Engine& e) : previous_(Engine::currentOrNull()) { Engine::setCurrent(&e); }
    ~ScopedEngine() { Engine::setCurrent(previous_); }
    ScopedEngine(const ScopedEngine&) = delete;
    ScopedEngine& operator=(const ScopedEngine&) = delete;

  private:
    Engine* previous_;
};

}  // namespace platform
