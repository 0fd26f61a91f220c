#pragma once
// The post-match screen of the shoot-outs, shared by the passed and failed screens: the score, the
// opponent's name, the coins flying to the winner (a win pays its prize once) and a scripted exchange with
// the simulated opponent, who asks for a rematch or leaves. Rematch reloads the match against the same
// opponent; Continue goes back the way the player came in.
#include <vector>

#include "data/SessionSingletons.h"
#include "modes/versus/VersusPostMatchScreen.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/text.h"

class MultiplayerGameOverMenuHandler : public VersusPostMatchScreen {
  public:
    using TextRef = platform::Ref<platform::ui::Text>;

    MultiplayerGameOverMenuHandler() : VersusPostMatchScreen(Timing{2.0f, 5.0f, 1.0f, 2.5f}) {}

    // The first created wins; a later copy destroys its own object.
    static MultiplayerGameOverMenuHandler* instance() {
        return sessionInstance<MultiplayerGameOverMenuHandler>();
    }

    ObjectRef UIOpponentPlayer, UIOpponentGK;                    // placeholders for the display models
    ObjectRef UIOpponentPlayerAtRunTime, UIOpponentGKAtRunTime;  // made for this showing
    ObjectRef UIPlayer, UIPlayerGK;                              // the hub's models of the player
    TextRef PlayerScore, OpponentScoreScore, OpponentPlayerNameScore;
    std::vector<ObjectRef> OpponentAvatarArray;
    ObjectRef CoinsPanel;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void PlaceTexturesMaterialsOnPlayers();
    void SetNameScoreDetails();
    void SetOpponentAvatar();

  protected:
    void beforeRematchLoad() override;
    void beforeContinueBack() override;
    void onRefusalCoins(bool end) override;
    void hideScreen() override;  // this panel and both screens it serves
};

// The leave-confirmation menu of the versus modes.
class MultiplayerPauseMenu : public platform::Component {
  public:
    void OnCloseButtonClick();
    void OnHomeButtonClick();
};

// Shows the shared post-match panel while either screen it serves is shown.
class SharedPanelLink : public platform::Component {
  public:
    platform::Ref<platform::GameObject> panel;
    void onEnable() override;
    void onDisable() override;
};
