#pragma once
// Advert settings shared by the advert code. Only what play reads so far lives here.

namespace AdConstants {

// The maker's testing companion is installed: developer buttons show in play.
bool isTestingLicenseAvailable();

}  // namespace AdConstants
