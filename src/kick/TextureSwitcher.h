#pragma once
// The crowd's flip-book: while shown, puts the next crowd texture on the crowd material at every interval.
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/material.h"
#include "platform/routine.h"

class TextureSwitcher : public platform::Component {
  public:
    std::vector<std::shared_ptr<platform::Texture>> crowd;
    std::shared_ptr<platform::Material> CrowdMat;
    float CelebrationSpeed = 0.1f;  // game seconds per texture
    int index = 0;
    platform::RoutineHandle TexChange;

    void onEnable() override;

  private:
    platform::Routine switchTextures();
};
