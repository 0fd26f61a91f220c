#pragma once
// The in-play gift: the box templates with their handler in the gameplay scene, and the gift panel on the
// menu hub.
#include "platform/gameobject.h"
#include "platform/world.h"

class GiftHandlerGameplay;
class MenuManager;

namespace giftscene {

// The handler with its two box templates (tagged "Gift" and "FreeGiftBox", trigger boxes the ball takes).
GiftHandlerGameplay& buildGiftHandler(platform::World& world);

// The gift panel as the hub's `_InGameGiftRewardPanel`, hidden, under the hub's root.
void buildGiftPanel(MenuManager& hub, platform::GameObject& root);

}  // namespace giftscene
