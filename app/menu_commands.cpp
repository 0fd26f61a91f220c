/*
 * Answers script lines about the menus by reading the live menu objects and emitting one event, or
 * by pressing the back key. A line with extra words returns its usage text before anything is read
 * or pressed. Objects that do not exist yet lead to an error, a null field or a fallback value.
 */
#include "menu_commands.h"

#include "data/GameConstants.h"
#include "menus/LevelButtonsController.h"
#include "menus/MainMenuScript.h"
#include "menus/MenuManager.h"
#include "menus/SettingsPanels.h"
#include "menus/SoundManagerNew.h"
#include "platform/input.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace app {

// Read from the map's and the strip's objects, so it shows what a player sees, not the stored progress.
CommandResult cmdMap(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: map";
    const LevelButtonsController* map = LevelButtonsController::instance();
    if (!map) return "map: the level map has not been shown yet";
    // Slot 0 is not counted as a level: 101 entries give a total of 100, and an empty list gives
    // -1, which skips the loop.
    const int total = static_cast<int>(map->LevelButtons.size()) - 1;
    int playable = 0;
    for (int n = 1; n <= total; ++n) {
        const auto& b = map->LevelButtons[static_cast<std::size_t>(n)].button;
        // Keeps the highest button that can be pressed, not a count: with 1, 2 and 4 pressable it
        // is 4, and the stars below then include level 3.
        if (b && b->interactable()) playable = n;
    }
    EventJson stars = EventJson::array();
    for (int n = 1; n <= playable; ++n)
        stars.push_back(levelstars::shownCount(map->LevelButtons[static_cast<std::size_t>(n)].stars));
    // Zero or less means no marker and is emitted as null.
    const int marker = map->markerLevel();
    const MainMenuScript* home = MainMenuScript::instance();
    EventJson play = nullptr;
    if (home && home->levelDetailOnPlayButton) play = home->levelDetailOnPlayButton->text();
    r.events().emit("map", {{"total", total},
                            {"playable", playable},
                            {"stars", stars},
                            {"marker", marker > 0 ? EventJson(marker) : EventJson(nullptr)},
                            {"play", play}});
    return {};
}

CommandResult cmdBack(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: back";
    // The key is only queued on the input here; the frame stepped next lets the game act on it
    // before the following command.
    platform::Input::current().backKey();
    r.advance(Runner::kFrame);
    return {};
}

CommandResult cmdSettings(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: settings";
    const SoundManagerNew* sound = SoundManagerNew::instance();
    // An empty name, from silence or from a missing sound manager, becomes null in the event.
    const std::string heard = sound ? sound->musicHeard() : std::string();
    const SettingsPanelScript* panel = SettingsPanelScript::instance();
    EventJson caption = nullptr;
    if (panel && panel->LanguageText) caption = panel->LanguageText->text();
    // Without a sound manager the two switches come from MenuManager's static values, so the event
    // still has them.
    r.events().emit("settings", {{"sound", sound ? sound->soundOn() : MenuManager::SoundBool()},
                                 {"music", sound ? sound->musicOn() : MenuManager::MusicBool()},
                                 {"music_playing", heard.empty() ? EventJson(nullptr) : EventJson(heard)},
                                 {"language", GameConstants::GetlanguageIndex()},
                                 {"caption", caption}});
    return {};
}

}  // namespace app
