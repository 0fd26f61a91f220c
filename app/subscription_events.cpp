/*
 * Prints each subscription check as a subscription line and each opened address as a url line. The
 * url lines come only when the current opener is the recording one. Both handlers are registered
 * under this and must be removed before it goes.
 */
#include "game_events.h"
#include "platform/services/recorders.h"
#include "services/Purchaser.h"

namespace app {

namespace {

// Reads the one field that the member pointer picks and gives one of four answers: null when there
// is no info at all, true, false, or the text unsupported.
EventJson answer(const std::optional<platform::SubscriptionInfo>& info,
                 platform::TriState platform::SubscriptionInfo::*field) {
    if (!info) return nullptr;
    switch ((*info).*field) {
        case platform::TriState::True:
            return true;
        case platform::TriState::False:
            return false;
        case platform::TriState::Unsupported:
            break;
    }
    return "unsupported";
}

}  // namespace

void GameEvents::addSubscriptionEvents() {
    using platform::SubscriptionInfo;
    Purchaser::SubscriptionChecked().add(this, [this](const Purchaser::DailyCheck& c) {
        out_.emit("subscription", {{"status", c.status},
                                   {"subscribed", answer(c.info, &SubscriptionInfo::subscribed)},
                                   {"expired", answer(c.info, &SubscriptionInfo::expired)},
                                   {"cancelled", answer(c.info, &SubscriptionInfo::cancelled)},
                                   {"trial", answer(c.info, &SubscriptionInfo::freeTrial)},
                                   {"granted", c.granted}});
    });
    if (auto* urls = dynamic_cast<platform::RecordingUrlOpener*>(&platform::UrlOpener::current()))
        urls->openedUrl.add(this, [this](const std::string& url) { out_.emit("url", {{"url", url}}); });
}

void GameEvents::removeSubscriptionEvents() {
    Purchaser::SubscriptionChecked().remove(this);
    // Looks the opener up again, so it must still be the one that was current at the add.
    if (auto* urls = dynamic_cast<platform::RecordingUrlOpener*>(&platform::UrlOpener::current()))
        urls->openedUrl.remove(this);
}

}  // namespace app
