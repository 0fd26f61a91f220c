#include "services/UserConsent.h"

#include "data/GameConstants.h"
#include "platform/prefs.h"

void UserConsent::onEnable() {
    if (!isConsentShow || platform::Prefs::GetInt(kConsentTakenKey, 0) != 0) {
        CloseConsentMenu();
        return;
    }
    if (dialog) dialog->setActive(true);
    GameConstants::seen() = true;
}

void UserConsent::Agree() {
    GameConstants::allowed() = true;
    CloseConsentMenu();
}

void UserConsent::NoThanks() {
    GameConstants::cancelled() = true;
    CloseConsentMenu();
}

void UserConsent::CloseConsentMenu() {
    for (const auto& object : objectsToActivate)
        if (object) object->setActive(true);
    gameObject().setActive(false);
    // Every later run passes here too: a write of the same value would only make the store dirty.
    if (platform::Prefs::GetInt(kConsentTakenKey, 0) != 1) platform::Prefs::SetInt(kConsentTakenKey, 1);
}
