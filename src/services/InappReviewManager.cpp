#include "services/InappReviewManager.h"

#include <optional>
#include <string>

#include "platform/log.h"
#include "platform/services/store_review.h"

platform::Routine InappReviewManager::requireRate() {
    co_await platform::WaitForSecondsRealtime{kRequestDelay};
    // The store's answers come through the frame loop; the provider lives as long as the engine.
    platform::StoreReview* store = &platform::StoreReview::current();
    store->requestReview([store](std::optional<platform::ReviewInfo> info, const std::string& error) {
        if (!info) {
            platform::Log::debug("InappReviewManager: the review request failed: " + error);
            return;
        }
        store->launchReview(*info, [] {});
    });
}

void InappReviewManager::showRateMenu() {
    startRoutine(requireRate());
}
