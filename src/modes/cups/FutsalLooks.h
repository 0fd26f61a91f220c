#pragma once
// What the futsal cutscenes share: copies of the player's kicker and keeper models from the hub, their
// looks (the player's own, a teammate's, an opponent's, the keepers'), the opponent kit draw, binding a
// copy to a timeline's tracks by prefix, and taking the copies down again.
#include <string_view>
#include <vector>

#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/timeline.h"

namespace futsallooks {

using ObjectRef = platform::Ref<platform::GameObject>;

// A shown copy of the selected kicker (or keeper) model under parent; null without the hub or the model.
platform::GameObject* copyKicker(const ObjectRef& parent);
platform::GameObject* copyKeeper(const ObjectRef& parent);

// The player's own face, kit and head prop.
void ownLooks(platform::GameObject& character);
// The player's face and kit with a random head prop (and, for a female player, a random hair style).
void teammateLooks(platform::GameObject& character);
// The opponents' kit, a random face and head prop (female: a random hair style too).
void opponentLooks(platform::GameObject& character, int kit);
void ownKeeperLooks(platform::GameObject& keeper);
void opponentKeeperLooks(platform::GameObject& keeper);
void passOpponentKeeperLooks(platform::GameObject& keeper);

// The cutscene ball shown in the selected football.
void showSelectedFootball(const ObjectRef& ball);

// A kit body other than the player's; body 0 when the catalogue has fewer than two, as there is none other.
int drawOpponentKit();

void bind(platform::TimelinePlayer& director, std::string_view prefix, platform::GameObject& character);
void destroyAll(std::vector<ObjectRef>& copies);
void destroyOne(ObjectRef& copy);
// Stops a cutscene's timeline, hides its object and lets it go.
void stopTimeline(platform::Ref<platform::TimelinePlayer>& director);

}  // namespace futsallooks
