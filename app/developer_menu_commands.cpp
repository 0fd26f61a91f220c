// The developer menu as the runner drives and reports it; a release build compiles none of it.
#include <string>

#include "devtools/DevTools.h"
#include "game_events.h"
#include "level_start.h"
#include "menu_commands.h"
#include "platform/input.h"
#if TOPBIN_DEV_TOOLS
#include "devtools/DevMenuController.h"
#include "devtools/DevMenuScene.h"
#include "platform/engine.h"
#include "platform/world.h"
#endif

namespace app {

CommandResult cmdDeveloperMenu([[maybe_unused]] Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: devmenu";
#if TOPBIN_DEV_TOOLS
    // Comes before the lookup, so that a menu made during start-up is found and a second one is
    // not built.
    finishStartUp(r.app());
    // The splash builds it; a script that skipped the splash gets one as the splash would build it.
    DevMenuController* menu = DevMenuController::instance();
    if (!menu) menu = &buildDevMenu(r.app().engine().world());
    menu->OpenPanelMenu();
    return {};
#else
    return "devmenu: this is a release build, which has no developer menu";
#endif
}

CommandResult cmdKey(Runner& r, const ScriptLine& line) {
    const char* usage = "usage: key F1..F12";
    if (line.words.size() != 2) return usage;
    const std::string& name = line.words[1];
    int n = 0;
    // At most two characters may follow the F, so n stays at 99 or below and cannot overflow.
    if (name.size() < 2 || name.size() > 3 || name[0] != 'F') return usage;
    for (size_t i = 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return usage;
        // "F12" gives 1, then 1 * 10 + 2 = 12. "F0" and "F13" fall out at the range check below,
        // while "F01" counts as F1.
        n = n * 10 + (name[i] - '0');
    }
    if (n < 1 || n > 12) return usage;
    platform::Input::current().keyPress(static_cast<platform::KeyCode>(n));
    // One frame runs before the command returns, so the press does not wait for the next command
    // to move time on.
    r.advance(Runner::kFrame);
    return {};
}

void GameEvents::addDeveloperMenuEvents() {
#if TOPBIN_DEV_TOOLS
    // The handlers are filed under this object, the key removeDeveloperMenuEvents uses to take
    // them off again.
    devMenuEvents().gesturePress.add(this, [this](int count, int phase, bool unlocked) {
        out_.emit("devmenu", {{"count", count}, {"phase", phase}, {"unlocked", unlocked}});
    });
    devMenuEvents().toastShown.add(this, [this](const std::string& text) {
        out_.emit("toast", {{"text", text}});
    });
#endif
}

void GameEvents::removeDeveloperMenuEvents() {
#if TOPBIN_DEV_TOOLS
    devMenuEvents().gesturePress.remove(this);
    devMenuEvents().toastShown.remove(this);
#endif
}

}  // namespace app
