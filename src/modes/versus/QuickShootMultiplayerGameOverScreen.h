#pragma once
// The race's post-match screen, beside its result panel: the winner's total, the opponent's name, coins
// flying to the winner (a win's prize paid once), and the opponent asking for a rematch or leaving. Rematch
// needs the opponent's wish; Continue goes back the way the player came in, with no advert.
#include "modes/versus/VersusPostMatchScreen.h"
#include "platform/ui/text.h"

class QuickShootMultiplayerGameOverScreen : public VersusPostMatchScreen {
  public:
    using TextRef = platform::Ref<platform::ui::Text>;

    QuickShootMultiplayerGameOverScreen() : VersusPostMatchScreen(Timing{1.5f, 3.0f, -1.0f, 2.0f}) {}

    ObjectRef opponentPlayer;             // placeholder for the opponent's display model
    ObjectRef UIOpponentPlayerAtRunTime;  // made for this showing
    ObjectRef UIPlayer;
    TextRef PlayerScore, OpponentPlayerNameScore;

    void onEnable() override;
    void onDisable() override;

    // Restarts the race after 3 s, wish or not.
    void Rematch();
    void DisableQuickShootsCompleteMenu();
    void PlaceTexturesMaterialsOnPlayers();
    void SetNameScoreDetails();

  protected:
    void onWishShown() override;
    void hideScreen() override { gameObject().setActive(false); }

  private:
    platform::Routine RematchPressed();
    platform::Routine DisablePanel();
};
