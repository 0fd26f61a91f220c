#include "services/AdConstants.h"

#include <algorithm>

#include "platform/services/installed_packages.h"
#include "platform/services/settings.h"

namespace AdConstants {

bool isTestingLicenseAvailable() {
    const std::string& companion = platform::serviceSettings().testingCompanion;
    if (companion.empty()) return false;
    const auto packages = platform::InstalledPackages::current().packages();
    return std::find(packages.begin(), packages.end(), companion) != packages.end();
}

}  // namespace AdConstants
