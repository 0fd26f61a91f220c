#pragma once
// The defensive wall. Only the members the kick core calls so far live here.
#include <glm/glm.hpp>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class Wall : public platform::Component {
  public:
    static inline Wall* share = nullptr;  // the latest created

    bool _isWall = false;  // the wall stands for this kick

    void SetActiveWall(bool active);
    // Places the wall between the ball and the goal.
    void setWall(glm::vec3 ballPosition);

    void awake() override;
    void onDestroy() override;
};
