#pragma once
// The rate dialogs: the game's own star dialog, which from three stars asks the store's review flow, and
// the other platform's short "thank you" dialog. Both freeze play while they are open.
#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform::ui {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace platform::ui

class NativeAndroidRateDialogListener : public platform::Component {
  public:
    static constexpr int kStoreRating = 3;  // the least rating sent on to the store

    std::shared_ptr<platform::ui::Sprite> passiveStar, activeStar;
    platform::Ref<platform::ui::Text> title;
    std::vector<platform::Ref<platform::ui::Image>> stars;  // each object's name ends in its number
    platform::Ref<platform::GameObject> finalPanel;
    platform::Ref<platform::ui::Button> rateButton, exitButton;
    int index = 1;

    NativeAndroidRateDialogListener() = default;
    NativeAndroidRateDialogListener(const NativeAndroidRateDialogListener&) = default;

    void awake() override;
    void start() override;
    void remapReferences(const platform::CloneMap& map) override;

    void starsClicked(platform::GameObject& star);
    void rateInStoreClicked();
    void laterBtnClicked();
};

class IOSRateMenuSupportManager : public platform::Component {
  public:
    static constexpr float kCountdownRate = 1.2f;  // timer units per real second

    platform::Ref<platform::GameObject> txt_Loading, txt_Ok;
    float timer = 1.0f;

    void start() override;
    void update() override;
    void okButtonCLicked();
};
