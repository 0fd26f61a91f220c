#pragma once
// One way out to the analytics services for every analytics class. A send that the service refuses or
// that throws is logged and dropped: analytics never stops a level, a reward or a screen.
#include <string_view>

#include "platform/services/sent_events.h"

namespace analyticssend {

// False when the event did not reach the service.
bool event(std::string_view name, const platform::Params& params = {});
bool attribution(std::string_view name, const platform::TextMap& values);
bool engineEvent(std::string_view name, const platform::TextMap& values);

}  // namespace analyticssend
