/*
 * Gives callers one shared object that turns each impact strength into a single haptics call,
 * logged first, and keeps no state of its own.
 */
#include "menus/VibrationsManager.h"

#include <string>

#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/objects.h"

void VibrationsManager::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void VibrationsManager::HeavyImpact() {
    platform::Log::debug("Heavy Impact vibration");
    platform::Haptics::impulse(platform::HapticKind::Heavy);
}

void VibrationsManager::MediumImpact() {
    platform::Log::debug("Medium Impact vibration");
    platform::Haptics::impulse(platform::HapticKind::Medium);
}

void VibrationsManager::LightImpact() {
    platform::Log::debug("Light Impact vibration");
    platform::Haptics::impulse(platform::HapticKind::Light);
}

// The impact methods don't check this switch: they log either way, so a logged impact doesn't
// prove that the device vibrated.
void VibrationsManager::TurnOnOffVibrations(bool state) {
    platform::Log::debug(std::string("Haptic state: ") + (state ? "True" : "False"));
    platform::Haptics::setEnabled(state);
}
