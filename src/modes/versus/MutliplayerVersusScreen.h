#pragma once
// The shoot-outs' matchmaking screen. Nothing is sent or received: while it plays its connection texts and
// spins its reel, the opponent's gender, name and looks are drawn by dice, and after 10.5 s the gameplay
// scene loads. The drawn record stays in the shared run-time fields for the match and its result screen.
#include <array>
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/text.h"

class MutliplayerVersusScreen : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    struct OpponentInfo {
        bool female = false;
    };
    struct SessionState {
        platform::Event<const OpponentInfo&> OpponentRevealed;
    };
    // The opponent appears on either matchmaking screen (the runner prints it).
    static platform::Event<const OpponentInfo&>& OpponentRevealed() {
        return sessionPart<SessionState>().OpponentRevealed;
    }

    // Published when first created; later ones are not.
    static MutliplayerVersusScreen* instance() { return sessionInstance<MutliplayerVersusScreen>(); }

    bool femaleCheck = false;
    ObjectRef UIPlayer, UIPlayerGK;                              // the hub's models of the player
    ObjectRef UIOpponentPlayer, UIOpponentGK;                    // placeholders for the display models
    ObjectRef UIOpponentPlayerAtRunTime, UIOpponentGKAtRunTime;  // made for this showing
    std::array<ObjectRef, 3> ConnectionText;
    platform::Ref<platform::ui::Text> OpponentNameText;
    ObjectRef OpponentPlayerShadow, OpponentGKShadow, CoinsPanel;
    std::array<ObjectRef, 2> TitleText;  // free kicks, penalties

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void enablePlayerGK();
    void ChangeConnectionText(int number);
    void OpponentNameSetter();
    void RandomCheckOfHeadPropsforOpponent();

  private:
    platform::Routine DelayVerticalScroll();
    platform::Routine EnableOpponentPlayer();
    platform::Routine DelayLoadMultiplayer();
};

// What both matchmaking screens do alike.
namespace versusdraws {
// A head prop as the opponent's are drawn: none half the time, else one of the catalogue's.
int headProp();
// The catalogue's head-prop count; 0 without a catalogue.
int headPropCount();
// Names the opponent "Guest_" and six digits, and shows it.
void opponentName(const platform::Ref<platform::ui::Text>& shown);
// The kit, and with an everyday kit the face; a gift-box kit keeps the face drawn before.
void kitAndFace();
// A hidden display model from the hub's templates of gender `g`, under `owner`, where `place` stands.
platform::Ref<platform::GameObject> displayModel(
    platform::GameObject& owner, const std::vector<platform::Ref<platform::GameObject>>& templates, int g,
    const platform::Ref<platform::GameObject>& place, float scale);
// A hub model of the player stands on `screen` where `spot` stands, mirrored across the screen's middle,
// scaled and turned about the vertical axis, shown, its turntable off.
void standPlayerModel(platform::GameObject& screen, platform::GameObject& model,
                      const platform::Ref<platform::GameObject>& spot, float scale, float yaw);
// The gender a matchmaking screen drew (`drawn`, null when it was never shown); male, logged, without one.
bool femaleOrMale(const bool* drawn, const char* who);
// The end of a matchmaking: the hub makes way for play, `screen` hides and the gameplay scene loads.
void loadGameplay(platform::GameObject& screen);
}  // namespace versusdraws

// The gender the matchmaking drew; male, logged for who asks, when no matchmaking screen has been shown.
bool opponentIsFemale(const char* who);
