#pragma once
// Slows time to a tenth for a few seconds on some shots once the ball comes close to the goal. It sits at
// the goal centre. Every physics step puts the time scale back to normal unless a slow motion runs, so a
// scale set elsewhere lasts only to the next step; a pause (time scale 0) is the exception and is always
// left alone.
#include <string>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/transform.h"

class SlowMotion : public platform::Component {
  public:
    SlowMotion() = default;
    SlowMotion(const SlowMotion&) = default;

    static SlowMotion* share() { return sessionInstance<SlowMotion>(); }  // the latest created

    bool _slowMotion = false;  // this shot may slow down
    float _slowMotionRange = 3.0f;
    float _slowMotionTimeScale = 0.1f;
    platform::Ref<platform::Transform> _cachedTrans;
    float _slowMotionTime = 6.0f;  // seconds of real time a slow motion lasts
    float _slowMotionTimeCount = 0.0f;
    bool _slowMotionActive = false;
    int _count = 0;
    std::string _mode = "Sometimes";  // "Sometimes", "Always"; any other word: never
    int _slowMotionAfterCount = 4;
    float _currentTimeScale = 1.0f;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onDestroy() override;
    void remapReferences(const platform::CloneMap& map) override;

    // Ends the slow motion of the last shot and puts the time scale back to normal (a pause stays).
    void reset();
    // Holds play and this component; unPause gives back the scale it had.
    void pause();
    void unPause();
    // One second later the time scale is normal again (a pause stays).
    platform::Routine resetTimeScale();

    // On each launch of the player's ball: decides whether this shot may slow down.
    void onShoot();

  private:
    static bool paused();
    static bool slowsInThisMode();
    // The keeper's ball, or the shot controller's when there is no keeper.
    static const platform::Transform* watchedBall();
};
