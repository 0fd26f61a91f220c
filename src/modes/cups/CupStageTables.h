#pragma once
// What the group-stage and knockout screens show: the four group tables and the bracket, built on a cup's
// panels. Flags are drawn at the cup's flag scale, which makes every cup's flags one size on screen.
namespace platform {
class GameObject;
}
class WorldCupGroupStageMenu;
class WorldCupKnockOutStageMenuScript;

namespace cupscreens {

void buildGroupTables(platform::GameObject& panel, WorldCupGroupStageMenu& table, float flagScale);
void buildBracket(platform::GameObject& panel, WorldCupKnockOutStageMenuScript& bracket);

}  // namespace cupscreens
