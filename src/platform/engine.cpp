#include "platform/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace platform {

namespace {
Engine* currentEngine = nullptr;

// Makes an engine current while it runs its own frame or teardown.
struct Using {
    explicit Using(Engine* e) : previous(currentEngine) { currentEngine = e; }
    ~Using() { currentEngine = previous; }
    Engine* previous;
};
}  // namespace

Engine::Engine() : world_(std::make_unique<World>(*this)) {
    if (!currentEngine) currentEngine = this;
}

Engine::~Engine() {
    {
        Using use(this);
        world_.reset();  // objects first: their destroy callbacks may still reach services
        tweens_.killAll();
        systems_.clear();
        locals_.clear();
        while (!services_.empty())
            services_.pop_back();
    }
    if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::current() {
    if (currentEngine) return *currentEngine;
    // Game code reaching the engine before any exists gets a process-wide one instead of a crash.
    static Engine fallback;
    currentEngine = &fallback;
    return fallback;
}

Engine* Engine::currentOrNull() {
    return currentEngine;
}

void Engine::setCurrent(Engine* engine) {
    currentEngine = engine;
}

void Engine::setTimeScale(double scale) {
    if (!(scale >= 0.0) || !std::isfinite(scale)) {
        Log::warning("Time scale must be zero or more; kept " + std::to_string(time_.timeScale));
        return;
    }
    time_.timeScale = scale;
}

void Engine::removeSystem(System& system) {
    std::erase(systems_, &system);
}

void Engine::step(float realDt) {
    Using use(this);
    const double real = std::isfinite(realDt) && realDt > 0.0f ? realDt : 0.0;
    if (paused_) {
        pausedStep(real);
        return;
    }
    inFrame_ = true;
    time_.frameCount++;
    time_.unscaledDeltaTime = real;
    time_.unscaledTime += real;
    time_.deltaTime = std::min(real * time_.timeScale, time_.maximumDeltaTime);
    time_.time += time_.deltaTime;

    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->beginFrame();
    world_->runStarts();
    fixedSteps();
    world_->runStarts();
    world_->update();
    scheduler_.resumeRoutines();
    scheduler_.runDelayedCalls();
    tweens_.advance(static_cast<float>(time_.deltaTime), static_cast<float>(real));
    world_->lateUpdate();
    scheduler_.resumeEndOfFrame();
    world_->flushDestroys();
    inFrame_ = false;
    scenes_.endOfFrame();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->endFrame();
}

void Engine::pausedStep(double real) {
    // The frame counter and game time stand still: as far as the game can tell, no frame happened.
    time_.unscaledDeltaTime = real;
    time_.unscaledTime += real;
    time_.deltaTime = 0.0;
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->beginFrame();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->endFrame();
}

void Engine::fixedSteps() {
    if (time_.timeScale <= 0.0) return;
    time_.fixedAccumulator += time_.deltaTime;
    const double dt = time_.fixedDeltaTime;
    // The tolerance keeps a step that rounding of the float frame times would otherwise push a frame late.
    while (time_.fixedAccumulator + 1e-9 >= dt) {
        time_.fixedAccumulator = std::max(0.0, time_.fixedAccumulator - dt);
        time_.fixedTime += dt;
        time_.inFixedStep = true;
        world_->fixedUpdate();
        for (std::size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->fixedStep(static_cast<float>(dt));
        time_.inFixedStep = false;
    }
}

}  // namespace platform
