#pragma once
// A named animation clip: its length, whether it loops, and the events that call a method by name on the
// animated object when playback passes their normalised time.
#include <string>
#include <vector>

#include "platform/resources.h"

namespace platform {

struct AnimationEvent {
    float time = 0.0f;  // normalised, 0 at the start of the clip, 1 at its end
    std::string method;
};

class AnimationClip : public Asset {
  public:
    explicit AnimationClip(std::string name, float length = 1.0f, bool loop = false)
        : Asset(std::move(name)), length_(length), loop_(loop) {}

    float length() const { return length_; }  // seconds
    void setLength(float seconds) { length_ = seconds; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }

    const std::vector<AnimationEvent>& events() const { return events_; }
    void addEvent(float normalizedTime, std::string method) {
        events_.push_back(AnimationEvent{normalizedTime, std::move(method)});
    }

  private:
    float length_;
    bool loop_;
    std::vector<AnimationEvent> events_;
};

}  // namespace platform
