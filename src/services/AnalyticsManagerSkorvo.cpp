#include "services/AnalyticsManagerSkorvo.h"

#include <string>

#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/services/analytics.h"

void AnalyticsManagerSkorvo::LevelsAnalytics(int, int, LevelStates) {}

void AnalyticsManagerSkorvo::MultiplayerAnalytics(int, int, LevelStates) {}

namespace {
const char* giftBoxName(GiftBox state) {
    switch (state) {
        case GiftBox::UnlockGiftBox_InGameplay_Free_Hit:
            return "UnlockGiftBox_InGameplay_Free_Hit";
        case GiftBox::UnlockGiftBox_InGameplay_RW_Hit:
            return "UnlockGiftBox_InGameplay_RW_Hit";
        case GiftBox::UnlockGiftBox_InGameplay_RW_Show:
            return "UnlockGiftBox_InGameplay_RW_Show";
        case GiftBox::UnlockGiftBox_InGameplay_RW_Claim:
            return "UnlockGiftBox_InGameplay_RW_Claim";
    }
    return "";
}
}  // namespace

void AnalyticsManagerSkorvo::GiftBoxReward(GiftBox state) {
    platform::Log::debug(std::string("UnlockGiftBox_InGameplay ") + giftBoxName(state));
}

void AnalyticsManagerSkorvo::KnockDownModeAnalystics(int, LevelStates) {}

namespace {
const char* triggerName(Event_triggers trigger) {
    switch (trigger) {
        case Event_triggers::Cutscene_Skip1:
            return "Cutscene_Skip1";
        case Event_triggers::Cutscene_Skip2:
            return "Cutscene_Skip2";
        case Event_triggers::Customization_GameplayButton_Clicked:
            return "Customization_GameplayButton_Clicked";
        case Event_triggers::MultplayerPenalty_GameplayButton_Clicked:
            return "MultplayerPenalty_GameplayButton_Clicked";
        case Event_triggers::SkipLevel_GameplayButton_Clicked:
            return "SkipLevel_GameplayButton_Clicked";
        case Event_triggers::FireballExtra_GameplayButton_Clicked:
            return "FireballExtra_GameplayButton_Clicked";
        case Event_triggers::FlyingFreeReward_GameplayButton_Clicked:
            return "FlyingFreeReward_GameplayButton_Clicked";
        case Event_triggers::UnlockGiftBox_InGameplay_Panel_Shown:
            return "UnlockGiftBox_InGameplay_Panel_Shown";
        case Event_triggers::UnlockGiftBox_InGameplay_Panel_Selected:
            return "UnlockGiftBox_InGameplay_Panel_Selected";
        case Event_triggers::UnlockGiftBox_InGameplay_Panel_Later:
            return "UnlockGiftBox_InGameplay_Panel_Later";
    }
    return "";
}
}  // namespace

void AnalyticsManagerSkorvo::Event_Transitions(Event_triggers trigger, Event_State state) {
    const std::string name = triggerName(trigger);
    const std::string key = "firebase_" + name;
    if (platform::Prefs::GetInt(key, 0) == 1) return;
    platform::Prefs::SetInt(key, 1);
    const char* stateName = state == Event_State::Menu_Events ? "Menu_Events" : "Gameplay_Events";
    platform::AnalyticsService::current().logEvent("Event_transitions", {{stateName, name}});
}
