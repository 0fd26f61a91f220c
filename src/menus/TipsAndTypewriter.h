#pragma once
// The loading screen's tips and the typewriter effect for texts.
#include <array>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/routine.h"

namespace platform::ui {
class Text;
}

class UI2DTextTypeWriter : public platform::Component {
  public:
    platform::Ref<platform::ui::Text> txt;
    std::string statement;

    void onEnable() override;

  private:
    platform::Routine type();
};

class TipsManager : public platform::Component {
  public:
    static constexpr std::array<std::string_view, 8> Tips = {
        "Use Fireballs to shoot with high speed",
        "Shoot in top corners for maximum points",
        "Draw sharp curves on screen to beat Goalkeeper",
        "For longer shoots keep dragging your finger towards goal",
        "Try to get 3 stars for extra reward",
        "Play multiplayer to test your skills",
        "Get 3 keys for more rewards",
        "Change your player from customize menu",
    };
    platform::Ref<platform::ui::Text> GameNameText;
    platform::Ref<platform::ui::Text> Tip;

    void awake() override;
    void onEnable() override;
    void SelectTipToShow();
    platform::Routine DisableLoading();

  private:
    // Tips draw from their own source, so a loading screen never moves the game's random sequence.
    platform::RandomSource draws_;
};
