#pragma once
// The settings pop-up's language caption and delayed close button, the language panel, the exit dialog and
// the back key.
#include <array>
#include <string_view>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class Text;
}

namespace languages {
// Index 1 to 9; empty for any other, which leaves the caption as it is.
std::string_view caption(int index);
}  // namespace languages

class SettingsPanelScript : public platform::Component {
  public:
    static SettingsPanelScript* instance() { return sessionInstance<SettingsPanelScript>(); }

    platform::Ref<platform::ui::Text> LanguageText;
    platform::Ref<platform::GameObject> closeButton;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void LanguageTextSetter();

  private:
    platform::Routine showCloseButton();
};

class LanguagePanelScript : public platform::Component {
  public:
    // Entry i - 1 is language i's tick.
    std::vector<platform::Ref<platform::GameObject>> languageButtonTicks;

    void onEnable() override { SelectedlanguageButtonTick(); }
    void SelectedlanguageButtonTick();
    void OnSelectLanguage(int i);
    void OnClickCloseButton();
};

class ExitDialogManager : public platform::Component {
  public:
    void onEnable() override;
    void YesButtonClicked();
    void CloseButtonClicked();
};

// Each frame: the back key pauses play, or asks to leave on the home panel.
class ExitManagerScript : public platform::Component {
  public:
    void update() override;
};
