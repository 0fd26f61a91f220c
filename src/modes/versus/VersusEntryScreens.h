#pragma once
// The hub's ways into the versus modes: the home panel's versus button, the mode picker, the versus offer,
// the versus unlock and the challenges offer, each on its hub panel.
class MenuManager;

namespace versusentry {

void buildScreens(MenuManager& hub);

}  // namespace versusentry
