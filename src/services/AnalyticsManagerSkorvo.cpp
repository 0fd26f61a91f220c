#include "services/AnalyticsManagerSkorvo.h"

#include <string>

#include "platform/log.h"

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
