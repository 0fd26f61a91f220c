#pragma once
// The in-play gift boxes: a free new-user box once per installation, afterwards, at the frontier level, a
// box whose gift the player takes after a rewarded advert. One handler per gameplay scene; its first start
// places the box, so a level reached in place gets none.
#include <glm/vec3.hpp>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class GiftHandlerGameplay : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The first created; may be absent.
    static GiftHandlerGameplay* Instance() { return sessionInstance<GiftHandlerGameplay>(); }

    // A box placed on the pitch: what the runner prints.
    struct Placed {
        bool free;
        glm::vec3 position;
    };
    struct SessionState {
        platform::Event<const Placed&> BoxPlaced;
    };
    static platform::Event<const Placed&>& BoxPlaced() { return sessionPart<SessionState>().BoxPlaced; }

    static constexpr int kFirstGiftLevel = 6;
    static constexpr int kRewardedGiftCode = 30;

    ObjectRef gift;              // template of the rewarded box
    ObjectRef freeGift;          // template of the free new-user box
    ObjectRef instantiatedGift;  // the box on the pitch
    bool freeGiftCheck = false;  // the free box was placed by FreeGiftBoxInstatiate
    bool GiftCheck = false;      // a box was placed

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;

    void GenerateGiftBox();
    void FreeGiftBoxInstatiate();
    // The ball took the free box: remember it and show the gift panel.
    void FreeGiftBoxCollected();
    // The advert-first path: the panel opens once the advert has been watched.
    void GiftClaimShowRewardAd();
    void EnableInGameGiftOfferPanel();
    void DestroyGift();

  private:
    void place(const ObjectRef& original, bool free);
};
