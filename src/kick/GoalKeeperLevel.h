#pragma once
// The goalkeeper's difficulty level. Only the members the level controller calls so far live here.
#include "platform/component.h"

class GoalKeeperLevel : public platform::Component {
  public:
    // The latest created instance.
    static inline GoalKeeperLevel* share = nullptr;

    int _level = 0;  // the difficulty level in play

    void awake() override;
    void onDestroy() override;

    void setLevel(int level);
};
