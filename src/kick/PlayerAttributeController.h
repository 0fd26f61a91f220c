#pragma once
// A kicker model's dressable parts (skin, kit, football, head props, female hair) and the weight of its
// animation rig, for the customisation code.
#include <vector>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/rig.h"

class PlayerAttributeController : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    PlayerAttributeController() = default;
    PlayerAttributeController(const PlayerAttributeController&) = default;

    // The first created
    static PlayerAttributeController* Instance() { return sessionInstance<PlayerAttributeController>(); }

    ObjectRef UIPlayerSkin;  // its renderer's material carries the skin texture
    ObjectRef UIPlayerBody;  // its renderer's material carries the kit texture
    ObjectRef UIFootball;    // holds the ball models
    ObjectRef PlayerHand;
    ObjectRef PlayerHead;
    std::vector<ObjectRef> PlayerHeadProps;
    std::vector<ObjectRef> femaleHairs;
    platform::Ref<platform::Rig> _PlayerRig;

    void awake() override;
    void onEnable() override;
    void remapReferences(const platform::CloneMap& map) override;

    // Hide every one; the customisation code then shows the chosen one.
    void DisablePlayerHeadProps();
    void DisableFemaleHairs();
    void PlayerRigWeightControl(int weight);
};
