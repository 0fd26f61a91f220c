#pragma once
// The first-run consent dialog. Once answered, or at once when it is not to be asked (switched off, or
// answered in an earlier run), it switches on the objects that start the rest of the game. The answer
// is kept only in the run's flags: the advert and analytics services are told fixed consent values.
#include <vector>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class UserConsent : public platform::Component {
  public:
    static constexpr const char* kConsentTakenKey = "ConsentTaken";

    bool isConsentShow = false;
    std::vector<platform::Ref<platform::GameObject>> objectsToActivate;
    platform::Ref<platform::GameObject> dialog;  // the visible dialog, hidden until it is asked

    UserConsent() = default;
    UserConsent(const UserConsent&) = default;

    void onEnable() override;

    void Agree();
    void NoThanks();
    void CloseConsentMenu();
};
