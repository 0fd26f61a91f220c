#pragma once
// Tweens: animate a transform or a value over time with an easing curve, loops and callbacks.
//
//   platform::Tweens::move(board.transform(), to, 4.0f).loops(-1, platform::LoopType::PingPong).delay(2.0f);
//   platform::Tweens::value(go, 0.5f, 1.0f, 0.5f, [this](float a) { setAlpha(a); })
//       .ease(platform::Ease::InCubic).onComplete([this] { fadeOut(); });
//
// A tween created during a frame starts advancing with the next frame; its start value is read when its
// delay has passed. A tween whose target object is destroyed stops without callbacks. Game time by
// default; ignoreTimeScale() makes it run on real time.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/easing.h"
#include "platform/object.h"

namespace platform {

class GameObject;
class Transform;
struct TimeState;

// Restart jumps back to the start for each loop; PingPong runs every other loop backwards.
enum class LoopType { Restart, PingPong };
enum class PathType { Linear, CatmullRom };

namespace detail {
struct TweenState;
}

// Handle to a tween; calls on a finished or killed tween do nothing.
class Tween {
  public:
    Tween() = default;

    Tween& ease(Ease e);                                         // Linear unless set
    Tween& loops(int count, LoopType type = LoopType::Restart);  // count plays, -1 for ever
    Tween& delay(float seconds);
    Tween& ignoreTimeScale(bool ignore = true);
    Tween& onUpdate(std::function<void()> fn);  // after each step's value is applied
    Tween& onComplete(std::function<void()> fn);

    bool active() const;  // not yet finished nor killed
    bool paused() const;
    void pause();
    void play();
    // Stops it; with complete, it first jumps to its end value and runs its completion callback.
    void kill(bool complete = false);

  private:
    friend class TweenManager;
    explicit Tween(std::weak_ptr<detail::TweenState> s) : s_(std::move(s)) {}
    std::weak_ptr<detail::TweenState> s_;
};

class TweenManager {
  public:
    explicit TweenManager(const TimeState& time);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    Tween move(Transform& target, const glm::vec3& to, float duration);
    Tween localMove(Transform& target, const glm::vec3& to, float duration);
    Tween scale(Transform& target, const glm::vec3& to, float duration);  // local scale
    Tween rotate(Transform& target, const glm::quat& to, float duration);
    Tween localRotate(Transform& target, const glm::quat& to, float duration);
    // World positions; the current position is put in front when the path does not start there.
    Tween path(Transform& target, std::vector<glm::vec3> points, float duration,
               PathType type = PathType::CatmullRom);
    // Writes each value to the setter; a target (may be null) ties it to an object for kill and safety.
    Tween value(GameObject* target, float from, float to, float duration, std::function<void(float)> setter);

    // By target object (transform tweens belong to the transform's object). Returns how many.
    int kill(const GameObject& target, bool complete = false);
    int pause(const GameObject& target);
    int play(const GameObject& target);
    bool isTweening(const GameObject& target) const;
    void killAll();
    std::size_t count() const;

    // Frame phase, driven by the engine.
    void advance(float gameDt, float realDt);

  private:
    Tween add(std::shared_ptr<detail::TweenState> s);
    const TimeState& time_;
    std::vector<std::shared_ptr<detail::TweenState>> tweens_;
    std::vector<std::shared_ptr<detail::TweenState>> added_;
    bool advancing_ = false;
};

// Static facade over the current engine's tweens.
class Tweens {
  public:
    static Tween move(Transform& target, const glm::vec3& to, float duration);
    static Tween localMove(Transform& target, const glm::vec3& to, float duration);
    static Tween scale(Transform& target, const glm::vec3& to, float duration);
    static Tween rotate(Transform& target, const glm::quat& to, float duration);
    static Tween localRotate(Transform& target, const glm::quat& to, float duration);
    static Tween path(Transform& target, std::vector<glm::vec3> points, float duration,
                      PathType type = PathType::CatmullRom);
    static Tween value(GameObject* target, float from, float to, float duration,
                       std::function<void(float)> setter);
    static int kill(const GameObject& target, bool complete = false);
    static int pause(const GameObject& target);
    static int play(const GameObject& target);
    static bool isTweening(const GameObject& target);
};

}  // namespace platform
