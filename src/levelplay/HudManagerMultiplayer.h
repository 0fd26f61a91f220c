#pragma once
// The versus head-up display of the two shoot-outs: the opponent's name, both scores, a goal and a miss
// marker per kick of each side, each side's shot clock and the area through which the player steers the
// keeper. The shoot-out's match logic drives it; it keeps nothing of its own.
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class HudManagerMultiplayer : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;
    using Row = std::vector<ObjectRef>;
    using Label = platform::Ref<platform::ui::Text>;
    using Bar = platform::Ref<platform::ui::Image>;

    // A shot clock's full length in seconds.
    static constexpr float kShotClockSeconds = 10.0f;

    // The first created wins, a later copy destroys its own scene object.
    static HudManagerMultiplayer* instance() { return sessionInstance<HudManagerMultiplayer>(); }

    Row GoalsPlayer;
    Row GoalsMissPlayer;
    Row GoalsAI;
    Row GoalsMissAI;
    ObjectRef MultiplayerHud;  // root of the versus display
    Row GKLeftRightButtons;
    ObjectRef Area_GK_Control;  // where the player steers the keeper
    Label opponentName;
    Label PlayerScore;
    Label OpponentScore;
    Bar PlayerTimerSlider;
    Bar OpponentTimerSlider;

    void awake() override;

    void EnableDisableMultiplayerHud(bool value);
    void OpponentNameSetter();
    void EnableDisableGKLeftRightButtons(bool value);
    void UpdatePlayerScore();
    void UpdateOpponentScore();
    // index: the kick number of that side; one past the row is ignored.
    void PlayerGoalMultiplayerUpdate(int index);
    void PlayerGoalMissMultiplayerUpdate(int index);
    void AIGoalMultiplayerUpdate(int index);
    void AIGoalMissMultiplayerUpdate(int index);
    void GoalMultiplayerReset();
    // timer: seconds left on that side's clock.
    void UpdatePlayerTimerSlider(float timer);
    void UpdateOpponentTimerSlider(float timer);
};
