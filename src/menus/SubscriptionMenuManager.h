#pragma once
// The subscription offer on the hub's SubscriptionMenu. Only its close is here until the purchases arrive,
// so a later run's offer can always be left.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class SubscriptionMenuManager : public platform::Component {
  public:
    static SubscriptionMenuManager* instance() { return sessionInstance<SubscriptionMenuManager>(); }

    platform::Ref<platform::GameObject> backButton;

    void awake() override;
    void OnClickCloseButton();
};
