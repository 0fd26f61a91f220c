#pragma once
// Advert settings shared by the advert code. Only what play reads so far lives here.

namespace AdConstants {

// The testing companion named in the service settings is installed: a development build shows its test
// buttons.
bool isTestingLicenseAvailable();

}  // namespace AdConstants
