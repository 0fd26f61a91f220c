#pragma once
// The coin header of the level-complete summary: always the stored coin balance.
#include "platform/component.h"
#include "platform/object.h"

namespace platform::ui {
class Text;
}

class LevelCompleteHeaderBar : public platform::Component {
  public:
    platform::Ref<platform::ui::Text> Coins;

    void start() override;
    void update() override;

  private:
    void show();
};
