#include "modes/cups/CupScreens.h"

#include "menus/MenuManager.h"
#include "modes/cups/CupTeams.h"
#include "modes/cups/WorldCupGroupStageMenu.h"
#include "modes/cups/WorldCupManager.h"
#include "platform/gameobject.h"
#include "platform/log.h"

namespace cupscreens {

void build(MenuManager& hub, platform::GameObject& root) {
    platform::GameObject& managerObject = root.world().create("WorldCupManager");
    managerObject.transform().setParent(&root.transform());
    cupteams::fill(managerObject.addComponent<WorldCupManager>());
    for (MenuManager::ObjectRef panel : {hub.WorldCup_GroupStagelMenu, hub.ChampionsLeague_GroupStagelMenu,
                                         hub.WomensLeague_GroupStagelMenu}) {
        if (!panel) {
            platform::Log::error("cupscreens: a cup's group-stage panel is missing");
            continue;
        }
        panel->addComponent<WorldCupGroupStageMenu>();
    }
}

}  // namespace cupscreens
