#pragma once
// A header's character, dressed once as it starts: face 2 of the current gender's faces and the selected kit.
#include "platform/component.h"

class CostumeChangerHeaderPlayer : public platform::Component {
  public:
    void start() override;
};
