#include "services/InappReviewManager.h"

platform::Routine InappReviewManager::requireRate() {
    co_return;
}
