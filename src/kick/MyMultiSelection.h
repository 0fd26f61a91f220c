#pragma once
// Holds the markers a computer shooter leaves along its planned path, one empty object per point.
#include <vector>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class MyMultiSelection : public platform::Component {
  public:
    std::vector<platform::Ref<platform::GameObject>> _gos;
    int count = 0;

    // Destroys the old markers and leaves one at each point.
    void mark(const std::vector<glm::vec3>& points);
};
