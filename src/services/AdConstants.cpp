#include "services/AdConstants.h"

namespace AdConstants {

bool isTestingLicenseAvailable() {
    // No installed-packages service yet: the companion is never found.
    return false;
}

}  // namespace AdConstants
