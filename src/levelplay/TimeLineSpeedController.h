#pragma once
// Sets the playback speed of the timeline player beside it each time that player starts.
#include "platform/component.h"
#include "platform/timeline.h"

class TimeLineSpeedController : public platform::Component {
  public:
    float timeScale = 1.0f;

    void awake() override;
    void onDestroy() override;
    void SetSpeed(platform::TimelinePlayer& director);
    // Takes effect at the next play.
    void ChangeSpeed(float speed) { timeScale = speed; }
};
