#pragma once
// The screens of the outside services: the connectivity gate's no-internet panel, the first-run consent
// dialog and the rate dialog template.
#include <vector>

namespace platform {
class Engine;
class GameObject;
class World;
}  // namespace platform

class InternetCheckScript;
class UserConsent;

namespace servicescreens {

// The gate's panel on a canvas of its own, kept across scene loads as the gate is.
void buildGatePanel(platform::World& world, InternetCheckScript& gate);

// Whether the service settings ask for the consent dialog ("consent": {"isConsentShow": true}); off when
// absent.
bool consentDialogWanted(platform::Engine& engine);

// The consent dialog over the splash. The objects it starts are hidden here and shown, in this order,
// once the dialog is answered or not asked.
UserConsent& buildConsentDialog(platform::Engine& engine, const std::vector<platform::GameObject*>& starts);

// Dresses a rate dialog template (the star dialog) once.
void dressRateDialog(platform::GameObject& dialogTemplate);

}  // namespace servicescreens
