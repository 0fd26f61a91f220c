#pragma once
// State-machine animator model: the state last played is the state it shows. Nothing is drawn from here.
#include <string>
#include <string_view>

#include "platform/component.h"

namespace platform {

class Animator : public Component {
  public:
    void Play(std::string_view state) { state_ = state; }
    const std::string& currentState() const { return state_; }

  private:
    std::string state_;
};

}  // namespace platform
