#pragma once
// Every scene by build index and name, and the menu hub's panels and pop-ups by their place in its lists:
// the one table the scene builders, the menu hub and the level flow share.
#include <array>
#include <string_view>

namespace screens {

struct Scene {
    int buildIndex;
    const char* name;
};
inline constexpr Scene kSplash{0, "Splash"};
inline constexpr Scene kMenus{1, "Menus"};
inline constexpr Scene kGameplay{2, "Gameplay"};
inline constexpr std::array kScenes{kSplash, kMenus, kGameplay};

// Places in `MenuManager::MainPanels`.
enum MainPanel : int { Home = 0, Customisation = 1, Shop = 2, LevelMenu = 3, FortuneWheel = 4 };

// Places in `MenuManager::popUps`.
enum PopUp : int {
    Overlay = 0,
    MissionsPopUp = 1,
    SettingsOrPause = 3,
    LevelComplete = 4,
    LevelFail = 5,
    LevelDetail = 6,
    TournamentPopUp = 9,
    TournamentTreeFirst = 10,
    TournamentTreeLast = 12,
    TournamentLevelPass = 13,
    MissionSuccess = 16,
    MissionFail = 17,
};

}  // namespace screens
