#pragma once
// The cups on the menu hub: the cup manager with the teams, and the scripts of each cup's panels.
namespace platform {
class GameObject;
}
class MenuManager;

namespace cupscreens {

void build(MenuManager& hub, platform::GameObject& root);

}  // namespace cupscreens

namespace cupscreens {

// The kinds of panel each cup has on the hub, in the hub's order.
enum class CupPanel {
    TeamSelection,
    ContinueReset,
    GroupStage,
    KnockoutStage,
    LevelSuccess,
    LevelFail,
    Exit,
    Won,
    UnlockDialog,
    Rematch,
    OfferDialog,
    PauseAlert,
};

// The active cup's panel of that kind; null without a hub or an active cup.
platform::GameObject* panel(CupPanel kind);
// Shows the active cup's panel of that kind; false when there is none.
bool open(CupPanel kind);

}  // namespace cupscreens
