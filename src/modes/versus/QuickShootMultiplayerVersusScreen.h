#pragma once
// The quick-shoot race's matchmaking screen: the shoot-outs' sequence with a kicker and no keeper. The
// opponent's gender, name and looks are drawn by dice; after 10.5 s the gameplay scene loads.
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/text.h"

class QuickShootMultiplayerVersusScreen : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // Published when first created; later ones are not.
    static QuickShootMultiplayerVersusScreen* Instance() {
        return sessionInstance<QuickShootMultiplayerVersusScreen>();
    }

    bool femaleCheck = false;
    ObjectRef myPlayer;                   // the player's display kicker, from the hub
    ObjectRef opponentPlayer;             // placeholder for the opponent's model
    ObjectRef UIOpponentPlayerAtRunTime;  // made for this showing
    ObjectRef opponentPlayerShadow;
    std::vector<ObjectRef> connectionTexts;
    platform::Ref<platform::ui::Text> opponentNameText;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void SetMyPlayerPosition();
    void ChangeConnectionText(int index);
    void OpponentNameSetter();
    void RandomCheckOfHeadPropsforOpponent();
    void ActiveStateOpponentPlayer(bool state);

  private:
    platform::Routine DelayVerticalScroll();
    platform::Routine EnableOpponentPlayer();
    platform::Routine DelayLoadQuickShootsMultiplayer();
};

// The gender the quick-shoot matchmaking drew; male, logged for who asks, when it has not been shown.
bool quickShootOpponentIsFemale(const char* who);
