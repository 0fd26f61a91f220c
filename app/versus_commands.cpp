/*
 * Two script commands: versus opens the matchmaking screen of a versus mode, and until plays
 * frames until a named event line is printed or the time is up. A script can so open a mode and
 * then wait for what happens in it.
 */
#include "versus_commands.h"

#include <array>
#include <cmath>
#include <string>

#include <charconv>
#include "data/GameConstants.h"
#include "level_start.h"
#include "menus/MenuManager.h"
#include "script.h"

namespace app {

namespace {
constexpr std::array<std::string_view, 3> kVersusModes = {"Multiplayer1", "Multiplayer2",
                                                          "QuickShootsMultiplayer"};
constexpr double kUntilDefault = 60.0;
constexpr double kUntilLimit = 86400.0;

// The whole word must be a number: 10s leaves a rest and fails. from_chars also reads inf and nan,
// which the finite test turns away.
bool parseLimit(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out) && out >= 0.0 && out <= kUntilLimit;
}
}  // namespace

bool isVersusMode(std::string_view mode) {
    for (std::string_view m : kVersusModes)
        if (m == mode) return true;
    return false;
}

CommandResult cmdVersus(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 2) return "usage: versus Multiplayer1|Multiplayer2|QuickShootsMultiplayer";
    const std::string& mode = line.words[1];
    if (!isVersusMode(mode))
        return "versus: '" + mode +
               "' is not a versus mode (Multiplayer1, Multiplayer2, QuickShootsMultiplayer)";
    finishStartUp(r.app());
    // The mode and the route are set before the screen is activated, so that what runs in
    // setActive finds them. They stay set if a check below fails.
    GameConstants::SetGameMode(mode);
    GameConstants::multiplayerModePlayedViaState() = GameConstants::MultiplayerModePlayedVia::menus;
    MenuManager* hub = MenuManager::Instance();
    if (!hub) return "versus: there is no menu hub";
    MenuManager::ObjectRef& screen = mode == "QuickShootsMultiplayer" ? hub->QuickShootMultiplayerVersusScreen
                                                                      : hub->MultiplayerVersusScreen;
    if (!screen) return "versus: the hub has no matchmaking screen";
    screen->setActive(true);
    return {};
}

CommandResult cmdUntil(Runner& r, const ScriptLine& line) {
    const char* usage = "usage: until EVENT [SECONDS]";
    if (line.words.size() < 2 || line.words.size() > 3) return usage;
    double seconds = kUntilDefault;
    if (line.words.size() == 3 && !parseLimit(line.words[2], seconds))
        return "until: SECONDS must be a number from 0 to 86400, not '" + line.words[2] + "'";
    const std::string& event = line.words[1];
    // Starts false, so events printed before this command do not count.
    bool seen = false;
    // The race's second ball prints lines of the same names; waiting is for the player's.
    r.events().setObserver([&](const std::string& name, const EventJson& fields) {
        // Once true it stays true. A line with no ball2 field counts as the player's.
        seen = seen || (name == event && !(fields.is_object() && fields.value("ball2", false)));
    });
    // 60 s make 3600 frames. The flag is tested between frames, so the frame that printed the
    // event is played to its end.
    const long frames = std::lround(seconds / Runner::kFrame);
    for (long i = 0; i < frames && !seen && !r.quitRequested(); ++i)
        r.frame();
    // The observer refers to locals of this call, so it must be gone before the return.
    r.events().setObserver({});
    // A quit while waiting is no error: the script ends there anyway.
    if (!seen && !r.quitRequested())
        return "until: no '" + event + "' line within " + (line.words.size() == 3 ? line.words[2] : "60") +
               " s";
    return {};
}

}  // namespace app
