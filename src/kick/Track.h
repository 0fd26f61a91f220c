#pragma once
// A marker that notes in the log whenever it is shown.
#include "platform/component.h"

class Track : public platform::Component {
  public:
    void onEnable() override;
};
