#pragma once
// The reward pop-ups' contents: the summary's reward-track item and ball give-away on the summary's kept
// canvas, and, on the hub's empty panels, the multiplier bar, the new-user bonus, the comeback and offline
// rewards and the kit choice. Buttons are named after their class and field, or class and handler.
namespace platform {
class GameObject;
}

class LevelCompleteMenu;
class MenuManager;

namespace rewardpopups {

// Scene amounts of the small reward menus.
inline constexpr int kNewUserCoins = 500;
inline constexpr int kComebackCoins = 200;
inline constexpr int kOfflineCoins = 100;

void buildSummaryPopUps(platform::GameObject& canvas, LevelCompleteMenu& menu);
void buildHubRewardMenus(MenuManager& hub);

}  // namespace rewardpopups
